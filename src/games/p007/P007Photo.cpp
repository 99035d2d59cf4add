// The photo of the page, its share buttons, and the restart dialog.
#include "app/Globals.h"
#include "engine/LayerColor.h"
#include "games/common/PhotoLayer.h"
#include "games/p007/P007.h"
#include "games/p007/P007ReStart.h"
#include "layout/ZyLayerJson.h"
#include "pet/Model.h"
#include "toolkit/Common.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"
#include "ui/MqModalDialog.h"
#include "ui/MqSnapshotLayer.h"

namespace {

constexpr const char* kLogoFile = "game/P007/little.png";
constexpr int kLogoZOrder = 60000;
constexpr float kLogoInsetX = 15;
constexpr float kLogoInsetY = 10;
constexpr float kPhotoInset = 5;
constexpr std::uint8_t kBandHidden = 0;
constexpr float kBusySeconds = 2.0f;
constexpr int kDialogZOrder = 200;

}  // namespace

// Without a photo layer the logo is not made either, and onBtnSaveClicked then does nothing.
void P007::initSnapLayer() {
    photoLayer = createGamePhotoLayer(this, &P007::onSnapLayerClicked);
    if (!photoLayer)
        return;
    addChild(photoLayer, kGamePhotoZOrder);

    logoSprite = ZySprite::create(kLogoFile);
    if (logoSprite && picture) {
        const engine::Point p = picture->getPosition();
        const engine::Size size = picture->boundingBox().size;
        logoSprite->setAnchorPoint(engine::Point(1, 0));
        // The anchor is the logo's lower right corner, set in from the picture's. For a 600 by 400
        // picture centred on (400, 300) that is (685, 110).
        logoSprite->setPosition(p.x + size.width / 2 - kLogoInsetX,
                                p.y - size.height / 2 + kLogoInsetY);
        logoSprite->setVisible(false);
        layout->addChild(logoSprite, kLogoZOrder);
    }
}

// Dresses the scene for the photo, takes it, then puts the decoration, pet and logo back. The busy
// flag holds off further presses of save and restart until clearBusy runs two seconds later.
void P007::onBtnSaveClicked(engine::Node*, void*) {
    if (busy || !photoLayer || !picture)
        return;
    photoShown = true;
    busy = true;
    if (coverSprite)
        coverSprite->setVisible(true);
    engine::Node* decoration = layout->getSubNodeByKey("popup01");
    if (decoration)
        decoration->setVisible(false);
    if (pet)
        pet->setVisible(false);
    if (logoSprite)
        logoSprite->setVisible(true);
    if (adsBand)
        adsBand->setOpacity(kBandHidden);

    const engine::Rect page = ZyUtils::calculateAABBInWorld(picture);
    const float inset = kPhotoInset * TO_SCALE_HEIGHT;
    // The inset narrows the photo at the left and right but not in height. A page from x 100 to
    // 700 with an inset of 10 gives x 110 and width 580.
    const engine::Rect rect(page.getMinX() + inset, page.getMinY(), page.size.width - 2 * inset,
                            page.size.height);
    // Has to stand between the hiding above and the restoring below, or the pet would be in the
    // photo and the logo missing from it.
    photoLayer->snapShow(this, rect, true, true);

    if (logoSprite)
        logoSprite->setVisible(false);
    if (decoration)
        decoration->setVisible(true);
    if (pet)
        pet->setVisible(true);
    ZyUtils::hideAds();
    Common::sound.play("Menu:0002");
    scheduleOnce(&P007::clearBusy, kBusySeconds);
}

void P007::onSnapLayerClicked(engine::Node* button) {
    answerGamePhotoButton(button, adsBand, coverSprite);
}

void P007::hidePhoto() {
    if (photoLayer)
        photoLayer->hide(false);
    if (coverSprite)
        coverSprite->setVisible(false);
}

// Both parts of the dialog are made before any state changes, so a failure leaves the game neither
// busy nor marked as having a dialog open.
void P007::onBtnReplayClicked(engine::Node*, void*) {
    if (busy)
        return;
    P007ReStart* content = P007ReStart::create();
    MqModalDialog* dialog = content ? MqModalDialog::create(content) : nullptr;
    if (!dialog)
        return;
    busy = true;
    dialogOpen = true;
    // The content passes its button presses to the game through this pointer, so it is set before
    // the dialog shows.
    content->setReParent(this);
    restartDialog = dialog;
    addChild(restartDialog, kDialogZOrder);
    Common::sound.play("Menu:0009");
    restartDialog->show(kModalDialogAnimationPop);
    Common::sound.play("P007:0005");
    scheduleOnce(&P007::clearBusy, kBusySeconds);
}

// Yes wipes the page, and then all three buttons close the dialog.
void P007::onRestartDialogButton(int tag) {
    dialogOpen = false;
    if (tag == P007ReStart::kTagYes)
        cleanMyDraw();
    // The range test relies on kTagNo being the lowest tag and kTagClose the highest, here 1 and
    // 3.
    if (tag >= P007ReStart::kTagNo && tag <= P007ReStart::kTagClose && restartDialog) {
        // Removed once it has gone, so restarts do not pile up hidden dialogs.
        restartDialog->close(true);
        restartDialog = nullptr;
    }
}
