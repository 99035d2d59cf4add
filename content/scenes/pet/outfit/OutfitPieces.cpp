/*
 * Holds the table that ties each folder and item number to its painter, and answers lookups of a
 * folder's region and picture path. The table is built on the first request and shared from then
 * on. Folder names are the link between the parts: a piece's folder, with the slot prefix in
 * front, has to match a slot in the region table, or looking up its region throws.
 */
#include "scenes/pet/outfit/OutfitPieces.h"

#include <cstdio>
#include <stdexcept>

#include "scenes/pet/outfit/Garments.h"
#include "scenes/pet/outfit/Glasses.h"
#include "scenes/pet/outfit/Hats.h"
#include "scenes/pet/outfit/NeckAccessories.h"
#include "scenes/pet/outfit/Shoes.h"

namespace content::scenes::pet {

namespace {

constexpr const char* kSlotPrefix = "clothes_";

using Draw = std::function<void(const Pen&)>;

// The left-hand picture is the right-hand one mirrored in its own region.
Draw mirroredIn(double width, Draw draw) {
    // The width and painter are captured by value because the returned function outlives this
    // call.
    return [width, draw](const Pen& pen) { mirrored(pen.cr, width, [&] { draw(pen); }); };
}

// The pieces of one clothing item: its top and the two sleeves of its cut.
void addGarment(std::vector<OutfitPiece>& pieces, int item, const char* rightFolder,
                const char* leftFolder) {
    pieces.push_back({"clothes2", item, [item](const Pen& pen) { drawGarmentTorso(pen, item); }});
    // A null right folder means a garment without sleeves. The left folder is not tested, so give
    // both or neither.
    if (rightFolder == nullptr)
        return;
    const Draw sleeve = [item](const Pen& pen) { drawGarmentSleeve(pen, item); };
    pieces.push_back({rightFolder, item, sleeve});
    pieces.push_back({leftFolder, item, mirroredIn(kSleeveWidth, sleeve)});
}

std::vector<OutfitPiece> allPieces() {
    std::vector<OutfitPiece> pieces;
    const Draw hats[] = {drawBobbleHat,      drawElfHat,         drawSantaHat,
                         drawCrown,          drawAntlerHeadband, drawTopHat,
                         drawSnowflakeTiara, drawTreeHat,        drawEarFlapHat};
    // A hat's place in the array decides its item number, so reordering the array changes which
    // hat a number shows: index 2, the Santa hat, is item 3.
    for (int i = 0; i < 9; ++i)
        pieces.push_back({"clothes1", i + 1, hats[i]});

    for (int item : {1, 2, 7})
        addGarment(pieces, item, "clothes3x", "clothes4x");
    for (int item : {3, 4, 5, 9})
        addGarment(pieces, item, "clothes3", "clothes4");
    // Item 8 is the one garment that mixes the two folder pairs, and item 6 has no sleeves.
    // Together the four groups cover items 1 to 9 once each.
    addGarment(pieces, 8, "clothes3x", "clothes4");
    addGarment(pieces, 6, nullptr, nullptr);

    // Numbers 3 and 5 are left out here because the glasses take them in the other accessory
    // folder.
    const std::pair<int, Draw> neck[] = {{1, drawStripedScarf},    {2, drawBowTie},
                                         {4, drawBellCollar},      {6, drawFairyLightNecklace},
                                         {7, drawMedalRibbon},     {8, drawBigBow},
                                         {9, drawSnowflakePendant}};
    for (const auto& [item, draw] : neck)
        pieces.push_back({"clothes5", item, draw});
    pieces.push_back({"clothes6", 3, drawStarGlasses});
    pieces.push_back({"clothes6", 5, drawSnowGoggles});

    const Draw shoes[] = {drawSnowBoot, drawIceSkate, drawWelly,     drawFurBoot,  drawBunnySlipper,
                          drawSneaker,  drawElfShoe,  drawPartyShoe, drawSantaBoot};
    for (int i = 0; i < 9; ++i) {
        pieces.push_back({"clothes11", i + 1, shoes[i]});
        pieces.push_back({"clothes12", i + 1, mirroredIn(kShoeWidth, shoes[i])});
    }
    return pieces;
}

}  // namespace

std::vector<std::string> outfitFolders() {
    std::vector<std::string> folders;
    for (const OutfitRegion& region : kOutfitRegions)
        folders.push_back(std::string(region.slot).substr(std::string(kSlotPrefix).size()));
    return folders;
}

const OutfitRegion& regionOf(const std::string& folder) {
    for (const OutfitRegion& region : kOutfitRegions)
        if (kSlotPrefix + folder == region.slot)
            return region;
    throw std::invalid_argument("no outfit region for " + folder);
}

std::string outfitPicturePath(const std::string& folder, int item) {
    const std::string base = "game/choosePage/clothes/" + folder + "/";
    if (item == 0)
        return base + "clothes00.png";
    char name[16];
    // Pads to three digits, so item 7 becomes 007.png.
    std::snprintf(name, sizeof name, "%03d.png", item);
    return base + name;
}

const std::vector<OutfitPiece>& outfitPieces() {
    // Built once and never changed, so pointers to its elements stay valid; the icons keep such
    // pointers.
    static const std::vector<OutfitPiece> kPieces = allPieces();
    return kPieces;
}

}  // namespace content::scenes::pet
