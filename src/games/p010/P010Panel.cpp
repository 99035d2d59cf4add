/*
 * Runs a panel that slides in from the top of the window and offers picture buttons for three
 * steps: box, ribbon, decorations. initPackingBoxDialog has to run first, with the layout loaded,
 * to move the panel and wire the buttons. A tap, or a drop on the step's target, ends in
 * packingBoxDialogButtonClick, which applies the choice and may unlock the next button. That
 * button raises packingState and slides the panel out; closeActionEnd then reloads the buttons and
 * slides it back in, or finishes.
 */
#include <cstdio>
#include <string>

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "games/p010/P010.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr int kPanelZOrder = 120;
constexpr int kPanelTouchPriority = -128;
constexpr int kDraggedZOrder = 20;
constexpr int kDecorationTouchPriority = -1;
constexpr const char* kFramePicture = "game/P010/itembg.png";
constexpr const char* kSelectedPicture = "game/P010/selected.png";
constexpr std::int64_t kClickIntervalMs = 500;

// With a centred anchor this puts the panel's top edge on the window's top edge: a window 800 high
// and a panel 220 high at scale 1 give 690.
float panelShownY(const engine::Node* panel) {
    return engine::Director::getInstance().getWinSize().height -
           panel->getContentSize().height * panel->getScaleY() / 2;
}

// Dividing by 1.1 rather than 2 leaves a gap below the parked panel: the same sizes give about
// 1000, with the lower edge near 890.
float panelParkedY(const engine::Node* panel) {
    return engine::Director::getInstance().getWinSize().height +
           panel->getContentSize().height * panel->getScaleY() / 1.1f;
}

std::string stepPicture(int state, int choice, bool onButton) {
    const char* folder = state == P010::kBoxStep      ? "box"
                         : state == P010::kRibbonStep ? "ribbon"
                                                      : "decorate";
    const bool small = onButton && state != P010::kDecorationStep;
    char path[64];
    std::snprintf(path, sizeof path, "game/P010/%s/%03d%s.png", folder, choice + 1,
                  small ? "s" : "");
    return path;
}

}  // namespace

ZySprite* P010::choiceButton(int i) const {
    return layout ? layout->getSubSpriteByKey("Button_" + std::to_string(i)) : nullptr;
}

ZySprite* P010::choiceFrame(int i) const {
    return layout ? layout->getSubSpriteByKey("selected_" + std::to_string(i)) : nullptr;
}

void P010::initPackingBoxDialog() {
    packageDialog = layout->getSubSpriteByKey("package");
    if (!packageDialog) {
        engine::logError(engine::kLogTag, "P010::initPackingBoxDialog: no package");
    } else {
        // Held across the parent change, and for the registry's plain pointers after.
        packageDialog->retain();
        // Position and layout scale are read before the panel leaves its parent. Multiplying makes
        // up for the scale it no longer inherits: 0.5 in a layout at 1.2 becomes 0.6.
        const engine::Point world =
            packageDialog->getParent()->convertToWorldSpace(packageDialog->getPosition());
        const float scale = layout->getScale();
        packageDialog->removeFromParent(false);
        packageDialog->setScale(packageDialog->getScale() * scale);
        packageDialog->setPosition(world.x, panelParkedY(packageDialog));
        addChild(packageDialog, kPanelZOrder);
        packageDialog->saveCurrentPosition();
        packageDialog->setUserTag(0);
    }
    if (ZySprite* next = layout->getSubSpriteByKey("next")) {
        next->touchPriority = kPanelTouchPriority;
        next->setOnClick(this, &P010::nextSstate);
    } else {
        engine::logError(engine::kLogTag, "P010::initPackingBoxDialog: no next");
    }
    canNext(false);
    for (int i = 0; i < kChoiceCount; ++i) {
        ZySprite* button = choiceButton(i);
        if (!button) {
            engine::logError(engine::kLogTag, "P010::initPackingBoxDialog: no Button_%d", i);
            continue;
        }
        button->clickAble = true;
        button->moveAble = true;
        button->touchPriority = kPanelTouchPriority;
        button->swallowTouches = true;
        button->noClickMoveEffect();
        button->saveCurrentPosition();
        // The tag is the choice number: the click handler stores it as the selection and
        // showItemSelectEffect compares against it.
        button->setTag(i);
        button->setOnClick(this, &P010::packingBoxDialogButtonClick);
        button->setOnTouchAble(this, &P010::itemButtonTouchAble);
        button->setOnWillMoveTo(this, &P010::itemButtonWillMoveTo);
        button->setOnTouchEnded(this, &P010::itemButtonTouchEnd);
        saveToolStatus(button);
    }
}

// Prepares the buttons for a new step: saved home positions, plain frames, and user data -1, which
// clears the 1 that marks a used decoration.
void P010::resetPackage() {
    for (int i = 0; i < kChoiceCount; ++i) {
        if (ZySprite* button = choiceButton(i)) {
            button->setPosition(button->getSavedPosition());
            Common::setUserDataAsInt(button, -1);
        }
        if (ZySprite* frame = choiceFrame(i)) {
            frame->setVisible(true);
            frame->loadSpriteTexture(kFramePicture, false);
        }
    }
}

// --- the panel ---

void P010::showPackage() {
    if (!packageDialog)
        return;
    packageDialog->setEnabled(false, true);
    setEnabledItemClick(false);
    packageDialog->runAction(engine::Sequence::create(
        engine::MoveTo::create(
            0.5f, engine::Point(packageDialog->getPositionX(), panelShownY(packageDialog))),
        engine::CallFunc::create(this, &P010::actionEnd)));
}

// actionEnd must stay ahead of closeActionEnd: the latter may call showPackage, which switches
// input off for the slide back, and actionEnd running after it would switch the buttons on
// mid-slide.
void P010::closePackage() {
    if (!packageDialog)
        return;
    packageDialog->runAction(engine::Sequence::create(
        engine::MoveTo::create(
            0.35f, engine::Point(packageDialog->getPositionX(), panelParkedY(packageDialog))),
        engine::CallFunc::create(this, &P010::actionEnd),
        engine::CallFunc::create(this, &P010::closeActionEnd)));
}

void P010::actionEnd() {
    if (packageDialog)
        packageDialog->setEnabled(true, true);
    setEnabledItemClick(true);
}

// Runs with the panel parked above the window, so pictures and frames change out of sight.
// packingState is already the new step here, as nextSstate raised it before closing.
void P010::closeActionEnd() {
    if (packingState > kDecorationStep) {
        packageFinish();
        return;
    }
    // Decorations are optional, so that step can be left at once; the other two wait for a first
    // choice.
    canNext(packingState == kDecorationStep);
    resetPackage();
    changePackingBoxDialogContent(packingState);
    showPackage();
}

// Any state past the decoration step is folded into kPacked. closeActionEnd recognises the end by
// comparing with kDecorationStep, so kPacked has to be the greater of the two.
void P010::showPackingState(int state) {
    packingState = state;
    if (state > kDecorationStep) {
        Common::sound.play("P010:0011elf");
        packingState = kPacked;
    }
}

// Advances by adding one, so the step constants must be consecutive and in the order of play.
void P010::nextSstate(engine::Node*, void*) {
    if (!ZyUtils::canClick(kClickIntervalMs))
        return;
    if (ZySprite* next = layout->getSubSpriteByKey("next"))
        next->setEnabled(false, true);
    Common::sound.play("Menu:0008");
    showPackingState(packingState + 1);
    closePackage();
}

void P010::canNext(bool can) {
    ZySprite* next = layout ? layout->getSubSpriteByKey("next") : nullptr;
    if (!next)
        return;
    next->stopAllActions();
    next->setEnabled(can, true);
    if (can) {
        next->setVisible(true);
        next->runActionFadeIn(0.3f, 0, true, 0, false);
    } else {
        next->runActionFadeOut(0.01f, 0, true, 0, false);
        next->setVisible(false);
    }
}

void P010::changePackingBoxDialogContent(int state) {
    if (state < kBoxStep || state > kDecorationStep)
        return;
    for (int i = 0; i < kChoiceCount; ++i)
        if (ZySprite* button = choiceButton(i))
            button->loadSpriteTexture(stepPicture(state, i, true), false);
}

// Box and ribbon allow one selection, matched by tag; in the decoration step a button counts as
// selected when its user data is 1, so several frames can be lit together.
void P010::showItemSelectEffect(int state) {
    for (int i = 0; i < kChoiceCount; ++i) {
        ZySprite* button = choiceButton(i);
        ZySprite* frame = choiceFrame(i);
        if (!button || !frame)
            continue;
        bool selected = false;
        if (state == kBoxStep) {
            frame->setVisible(true);
            selected = button->getTag() == selectedBox;
        } else if (state == kRibbonStep) {
            selected = button->getTag() == selectedRibbon;
        } else if (state == kDecorationStep) {
            selected = Common::getUserDataAsInt(button) == 1;
        } else {
            continue;
        }
        frame->loadSpriteTexture(selected ? kSelectedPicture : kFramePicture, false);
    }
}

void P010::setEnabledItemClick(bool enabled) {
    for (int i = 0; i < kChoiceCount; ++i)
        if (ZySprite* button = choiceButton(i)) {
            button->setEnabled(enabled, true);
            button->clickAble = enabled;
            button->moveAble = enabled;
        }
}

// --- choices ---

void P010::itemButtonTouchAble(engine::Node* button, void*) {
    if (engine::Node* parent = button->getParent())
        parent->reorderChild(button, kDraggedZOrder);
    Common::sound.play("Common:put_out");
}

bool P010::itemButtonWillMoveTo(engine::Node* button, void*) {
    auto* sprite = static_cast<ZySprite*>(button);
    sprite->setScale(1.0f);
    // User tag 1 marks a button already dropped on its target, and the answer is false until
    // itemSpriteWillMoveToActionEnd clears it.
    return sprite->getUserTag() != 1;
}

// The node a dragged button must touch in the current step; null outside the three steps, and the
// release is then not judged.
engine::Node* P010::stepTarget() const {
    switch (packingState) {
        case kBoxStep:
            return layout->getSubNodeByKey("box");
        case kRibbonStep:
            return layout->getSubNodeByKey("ribbon");
        case kDecorationStep:
            return layout->getSubNodeByKey("body_rect");
        default:
            return nullptr;
    }
}

void P010::itemButtonTouchEnd(engine::Node* button, void*) {
    if (engine::Node* parent = button->getParent())
        parent->reorderChild(button, 0);
    if (engine::Node* target = stepTarget())
        itemButtonTouchEndLogic(static_cast<ZySprite*>(button), target);
}

// Overlapping world bounding boxes count as a hit, wherever the finger is. A hit hides the button
// and later fades it back in; a miss only restores it.
void P010::itemButtonTouchEndLogic(ZySprite* button, engine::Node* target) {
    const engine::Rect buttonBox = ZyUtils::calculateAABBInWorld(button);
    if (buttonBox.intersectsRect(ZyUtils::calculateAABBInWorld(target))) {
        // Has to precede the packingBoxDialogButtonClick call below, which reads this tag to tell
        // a drop from a tap.
        button->setUserTag(1);
        button->setEnabled(false, true);
        button->moveAble = false;
        button->clickAble = false;
        button->runActionFadeOut(0.01f, 0, true, 0, false);
        button->setVisible(false);
        restoreToolStatus(button, 0.15f, true);
        // Waits 0.2 s, longer than the 0.15 given to restoreToolStatus, so the button reappears
        // after that time has run out; the miss branch pairs 0.15 with 0.1 likewise.
        button->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.2f),
            engine::CallFuncN::create(this, &P010::itemSpriteWillMoveToActionEnd)));
        packingBoxDialogButtonClick(button, nullptr);
        Common::sound.play("P010:0003");
    } else {
        restoreToolStatus(button, 0.1f, true);
        button->runAction(
            engine::Sequence::create(engine::DelayTime::create(0.15f),
                                     engine::CallFuncN::create(this, &P010::restoreToolActionEnd)));
    }
}

void P010::itemSpriteWillMoveToActionEnd(engine::Node* node) {
    auto* button = static_cast<ZySprite*>(node);
    if (engine::Node* parent = button->getParent())
        parent->reorderChild(button, 0);
    button->setScale(1.0f);
    button->setUserTag(0);
    button->setVisible(true);
    button->runAction(
        engine::Sequence::create(engine::FadeIn::create(0.08f),
                                 engine::CallFuncN::create(this, &P010::itemSpriteFadeInEnd)));
}

void P010::itemSpriteFadeInEnd(engine::Node* node) {
    auto* button = static_cast<ZySprite*>(node);
    button->clickAble = true;
    button->moveAble = true;
    button->setEnabled(true, true);
    button->stopAllActions();
    // The click handler left the frames alone for a drop, so they are updated now that the button
    // is visible again.
    showItemSelectEffect(packingState);
}

void P010::restoreToolActionEnd(engine::Node*) {
    showItemSelectEffect(packingState);
}

void P010::packingBoxDialogButtonClick(engine::Node* node, void*) {
    if (!ZyUtils::canClick(kClickIntervalMs))
        return;
    auto* button = static_cast<ZySprite*>(node);
    const std::int64_t now = ZyUtils::millisecond();
    if (now - lastCheerTime > 4000) {
        Common::sound.play("Common:elf_05");
        lastCheerTime = now;
    }
    const int i = button->getTag();
    const bool dropped = button->getUserTag() == 1;
    if (packingState == kBoxStep || packingState == kRibbonStep) {
        const bool box = packingState == kBoxStep;
        (box ? selectedBox : selectedRibbon) = i;
        if (ZySprite* shown = layout->getSubSpriteByKey(box ? "box" : "ribbon")) {
            shown->setVisible(true);
            shown->loadSpriteTexture(stepPicture(packingState, i, false), false);
        }
        if (!dropped)
            showItemSelectEffect(packingState);
        bool& chosen = box ? boxChosen : ribbonChosen;
        // Only the first choice of a step opens the way on; changing it later must not replay the
        // fade-in.
        if (!chosen) {
            chosen = true;
            canNext(true);
        }
    } else if (packingState == kDecorationStep) {
        engine::Node* body = layout->getSubNodeByKey("body_rect");
        // Counts all children of body_rect, whoever added them. At the limit the choice is refused
        // before the button is marked or the effect plays.
        if (!body || static_cast<int>(body->getChildrenCount()) >= kMaxDecorations)
            return;
        selectedDecoration = i;
        Common::setUserDataAsInt(button, 1);
        ZySprite* item = ZySprite::create(stepPicture(kDecorationStep, i, false));
        if (!item) {
            engine::logError(engine::kLogTag, "P010: decoration %d cannot be made", i);
            return;
        }
        item->clickAble = true;
        item->moveAble = true;
        item->swallowTouches = true;
        // Asked before the toy it lies on, which registered first at the same priority.
        item->touchPriority = kDecorationTouchPriority;
        item->noClickMoveEffect();
        item->setOnTouchAble(this, &P010::onNewItemTouchBegan);
        item->setOnTouchEnded(this, &P010::onNewItemTouchEnd);
        item->setTag(i);
        item->scaleAble = true;
        item->rotateAble = true;
        item->minScale = 0.5f;
        if (dropped) {
            // Goes through world space because the button and the new item have different parents.
            item->setPosition(body->convertToNodeSpace(
                button->getParent()->convertToWorldSpace(button->getPosition())));
            item->maxScale = 5.0f;
        } else {
            // One offset serves both axes, so tapped decorations scatter along a slanted line
            // through the middle: a toy of 300 by 400 with r = -7 gives 143, 193.
            int r = ZyUtils::randomInt(20);
            if (ZyUtils::randomInt(2) == 0)
                r = -r;
            const engine::Size toy =
                stuffedToy ? stuffedToy->getContentSize() : body->getContentSize();
            item->setPosition(toy.width / 2 + r, toy.height / 2 + r);
            item->maxScale = 3.0f;
        }
        item->runActionScaleTo(0.3f, 0.8f);
        body->addChild(item);
        newItems.push_back(item);
        toyRect(item);
        if (!dropped)
            showItemSelectEffect(kDecorationStep);
        decAddSelfCount(i);
    } else {
        return;
    }
    // Refused choices returned earlier, so the effect marks only accepted ones. The point is
    // passed in world space, as playParticleEffect converts it to this node's own.
    if (stuffedToy)
        playParticleEffect(stuffedToy->getParent()->convertToWorldSpace(stuffedToy->getPosition()));
}

void P010::playParticleEffect(const engine::Point& point) {
    Common::sound.play("Common:effect");
    if (!magicParticle)
        return;
    magicParticle->setPosition(convertToNodeSpace(point));
    magicParticle->resetSystem();
}
