/*
 * Paints a dressed pet onto any canvas. The skeleton is first posed into a square picture with the
 * hat placed in its slot, and that picture is then scaled to the place asked for. The hat is
 * rendered once, on first use, and shared by later portraits.
 */
#include "scenes/pet/PetPortrait.h"

#include <string>
#include <vector>

#include "drawing/PictureSurface.h"
#include "formats/RigPose.h"
#include "scenes/pet/outfit/OutfitPictures.h"
#include "scenes/pet/outfit/OutfitPieces.h"
#include "scenes/pet/rig/PetRigs.h"

namespace content::scenes::pet {

namespace {

// Every new pet wears the Santa hat.
constexpr int kDefaultHat = 3;

// Paints at the picture's own pixel size.
formats::Picture rendered(const pictures::Picture& picture) {
    drawing::Canvas canvas(picture.width, picture.height);
    picture.draw(canvas, pictures::Look::Normal);
    return drawing::pictureOf(canvas);
}

const formats::Picture& defaultHat() {
    static const formats::Picture hat = [] {
        const std::string path = outfitPicturePath("clothes1", kDefaultHat);
        for (const pictures::Picture& picture : outfitPictures())
            if (picture.path == path)
                return rendered(picture);
        // If no outfit picture has the wanted path, an empty picture is kept for the rest of the
        // run.
        return formats::Picture();
    }();
    return hat;
}

}  // namespace

void drawPetPortrait(drawing::Canvas& canvas, int petNumber, double cx, double bottom,
                     double height) {
    // Drops the fraction, so 250.8 gives a 250-pixel pose, which is stretched back to 250.8 below.
    const int size = static_cast<int>(height);
    const formats::Picture pose =
        formats::drawSetupPose(petRig(petNumber), size, size, {{"clothes_clothes1", defaultHat()}});
    drawing::paintPicture(canvas.cr(), pose, cx - height / 2, bottom - height, height, height);
}

}  // namespace content::scenes::pet
