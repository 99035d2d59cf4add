// The room's own photo: the camera under the back button, and the photo's buttons.
#include "engine/LayerColor.h"
#include "games/common/PhotoLayer.h"
#include "games/p006/P006.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"
#include "ui/MqSnapshotLayer.h"

namespace {

constexpr const char* kCameraFile = "button/camera.png";
constexpr int kCameraZOrder = 100;
constexpr int kCameraPriority = -9999;
// Used only while the photo is up; closePhoto sets the blocker's priority back to 0.
constexpr int kBlockerPhotoPriority = -100000;
constexpr float kCameraBelowBack = 100;
constexpr std::uint8_t kBandHidden = 0;
constexpr std::uint8_t kBandShown = 125;

}  // namespace

void P006::initSnapLayer() {
    photoLayer = createGamePhotoLayer(this, &P006::onSnapLayerClicked);
    if (photoLayer)
        addChild(photoLayer, kGamePhotoZOrder);

    cameraButton = ZySprite::create(kCameraFile);
    if (!cameraButton)
        return;
    cameraButton->clickAble = true;
    cameraButton->swallowTouches = true;
    cameraButton->touchPriority = kCameraPriority;
    cameraButton->setOnClick(this, &P006::onBtnSnapLayerClicked);
    if (backBut)
        cameraButton->setPosition(backBut->getPosition());
    addChild(cameraButton, kCameraZOrder);
    cameraButton->saveCurrentPosition();
    // updateBtnSave keeps running from here, so the camera follows the back button's height when
    // that moves; x keeps the value copied above.
    schedule(&P006::updateBtnSave);
}

void P006::updateBtnSave(float) {
    if (cameraButton && backBut)
        cameraButton->setPositionY(backBut->getPositionY() - kCameraBelowBack);
}

void P006::onBtnSnapLayerClicked(engine::Node*, void*) {
    // photoAllowed works as a latch: it is cleared below and set again in closePhoto, so a second
    // press while the photo is up does nothing.
    if (!photoAllowed || !photoLayer)
        return;
    photoAllowed = false;
    if (blocker) {
        blocker->setNewTouchPriority(kBlockerPhotoPriority);
        blocker->restoreSavedScale(0);
    }
    // An entry may be null, hence the checks in both loops. The controls are hidden around
    // snapShow and shown right after it, so they are not visible in the scene while it runs.
    engine::Node* controls[] = {bar, backBut, cameraButton};
    for (engine::Node* control : controls)
        if (control)
            control->setVisible(false);
    stopDetection();
    ZyUtils::hideAds();
    // The band stays hidden after this method ends; closePhoto brings its opacity back to 125.
    if (adsBand)
        adsBand->setOpacity(kBandHidden);
    photoLayer->snapShow(this, engine::Rect(), true, true);
    stratDetection();
    for (engine::Node* control : controls)
        if (control)
            control->setVisible(true);
    Common::sound.play("Menu:0002");
}

void P006::onSnapLayerClicked(engine::Node* button) {
    // The room's close asks for its advert later and takes the blocker away.
    if (button && button->getTag() == kTagSnapshotClose) {
        Common::sound.play("Menu:0001");
        closePhoto();
        return;
    }
    // The close button has already returned above, so the shared handler gets the photo's other
    // buttons.
    answerGamePhotoButton(button, adsBand, nullptr);
}

// Puts back what onBtnSnapLayerClicked left changed: the latch, the blocker's scale and priority,
// and the band.
void P006::closePhoto() {
    photoAllowed = true;
    if (blocker) {
        blocker->setScale(0);
        blocker->setNewTouchPriority(0);
    }
    Common::showChartBoost(false, false);
    if (adsBand)
        adsBand->setOpacity(kBandShown);
    Common::showAds();
}
