#pragma once

#include "ui/MqSnapshotLayer.h"

// The photo layer of the games that take photos of their own: a close button and the
// mail, post and album buttons, above every touch of the scene.
constexpr int kGamePhotoZOrder = 999;

MqSnapshotLayer* createGamePhotoLayer();

namespace engine {
class LayerColor;
}

// What the photo layer's buttons do: mail, post or save the photo, or close it, which
// may show an advert and brings back the advert band and lifts the cover. True for the
// close button.
bool answerGamePhotoButton(engine::Node* button, engine::LayerColor* adsBand, engine::Node* cover);

// The buttons report to the target's handler.
template <typename Target, typename U>
MqSnapshotLayer* createGamePhotoLayer(Target* target, void (U::*handler)(engine::Node*)) {
    MqSnapshotLayer* layer = createGamePhotoLayer();
    if (layer)
        layer->setOnButtonClick(target, handler);
    return layer;
}
