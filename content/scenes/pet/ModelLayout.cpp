#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/pet/PetScreens.h"

namespace content::scenes::pet {

namespace {

using namespace drawing;
using pictures::Look;

// The box a standing pet fills, ears and hat included; the skeleton's feet are
// placed at its centre, so the pet stands on the model's own position.
constexpr int kModelWidth = 320;
constexpr int kModelHeight = 420;

// A faint silhouette, so the placeholder shows where the pet goes in a layout preview.
void drawPlaceholder(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    ellipsePath(cr, w / 2, h * 0.34, w * 0.32, h * 0.22);
    ellipsePath(cr, w / 2, h * 0.72, w * 0.24, h * 0.22);
    fillPath(cr, withAlpha(palette::kIce, 0.6));
}

}  // namespace

layout::Screen modelLayout() {
    layout::Screen screen{
        "game/json/model.json", layout::LayoutBuilder(kModelWidth, kModelHeight), {}};
    screen.pictures.push_back(
        {"game/model/chooseAnimal.png", kModelWidth, kModelHeight, drawPlaceholder});
    screen.layout.image("chooseAnimal", screen.pictures.back().path)
        .at(kModelWidth / 2.0, kModelHeight / 2.0);
    return screen;
}

}  // namespace content::scenes::pet
