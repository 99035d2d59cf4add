// The yard's tools: the rake and its leaves, the hose on the mud, the mop on the dust and
// the puddles, and the hammer tool that opens the repair dialog.
#include <algorithm>

#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/ParticleSystem.h"
#include "engine/Touch.h"
#include "games/common/RvUtils.h"
#include "games/p002/P002.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZyMoveEvent.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr int kHeldZOrder = 999;
constexpr float kToFingerSeconds = 0.1f;
constexpr float kHomeSeconds = 0.1f;
const engine::Point kRakeOffset(-30, 30);
const engine::Point kHammerToolOffset(0, 30);
const engine::Point kTipAbove(0, 50);
constexpr float kTipPulseSeconds = 0.1f;
constexpr float kTipPulseScale = 1.1f;
constexpr float kCornerSize = 30;
constexpr int kCarriedLeafTag = 200;
const engine::Point kCarriedLeafAt(10, 55);
constexpr int kCarriedLeafZ = -1;
const engine::Point kLeafInBin(130, 120);
constexpr int kLeafInBinZ = 1;
constexpr int kLeafHomeZ = 5;
const engine::Point kLeafJump(-60, -20);
constexpr float kLeafJumpHeight = 30;
constexpr float kLeafGoneSeconds = 0.5f;
const engine::Point kBinSlide(500, 0);
constexpr float kBinSlideSeconds = 0.1f;
constexpr float kBinLeaveDelay = 0.5f;
constexpr int kWaterAreaTag = 100;
// Mud loses 2 of its opacity per check and is gone when the next value would be 5 or less: from
// 255, the 124th check leaves 7 and the 125th clears the patch.
constexpr int kMudStep = 2;
constexpr int kMudGone = 5;
constexpr float kPuddleFadeSeconds = 1.0f;
constexpr std::int64_t kMopSoundMs = 800;
// From full opacity a puddle takes 41 moves of the mop: the 40th leaves 55, and the 41st would
// leave 50, which counts as gone.
constexpr int kPuddleStep = 5;
constexpr int kPuddleGone = 50;
constexpr int kDustGone = 2;
const engine::Color3B kDoneGrey{166, 166, 166};

bool meets(const engine::Rect& a, const engine::Rect& b) {
    return a.intersectsRect(b);
}

// Takes out every entry equal to the sprite; a sprite that is not listed leaves the list as it is.
// The sprite itself is not touched.
void erase(std::vector<ZySprite*>& list, ZySprite* sprite) {
    list.erase(std::remove(list.begin(), list.end(), sprite), list.end());
}

}  // namespace

// Expects a point in the layout's coordinates. A tip still pulsing is cut off and starts afresh;
// three pulses of 0.2 s later it hides itself.
void P002::showTip(const engine::Point& p) {
    if (!tip)
        return;
    tip->stopAllActions();
    tip->setPosition(p + kTipAbove);
    tip->setScale(1);
    tip->setVisible(true);
    auto pulse = [] {
        return engine::Sequence::create(engine::ScaleTo::create(kTipPulseSeconds, kTipPulseScale),
                                        engine::ScaleTo::create(kTipPulseSeconds, 1));
    };
    tip->runAction(engine::Sequence::create(pulse(), pulse(), pulse(), engine::Hide::create()));
}

void P002::showTipAtRandom(const std::vector<ZySprite*>& things) {
    // An empty list has nothing to point at.
    if (things.empty())
        return;
    // Used as an index, so it relies on randomInt(n) giving 0 to n - 1.
    ZySprite* thing =
        things[static_cast<std::size_t>(ZyUtils::randomInt(static_cast<int>(things.size())))];
    // The things may hang under different parents, such as rivets on the board in the dialog, so
    // the position goes by way of world coordinates.
    showTip(layout->convertToNodeSpace(worldOf(thing)));
}

void P002::hideTip() {
    if (!tip)
        return;
    tip->stopAllActions();
    tip->setVisible(false);
}

// Common start for the yard's tools: the tag decides what comes on top of the move to the finger.
// What is switched on here, such as the water, the flush check and the mop's second picture, is
// switched off in onToolTouchEnded.
void P002::onToolTouchAble(engine::Node* node, void* touch) {
    auto* tool = dynamic_cast<ZySprite*>(node);
    auto* finger = static_cast<engine::Touch*>(touch);
    if (!tool || !tool->isEnabled() || !finger)
        return;
    Common::sound.play("P002:0004");
    tool->setZOrder(kHeldZOrder);
    const engine::Point at = RvUtils::cTouchToNodeSpace(tool, finger);
    tool->stopAllActions();
    switch (tool->getTag()) {
        case kRake:
            tool->runAction(engine::Sequence::create(
                engine::MoveTo::create(kToFingerSeconds, at),
                engine::MoveTo::create(kToFingerSeconds, at + kRakeOffset)));
            showTipAtRandom(leaves);
            break;
        case kHammerTool:
            tool->runAction(engine::MoveTo::create(kToFingerSeconds, at + kHammerToolOffset));
            showTipAtRandom(holes);
            break;
        case kHose:
            tool->runAction(engine::MoveTo::create(kToFingerSeconds, at));
            hoseHeld = true;
            Common::sound.play("P002:0010");
            if (water)
                water->resetSystem();
            if (!mud.empty()) {
                showTipAtRandom(mud);
                // The washing runs from the scheduler and not from the finger's moves, so a hose
                // held still over a patch keeps cleaning it.
                schedule(&P002::checkMudFlush);
            }
            break;
        case kMop:
            tool->runAction(engine::MoveTo::create(kToFingerSeconds, at));
            // Until the mud is gone mopMoved passes the puddles over, so there is no use pointing
            // at them.
            if (mudCleaned)
                showTipAtRandom(puddles);
            tool->loadSpriteTextureAddSuffix("_s", "", false);
            break;
        default:
            tool->runAction(engine::MoveTo::create(kToFingerSeconds, at));
            break;
    }
}

bool P002::onToolWillMoveTo(engine::Node* node, void* moveEvent) {
    auto* tool = dynamic_cast<ZySprite*>(node);
    const auto* event = static_cast<ZyMoveEvent*>(moveEvent);
    if (!tool || !tool->isEnabled() || !event)
        return false;
    tool->stopAllActions();
    const engine::Point at = RvUtils::cTouchToNodeSpace(tool, event);
    tool->setPosition(at);
    switch (tool->getTag()) {
        case kHammerTool: {
            // Moved to the offset position before the box is taken, so the hit test matches what
            // the player sees. The rake does the same.
            tool->setPosition(at + kHammerToolOffset);
            const engine::Rect box = worldBox(tool);
            // The lower right corner of the tool has to meet the hole: with the right edge at 300
            // and the bottom at 100 that is x 270 to 300 and y 100 to 130.
            const engine::Rect corner(box.getMaxX() - kCornerSize, box.getMinY(), kCornerSize,
                                      kCornerSize);
            for (ZySprite* hole : holes) {
                if (dialogOpen || !meets(corner, worldBox(hole)))
                    continue;
                // Both are set before the call, because showDialogLayer undoes them if the dialog
                // cannot be built. Set afterwards, they would overwrite that and leave the hammer
                // dead.
                tool->setEnabled(false, false);
                dialogOpen = true;
                showDialogLayer(hole->getTag());
                // Done here because the tool is now disabled, and onToolTouchEnded returns early
                // for a disabled tool.
                tool->restoreSavedZOrder();
                break;
            }
            break;
        }
        case kMop:
            mopMoved(tool);
            break;
        case kRake:
            tool->setPosition(at + kRakeOffset);
            rakeMoved(tool);
            break;
        default:
            break;
    }
    // Placed here; the toolkit's own move is skipped.
    return false;
}

// Lets the wiping sound through at most once in 800 ms. Dust and puddles share the clock, so a
// move that wipes both plays it once.
bool P002::mopSoundDue() {
    const std::int64_t now = ZyUtils::millisecond();
    if (now - lastMopSoundTime < kMopSoundMs)
        return false;
    lastMopSoundTime = now;
    return true;
}

void P002::mopMoved(ZySprite* mop) {
    const engine::Rect box = worldBox(mop);
    if (dust && dust->isEnabled() && meets(box, worldBox(dust))) {
        if (mopSoundDue())
            Common::sound.play("P002:0012");
        // A tenth off, truncated to a whole step: one a move.
        const int next = dust->getOpacity() - 1;
        // Starting from 255, the 253rd move reaches 2 and clears the dust. Disabling it then keeps
        // later moves from entering this branch.
        if (next <= kDustGone) {
            dust->setOpacity(0);
            dust->setEnabled(false, false);
            if (!mudCleaned)
                showMagic();
        } else {
            dust->setOpacity(static_cast<std::uint8_t>(next));
        }
    }
    if (!mudCleaned)
        return;
    // Goes through a copy, since erase below changes the list.
    for (ZySprite* puddle : std::vector<ZySprite*>(puddles)) {
        if (!meets(box, worldBox(puddle)))
            continue;
        if (mopSoundDue())
            Common::sound.play("P002:0012");
        const int next = puddle->getOpacity() - kPuddleStep;
        if (next > kPuddleGone) {
            puddle->setOpacity(static_cast<std::uint8_t>(next));
            continue;
        }
        // A puddle may still be fading in from checkMudFlush; that action would raise the opacity
        // again after it is set to 0.
        puddle->stopAllActions();
        puddle->setOpacity(0);
        erase(puddles, puddle);
        if (puddles.empty())
            showMagic();
    }
}

// Carries one leaf at a time. A move without a leaf looks for one under the rake; a move with a
// leaf, even the one that picked it up, tests whether it is over the bin.
void P002::rakeMoved(ZySprite* rake) {
    if (!carryingLeaf) {
        const engine::Rect box = worldBox(rake);
        for (ZySprite* leaf : leaves) {
            if (!meets(box, worldBox(leaf)))
                continue;
            Common::sound.play("P002:0001");
            rake->loadSpriteTextureAddSuffix("_001", "", false);
            // Where dropCarriedLeaf puts the leaf back if it is let go before reaching the bin.
            leafHome = leaf->getPosition();
            // Removing the leaf gives up its parent's reference, so this one keeps it alive until
            // the new parent holds it.
            leaf->retain();
            leaf->removeFromParent(false);
            leaf->setPosition(kCarriedLeafAt);
            rake->addChild(leaf, kCarriedLeafZ, kCarriedLeafTag);
            leaf->release();
            carriedLeaf = leaf;
            carryingLeaf = true;
            if (dustbin) {
                // Cancels a departure still pending from the last release. The target is measured
                // from the saved position, so repeated calls do not push the bin further out.
                dustbin->stopAllActions();
                dustbin->runAction(engine::MoveTo::create(kBinSlideSeconds,
                                                          dustbin->getSavedPosition() + kBinSlide));
            }
            break;
        }
    }
    // Only the carried leaf goes in: one lying under the bin stays where it is.
    if (!carryingLeaf || !carriedLeaf || !dustbin ||
        !worldBox(dustbin).containsPoint(worldOf(carriedLeaf)))
        return;
    Common::sound.play("P002:0002");
    ZySprite* leaf = carriedLeaf;
    carriedLeaf = nullptr;
    carryingLeaf = false;
    leaf->retain();
    // Out of the layout's keys before it goes, so nothing looks it up again.
    if (const auto key = leafKeys.find(leaf); key != leafKeys.end())
        layout->removeSubNode(key->second, false);
    leaf->removeFromParent(false);
    leaf->setPosition(kLeafInBin);
    dustbin->addChild(leaf, kLeafInBinZ);
    leaf->release();
    rake->loadSpriteTextureRemoveSuffix("_001", false);
    // Off the list before the animation ends and removes the sprite.
    erase(leaves, leaf);
    leaf->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::JumpBy::create(kLeafGoneSeconds, kLeafJump, kLeafJumpHeight, 1),
            engine::ScaleTo::create(kLeafGoneSeconds, 0)),
        engine::RemoveSelf::create(true)));
    if (!leaves.empty())
        showTipAtRandom(leaves);
    else
        showMagic();
}

// The leaf stays in the leaves list, so it can be raked again and the rake's job remains open.
void P002::dropCarriedLeaf(ZySprite* rake) {
    if (!carryingLeaf || !carriedLeaf)
        return;
    ZySprite* leaf = carriedLeaf;
    carriedLeaf = nullptr;
    carryingLeaf = false;
    leaf->retain();
    leaf->removeFromParent(false);
    leaf->setPosition(leafHome);
    layout->addChild(leaf, kLeafHomeZ);
    leaf->release();
    rake->loadSpriteTextureRemoveSuffix("_001", false);
}

void P002::checkMudFlush(float) {
    ZySprite* hose = getTool(kHose);
    engine::Node* reach = hose ? hose->getChildByTag(kWaterAreaTag) : nullptr;
    if (reach) {
        const engine::Rect area = worldBox(reach);
        // A copy again, because a patch that is washed away leaves the list inside the loop.
        for (ZySprite* patch : std::vector<ZySprite*>(mud)) {
            if (!patch->isEnabled() || !meets(area, worldBox(patch)))
                continue;
            const int next = patch->getOpacity() - kMudStep;
            if (next > kMudGone) {
                patch->setOpacity(static_cast<std::uint8_t>(next));
                continue;
            }
            patch->setOpacity(0);
            patch->setEnabled(false, false);
            erase(mud, patch);
            if (mud.empty())
                showMagic();
        }
    }
    if (!mud.empty())
        return;
    // Reached with the last patch gone. The check is started only while there is mud, so it ends
    // itself here, brings up the puddles and opens them to the mop.
    unschedule(&P002::checkMudFlush);
    for (ZySprite* puddle : puddles)
        puddle->runAction(engine::FadeIn::create(kPuddleFadeSeconds));
    mudCleaned = true;
}

// Counts the job even without a sprite. The touch handlers ignore a disabled tool, so releasing it
// again cannot count the same job twice.
void P002::toolDone(ZySprite* tool) {
    if (tool) {
        tool->setEnabled(false, false);
        tool->setColor(kDoneGrey);
    }
    ++jobsDone;
    judgeBack();
}

void P002::onToolTouchEnded(engine::Node* node, void*) {
    auto* tool = dynamic_cast<ZySprite*>(node);
    if (!tool || !tool->isEnabled())
        return;
    tool->stopAllActions();
    tool->runAction(engine::MoveTo::create(kHomeSeconds, tool->getSavedPosition()));
    tool->restoreSavedZOrder();
    switch (tool->getTag()) {
        case kHose:
            hoseHeld = false;
            if (water)
                water->stopSystem();
            // With the mud gone, checkMudFlush has already unscheduled itself.
            if (!mud.empty())
                unschedule(&P002::checkMudFlush);
            else
                toolDone(tool);
            Common::sound.stop("P002:0010");
            break;
        case kMop:
            tool->loadSpriteTextureRemoveSuffix("_s", false);
            // Puddles can be wiped only after the mud is washed away, so as long as any are listed
            // the mop has to wait for the hose.
            if ((!dust || dust->getOpacity() == 0) && puddles.empty())
                toolDone(tool);
            break;
        case kRake:
            if (dustbin)
                dustbin->runAction(engine::Sequence::create(
                    engine::DelayTime::create(kBinLeaveDelay),
                    engine::MoveTo::create(kBinSlideSeconds, dustbin->getSavedPosition())));
            dropCarriedLeaf(tool);
            if (leaves.empty())
                toolDone(tool);
            break;
        default:
            break;
    }
    hideTip();
}
