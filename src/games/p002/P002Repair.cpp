// The repair dialog: the crowbar pulls the broken board off, the new board slides in and
// the hammer drives its four rivets; then the hole in the wall is gone.
#include <algorithm>
#include <cstdio>

#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "games/common/DialogPanel.h"
#include "games/common/RvUtils.h"
#include "games/p002/P002.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZyLayer.h"
#include "toolkit/ZyMoveEvent.h"
#include "toolkit/ZySprite.h"
#include "ui/MqModalDialog.h"

namespace {

constexpr const char* kDialogFile = "game/json/P002Pop.json";
constexpr int kDialogZOrder = 100;
constexpr int kDialogPriority = -200;
constexpr int kHeldZOrder = 999;
// Both tools are laid out 280 below the place they are used from. Adding this to the layout
// position gives the rest point they slide up to: a tool at y -100 comes to rest at y 180.
const engine::Point kRestAbove(0, 280);
constexpr float kComeDelay = 0.5f;
constexpr float kComeSeconds = 0.2f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseScale = 1.1f;
constexpr unsigned int kPulses = 999;
constexpr float kToFingerSeconds = 0.1f;
constexpr float kBackSeconds = 0.2f;
const engine::Point kCrowbarOffset(20, -25);
const engine::Point kHammerOffset(0, 10);
constexpr float kClawInset = 35;
constexpr float kClawWidth = 30;
constexpr float kClawHeight = 15;
constexpr float kRockAngle = 20;
constexpr float kRockSeconds = 0.2f;
constexpr float kBoardOffDelay = 1.2f;
const engine::Point kBoardLoosen(5, 10);
const engine::Point kBoardFlyOff(-300, -500);
constexpr float kNewBoardDelay = 2.5f;
constexpr float kHammerReadyDelay = 2.7f;
constexpr float kHeadWidth = 90;
constexpr float kHeadHeight = 50;
const engine::Point kBlowFromRivet(85, 5);
constexpr float kBlowWait = 0.5f;
constexpr float kRivetInDelay = 1.0f;
constexpr float kRivetSink = 12;
constexpr float kRivetSettle = 0.5f;
constexpr float kToolsDown = 200;
// As long as the tools take to slide down (kComeSeconds), so the dialog starts closing just as
// they are out of sight.
constexpr float kCloseDelay = 0.2f;
constexpr float kRemoveDelay = 0.1f;
constexpr float kToolBackAfterClose = 1.0f;
constexpr float kRestoreSeconds = 0.2f;

engine::Repeat* pulses() {
    return engine::Repeat::create(
        engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseScale),
                                 engine::ScaleTo::create(kPulseSeconds, 1)),
        kPulses);
}

void makeDraggable(ZySprite* sprite) {
    sprite->moveAble = true;
    sprite->moveEffect = false;
    sprite->swallowTouches = true;
    sprite->touchPriority = kDialogPriority;
}

}  // namespace

// Builds a new dialog on every call, so a repair broken off earlier starts again from the crowbar.
// When nothing could be built, initDialogLayer has already put the state back and there is nothing
// left to show.
void P002::showDialogLayer(int holeTag) {
    initDialogLayer();
    if (!repairDialog)
        return;
    repairDialog->show(kModalDialogAnimationEase);
    if (brokenBoard) {
        char suffix[8];
        // Picks the picture of the broken board that belongs to this hole: tag 2 gives the suffix
        // "_002".
        std::snprintf(suffix, sizeof suffix, "_%03d", holeTag);
        brokenBoard->loadSpriteTextureAddSuffix(suffix, "", false);
    }
    // Kept for finishRepair, which finds the mended hole by this tag.
    currentHole = holeTag;
}

void P002::initDialogLayer() {
    repairFinished = false;
    rivets.clear();
    ZyLayer* panel = ZyLayer::create();
    dialogLayout = panel ? fillDialogPanel(panel, kDialogFile) : nullptr;
    if (!dialogLayout) {
        // The caller has marked the dialog as open and disabled the yard's hammer before coming
        // here. Both are undone, or the player could not try any hole again.
        dialogOpen = false;
        if (hammerTool)
            restoreTool(hammerTool);
        return;
    }
    closeButton = dialogLayout->getSubSpriteByKey("close");
    if (closeButton) {
        closeButton->clickAble = true;
        closeButton->swallowTouches = true;
        closeButton->touchPriority = kDialogPriority;
        closeButton->defaultClickMoveEffect();
        closeButton->setEnabled(true, false);
        closeButton->setOnClick(this, &P002::onCloseClicked);
    }
    hammer = dialogLayout->getSubSpriteByKey("hammer");
    if (hammer) {
        // Taken before the slide starts, while the sprite is still at its layout position.
        hammerRest = hammer->getPosition() + kRestAbove;
        makeDraggable(hammer);
        hammer->setOnTouchAble(this, &P002::onHammerTouchAble);
        hammer->setOnWillMoveTo(this, &P002::onHammerWillMoveTo);
        hammer->setOnTouchEnded(this, &P002::onHammerTouchEnded);
        // The hammer comes up with the crowbar but ignores touches until restoreTool enables it,
        // once the new board is in place.
        hammer->setEnabled(false, false);
        hammer->saveCurrentRotate();
        hammer->saveCurrentZOrder();
        // The position is saved after the slide, not with the rotation and z-order above:
        // restoreTool sends the hammer to the saved position, which must be the rest point and not
        // the start below it.
        hammer->runAction(engine::Sequence::create(
            engine::DelayTime::create(kComeDelay), engine::Show::create(),
            engine::MoveTo::create(kComeSeconds, hammerRest),
            engine::CallFunc::create([this] { hammer->saveCurrentPosition(); })));
    }
    crowbar = dialogLayout->getSubSpriteByKey("crowbar");
    if (crowbar) {
        crowbarRest = crowbar->getPosition() + kRestAbove;
        makeDraggable(crowbar);
        crowbar->setOnTouchAble(this, &P002::onCrowbarTouchAble);
        crowbar->setOnWillMoveTo(this, &P002::onCrowbarWillMoveTo);
        crowbar->setOnTouchEnded(this, &P002::onCrowbarTouchEnded);
        crowbar->setEnabled(true, false);
        crowbar->runAction(
            engine::Sequence::create(engine::DelayTime::create(kComeDelay), engine::Show::create(),
                                     engine::MoveTo::create(kComeSeconds, crowbarRest), pulses()));
    }
    // The same spelling is used to remove the board once it has flown off; the two must stay
    // alike.
    brokenBoard = dialogLayout->getSubSpriteByKey("brokenBorad");
    rightBoard = dialogLayout->getSubSpriteByKey("RightBoard");
    // The rivets are children of the new board, tagged 1 to 4, so they travel with it when it
    // slides in.
    if (rightBoard)
        for (int tag = 1; tag <= 4; ++tag)
            if (auto* rivet = dynamic_cast<ZySprite*>(rightBoard->getChildByTag(tag)))
                rivets.push_back(rivet);
    // A missing part is logged, but the dialog still opens. That is why the code below tests these
    // pointers before it uses them.
    if (!hammer || !crowbar || !brokenBoard || !rightBoard || rivets.size() != 4)
        engine::logError(engine::kLogTag, "P002::initDialogLayer: %s lacks a part", kDialogFile);
    repairDialog = MqModalDialog::create(panel);
    if (repairDialog)
        layout->addChild(repairDialog, kDialogZOrder);
}

// Serves both the yard's hammer tool and the hammer in the dialog. It relies on position, rotation
// and z-order having been saved beforehand, and it does not stop actions already running, so the
// move home can overlap with pulses.
void P002::restoreTool(engine::Node* node) {
    ZyBase* tool = ZyBase::convertToZyBase(node);
    if (!tool)
        return;
    // Enabled at once: whoever disables it afterwards has the last word.
    tool->setEnabled(true, false);
    tool->restoreSavedZOrder();
    node->runAction(
        engine::Spawn::create(engine::MoveTo::create(kRestoreSeconds, tool->getSavedPosition()),
                              engine::RotateTo::create(kRestoreSeconds, tool->getSavedRotate())));
}

void P002::onCrowbarTouchAble(engine::Node* node, void* touch) {
    auto* finger = static_cast<engine::Touch*>(touch);
    if (node != crowbar || !crowbar->isEnabled() || !finger)
        return;
    crowbar->setZOrder(kHeldZOrder);
    // Ends the slide and the pulsing, which would otherwise compete with the finger. A pulse cut
    // short can leave the scale anywhere up to 1.1, hence the reset to 1.
    crowbar->stopAllActions();
    crowbar->setScale(1);
    crowbar->runAction(engine::MoveTo::create(
        kToFingerSeconds, RvUtils::cTouchToNodeSpace(crowbar, finger) + kCrowbarOffset));
}

// Places the crowbar itself and returns false on every path, so that the toolkit does not move it
// a second time. The first touch of claw and broken board starts the whole timed exchange of
// boards.
bool P002::onCrowbarWillMoveTo(engine::Node* node, void* moveEvent) {
    const auto* event = static_cast<ZyMoveEvent*>(moveEvent);
    if (node != crowbar || !crowbar->isEnabled() || !event)
        return false;
    crowbar->stopAllActions();
    crowbar->setPosition(RvUtils::cTouchToNodeSpace(crowbar, event) + kCrowbarOffset);
    const engine::Rect box = worldBox(crowbar);
    // The claw is a small box at the lower right: with the right edge at 400 and the bottom at 100
    // it covers x 365 to 395 and y 100 to 115. The rest of the crowbar can pass over the board
    // without effect.
    const engine::Rect claw(box.getMaxX() - kClawInset, box.getMinY(), kClawWidth, kClawHeight);
    if (!brokenBoard || !claw.intersectsRect(worldBox(brokenBoard)))
        return false;
    Common::sound.play("P002:0003");
    // From here the crowbar's handlers return early, so neither another move nor lifting the
    // finger can stop the rocking.
    crowbar->setEnabled(false, false);
    auto rock = [] {
        return engine::Sequence::create(engine::RotateTo::create(kRockSeconds, -kRockAngle),
                                        engine::RotateTo::create(kRockSeconds, kRockAngle));
    };
    crowbar->runAction(engine::Sequence::create(
        rock(), rock(), rock(),
        engine::Spawn::create(engine::MoveTo::create(kRockSeconds, crowbarRest),
                              engine::RotateTo::create(kRockSeconds, 0))));
    // The member is cleared at once so the board counts as taken; the local keeps it reachable for
    // the actions below.
    ZySprite* board = brokenBoard;
    brokenBoard = nullptr;
    // Captured by value because closeDialogLayer clears the member a moment before the dialog and
    // its running actions are removed.
    ZyLayerJson* boardLayout = dialogLayout;
    board->runAction(engine::Sequence::create(
        engine::DelayTime::create(kBoardOffDelay),
        engine::CallFunc::create([] { Common::sound.play("P002:0005"); }),
        engine::MoveBy::create(0.1f, kBoardLoosen), engine::DelayTime::create(0.2f),
        engine::MoveBy::create(0.3f, kBoardFlyOff), engine::CallFunc::create([boardLayout] {
            boardLayout->removeSubNode("brokenBorad", true);
        })));
    // The old board's position is read now, before its own moves begin, so the new board lands
    // exactly where the old one hung.
    if (rightBoard)
        rightBoard->runAction(engine::Sequence::create(
            engine::DelayTime::create(kNewBoardDelay), engine::Show::create(),
            engine::CallFunc::create([] { Common::sound.play("P002:0009"); }),
            engine::MoveTo::create(kComeSeconds, board->getPosition())));
    // By now the new board has arrived. restoreTool enables the hammer, and the pulses then invite
    // the player to pick it up.
    if (hammer)
        hammer->runAction(engine::Sequence::create(
            engine::DelayTime::create(kHammerReadyDelay),
            engine::CallFuncN::create([this](engine::Node* n) { restoreTool(n); }), pulses()));
    for (ZySprite* rivet : rivets)
        rivet->runAction(engine::Sequence::create(engine::DelayTime::create(kHammerReadyDelay),
                                                  engine::Show::create()));
    return false;
}

void P002::onCrowbarTouchEnded(engine::Node* node, void*) {
    if (node != crowbar || !crowbar->isEnabled())
        return;
    crowbar->stopAllActions();
    crowbar->runAction(engine::MoveTo::create(kBackSeconds, crowbarRest));
}

void P002::onHammerTouchAble(engine::Node* node, void* touch) {
    auto* finger = static_cast<engine::Touch*>(touch);
    if (node != hammer || !hammer->isEnabled() || !finger)
        return;
    hammer->setZOrder(kHeldZOrder);
    hammer->stopAllActions();
    hammer->setScale(1);
    hammer->runAction(engine::MoveTo::create(
        kToFingerSeconds, RvUtils::cTouchToNodeSpace(hammer, finger) + kHammerOffset));
    showTipAtRandom(rivets);
}

bool P002::onHammerWillMoveTo(engine::Node* node, void* moveEvent) {
    const auto* event = static_cast<ZyMoveEvent*>(moveEvent);
    if (node != hammer || !hammer->isEnabled() || !event)
        return false;
    hammer->stopAllActions();
    hammer->setPosition(RvUtils::cTouchToNodeSpace(hammer, event) + kHammerOffset);
    const engine::Rect box = worldBox(hammer);
    // The striking area is the upper left of the hammer: with the left edge at 200 and the top at
    // 500 it covers x 200 to 290 and y 450 to 500.
    const engine::Rect head(box.getMinX(), box.getMaxY() - kHeadHeight, kHeadWidth, kHeadHeight);
    // One blow a move: the first rivet under the head.
    const auto hit = std::find_if(rivets.begin(), rivets.end(), [&](ZySprite* rivet) {
        return rivet->isVisible() && head.intersectsRect(worldBox(rivet));
    });
    if (hit == rivets.end())
        return false;
    ZySprite* rivet = *hit;
    // Taken off the list when struck, not when sunk, so it cannot be hit twice. An empty list
    // therefore means that the last blow has begun, and judgeFinish has to wait for the rivet's
    // own sequence.
    rivets.erase(hit);
    hammer->setEnabled(false, false);
    // The rivet hangs under the board and the hammer under another parent, so the target goes
    // through world coordinates.
    const engine::Point blowAt =
        hammer->getParent()->convertToNodeSpace(worldOf(rivet) + kBlowFromRivet);
    // The blow takes 0.2 + 0.5 + 0.2 + 0.5 + 0.5 = 1.9 s, and the hammer stays disabled until
    // restoreTool at its end. The two turns of 90 degrees cancel out.
    hammer->runAction(engine::Sequence::create(
        {engine::MoveTo::create(0.2f, blowAt), engine::DelayTime::create(kBlowWait),
         engine::RotateBy::create(0.2f, -90), engine::RotateBy::create(0.5f, 90),
         engine::CallFunc::create([] { Common::sound.play("P002:0007"); }),
         engine::DelayTime::create(kBlowWait),
         engine::CallFuncN::create([this](engine::Node* n) { restoreTool(n); })}));
    // Runs beside the hammer's sequence: the rivet drops 12 in one step at 1.0 s, changes its
    // picture, and asks for the verdict at 1.5 s. After the last rivet that is 0.4 s before the
    // hammer would be enabled again.
    rivet->runAction(
        engine::Sequence::create({engine::DelayTime::create(kRivetInDelay),
                                  engine::MoveBy::create(0, engine::Point(0, -kRivetSink)),
                                  engine::CallFuncN::create([](engine::Node* n) {
                                      if (auto* sprite = dynamic_cast<ZySprite*>(n))
                                          sprite->loadSpriteTextureAddSuffix("_in", "", false);
                                  }),
                                  engine::DelayTime::create(kRivetSettle),
                                  engine::CallFunc::create([this] { judgeFinish(); })}));
    return false;
}

void P002::onHammerTouchEnded(engine::Node* node, void*) {
    if (node != hammer || !hammer->isEnabled())
        return;
    hammer->stopAllActions();
    hammer->runAction(engine::MoveTo::create(kBackSeconds, hammerRest));
    hideTip();
}

// Called after each sunk rivet, it passes only once the list is empty. The close button doubles as
// a sign that the dialog is still in use: onCloseClicked disables it and closeDialogLayer clears
// it.
void P002::judgeFinish() {
    if (rivets.empty() && !repairFinished && closeButton && closeButton->isEnabled())
        finishRepair();
}

// Shared end of a finished and an abandoned repair. Stopping the tools' actions also cancels a
// pending restoreTool, which would enable the hammer while the dialog is going away.
void P002::putDialogAway() {
    for (ZySprite* tool : {hammer, crowbar})
        if (tool) {
            tool->stopAllActions();
            tool->setEnabled(false, false);
            tool->runAction(engine::Sequence::create(
                engine::MoveBy::create(kComeSeconds, engine::Point(0, -kToolsDown)),
                engine::Hide::create()));
        }
    hideTip();
    scheduleOnce([this](float) { closeDialogLayer(); }, kCloseDelay, "closeDialog");
}

void P002::finishRepair() {
    // Set first, so that a click on the close button or a second verdict does nothing during the
    // closing time.
    repairFinished = true;
    putDialogAway();
    if (hammerTool)
        restoreTool(hammerTool);
    const auto hole = std::find_if(holes.begin(), holes.end(),
                                   [this](ZySprite* h) { return h->getTag() == currentHole; });
    if (hole != holes.end()) {
        ZySprite* mended = *hole;
        // Leaves the list before its node is removed, so no tip or hit test can reach a deleted
        // sprite. The layout removes by key, so the key is found by comparing pointers.
        holes.erase(hole);
        for (const char* key : {"hole01", "hole02"})
            if (layout->getSubSpriteByKey(key) == mended)
                layout->removeSubNode(key, true);
    }
    // With another hole open the yard's hammer stays enabled, as restored above, and the job is
    // not yet counted.
    if (!holes.empty())
        return;
    showMagic();
    // After its restore above, so it stays disabled.
    toolDone(hammerTool);
}

// Clears the pointers into the dialog before the dialog is removed, so that later calls find null
// instead of freed nodes. The dialog itself goes 0.1 s after close.
void P002::closeDialogLayer() {
    dialogOpen = false;
    rivets.clear();
    hammer = crowbar = brokenBoard = rightBoard = closeButton = nullptr;
    dialogLayout = nullptr;
    MqModalDialog* dialog = repairDialog;
    repairDialog = nullptr;
    if (!dialog)
        return;
    dialog->close(false);
    dialog->runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay),
                                               engine::RemoveSelf::create(true)));
}

void P002::onCloseClicked(engine::Node* node, void*) {
    if (node != closeButton || !closeButton->isEnabled() || repairFinished)
        return;
    // Stops rivets that are still waiting to be shown.
    for (ZySprite* rivet : rivets)
        rivet->stopAllActions();
    // A rivet already struck is no longer listed but still on its way in.
    if (rightBoard)
        for (engine::Node* child : rightBoard->getChildren())
            child->stopAllActions();
    putDialogAway();
    closeButton->setEnabled(false, false);
    // The dialog is gone 0.3 s after the click, and the yard's hammer flies home at 1 s. The hole
    // is still listed, so it can be tried again.
    scheduleOnce(
        [this](float) {
            if (hammerTool && !holes.empty())
                restoreTool(hammerTool);
        },
        kToolBackAfterClose, "hammerToolBack");
}
