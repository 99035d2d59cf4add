#include "games/common/PhotoLayer.h"

#include "app/Globals.h"
#include "app/PBase.h"

namespace {

constexpr int kPhotoPriority = -99999;
constexpr int kPhotoButtonPriority = -999999;
constexpr float kShareButtonScale = 0.7f;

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
