/*
 * Builds the story window: one large card picture and a close button, each placed in the layout.
 * The card is painted in code from other scene art: Santa and two reindeer are posed from their
 * rigs and drawn to pixels, and the tools are rendered from their own drawing functions and scaled
 * to fit. The dirty and clean reindeer start from the same rig and differ only in the face, the
 * heart and the leaves and stains added on top. Everything on the card is laid down back to front.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "drawing/ButtonFace.h"
#include "drawing/Figures.h"
#include "drawing/Icons.h"
#include "drawing/Paint.h"
#include "drawing/PictureSurface.h"
#include "drawing/Scatter.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "formats/RigPose.h"
#include "scenes/p009/BathGeometry.h"
#include "scenes/p009/BathScreens.h"
#include "scenes/p009/ReindeerRig.h"
#include "scenes/santa/SantaRig.h"

namespace content::scenes::p009 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

const std::string kStoryFolder = kBathFolder + "story/";
// Card pixels, y down.
constexpr double kDeerSize = 214;
// The two X values are the reindeer's centres. At 214 wide the dirty one covers 245 to 459 and the
// clean one 467 to 681, leaving 8 pixels between them.
constexpr double kDeerY = 40;
constexpr double kDirtyX = 352;
constexpr double kCleanX = 574;
constexpr double kToolY = 300;
constexpr double kToolBox = 80;

// Turns a picture that is still a drawing function into pixels, at the picture's own size, so it
// can be scaled onto the card or handed to a rig as an image.
formats::Picture rendered(const Picture& picture) {
    Canvas canvas(picture.width, picture.height);
    picture.draw(canvas, Look::Normal);
    return pictureOf(canvas);
}

// The result points into the caller's list, so that list must outlive it; both callers keep theirs
// in a local variable.
const Picture& findPicture(const std::vector<Picture>& pictures, const std::string& path) {
    for (const Picture& picture : pictures)
        if (picture.path == path)
            return picture;
    // A path that matches nothing gives the first picture, so a mistyped path shows up as the
    // wrong drawing, not as an error. The list must not be empty.
    return pictures.front();
}

// Changes what the slots show before the rig is posed. The names must be picture keys that
// reindeerRig registers for these slots.
void setFace(formats::SkeletonRig& rig, const char* eyes, const char* mouth) {
    for (formats::RigSlot& slot : rig.slots) {
        if (slot.name == "eyes")
            slot.attachment = eyes;
        if (slot.name == "mouth")
            slot.attachment = mouth;
    }
}

// The reindeer as the game starts it: leaves and mud on its coat, and not happy about it.
formats::Picture dirtyReindeer() {
    formats::SkeletonRig rig = reindeerRig();
    setFace(rig, "eyes_squint", "mouth_blown");
    const std::vector<Picture> things = coatThingPictures();
    for (const ThingSpot& thing : kThingSpots) {
        const std::string kind = thing.kind;
        // The coat's list also holds the water drops, which have no place before the wash; the
        // five leaves and five stains remain.
        if (kind == "drop")
            continue;
        // This one name ties the slot, its attachment and its image together, so all three must
        // match. The prefix keeps it apart from the bone's name.
        const std::string slot = "story_" + thingBone(thing.kind, thing.number);
        const std::string path = kind == "leaf" ? leafPath(thing.number) : stainPath(thing.number);
        // Added after the reindeer's own slots, so the dirt is drawn over the coat, while the bone
        // it hangs from sets its place.
        rig.slots.push_back({slot, thingBone(thing.kind, thing.number), slot, {}});
        formats::RigRegion region;
        region.slot = slot;
        region.key = slot;
        rig.skins.front().attachments.push_back(region);
        rig.images.push_back({slot, rendered(findPicture(things, path))});
    }
    return formats::drawSetupPose(rig, static_cast<int>(kDeerSize), static_cast<int>(kDeerSize));
}

formats::Picture cleanReindeer() {
    formats::SkeletonRig rig = reindeerRig();
    setFace(rig, "eyes_happy", "mouth_laugh");
    // The heart is switched on by naming its picture in the slot, since a single posed frame plays
    // no animation.
    for (formats::RigSlot& slot : rig.slots)
        if (slot.name == "heart")
            slot.attachment = "heart";
    return formats::drawSetupPose(rig, static_cast<int>(kDeerSize), static_cast<int>(kDeerSize));
}

// Leaves 10 pixels free at the top and sides and 16 at the bottom. The shadow, the card and the
// clip for the snow all use this one outline.
void cardPath(cairo_t* cr) {
    roundedRectPath(cr, 10, 10, kStoryWidth - 20, kStoryHeight - 26, 44);
}

// Santa's thought: the dirty reindeer, washed with the five tools, comes out shining.
void drawCard(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    dropShadow(canvas, cardPath, {0, 6, 8});
    cardPath(cr);
    fillAndOutline(
        cr, Fill::linear(0, 10, 0, kStoryHeight, {{0, rgb(0xdff1ff)}, {1, rgb(0xb5dcf7)}}), 7);
    {
        // The inner block limits the clip to the snowflakes, which would otherwise spill over the
        // card's rounded edge; Santa and the bubble are drawn without it.
        SavedState clip(cr);
        cardPath(cr);
        cairo_clip(cr);
        Scatter scatter(14);
        for (int i = 0; i < 16; ++i)
            drawSnowflake(cr, scatter.between(30, kStoryWidth - 30),
                          scatter.between(24, kStoryHeight - 30), scatter.between(6, 11),
                          withAlpha(palette::kWhite, 0.8), 3);
    }
    // Santa asking, on the left.
    const formats::Picture santa = formats::drawSetupPose(santa::santaRig(), 230, 300);
    paintPicture(cr, santa, 22, kStoryHeight - 330, 230, 300);
    // The thought bubble he has, with its little trail of rounds.
    auto bubble = [](cairo_t* c) {
        // The bubble and its two rounds form a single path, so they share shadow, fill and
        // outline. The rounds shrink from 14 to 9 as they step down towards Santa.
        roundedRectPath(c, 238, 28, kStoryWidth - 270, 398, 40);
        circlePath(c, 222, 150, 14);
        circlePath(c, 204, 176, 9);
    };
    dropShadow(canvas, bubble, {0, 4, 6});
    bubble(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillAndOutline(cr, withAlpha(palette::kWhite, 0.96), 5);
    // Painted at the size it was rendered, so the reindeer isn't scaled; half the size is taken
    // off to turn the centre into a left edge.
    paintPicture(cr, dirtyReindeer(), kDirtyX - kDeerSize / 2, kDeerY, kDeerSize, kDeerSize);
    paintPicture(cr, cleanReindeer(), kCleanX - kDeerSize / 2, kDeerY, kDeerSize, kDeerSize);
    drawArrow(canvas, (kDirtyX + kCleanX) / 2 + 30, kDeerY + kDeerSize * 0.6, 64, 44,
              palette::kOrange);
    // The sparks are fractions of the clean reindeer's box: 0.16 and 0.3 land at x 467 + 34.24 and
    // y 40 + 64.2.
    for (const Point& spark : {Point{0.16, 0.3}, Point{0.12, 0.66}, Point{0.9, 0.74}})
        drawStar(cr, kCleanX - kDeerSize / 2 + kDeerSize * spark.x, kDeerY + kDeerSize * spark.y,
                 13, palette::kYellow);
    // The five tools in the order they are used.
    const std::vector<Picture> tools = toolPictures();
    // Tools are looked up by path, so this list alone decides their order on the card, whatever
    // order toolPictures returns.
    const std::string order[] = {kGlovePath, kGelPath, kSprinklerPath, kTowelPath, kDryerPath};
    double x = 260;
    for (const std::string& path : order) {
        const Picture& tool = findPicture(tools, path);
        // The smaller ratio fits the whole tool into its box and keeps its shape. One of 100 by
        // 200 would scale by 0.4 to 40 by 80 and be centred with 20 pixels free on each side.
        const double scale = std::min(kToolBox / tool.width, kToolBox / tool.height);
        const double w = tool.width * scale;
        const double h = tool.height * scale;
        paintPicture(cr, rendered(tool), x + (kToolBox - w) / 2, kToolY + (kToolBox - h) / 2, w, h);
        // Boxes start 84 pixels apart, from 260 to 596, so the row of five ends at 676.
        x += kToolBox + 4;
    }
}

Picture closeButton() {
    return {kStoryFolder + "close.png", kStoryCloseSize, kStoryCloseSize, [](Canvas& canvas, Look) {
                drawButtonFace(canvas, {ButtonShape::Round, palette::kRed}, false,
                               [](cairo_t* cr, const ButtonArea& area) {
                                   drawIcon(cr, Icon::Close, area.cx, area.cy, area.width * 0.78);
                               });
            }};
}

}  // namespace

layout::Screen storyWindow() {
    layout::Screen screen{kStoryLayout, layout::LayoutBuilder(kStoryWidth, kStoryHeight), {}};
    screen.pictures.push_back({kStoryFolder + "card.png", kStoryWidth, kStoryHeight, drawCard});
    // The path is read from the picture just added, so each image call must directly follow its
    // own push_back; another picture added in between would be shown instead.
    screen.layout.image("card", screen.pictures.back().path)
        .at(kStoryWidth / 2.0, kStoryHeight / 2.0);
    screen.pictures.push_back(closeButton());
    screen.layout.image("btnClose", screen.pictures.back().path)
        .at(kStoryWidth - 50, kStoryHeight - 52);
    return screen;
}

}  // namespace content::scenes::p009
