// What counts as on the tree and over the bin, and what hangs, comes up, falls and
// drops in.
#include <algorithm>

#include "drawing/ZyGraphics.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "games/common/RvUtils.h"
#include "games/p004/P004.h"
#include "layout/ZyLayerJson.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZyLayer.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr int kNewSpriteZOrder = 20;
constexpr int kLaterBellPriority = -10;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kFallSeconds = 0.5f;
constexpr float kBinSpeed = 700;
constexpr float kBinZoneInset = 80;
constexpr float kBinZoneHeight = 1000;
const engine::Point kLightsOffset(-9, -5);

// A node's position is given in its parent's coordinates, so the parent converts it. Without a
// parent the position is returned as it is.
engine::Point worldPositionOf(engine::Node* node) {
    engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// The world point in the node's parent's coordinates.
engine::Point inParentOf(engine::Node* node, const engine::Point& world) {
    engine::Node* parent = node->getParent();
    return parent ? parent->convertToNodeSpace(world) : world;
}

}  // namespace

// The user tag holds the kind's number as a float and is cut back to an int for the search. Null
// means a node that is no ZyBase or a tag matching no kind; callers must check. The pointer refers
// into things itself, so changes through it last.
P004::_thingType* P004::getTypeByTag(engine::Node* node) {
    ZyBase* base = ZyBase::convertToZyBase(node);
    if (!base)
        return nullptr;
    const int type = static_cast<int>(base->getUserTag());
    for (_thingType& thing : things)
        if (thing.type == type)
            return &thing;
    return nullptr;
}

// Takes a point in the node's coordinates through world space into the tree's, then looks up that
// pixel in treeImage. The content size limits the point first, and the image's own size limits the
// pixel after that.
bool P004::isInTreeRgb(const engine::Point& point, engine::Node* node) {
    if (!node || !tree || !treeImage)
        return false;
    const engine::Point t = tree->convertToNodeSpace(node->convertToWorldSpace(point));
    const engine::Size size = tree->getContentSize();
    if (t.x < 0 || t.y < 0 || t.x > size.width || t.y > size.height || t.y <= kUncountedRows)
        return false;
    const int column = static_cast<int>(t.x);
    // Node coordinates count up from the bottom, picture rows down from the top. With a picture
    // 600 high, t.y = 150.5 gives 449.5 and so row 449.
    const int row = static_cast<int>(static_cast<float>(treeImage->getHeight()) - t.y);
    // The rectangle's far edges, and a picture of another size, lie outside the pixels.
    if (column < 0 || column >= treeImage->getWidth() || row < 0 || row >= treeImage->getHeight())
        return false;
    // Only the top byte of the colour decides: 0x00FFFFFF gives 0 and is off the tree, while
    // 0x01000000 gives 1 and is on it.
    return (ZyGraphics::getImagePointColor(treeImage, column, row) >> 24) != 0;
}

// A cheap comparison of world boxes comes first; then nine points of the sprite are tried until
// one hits. For a sprite of 80 by 40 these are x = 0, 40, 80 with y = 0, 20, 40. A piece that
// touches the tree only between those points does not count.
bool P004::isInTreeRange(ZySprite* sprite) {
    if (!sprite || !tree)
        return false;
    if (!ZyUtils::calculateAABBInWorld(sprite).intersectsRect(ZyUtils::calculateAABBInWorld(tree)))
        return false;
    const engine::Size size = sprite->getContentSize();
    for (const float fx : {0.0f, 0.5f, 1.0f})
        for (const float fy : {0.0f, 0.5f, 1.0f})
            if (isInTreeRgb(engine::Point(size.width * fx, size.height * fy), sprite))
                return true;
    return false;
}

// Expects a world point. For a bin 200 wide the zone is 200 - 80 = 120 wide and 1000 high, set
// from a point 100 above the bin's position. Without a bin nothing is in range.
bool P004::isInAshbinDropRange(const engine::Point& point) {
    if (!ashbinF)
        return false;
    const engine::Point at = worldPositionOf(ashbinF);
    const float width = ashbinF->getContentSize().width;
    const engine::Rect zone =
        RvUtils::getRectInRange(engine::Point(at.x, at.y + width / 2), RvUtils::kMiddleBottom,
                                width - kBinZoneInset, kBinZoneHeight);
    return zone.containsPoint(point);
}

void P004::createNewAddSprite(ZySprite* sprite) {
    _thingType* thing = getTypeByTag(sprite);
    if (!thing || !layout)
        return;
    // Steps through the kind's pictures and wraps: with count 5, current goes 4, 5, 1. The number
    // moves on even if the picture then fails to load.
    thing->current = thing->current >= thing->count ? 1 : thing->current + 1;
    const std::string file = "game/P004/thing" + RvUtils::numIntTo3String(thing->type) + "/" +
                             RvUtils::numIntTo3String(thing->current) + ".png";
    ZySprite* fresh = ZySprite::create(file);
    if (!fresh) {
        engine::logError(engine::kLogTag, "P004::createNewAddSprite: %s cannot be shown",
                         file.c_str());
        thing->sprite = nullptr;
        return;
    }
    fresh->setPosition(thing->home);
    fresh->setScale(thing->scale);
    // getTypeByTag finds the kind through this tag when the piece is touched or let go; without it
    // the drag would end as a decoration of no kind.
    fresh->setUserTag(static_cast<float>(thing->type));
    makeWaiting(fresh);
    layout->addChild(fresh, kNewSpriteZOrder);
    fresh->setOpacity(0);
    fresh->runAction(engine::FadeIn::create(kFadeInSeconds));
    // Comes after position, scale and parent are set, since this is the state a drag returns to.
    // Opacity is not part of it, so the running fade does no harm.
    savePlacement(fresh);
    thing->sprite = fresh;
}

void P004::createNewAddSkeleton() {
    bellDesign = bellDesign >= bellDesigns ? 1 : bellDesign + 1;
    // Read before paletteBell is cleared below, so the new bell joins the parent of the outgoing
    // one; layout serves when there is none.
    engine::Node* parent = paletteBell ? paletteBell->getParent() : nullptr;
    if (!parent)
        parent = layout;
    const std::string name = "game/skeleton/bell/bell" + RvUtils::numIntTo2String(bellDesign);
    ZySkeletonAnimation* bell =
        ZySkeletonAnimation::createWithFile(name + ".json", name + ".atlas", 1.0f);
    // The bell being let go is no longer the waiting one, whatever comes of this.
    paletteBell = nullptr;
    if (!bell || !parent) {
        engine::logError(engine::kLogTag, "P004::createNewAddSkeleton: %s cannot be shown",
                         name.c_str());
        return;
    }
    bell->setUserTag(static_cast<float>(kKindCount + 1));
    makeBell(bell, kLaterBellPriority);
    parent->addChild(bell, kNewSpriteZOrder);
    bell->setPosition(bellHome);
    bell->setScale(bellScale);
    paletteBell = bell;
    savePlacement(bell);
}

// Leaves a hung piece in decorationLayer in place of the waiting one. A draped kind changes to a
// second picture when hung; the others are cloned as they look. On failure nothing hangs, yet the
// kind still gives up its waiting sprite, and the caller makes the next.
void P004::addNewSprite(ZySprite* sprite) {
    _thingType* thing = getTypeByTag(sprite);
    if (!thing || !decorationLayer)
        return;
    ZySprite* hung = nullptr;
    if (thing->type == kDrapedKind) {
        std::string file = sprite->getSpriteFileName();
        const std::size_t dot = file.rfind('.');
        // Puts the s before the extension, so 003.png becomes 003s.png; a name without a dot gets
        // it at the end.
        file.insert(dot == std::string::npos ? file.size() : dot, "s");
        hung = ZySprite::create(file);
        if (hung) {
            makeHung(hung);
            // The two nodes may have different parents, so the position travels through world
            // coordinates to keep the piece where it was let go.
            hung->setPosition(decorationLayer->convertToNodeSpace(worldPositionOf(sprite)));
            decorationLayer->addChild(hung, ++decorationZ);
        } else {
            engine::logError(engine::kLogTag, "P004::addNewSprite: %s cannot be shown",
                             file.c_str());
        }
    } else {
        // The clone gets the next number, but the counter is raised only once the clone exists, so
        // a failure uses up no number.
        hung = RvUtils::cloneSprite(sprite, decorationLayer, decorationZ + 1);
        if (hung) {
            ++decorationZ;
            makeHung(hung);
            // Already on the stage: registered afresh with the new priority.
            hung->addTouchDelegate();
        }
    }
    if (hung) {
        hung->setUserTag(static_cast<float>(thing->type));
        // followOverBin needs a saved scale to go back to when the piece leaves the bin's range
        // again.
        savePlacement(hung);
    }
    thing->sprite = nullptr;
}

void P004::addNewSkeleton(ZySprite* sprite) {
    _thingType* thing = getTypeByTag(sprite);
    if (thing)
        thing->sprite = nullptr;
    const std::string& file = sprite->getSpriteFileName();
    const std::size_t dot = file.rfind('.');
    if (!lightLayer || !tree || dot == std::string::npos || dot == 0) {
        engine::logError(engine::kLogTag, "P004::addNewSkeleton: no light string for '%s'",
                         file.c_str());
        return;
    }
    // The character just before the dot picks the lights: 004.png gives 4 and so led4. Only that
    // one character is used, which is why a dot at position 0 is refused above.
    const std::string name = "game/skeleton/led/led" + file.substr(dot - 1, 1);
    ZySkeletonAnimation* lights =
        ZySkeletonAnimation::createWithFile(name + ".json", name + ".atlas", 1.0f);
    if (!lights) {
        // The tree keeps the lights it has.
        engine::logError(engine::kLogTag, "P004::addNewSkeleton: %s cannot be shown", name.c_str());
        return;
    }
    // Replaced only after the new lights have loaded, so the tree carries one string at a time and
    // a failed load changes nothing.
    if (currentLights)
        currentLights->removeFromParent(true);
    currentLights = lights;
    // Placed from the tree's position, not from where the sprite was let go.
    lights->setPosition(lightLayer->convertToNodeSpace(worldPositionOf(tree)) + kLightsOffset);
    lightLayer->addChild(lights);
    lights->playAnimation("aniLed", true, 0);
}

// Moves the node to the bin at a steady speed, so the time grows with the height: 350 units above
// the target takes 350 / 700 = 0.5 s, and a node at or below it takes 0 s. The node removes itself
// at the end, so callers must not keep a pointer to it.
void P004::dropIntoBin(engine::Node* node, float raise) {
    Common::sound.play("P004:trash");
    if (!ashbinF) {
        fall(node);
        return;
    }
    const engine::Point target =
        inParentOf(node, worldPositionOf(ashbinF) + engine::Point(0, raise));
    // Never negative, whatever spaces the node and the bin are in.
    const float seconds = std::max(0.0f, (node->getPositionY() - target.y) / kBinSpeed);
    node->runAction(engine::Sequence::create(
        engine::MoveTo::create(seconds, target),
        engine::CallFuncN::create(this, &P004::dropInAshbinVoive), engine::RemoveSelf::create()));
}

void P004::dropInAshbinVoive(engine::Node*) {
    Common::sound.play("P004:0001");
}

// Sends the node half its height below the visible bottom edge; with the edge at 0 and a height of
// 100 that is y = -50 in world terms. Then it removes itself.
void P004::fall(engine::Node* node) {
    Common::sound.play("P004:trash");
    const engine::Director& director = engine::Director::getInstance();
    engine::Point target = inParentOf(
        node, engine::Point(0, director.getVisibleOrigin().y - node->getContentSize().height / 2));
    // The world x of 0 above was only a filler for the conversion; the node's own x makes the fall
    // straight down.
    target.x = node->getPositionX();
    node->runAction(engine::Sequence::create(engine::MoveTo::create(kFallSeconds, target),
                                             engine::RemoveSelf::create()));
}

// The delay runs as an action on the node itself, so stopAllActions on that node would cancel its
// removal.
void P004::removeLater(engine::Node* node, float delay) {
    node->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), engine::RemoveSelf::create()));
}
