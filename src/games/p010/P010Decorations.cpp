/*
 * Handles decorations already placed on the toy: lifting, dropping, pushing back inside and
 * removing them. A touch enlarges the item and brings it forward, and the release undoes both
 * before judging where it landed. An item far enough outside fades out, and newItemActionEnd then
 * takes it off the list and the counts. After packing, touches are ignored.
 */
#include <algorithm>
#include <string>

#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "games/p010/P010.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZySprite.h"

namespace {

constexpr int kLiftedZOrder = 50;
constexpr float kLiftScale = 0.1f;

}  // namespace

// The added scale and the raised order are taken back by toyRect, so the two must stay in step or
// items would grow with each touch.
void P010::onNewItemTouchBegan(engine::Node* node, void*) {
    if (packingState == kPacked)
        return;
    if (engine::Node* parent = node->getParent())
        parent->reorderChild(node, kLiftedZOrder);
    node->setScale(node->getScale() + kLiftScale);
}

void P010::onNewItemTouchEnd(engine::Node* node, void*) {
    if (packingState != kPacked)
        toyRect(static_cast<ZySprite*>(node));
}

// Lowers the item first, because the half sizes used for the edges below depend on its normal
// scale.
void P010::toyRect(ZySprite* item) {
    engine::Node* body = item->getParent();
    if (!body)
        return;
    body->reorderChild(item, item->getSavedZOrder());
    item->setScale(item->getScale() - kLiftScale);
    const float x = item->getPositionX();
    const float y = item->getPositionY();
    const engine::Size size = item->getContentSize();
    const engine::Size bounds = body->getContentSize();
    // Against the body's own edges, the space the item's position is in.
    const bool off = x - size.width / 4 > bounds.width || x + size.width / 2 < 0 ||
                     y - size.height / 4 > bounds.height || y + size.height / 4 < 0;
    if (off) {
        item->runAction(
            engine::Sequence::create(engine::FadeOut::create(0.3f),
                                     engine::CallFuncN::create(this, &P010::newItemActionEnd)));
        return;
    }
    const float hw = size.width * item->getScaleX() / 2;
    const float hh = size.height * item->getScaleY() / 2;
    // Moves the item back by just the overlap: on a body 300 wide, an item at x 290 with a half
    // width of 20 reaches 310 and moves by -10. The two axes are handled separately, so an item
    // over a corner gets two moves.
    if (x + hw > bounds.width)
        item->runAction(engine::MoveBy::create(0.15f, engine::Point(-(x + hw - bounds.width), 0)));
    if (x - hw < 0)
        item->runAction(engine::MoveBy::create(0.15f, engine::Point(hw - x, 0)));
    if (y + hh > bounds.height)
        item->runAction(engine::MoveBy::create(0.15f, engine::Point(0, -(y + hh - bounds.height))));
    if (y - hh < 0)
        item->runAction(engine::MoveBy::create(0.15f, engine::Point(0, hh - y)));
}

void P010::newItemActionEnd(engine::Node* node) {
    auto* item = static_cast<ZySprite*>(node);
    // The list entry goes, and the tag is read, before the node is removed, since removal may
    // destroy the item.
    newItems.erase(std::remove(newItems.begin(), newItems.end(), item), newItems.end());
    const int kind = item->getTag();
    item->removeFromParent(true);
    decSubSelfCount(kind);
    // While others of the kind remain, its button stays marked as chosen; the last one to go
    // clears the mark and restores the plain frame.
    if (getDecSelfCount(kind) != 0)
        return;
    if (ZySprite* button = choiceButton(kind))
        Common::setUserDataAsInt(button, -1);
    if (ZySprite* frame = choiceFrame(kind))
        frame->loadSpriteTexture("game/P010/itembg.png", false);
}

// Stops at kMaxDecorations and ignores kinds outside the array.
void P010::decAddSelfCount(int kind) {
    if (kind >= 0 && kind < kChoiceCount && decorationCounts[kind] < kMaxDecorations)
        ++decorationCounts[kind];
}

// Never goes below zero, so an extra removal does no harm to the count.
void P010::decSubSelfCount(int kind) {
    if (kind >= 0 && kind < kChoiceCount && decorationCounts[kind] > 0)
        --decorationCounts[kind];
}

int P010::getDecSelfCount(int kind) const {
    return kind >= 0 && kind < kChoiceCount ? decorationCounts[kind] : 0;
}

void P010::resetDecSelfCount() {
    std::fill(std::begin(decorationCounts), std::end(decorationCounts), 0);
}
