/*
 * Switches a node between its normal and its pressed or selected look, and keeps the selection
 * itself. setIsSelected stores the flag, applies the look through setEffect, deselects the node
 * held in the shared toggleSelectedObj where single selection applies, and then reports the event.
 * The look can combine another picture, four corner frames made on first use, a colour and an
 * opacity.
 */
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "toolkit/ZyBase.h"

namespace {
constexpr const char* kSelectedFrameFile = "base/frameleft.png";
}  // namespace

void ZyBase::setEffect(bool pressed) {
    if (!selectedSuffix.empty()) {
        if (pressed) {
            loadSpriteTextureAddSuffix(selectedSuffix, selectedFileName, selectedAsyncLoad);
        } else {
            loadSpriteTextureRemoveSuffix(selectedSuffix, selectedAsyncLoad);
        }
    }
    if (selectedFrameEffect)
        showSelectedFrame(pressed);
    // Release goes to white and an opacity of 255, not to the values the node had before, so a
    // node with its own tint needs these effects off.
    if (colorEffect)
        setColor2(pressed ? pressedColor : engine::Color3B::white());
    if (opacityEffect)
        setOpacity2(pressed ? pressedOpacity : 255);
}

void ZyBase::setSelectedSpriteSuffix(const std::string& suffix, const std::string& fileName,
                                     bool async) {
    selectedSuffix = suffix;
    selectedFileName = fileName;
    selectedAsyncLoad = async;
}

void ZyBase::setDisabledSpriteSuffix(const std::string& suffix, const std::string& fileName) {
    disabledSuffix = suffix;
    disabledFileName = fileName;
}

void ZyBase::noClickMoveEffect() {
    moveEffect = clickEffect = opacityEffect = colorEffect = false;
    pressedColor = engine::Color3B::white();
    pressedOpacity = 255;
}

void ZyBase::defaultClickMoveEffect() {
    moveEffect = clickEffect = opacityEffect = colorEffect = true;
    pressedColor = {166, 166, 166};
    pressedOpacity = 180;
}

bool ZyBase::ensureSelectedFrames() {
    if (selectedFrames[0])
        return true;
    engine::Node* node = nodeInstance();
    // Corner pictures: top left as drawn, then mirrored for the other three corners.
    const bool flips[4][2] = {{false, false}, {true, false}, {true, true}, {false, true}};
    for (int i = 0; i < 4; ++i) {
        engine::Sprite* frame = engine::Sprite::create(kSelectedFrameFile);
        if (!frame) {
            engine::logError(engine::kLogTag, "%s: %s", "ZyBase::showSelectedFrame",
                             "no selected-frame picture");
            // Undoes a partial set: each frame made so far is taken off the node and the retain
            // taken below is given back.
            for (engine::Sprite*& made : selectedFrames) {
                if (made)
                    made->removeFromParent();
                engine::safeRelease(made);
            }
            return false;
        }
        frame->setFlipX(flips[i][0]);
        frame->setFlipY(flips[i][1]);
        // Kept even if someone empties the node's children.
        frame->retain();
        selectedFrames[i] = frame;
        node->addChild(frame);
    }
    return true;
}

void ZyBase::showSelectedFrame(bool show) {
    if (!ensureSelectedFrames())
        return;
    // Visibility comes first because resetSelectedFramePos returns early while the first frame is
    // hidden.
    for (engine::Sprite* frame : selectedFrames)
        frame->setVisible(show);
    resetSelectedFramePos();
}

void ZyBase::resetSelectedFramePos() {
    if (!selectedFrames[0] || !selectedFrames[0]->isVisible())
        return;
    // The frames are children of the node and follow its transform, so the corners come from the
    // untransformed rectangle.
    const engine::Rect r = getContentRectNotTransform();
    // Same order as the flips table, since frame i goes to corner i: frame 1, mirrored in x, sits
    // top right.
    const engine::Point corners[4] = {
        {r.getMinX(), r.getMaxY()},
        {r.getMaxX(), r.getMaxY()},
        {r.getMaxX(), r.getMinY()},
        {r.getMinX(), r.getMinY()},
    };
    for (int i = 0; i < 4; ++i) {
        selectedFrames[i]->setAnchorPoint(engine::Point(0.5f, 0.5f));
        selectedFrames[i]->setPosition(corners[i]);
    }
}

void ZyBase::setIsSelected(bool selected) {
    isSelected = selected;
    setEffect(selected);
    if (selected && toggleSelect && singleSelect) {
        // The nested call passes false, so it skips this block and goes no deeper; the old node's
        // selected event comes before this node's.
        if (toggleSelectedObj && toggleSelectedObj != this)
            toggleSelectedObj->setIsSelected(false);
        toggleSelectedObj = this;
    }
    doEventSelected(nodeInstance());
}
