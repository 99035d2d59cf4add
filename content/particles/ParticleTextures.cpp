/*
 * Draws the small particle pictures with cairo. Each texture function passes a callback to drawn,
 * which creates and frees the surface and context around it, so callbacks free only the patterns
 * they make. Coordinates are pixels with y pointing down. Each fill or stroke lies over the
 * earlier ones, so glows come first and highlights last.
 */
#include "particles/ParticleTextures.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <functional>

#include "formats/PngEncoding.h"

namespace content::particles {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Runs `draw` on a transparent width x height surface (origin at the top left)
// and returns the pixels.
formats::Picture drawn(int width, int height, const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    cairo_destroy(cr);
    // The surface owns the pixels, so it has to live until they have been read.
    formats::Picture picture = formats::pictureFromCairo(surface);
    cairo_surface_destroy(surface);
    return picture;
}

// Fades white from innerAlpha at the centre to nothing at the radius, dropping faster at first.
// With radius 16 and alpha 1, the alpha is 0.55 at 7.2 pixels from the centre.
void radialGlow(cairo_t* cr, double cx, double cy, double radius, double innerAlpha) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, innerAlpha);
    cairo_pattern_add_color_stop_rgba(glow, 0.45, 1, 1, 1, innerAlpha * 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_fill(cr);
    // The context holds its own reference to its source, so this one can be dropped.
    cairo_pattern_destroy(glow);
}

// Lays ten corners 36 degrees apart, alternating between the outer and inner radius, which makes
// five points. Starting at -90 degrees puts the first tip straight up. Only the path is made; the
// caller paints it.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = -kPi / 2 + i * kPi / 5;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

}  // namespace

formats::Picture softDotTexture() {
    return drawn(32, 32, [](cairo_t* cr) { radialGlow(cr, 16, 16, 16, 1); });
}

formats::Picture snowflakeTexture() {
    return drawn(48, 48, [](cairo_t* cr) {
        radialGlow(cr, 24, 24, 22, 0.35);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Moves the origin to the centre, so that the arms below turn around it.
        cairo_translate(cr, 24, 24);
        // A pale blue edge under the white arms keeps flakes visible on snow.
        for (const auto& [width, r, g, b] :
             {std::array<double, 4>{5.5, 0.62, 0.78, 0.93}, std::array<double, 4>{3, 1, 1, 1}}) {
            cairo_set_line_width(cr, width);
            cairo_set_source_rgb(cr, r, g, b);
            for (int arm = 0; arm < 6; ++arm) {
                // Save and restore confine each turn to its arm; otherwise the angles would add
                // up.
                cairo_save(cr);
                cairo_rotate(cr, arm * kPi / 3);
                cairo_move_to(cr, 0, 0);
                cairo_line_to(cr, 0, -19);
                for (const double along : {-8.0, -13.5}) {
                    // The outer twigs are shorter: from -13.5 they end at height -17.5, still
                    // below the arm's tip at -19. The equality test is exact because along holds
                    // the same literal.
                    const double reach = along == -8.0 ? 5.5 : 4;
                    cairo_move_to(cr, 0, along);
                    cairo_line_to(cr, -reach, along - reach);
                    cairo_move_to(cr, 0, along);
                    cairo_line_to(cr, reach, along - reach);
                }
                cairo_stroke(cr);
                cairo_restore(cr);
            }
        }
        // The hub is filled with the white left over from the second pass.
        cairo_arc(cr, 0, 0, 3.5, 0, 2 * kPi);
        cairo_fill(cr);
    });
}

formats::Picture starTexture() {
    return drawn(48, 48, [](cairo_t* cr) {
        radialGlow(cr, 24, 24, 24, 0.5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // A five-pointed star reaches further up than down from its centre, so it sits a pixel
        // lower than the glow: it spans about 6 to 40.4 of the 48 pixels.
        starPath(cr, 24, 25, 19, 8);
        cairo_pattern_t* fill = cairo_pattern_create_radial(24, 24, 1, 24, 24, 19);
        cairo_pattern_add_color_stop_rgb(fill, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(fill, 1, 0.86, 0.86, 0.86);
        cairo_set_source(cr, fill);
        // Keeps the path for the outline stroked below; a plain fill would clear it.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(fill);
        cairo_set_line_width(cr, 2.5);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_stroke(cr);
    });
}

formats::Picture petalTexture() {
    return drawn(40, 40, [](cairo_t* cr) {
        cairo_translate(cr, 20, 20);
        for (int petal = 0; petal < 5; ++petal) {
            cairo_save(cr);
            cairo_rotate(cr, petal * 2 * kPi / 5);
            // The circle, squeezed to 0.72 of its width, becomes an ellipse 19 long whose inner
            // end touches the flower's centre.
            cairo_translate(cr, 0, -9.5);
            cairo_scale(cr, 0.72, 1);
            cairo_arc(cr, 0, 0, 9.5, 0, 2 * kPi);
            // Cairo stores path points already transformed, so the petal keeps its shape while the
            // next one starts from an unturned state.
            cairo_restore(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
            cairo_fill(cr);
        }
        // A soft shade towards the heart and a bright centre.
        cairo_pattern_t* heart = cairo_pattern_create_radial(0, 0, 0, 0, 0, 11);
        cairo_pattern_add_color_stop_rgba(heart, 0, 0.85, 0.85, 0.85, 0.8);
        cairo_pattern_add_color_stop_rgba(heart, 1, 0.85, 0.85, 0.85, 0);
        cairo_set_source(cr, heart);
        cairo_arc(cr, 0, 0, 11, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(heart);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_arc(cr, 0, 0, 4, 0, 2 * kPi);
        cairo_fill(cr);
    });
}

formats::Picture waterDropTexture() {
    return drawn(24, 32, [](cairo_t* cr) {
        // Round below, drawn out to a point above, as a falling drop looks.
        cairo_move_to(cr, 12, 2);
        cairo_curve_to(cr, 15, 10, 21, 14, 21, 21);
        // Angles grow clockwise on screen, so 0 to pi sweeps the lower half from (21, 21) to (3,
        // 21), joining the two side curves. Its lowest point is y = 30, where the gradient ends.
        cairo_arc(cr, 12, 21, 9, 0, kPi);
        cairo_curve_to(cr, 3, 14, 9, 10, 12, 2);
        cairo_close_path(cr);
        cairo_pattern_t* body = cairo_pattern_create_linear(0, 2, 0, 30);
        cairo_pattern_add_color_stop_rgba(body, 0, 1, 1, 1, 0.75);
        cairo_pattern_add_color_stop_rgba(body, 1, 0.8, 0.8, 0.8, 0.95);
        cairo_set_source(cr, body);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(body);
        cairo_set_line_width(cr, 1.5);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_stroke(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_arc(cr, 8.5, 21, 2.5, 0, 2 * kPi);
        cairo_fill(cr);
    });
}

formats::Picture bubbleTexture() {
    return drawn(40, 40, [](cairo_t* cr) {
        cairo_pattern_t* body = cairo_pattern_create_radial(20, 20, 6, 20, 20, 18);
        cairo_pattern_add_color_stop_rgba(body, 0, 1, 1, 1, 0.1);
        // This stop lies at radius 6 + 0.8 * 12 = 15.6, so the steep rise to 0.9 takes only the
        // last 2.4 pixels and reads as a rim.
        cairo_pattern_add_color_stop_rgba(body, 0.8, 1, 1, 1, 0.35);
        cairo_pattern_add_color_stop_rgba(body, 1, 1, 1, 1, 0.9);
        cairo_set_source(cr, body);
        cairo_arc(cr, 20, 20, 18, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(body);
        cairo_set_line_width(cr, 1.5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_arc(cr, 20, 20, 17.5, 0, 2 * kPi);
        cairo_stroke(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 3);
        // Runs from 198 to 252 degrees, the upper left with y pointing down, as a short highlight
        // in the outline's white.
        cairo_arc(cr, 20, 20, 12, 1.1 * kPi, 1.4 * kPi);
        cairo_stroke(cr);
    });
}

}  // namespace content::particles
