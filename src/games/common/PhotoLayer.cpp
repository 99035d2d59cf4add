/*
 * Builds the snapshot layer with its four buttons and carries out what a pressed button stands
 * for. The button tags tie the two halves together: each button is added under a PBase tag, and
 * the answering function switches on the tag of the node it is handed. Closing restores the band
 * and hides the cover but leaves the layer itself in place; the true result tells the caller which
 * button it was.
 */
#include "games/common/PhotoLayer.h"

#include "app/Globals.h"
#include "app/PBase.h"
#include "engine/LayerColor.h"
#include "toolkit/Common.h"

namespace {

constexpr int kPhotoPriority = -99999;
// Lower than the layer's own number, so the buttons are offered a touch before the layer beneath
// them.
constexpr int kPhotoButtonPriority = -999999;
constexpr float kShareButtonScale = 0.7f;
constexpr std::uint8_t kBandShown = 125;

}  // namespace

MqSnapshotLayer* createGamePhotoLayer() {
    MqSnapshotLayer* layer = MqSnapshotLayer::create();
    if (!layer)
        return nullptr;
    layer->setNewTouchPriority(kPhotoPriority);
    layer->addButton("button/snapshot/close.png", PBase::kTagSnapshotClose, TO_SCALE_HEIGHT, 0, 0,
                     "", "", kPhotoButtonPriority);
    const float shareScale = kShareButtonScale * TO_SCALE_HEIGHT;
    layer->addButton("button/snapshot/facebook.png", PBase::kTagShare, shareScale, 0, 0, "_",
                     "selected", kPhotoButtonPriority);
    layer->addButton("button/snapshot/email.png", PBase::kTagEmail, shareScale, 0, 0, "_",
                     "selected", kPhotoButtonPriority);
    layer->addButton("button/snapshot/photos.png", PBase::kTagAlbum, shareScale, 0, 0, "_",
                     "selected", kPhotoButtonPriority);
    return layer;
}

bool answerGamePhotoButton(engine::Node* button, engine::LayerColor* adsBand, engine::Node* cover) {
    Common::sound.play("Menu:0001");
    // The menu sound has already played by now, so even a null button is heard.
    if (!button)
        return false;
    switch (button->getTag()) {
        case PBase::kTagEmail:
            PBase::mailLastPhoto();
            return false;
        case PBase::kTagShare:
            Common::sound.play("button");
            PBase::postLastPhoto();
            return false;
        case PBase::kTagAlbum:
            PBase::saveLastPhotoToAlbum();
            return false;
        case PBase::kTagSnapshotClose:
            Common::showChartBoost(true, false);
            if (adsBand)
                adsBand->setOpacity(kBandShown);
            if (cover)
                cover->setVisible(false);
            return true;
        default:
            return false;
    }
}
