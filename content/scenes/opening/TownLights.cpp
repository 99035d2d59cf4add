/*
 * Turns spans of wire into bulbs and paints both with cairo. bulbsOf and drawLightWire take their
 * points from onWire, so the bulbs follow the painted wire, and litBounds measures the bulbs that
 * bulbsOf gives. Nothing is random or stored, so a string gives the same bulbs on every call and a
 * lit copy drawn separately lands on the unlit one.
 */
#include "scenes/opening/TownLights.h"

#include <algorithm>
#include <cmath>

#include "drawing/Paint.h"

namespace content::scenes::opening {

namespace {

using namespace drawing;

constexpr double kHang = 8.0;
constexpr double kHalo = 19.0;

const Rgba kBulbColours[] = {palette::kRed, palette::kYellow, palette::kGreen,
                             palette::kSky, palette::kPink,   palette::kOrange};

// The wire is a quadratic curve whose middle drops by the sag.
Point onWire(const LightSwoop& swoop, double t) {
    // At t = 0.5 the control point counts for half, so it drops by twice the sag: with a sag of 12
    // it lies 24 below the straight line and the wire 12.
    const Point control{(swoop.from.x + swoop.to.x) / 2,
                        (swoop.from.y + swoop.to.y) / 2 + 2 * swoop.sag};
    const double u = 1 - t;
    return {u * u * swoop.from.x + 2 * t * u * control.x + t * t * swoop.to.x,
            u * u * swoop.from.y + 2 * t * u * control.y + t * t * swoop.to.y};
}

}  // namespace

std::vector<Bulb> bulbsOf(const LightString& string) {
    std::vector<Bulb> bulbs;
    std::size_t colour = 0;
    for (const LightSwoop& swoop : string) {
        for (int i = 0; i < swoop.bulbs; ++i) {
            // Half steps keep bulbs off the span ends: five bulbs sit at t = 0.1, 0.3, 0.5, 0.7
            // and 0.9. The colour count runs on from span to span.
            const Point p = onWire(swoop, (i + 0.5) / swoop.bulbs);
            bulbs.push_back({{p.x, p.y + kHang}, kBulbColours[colour++ % std::size(kBulbColours)]});
        }
    }
    return bulbs;
}

void drawLightWire(cairo_t* cr, const LightString& string) {
    for (const LightSwoop& swoop : string) {
        cairo_move_to(cr, swoop.from.x, swoop.from.y);
        for (int step = 1; step <= 24; ++step) {
            const Point p = onWire(swoop, step / 24.0);
            cairo_line_to(cr, p.x, p.y);
        }
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    outlinePath(cr, 3.0, rgb(0x1d3b2a));
}

void drawBulb(cairo_t* cr, const Bulb& bulb, bool lit) {
    const double x = bulb.centre.x;
    const double y = bulb.centre.y;
    if (lit) {
        circlePath(cr, x, y, kHalo);
        fillPath(cr, Fill::radial(x, y, kHalo,
                                  {{0.0, withAlpha(lighter(bulb.colour, 0.5), 0.85)},
                                   {0.35, withAlpha(bulb.colour, 0.45)},
                                   {1.0, withAlpha(bulb.colour, 0.0)}}));
    }
    roundedRectPath(cr, x - 3.5, y - 9.5, 7, 5, 1.5);
    fillAndOutline(cr, rgb(0x2f5a3e), 1.5);
    ellipsePath(cr, x, y, 5.2, 7.0);
    const Rgba glass = lit ? lighter(bulb.colour, 0.25) : mix(bulb.colour, palette::kNight, 0.55);
    fillAndOutline(cr, glass, 1.6);
    ellipsePath(cr, x - 1.6, y - 2.2, 1.6, 2.4);
    fillPath(cr, withAlpha(palette::kWhite, lit ? 0.9 : 0.35));
}

Box litBounds(const LightString& string) {
    const std::vector<Bulb> bulbs = bulbsOf(string);
    // An empty string still gets a box of one by one, since front() needs a bulb.
    if (bulbs.empty())
        return {0, 0, 1, 1};
    double left = bulbs.front().centre.x;
    double right = left;
    double top = bulbs.front().centre.y;
    double bottom = top;
    for (const Bulb& bulb : bulbs) {
        left = std::min(left, bulb.centre.x);
        right = std::max(right, bulb.centre.x);
        top = std::min(top, bulb.centre.y);
        bottom = std::max(bottom, bulb.centre.y);
    }
    // Bulb centres need the halo's radius and 2 spare units around them. Edges round outwards:
    // centres from 100.4 to 200.2 give 79 to 222, a width of 143.
    const double margin = kHalo + 2;
    const double x = std::floor(left - margin);
    const double y = std::floor(top - margin);
    return {x, y, std::ceil(right + margin) - x, std::ceil(bottom + margin) - y};
}

}  // namespace content::scenes::opening
