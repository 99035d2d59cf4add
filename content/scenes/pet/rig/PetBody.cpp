/*
 * Turns a pet's look into a complete rig. Bones come first, as their setup positions are needed to
 * convert each picture's place from root space into its bone's space. The shared body and face
 * parts, with the look's own parts replacing or joining them, are then drawn into cropped pictures
 * with matching regions, while outfit slots get transparent ones. Slots are written after that, in
 * the fixed draw order, once their setup keys are known.
 */
#include "scenes/pet/rig/PetBody.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "drawing/Canvas.h"
#include "drawing/PictureSurface.h"
#include "formats/SetupPose.h"
#include "scenes/pet/OutfitGeometry.h"
#include "scenes/pet/rig/BodyParts.h"
#include "scenes/pet/rig/BodyPlan.h"
#include "scenes/pet/rig/FaceParts.h"
#include "scenes/pet/rig/PetAnimations.h"

namespace content::scenes::pet {

namespace {

using formats::RigBone;

// Offsets are relative to the parent, so the parent's root position is taken off: a tail at (56,
// 82) becomes (56, 82 - kHipY) under "body". Feet hang from "root", so the body can bob without
// lifting them. Arm rotations start from -90 to run the bone's x axis down the arm; the sparkle
// sits on that axis and follows the arm.
std::vector<RigBone> petBones(const PetLook& look) {
    const float toNeck = kNeckY - kHipY;
    return {
        {"root", "", 0, 0, 0, 1, 1, 0},
        {"shadow", "root", 0, 0, 0, 1, 1, 0},
        {"body", "root", 0, kHipY, 0, 1, 1, 0},
        {"head", "body", 0, toNeck, 0, 1, 1, 0},
        {"drink", "head", kMouthX, kMouthY - kNeckY, 0, 1, 1, 0},
        {"mouth", "head", kMouthX, kMouthY - kNeckY, 0, 1, 1, 0},
        {"ear_r", "head", -look.earX, look.earY - kNeckY, 0, 1, 1, 0},
        {"ear_l", "head", look.earX, look.earY - kNeckY, 0, 1, 1, 0},
        {"tail", "body", look.tailX, look.tailY - kHipY, 0, 1, 1, 0},
        {"arm_r", "body", -kShoulderX, kShoulderY - kHipY, -90 - kArmHang, 1, 1, kPawCentre},
        {"arm_l", "body", kShoulderX, kShoulderY - kHipY, -90 + kArmHang, 1, 1, kPawCentre},
        {"sparkle", "arm_l", kSparkleReach, 0, 0, 1, 1, 0},
        {"foot_r", "root", -kFootX, kFootY, 0, 1, 1, 0},
        {"foot_l", "root", kFootX, kFootY, 0, 1, 1, 0},
    };
}

// Back to front, with each slot's bone. The outfit slots sit where a worn picture
// belongs: shoes over the feet, the top over the torso and under the arms, sleeves over
// their arms, the neck piece over the chin, glasses over the face, the hat over it all.
// Outfit slots take their bones from OutfitGeometry.h.
const std::vector<std::pair<const char*, const char*>> kDrawOrder = {
    {"shadow", "shadow"},
    {"tail", "tail"},
    {"back", "body"},
    {"body", "body"},
    {"clothes_clothes2", nullptr},
    {"clothes_clothes9", nullptr},
    {"clothes_clothes10", nullptr},
    {"foot_r", "foot_r"},
    {"foot_l", "foot_l"},
    {"clothes_clothes11", nullptr},
    {"clothes_clothes12", nullptr},
    {"arm_r", "arm_r"},
    {"clothes_clothes3", nullptr},
    {"clothes_clothes3x", nullptr},
    {"arm_l", "arm_l"},
    {"clothes_clothes4", nullptr},
    {"clothes_clothes4x", nullptr},
    {"ear_r", "ear_r"},
    {"ear_l", "ear_l"},
    {"hair", "head"},
    {"head", "head"},
    {"eyes", "head"},
    {"mouth", "mouth"},
    {"flap_r", "ear_r"},
    {"flap_l", "ear_l"},
    {"clothes_clothes5", nullptr},
    {"clothes_clothes6", nullptr},
    {"bow", "head"},
    {"clothes_clothes1", nullptr},
    {"sparkle", "sparkle"},
};

// The pictures shown in the setup pose where a slot has several.
const std::map<std::string, std::string> kSetupKeys = {
    {"eyes", "eyes_open"}, {"mouth", "mouth_smile"}, {"sparkle", ""}};

std::vector<PetPart> partsOf(const PetLook& look) {
    std::vector<PetPart> parts = bodyParts(look);
    for (PetPart& part : faceParts(look))
        parts.push_back(std::move(part));
    for (const PetPart& own : look.parts) {
        bool replaced = false;
        for (PetPart& part : parts) {
            // Both must match, because a slot such as "eyes" holds several pictures told apart by
            // key alone.
            if (part.slot == own.slot && part.key == own.key) {
                part = own;
                replaced = true;
            }
        }
        if (!replaced)
            parts.push_back(own);
    }
    return parts;
}

// The part's picture cut to what it shows, so regions and bounds fit the drawing; the
// box of `part` shrinks to match.
formats::Picture drawPart(PetPart& part) {
    drawing::Canvas canvas(static_cast<int>(std::ceil(part.width)),
                           static_cast<int>(std::ceil(part.height)));
    cairo_t* cr = canvas.cr();
    // Cairo's y runs down, the rig's up: go to the bottom edge, flip, then bring the box corner
    // there. For a box with left -42, bottom -30 and height 60, the point (0, 0) lands 42 from the
    // left and 30 from the top.
    cairo_translate(cr, 0, canvas.height());
    cairo_scale(cr, 1, -1);
    cairo_translate(cr, -part.left, -part.bottom);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    part.draw(cr);
    const formats::Picture whole = drawing::pictureOf(canvas);
    const formats::PixelBounds shown = formats::opaqueBounds(whole);
    part.left += static_cast<float>(shown.x);
    // shown.y counts from the top, so the gap below is the remainder: 45 rows shown from row 8 of
    // 60 raise bottom by 7.
    part.bottom += static_cast<float>(whole.height - shown.y - shown.height);
    return formats::cropped(whole, shown);
}

// A region placed in root space, given in its bone's space.
formats::RigRegion regionOnBone(const formats::RigAffine& bone, std::string slot, std::string key,
                                std::string image, float x, float y, float rotation) {
    formats::RigRegion region;
    region.slot = std::move(slot);
    region.key = std::move(key);
    region.image = std::move(image);
    bone.inverse().apply(x, y, region.x, region.y);
    // Taking off the bone's turn keeps the picture as drawn in the setup pose: on a bone at -100
    // degrees, a region meant to stand at 0 gets 100. This relies on the bones having scale 1.
    region.rotation = rotation - bone.rotationDegrees();
    return region;
}

formats::RigRegion partRegion(const formats::RigAffine& bone, const PetPart& part,
                              const formats::Picture& picture) {
    // Uses the cropped size and the corner moved by drawPart, so drawPart has to run first.
    const float cx = part.left + picture.width / 2.0f;
    const float cy = part.bottom + picture.height / 2.0f;
    // After cropping, the centre may lie off the part's origin; the frame turns that offset along
    // with the part.
    const formats::RigAffine frame =
        formats::rigPlacement(part.originX, part.originY, part.rotation, 1, 1);
    float x = 0;
    float y = 0;
    frame.apply(cx, cy, x, y);
    return regionOnBone(bone, part.slot, part.key, "", x, y, part.rotation);
}

}  // namespace

formats::SkeletonRig buildPetRig(const PetLook& look) {
    formats::SkeletonRig rig;
    rig.bones = petBones(look);
    const auto world = formats::setupBoneWorld(rig);
    std::map<std::string, std::string> slotBones;
    for (const OutfitRegion& outfit : kOutfitRegions)
        slotBones[outfit.slot] = outfit.bone;
    // A null bone keeps the one just taken from kOutfitRegions.
    for (const auto& [slot, bone] : kDrawOrder)
        if (bone)
            slotBones[slot] = bone;

    formats::RigSkin skin{"default", {}};
    std::map<std::string, std::string> setup = kSetupKeys;
    for (PetPart& part : partsOf(look)) {
        formats::Picture picture = drawPart(part);
        // slotBones.at throws for a part whose slot is in neither table. The region has to be made
        // before the picture is moved away.
        skin.attachments.push_back(partRegion(world.at(slotBones.at(part.slot)), part, picture));
        rig.images.push_back({part.key, std::move(picture)});
        // emplace keeps an existing entry, so "eyes_open" stays when the other eye pictures
        // follow; a slot missing from kSetupKeys shows its first part.
        setup.emplace(part.slot, part.key);
    }
    // Outfit slots show a transparent picture of the exact size a worn one takes.
    for (const OutfitRegion& outfit : kOutfitRegions) {
        const std::string image = std::string("outfit/") + outfit.slot;
        formats::RigRegion region =
            regionOnBone(world.at(outfit.bone), outfit.slot, outfit.slot, image, outfit.centreX,
                         outfit.centreY, outfit.rotation);
        region.width = outfit.width;
        region.height = outfit.height;
        skin.attachments.push_back(region);
        rig.images.push_back({image, formats::Picture(static_cast<int>(outfit.width),
                                                      static_cast<int>(outfit.height))});
        setup.emplace(outfit.slot, outfit.slot);
    }
    for (const auto& entry : kDrawOrder) {
        const std::string slot = entry.first;
        // Slots without a picture are kept with an empty key, so each pet has the same slots in
        // the same order.
        rig.slots.push_back({slot, slotBones[slot], setup.count(slot) ? setup.at(slot) : "", {}});
    }
    rig.skins = {std::move(skin)};
    rig.animations = petAnimations(look.earsHang ? -1.0f : 1.0f);
    return rig;
}

}  // namespace content::scenes::pet
