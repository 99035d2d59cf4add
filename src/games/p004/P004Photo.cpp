// The camera: a photo of the decorated tree with the game's icon, and its share buttons.
#include <vector>

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "games/common/PhotoLayer.h"
#include "games/common/RvUtils.h"
#include "games/p004/P004.h"
#include "layout/ZyLayerJson.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"
#include "ui/MqSnapshotLayer.h"

namespace {

// Kept by its path alone: if the picture cannot be made, initSnapLayer leaves cameraButton null
// and the game goes on without a camera.
constexpr const char* kCameraFile = "button/camera.png";
constexpr const char* kAppIconFile = "appIcon.png";
constexpr int kCameraZOrder = 100;
constexpr int kCameraPriority = -5;
constexpr int kAppIconZOrder = 100;
constexpr float kCameraDrop = 100;
constexpr std::uint8_t kBandHidden = 0;

}  // namespace

// Builds the photo layer, the camera button and the icon, each on its own, so a picture that fails
// to load leaves the others working. Both button handlers, updateBtnSave and the back button's
// position depend on members that may be null, hence the checks in each of them.
void P004::initSnapLayer() {
    photoLayer = createGamePhotoLayer(this, &P004::onSnapLayerClicked);
    if (photoLayer)
        addChild(photoLayer, kGamePhotoZOrder);
    cameraButton = ZySprite::create(kCameraFile);
    if (cameraButton) {
        cameraButton->clickAble = true;
        cameraButton->swallowTouches = true;
        cameraButton->touchPriority = kCameraPriority;
        cameraButton->setOnClick(this, &P004::onBtnSnapLayerClicked);
        addChild(cameraButton, kCameraZOrder);
        // The direct call places the button at once; the scheduled one then keeps it kCameraDrop
        // below backBut wherever that button moves.
        updateBtnSave(0);
        schedule(&P004::updateBtnSave);
    }
    appIcon = ZySprite::create(kAppIconFile);
    if (appIcon) {
        const engine::Director& director = engine::Director::getInstance();
        // Anchor (1, 0) is the lower right corner, so adding the visible width to the origin puts
        // the icon flush into that corner of the visible area.
        appIcon->setAnchorPoint(engine::Point(1, 0));
        appIcon->setPosition(director.getVisibleOrigin() +
                             engine::Point(director.getVisibleSize().width, 0));
        appIcon->setVisible(false);
        addChild(appIcon, kAppIconZOrder);
    }
}

void P004::updateBtnSave(float) {
    if (cameraButton && backBut)
        cameraButton->setPosition(backBut->getPosition() - engine::Point(0, kCameraDrop));
}

// Strips the scene down to the tree, hands it to the photo layer and puts the scene back within
// the same call. photoShowing blocks a second photo until onSnapLayerClicked clears it.
void P004::onBtnSnapLayerClicked(engine::Node*, void*) {
    if (photoShowing || !photoLayer)
        return;
    photoShowing = true;
    if (coverSprite)
        coverSprite->setVisible(true);
    std::vector<engine::Node*> shown;
    // Records only nodes that were visible, so a node hidden beforehand is not brought up by the
    // restoring loop. Null nodes are skipped, which lets callers pass lookups unchecked.
    auto hide = [&shown](engine::Node* node) {
        if (node && node->isVisible()) {
            node->setVisible(false);
            shown.push_back(node);
        }
    };
    for (const _thingType& thing : things)
        hide(thing.sprite);
    hide(backBut);
    hide(cameraButton);
    for (int box = 1; box <= 5; ++box) {
        const std::string key = "box" + RvUtils::numIntTo3String(box);
        hide(layout->getSubNodeByKey(key));
        hide(layout->getSubNodeByKey(key + "s"));
    }
    for (const char* key : {"ashbinF", "ashbinB", "ashbinCorver"})
        hide(layout->getSubNodeByKey(key));
    hide(paletteBell);
    if (appIcon)
        appIcon->setVisible(true);
    ZyUtils::hideAds();
    if (adsBand)
        adsBand->setOpacity(kBandHidden);
    const engine::Director& director = engine::Director::getInstance();
    // The hidden nodes return as soon as this call ends, so whatever should stay out of the
    // picture must be hidden above it.
    photoLayer->snapShow(this, engine::Rect(director.getVisibleOrigin(), director.getVisibleSize()),
                         true, true);
    for (engine::Node* node : shown)
        node->setVisible(true);
    if (appIcon)
        appIcon->setVisible(false);
    Common::sound.play("Menu:0002");
}

void P004::onSnapLayerClicked(engine::Node* button) {
    // On false nothing is undone: photoShowing stays set and the camera keeps refusing taps.
    if (!answerGamePhotoButton(button, adsBand, coverSprite))
        return;
    photoShowing = false;
    Common::showAds();
}
