// The camera: a photo of the whole bath with the game's logo, and its share buttons.
#include "engine/LayerColor.h"
#include "games/common/PhotoLayer.h"
#include "games/p009/P009.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"
#include "ui/MqSnapshotLayer.h"

namespace {

constexpr std::uint8_t kBandHidden = 0;
const char* const kHiddenInPhoto[] = {"gloves", "showerGel", "sprinkler", "towel",
                                      "hair",   "ashbinF",   "ashbinB",   "frame"};

}  // namespace

// Works only while no photo is up: photoShown locks the camera until onSnapLayerClicked or
// hidePhoto clears it.
void P009::onCameraClicked(engine::Node*, void*) {
    if (photoShown || !photoLayer)
        return;
    photoShown = true;
    if (coverSprite)
        coverSprite->setVisible(true);
    std::vector<engine::Node*> hidden;
    for (engine::Node* node :
         {static_cast<engine::Node*>(backBut), static_cast<engine::Node*>(cameraButton),
          static_cast<engine::Node*>(binArrow)})
        if (node && node->isVisible()) {
            node->setVisible(false);
            // The bin arrow is hidden but not remembered, so it stays hidden after the photo.
            if (node != binArrow)
                hidden.push_back(node);
        }
    // Only nodes visible right now go on the list, so one that was already hidden isn't shown by
    // the restoring loop below. A key the layout doesn't have is skipped.
    for (const char* key : kHiddenInPhoto)
        if (engine::Node* node = layout->getSubNodeByKey(key); node && node->isVisible()) {
            node->setVisible(false);
            hidden.push_back(node);
        }
    if (logoSprite)
        logoSprite->setVisible(true);
    ZyUtils::hideAds();
    if (adsBand)
        adsBand->setOpacity(kBandHidden);
    // All hiding and showing has to come before this call, as the lines after it undo it at once.
    photoLayer->snapShow(this, engine::Rect(), true, true);
    for (engine::Node* node : hidden)
        node->setVisible(true);
    if (logoSprite)
        logoSprite->setVisible(false);
    Common::sound.play("Menu:0002");
}

// Only an answer of true unlocks the camera; after false the photo still counts as shown.
void P009::onSnapLayerClicked(engine::Node* button) {
    if (answerGamePhotoButton(button, adsBand, coverSprite))
        photoShown = false;
}

void P009::hidePhoto() {
    if (photoLayer)
        photoLayer->hide(false);
    if (coverSprite)
        coverSprite->setVisible(false);
    // Cleared here too, so the camera works again.
    photoShown = false;
}
