#include "LayoutPreview.h"

#include "PreviewShot.h"
#include "layout/ZyLayerJson.h"

namespace inspect {

namespace {

// Shows which parts of the frame the layout leaves undrawn.
constexpr engine::Color4F kBackground{0.5f, 0.5f, 0.5f, 1};

}  // namespace

bool previewLayout(ZyLayerJson* layer, const std::string& shotPath) {
    return shootPreview(layer, PreviewShot{kBackground, 0}, shotPath);
}

}  // namespace inspect
