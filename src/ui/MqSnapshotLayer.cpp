/*
 * Shows a captured picture in a frame, with a close button and a row of further buttons,
 * optionally after a camera flash. The snapShow() overloads obtain a texture and hand it to
 * show(), which shapes the frame to the picture's proportions and then places the controls and the
 * picture from the resulting bounding boxes. With the flash, the controls stay off until the
 * effect's action sequence calls back; otherwise they come on at once. Button clicks arrive in
 * onButtonClick(), which hides the layer for the close button and then informs the handler.
 */
#include "ui/MqSnapshotLayer.h"

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "toolkit/Common.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr float kEffectScale = 5.0f;

// Frame margins in background pixels (scaled with the background) or design units.
constexpr float kLandscapeFrameTrim = 20;
constexpr float kPortraitFrameTrim = 15;
constexpr float kCloseInsetX = 66;
constexpr float kCloseInsetY = 42;
constexpr float kPortraitCloseInsetX = 5;
constexpr float kRowBottomMargin = 34;
constexpr float kPortraitPictureMargin = 16;
constexpr float kSingleButtonInset = 20;

// Share of the visible height (landscape) or width (portrait) the picture covers.
constexpr float kLandscapePictureShare = 0.775f;
constexpr float kPortraitPictureShare = 0.8f;
// Share of the space above the picture when it is placed in the frame.
constexpr float kLandscapeTopShare = 0.4f;
constexpr float kPortraitTopShare = 0.5f;

engine::Director& director() {
    return engine::Director::getInstance();
}

}  // namespace

MqSnapshotLayer* MqSnapshotLayer::create() {
    return engine::createAutoreleased<MqSnapshotLayer>();
}

bool MqSnapshotLayer::init() {
    if (!ZyLayer::init())
        return false;
    clickAble = true;
    swallowTouches = true;
    touchPriority = kTouchPriority;
    noClickMoveEffect();
    const engine::Size window = director().getWinSize();
    setCustomizeTouchRect(engine::Rect(0, 0, window.width, window.height), false);
    setVisible(false);
    setEnabled(false, true);

    background = engine::Sprite::create(kBackgroundFile);
    if (!background) {
        engine::logDebug(engine::kLogTag, "%s: %s", "MqSnapshotLayer::init",
                         "no frame background picture");
        // An empty sprite stands in because later code uses background unchecked; show() refuses a
        // frame that has no size.
        background = engine::Sprite::create();
    }
    addChild(background);
    const engine::Size visible = director().getVisibleSize();
    const engine::Size frame = background->getContentSize();
    if (frame.width > 0 && frame.height > 0) {
        // These factors stretch the frame picture to the visible width and height; show() uses the
        // one that suits the window's orientation.
        setScaleToWidth(visible.width / frame.width);
        setScaleToHeight(visible.height / frame.height);
    }

    picture = engine::Sprite::create();
    addChild(picture);
    return true;
}

void MqSnapshotLayer::onEnter() {
    ZyLayer::onEnter();
    // Only the first enter counts: later the controls' visibility is this layer's doing.
    auto record = [](ZySprite* button) {
        // Zero means not recorded yet, so both stored values have to differ from it. A row button
        // that is to stay hidden must be hidden before the layer is first entered.
        if (button && Common::getUserData2AsInt(button) == 0)
            Common::setUserData2AsInt(button, button->isVisible() ? kShownAtEnter : kHiddenAtEnter);
    };
    record(closeButton);
    for (ZySprite* button : buttons)
        record(button);
}

ZySprite* MqSnapshotLayer::addButton(const std::string& file, int tag, float scale, float x,
                                     float y, const std::string& selectedSuffix,
                                     const std::string& selectedFile, int touchPriority) {
    ZySprite* button = ZySprite::create(file);
    if (!button) {
        engine::logDebug(engine::kLogTag, "%s: %s", "MqSnapshotLayer::addButton", file.c_str());
        return nullptr;
    }
    button->setTag(tag);
    button->setScale(scale);
    button->setSelectedSpriteSuffix(selectedSuffix, selectedFile, false);
    if (!selectedSuffix.empty() && !selectedFile.empty()) {
        // The pressed picture is the whole pressed look.
        button->colorEffect = false;
        button->opacityEffect = false;
    }
    button->touchPriority = touchPriority;
    button->swallowTouches = true;
    button->setOnClick(this, &MqSnapshotLayer::onButtonClick);
    button->setEnabled(false, false);
    // The close button is kept apart because it has a place of its own; the others form the row in
    // the order they were added.
    if (tag == kCloseButtonTag)
        closeButton = button;
    else
        buttons.push_back(button);
    // This position holds until show() lays out the controls.
    if (x != 0 || y != 0)
        button->setPosition(x, y);
    addChild(button);
    return button;
}

void MqSnapshotLayer::snapShow(engine::Node* node, const engine::Rect& rect, bool playEffect,
                               bool scaleToScreen) {
    show(ZyUtils::captureScreen(node, rect, scaleToScreen), playEffect);
}

void MqSnapshotLayer::snapShow(engine::Node* node, bool playEffect, bool scaleToScreen) {
    show(ZyUtils::captureScreen(node, scaleToScreen), playEffect);
}

void MqSnapshotLayer::snapShow(const std::string& file, bool playEffect) {
    show(ZyUtils::captureScreenFromFile(file), playEffect);
}

void MqSnapshotLayer::show(engine::Texture2D* texture, bool playEffect) {
    const engine::Size frame = background->getContentSize();
    // These sizes are divisors below. On refusal, for instance when a capture gave no texture, the
    // layer stays as it was.
    if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0 ||
        frame.width <= 0 || frame.height <= 0) {
        engine::logDebug(engine::kLogTag, "%s: %s", "MqSnapshotLayer::show", "nothing to show");
        return;
    }
    const engine::Size window = director().getWinSize();
    const engine::Size visible = director().getVisibleSize();
    const float tw = static_cast<float>(texture->getPixelsWide());
    const float th = static_cast<float>(texture->getPixelsHigh());
    const bool landscape = window.height <= window.width;

    picture->setTexture(texture);
    // The sprite is reused, so the last picture's rectangle has to be replaced along with its
    // texture.
    picture->setTextureRect(engine::Rect(0, 0, tw, th));
    // The fit below is worked out at full size; a smaller picture than last time
    // must not keep the last shrink.
    setScale(1.0f);

    // The frame fills one visible side and takes the other from the picture's proportions. In
    // landscape, a visible height of 600 and a picture of 800 x 600 give a frame 600 high and 800
    // - 20 = 780 wide.
    if (landscape) {
        background->setScaleY(scaleToHeight);
        background->setScaleX((frame.height * scaleToHeight * tw / th - kLandscapeFrameTrim) /
                              frame.width);
    } else {
        background->setScaleX(scaleToWidth);
        background->setScaleY((frame.width * scaleToWidth * th / tw - kPortraitFrameTrim) /
                              frame.height);
    }
    background->setPosition(window.width / 2, window.height / 2);
    const engine::Rect shownFrame = background->boundingBox();
    placeCloseButton(shownFrame, landscape);

    const float pictureScale = landscape ? visible.height / th * kLandscapePictureShare
                                         : visible.width / tw * kPortraitPictureShare;
    picture->setScale(pictureScale);
    picture->setAnchorPoint(engine::Point(0.5f, 1.0f));
    // In landscape 40 percent of the free height goes above the picture: a frame 600 high and a
    // picture 465 high leave 135, so 54 above and 81 below for the buttons. In portrait the gap is
    // taken from the free width, which keeps it close to the side margins.
    const float pictureTop =
        landscape ? shownFrame.getMaxY() -
                        (shownFrame.size.height - th * pictureScale) * kLandscapeTopShare
                  : shownFrame.getMaxY() -
                        (shownFrame.size.width - kPortraitPictureMargin * background->getScaleX() -
                         tw * pictureScale) *
                            kPortraitTopShare;
    picture->setPosition(window.width / 2, pictureTop);
    placeButtonRow(shownFrame, picture->boundingBox());

    // One side of the frame already matches the visible size, so just the other can overflow. A
    // frame 1600 wide on a visible width of 1200 scales the whole layer, buttons included, to
    // 0.75.
    if (shownFrame.size.width > visible.width)
        setScale(visible.width / shownFrame.size.width);
    else if (shownFrame.size.height > visible.height)
        setScale(visible.height / shownFrame.size.height);

    // Must come before the flash, because setControlVisibleEnabled(false) keeps the layer taking
    // touches only while it is visible.
    setVisible(true);
    if (playEffect)
        playCameraEffect();
    else
        setControlVisibleEnabled(true);
}

void MqSnapshotLayer::placeCloseButton(const engine::Rect& frame, bool landscape) {
    if (!closeButton)
        return;
    if (landscape) {
        closeButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // The insets follow the stretched frame picture: at a horizontal scale of 0.5 the button's
        // centre sits 33 units from the right edge.
        closeButton->setPosition(frame.getMaxX() - kCloseInsetX * background->getScaleX(),
                                 frame.getMaxY() - kCloseInsetY * background->getScaleY());
    } else {
        closeButton->setAnchorPoint(engine::Point(1.0f, 1.0f));
        closeButton->setPosition(frame.getMaxX() - kPortraitCloseInsetX, frame.getMaxY());
    }
}

void MqSnapshotLayer::placeButtonRow(const engine::Rect& frame, const engine::Rect& shown) {
    if (buttons.empty())
        return;
    const float rowBottom = frame.getMinY() + kRowBottomMargin * background->getScaleY();
    // Halfway between the picture's lower edge and the bottom line of the row: 100 and 40 give 70.
    const float y = shown.getMinY() - (shown.getMinY() - rowBottom) / 2;
    if (buttons.size() == 1) {
        ZySprite* only = buttons.front();
        // Puts the right edge of a centre-anchored button 20 units inside the picture's right
        // edge.
        only->setPosition(shown.getMaxX() - only->boundingBox().size.width / 2 - kSingleButtonInset,
                          y);
        return;
    }
    float widths = 0;
    for (ZySprite* button : buttons)
        widths += button->boundingBox().size.width;
    // Gaps lie between the buttons and at both ends: two buttons of 100 under a picture 620 wide
    // leave 420, which makes three gaps of 140. Buttons wider in total than the picture give a
    // negative gap and overlap.
    const float gap = (shown.size.width - widths) / static_cast<float>(buttons.size() + 1);
    // Starts at the left edge of the picture, which is centred in the frame, and then holds the
    // right edge of the button placed last.
    float right = frame.getMinX() + (frame.size.width - shown.size.width) / 2;
    for (ZySprite* button : buttons) {
        const float width = button->boundingBox().size.width;
        button->setPosition(right + gap + width / 2, y);
        right += gap + width;
    }
}

void MqSnapshotLayer::setControlVisibleEnabled(bool on) {
    setEnabled(on, true);
    // While the picture is up the layer itself keeps taking every touch, also
    // during the flash, so nothing underneath reacts.
    if (!on && isVisible())
        ZyLayer::setEnabled(true, false);
    if (closeButton) {
        closeButton->setEnabled(on, false);
        closeButton->setVisible(on);
    }
    for (ZySprite* button : buttons) {
        button->setEnabled(on, false);
        button->setVisible(on && Common::getUserData2AsInt(button) != kHiddenAtEnter);
    }
    background->setVisible(on);
    picture->setVisible(on);
}

void MqSnapshotLayer::playCameraEffect() {
    const engine::Size window = director().getWinSize();
    if (!cameraEffect) {
        cameraEffect = engine::Sprite::create(kEffectFile);
        if (!cameraEffect) {
            engine::logDebug(engine::kLogTag, "%s: %s", "MqSnapshotLayer::playCameraEffect",
                             "no flash picture");
            // Without a flash picture the controls come on at once, as no sequence will call back.
            onCameraEffectEnded();
            return;
        }
        cameraEffect->setScale(kEffectScale);
        cameraEffect->setPosition(window.width / 2, window.height / 2 - getPositionY());
        addChild(cameraEffect, kEffectZOrder);
    }
    setControlVisibleEnabled(false);
    // Stopping a flash that is still running also drops its callback, which would switch the
    // controls on during the new flash.
    cameraEffect->stopAllActions();
    cameraEffect->setVisible(true);
    cameraEffect->setOpacity(255);
    cameraEffect->runAction(engine::Sequence::create(
        engine::FadeOut::create(kEffectFadeSeconds), engine::Hide::create(),
        engine::DelayTime::create(kEffectPauseSeconds),
        engine::CallFunc::create(this, &MqSnapshotLayer::onCameraEffectEnded)));
}

void MqSnapshotLayer::onCameraEffectEnded() {
    setControlVisibleEnabled(true);
}

void MqSnapshotLayer::onButtonClick(engine::Node* node, void*) {
    // hide() is told not to notify because the handler is called just below and would otherwise
    // hear of the close button twice.
    if (node && node->getTag() == kCloseButtonTag)
        hide(false);
    if (clickHandler)
        clickHandler(node);
}

void MqSnapshotLayer::hide(bool notify) {
    // The layer has to be invisible first, or setControlVisibleEnabled(false) would enable it
    // again and it would go on taking touches.
    setVisible(false);
    setControlVisibleEnabled(false);
    if (notify && closeButton && clickHandler)
        clickHandler(closeButton);
}
