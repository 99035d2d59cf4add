#include "scenes/p008/ToyPictures.h"

#include <cmath>

#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p008/GiftGeometry.h"
#include "scenes/p008/GiftScreens.h"
#include "scenes/p008/ToyRigs.h"

namespace content::scenes::p008 {

namespace {

using namespace drawing;
using pictures::Look;

// The ball fills its canvas; its outline's outer edge is the canvas's edge.
constexpr double kBallRadius = kToySizes[kBall - 1].width / 2.0 - kOutlineWidth / 2;
constexpr int kBallSides = 16;

// A beach ball seen from the side: five bright panels between curved seams meeting at
// a white cap on top.
void drawBall(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    const double r = kBallRadius;
    // Each seam is half an ellipse through the poles; `widths` run from the outside in.
    const double widths[] = {1.0, 0.64, 0.26};
    const Rgba left[] = {palette::kRed, palette::kYellow, palette::kWhite};
    const Rgba right[] = {palette::kBlue, palette::kGreen, palette::kWhite};
    {
        SavedState state(cr);
        circlePath(cr, c, c, r);
        cairo_clip(cr);
        for (int i = 0; i < 3; ++i) {
            const double rx = r * widths[i];
            for (const bool leftSide : {true, false}) {
                SavedState half(cr);
                cairo_rectangle(cr, leftSide ? 0 : c, 0, c, canvas.height());
                cairo_clip(cr);
                ellipsePath(cr, c, c, rx, r);
                fillPath(cr, leftSide ? left[i] : right[i]);
            }
        }
        for (int i = 1; i < 3; ++i)
            ellipsePath(cr, c, c, r * widths[i], r);
        outlinePath(cr, 2.5, withAlpha(palette::kOutline, 0.55));
        circlePath(cr, c, c, r);
        fillPath(cr, Fill::radial(c - r * 0.35, c - r * 0.4, r * 1.7,
                                  {{0, withAlpha(palette::kWhite, 0.3)},
                                   {0.55, withAlpha(palette::kWhite, 0)},
                                   {1, withAlpha(palette::kOutline, 0.3)}}));
    }
    ellipsePath(cr, c, c - r + 7, 11, 6);
    fillAndOutline(cr, palette::kWhite, 3);
    circlePath(cr, c, c, r);
    outlinePath(cr);
    drawShine(cr, c - r * 0.5, c - r * 0.42, r * 0.2, r * 0.09, -50, 0.85);
}

// The car's body seen from the side, facing right, in canvas pixels (y down).
void carBodyPath(cairo_t* cr) {
    cairo_move_to(cr, 14, 82);
    cairo_line_to(cr, 166, 82);
    cairo_curve_to(cr, 176, 82, 176, 58, 168, 54);
    cairo_curve_to(cr, 160, 50, 142, 50, 132, 48);
    cairo_curve_to(cr, 120, 26, 112, 16, 88, 16);
    cairo_line_to(cr, 64, 16);
    cairo_curve_to(cr, 42, 16, 34, 30, 30, 44);
    cairo_curve_to(cr, 14, 46, 8, 56, 8, 68);
    cairo_curve_to(cr, 8, 78, 10, 82, 14, 82);
    cairo_close_path(cr);
}

constexpr double kWheelRadius = 20;
constexpr double kWheelY = kToySizes[kCar - 1].height - kOutlineWidth / 2 - kWheelRadius;
const double kWheelX[] = {48, 134};

void drawWheel(cairo_t* cr, double x) {
    circlePath(cr, x, kWheelY, kWheelRadius);
    fillAndOutline(
        cr, Fill::vertical(kWheelY - kWheelRadius, kWheelY + kWheelRadius, rgb(0x4a4560), 0.2));
    circlePath(cr, x, kWheelY, 9);
    fillAndOutline(cr, palette::kYellow, 3);
    circlePath(cr, x, kWheelY, 3);
    fillPath(cr, palette::kOutline);
}

// A chunky wind-up toy car with a key in its back and a star on its door.
void drawCar(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The key's shaft and two loops behind the car.
    roundedRectPath(cr, 4, 36, 14, 6, 3);
    fillAndOutline(cr, palette::kGold, 3);
    for (const double dy : {-9.0, 9.0}) {
        ellipsePath(cr, 6, 39 + dy, 5, 8);
        fillAndOutline(cr, palette::kGold, 3.5);
    }
    carBodyPath(cr);
    fillAndOutline(cr, Fill::vertical(16, 82, palette::kRed, 0.22));
    // Windows, with a little bear at the wheel.
    cairo_move_to(cr, 84, 24);
    cairo_curve_to(cr, 104, 24, 112, 32, 120, 46);
    cairo_line_to(cr, 84, 46);
    cairo_close_path(cr);
    cairo_move_to(cr, 76, 24);
    cairo_line_to(cr, 76, 46);
    cairo_line_to(cr, 40, 46);
    cairo_curve_to(cr, 44, 32, 52, 24, 66, 24);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(24, 46, palette::kIce, 0.1), 3.5);
    {
        SavedState state(cr);
        cairo_rectangle(cr, 84, 20, 40, 26);
        cairo_clip(cr);
        for (const double x : {92.0, 106.0}) {
            circlePath(cr, x, 28, 4.5);
            fillAndOutline(cr, palette::kBrown, 2.5);
        }
        circlePath(cr, 99, 37, 9);
        fillAndOutline(cr, palette::kBrown, 2.5);
        ellipsePath(cr, 104, 40, 4.5, 3.5);
        fillPath(cr, rgb(0xe8b48a));
        circlePath(cr, 101, 34, 1.6);
        fillPath(cr, palette::kOutline);
        circlePath(cr, 106, 39, 1.5);
        fillPath(cr, palette::kOutline);
    }
    drawShine(cr, 56, 32, 7, 3, -30, 0.8);
    // Door, star, headlight, bumper.
    cairo_move_to(cr, 80, 50);
    cairo_line_to(cr, 80, 76);
    outlinePath(cr, 3);
    starPath(cr, 100, 62, 9, 4, 5);
    fillAndOutline(cr, palette::kYellow, 2.5);
    ellipsePath(cr, 166, 62, 6, 7);
    fillAndOutline(cr, rgb(0xfff3b0), 3);
    roundedRectPath(cr, 150, 76, 26, 10, 5);
    fillAndOutline(cr, palette::kGrey, 3);
    roundedRectPath(cr, 4, 74, 22, 10, 5);
    fillAndOutline(cr, palette::kGrey, 3);
    drawShine(cr, 146, 56, 10, 3, 0, 0.7);
    for (const double x : kWheelX)
        drawWheel(cr, x);
}

// The turning hint: a bold arrow round a circle, clockwise, with dots closing the ring.
void drawHint(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double c = kHintSize / 2.0;
    const double r = kHintRadius;
    const double start = -kPi / 2 + 0.55;
    const double end = start + 2 * kPi - 1.25;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double a = end + 0.42; a < start + 2 * kPi - 0.18; a += 0.22)
        circlePath(cr, c + std::cos(a) * r, c + std::sin(a) * r, 5);
    fillAndOutline(cr, palette::kWhite, 3);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c, r, start, end);
    outlinePath(cr, 26);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c, r, start, end);
    outlinePath(cr, 16, palette::kYellow);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c, r - 3, start + 0.2, end - 0.4);
    outlinePath(cr, 4, withAlpha(palette::kWhite, 0.8));
    // The head points along the way round.
    const double hx = c + std::cos(end) * r;
    const double hy = c + std::sin(end) * r;
    const double tx = -std::sin(end);
    const double ty = std::cos(end);
    const double nx = std::cos(end);
    const double ny = std::sin(end);
    polygonPath(cr, {{hx + tx * 30, hy + ty * 30},
                     {hx + nx * 26 - tx * 4, hy + ny * 26 - ty * 4},
                     {hx - nx * 26 - tx * 4, hy - ny * 26 - ty * 4}});
    fillAndOutline(cr, palette::kOrange, 4.5);
}

// The performing toys are drawn by their skeletons; their pictures stay clear.
void drawNothing(Canvas&, Look) {}

std::vector<Outline> ballOutlines() {
    const double r = kBallRadius + kOutlineWidth / 2;
    Outline sides;
    // A flat side at the bottom, so the ball rests on its lowest point.
    for (int i = 0; i < kBallSides; ++i) {
        const double a = -kPi / 2 + kPi / kBallSides + i * 2 * kPi / kBallSides;
        sides.push_back({std::cos(a) * r, r + std::sin(a) * r});
    }
    return {sides};
}

std::vector<Outline> carOutlines() {
    const ToySize size = kToySizes[kCar - 1];
    const auto root = [size](double x, double y) {
        return Point{x - size.width / 2.0, size.height - y};
    };
    const double edge = kOutlineWidth / 2;
    // The body on its wheels, and the cabin on top.
    return {{root(kWheelX[0], size.height), root(kWheelX[1], size.height), root(176, 84),
             root(178, 58), root(134, 46), root(6, 58)},
            {root(30, 46), root(134, 48), root(96, 16 - edge), root(56, 16 - edge)}};
}

}  // namespace

std::vector<Outline> toyOutlines(int toy) {
    switch (toy) {
        case kMusicBox:
            return musicBoxOutlines();
        case kBall:
            return ballOutlines();
        case kXylophone:
            return xylophoneOutlines();
        case kRockingHorse:
            return rockingHorseOutlines();
        case kCar:
            return carOutlines();
        case kSqueakyDuck:
            return squeakyDuckOutlines();
        default:
            return {};
    }
}

std::vector<pictures::Picture> toyPictures() {
    std::vector<pictures::Picture> pictures;
    for (int toy = 1; toy <= kToyCount; ++toy) {
        const ToySize size = kToySizes[toy - 1];
        auto draw = toy == kBall ? drawBall : toy == kCar ? drawCar : drawNothing;
        pictures.push_back({toyPath(toy), size.width, size.height, draw});
    }
    pictures.push_back({kHintPath, kHintSize, kHintSize, drawHint});
    return pictures;
}

}  // namespace content::scenes::p008
