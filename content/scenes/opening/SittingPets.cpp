/*
 * Paints a cartoon pet from cairo ellipses, polygons and thick strokes, back to front, so later
 * parts hide the joins of earlier ones. drawSittingPet derives one unit, r, from the height and
 * stacks body and head up from the feet; most other sizes are shares of r, which keeps the
 * proportions as the height changes. coatOf picks the colours once, and the ear, face and scarf
 * helpers receive them with the shared head position. The order of the calls is part of the
 * drawing: ears before head, face after it, scarf last.
 */
#include "scenes/opening/SittingPets.h"

#include "drawing/Paint.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"

namespace content::scenes::opening {

namespace {

using namespace drawing;

struct Coat {
    Rgba fur;
    Rgba belly;
    Rgba scarf;
    Rgba stripe;
};

Coat coatOf(PetKind kind) {
    switch (kind) {
        case PetKind::Kitten:
            return {rgb(0xffb45a), rgb(0xffe7c4), palette::kRed, palette::kWhite};
        case PetKind::Bunny:
            return {rgb(0xf4f1fa), rgb(0xffe3ee), palette::kSky, palette::kWhite};
        case PetKind::Puppy:
            return {rgb(0xc98a55), rgb(0xf6dcc0), palette::kGreen, palette::kYellow};
    }
    return {};
}

// The light sits up and to the left. The farthest point of a circle of radius r is about 1.53 r
// from that offset centre, so the 1.6 r gradient still covers the whole circle.
Fill furFill(double cx, double cy, double r, const Rgba& fur) {
    return Fill::radial(cx - r * 0.35, cy - r * 0.4, r * 1.6,
                        {{0.0, lighter(fur, 0.4)}, {0.7, fur}, {1.0, darker(fur, 0.12)}});
}

// Has to run before the head is painted, because the head's ellipse hides the inner ends of the
// ears. side is -1 for the left ear and 1 for the right, which mirrors one set of offsets.
void drawEars(cairo_t* cr, PetKind kind, const Coat& coat, double cx, double headY, double r) {
    for (double side : {-1.0, 1.0}) {
        switch (kind) {
            case PetKind::Kitten:
                polygonPath(cr, {{cx + side * r * 0.92, headY - r * 0.1},
                                 {cx + side * r * 0.8, headY - r * 1.1},
                                 {cx + side * r * 0.2, headY - r * 0.7}});
                fillAndOutline(cr, coat.fur);
                polygonPath(cr, {{cx + side * r * 0.78, headY - r * 0.3},
                                 {cx + side * r * 0.72, headY - r * 0.86},
                                 {cx + side * r * 0.4, headY - r * 0.62}});
                fillPath(cr, palette::kPink);
                break;
            case PetKind::Bunny: {
                // The saved state ends with this block, so the move and turn of one ear don't
                // carry into the next. Turning after the move spins the ellipse about its own
                // centre.
                SavedState state(cr);
                cairo_translate(cr, cx + side * r * 0.38, headY - r * 1.15);
                cairo_rotate(cr, side * 0.22);
                ellipsePath(cr, 0, 0, r * 0.26, r * 0.72);
                fillAndOutline(cr, furFill(0, 0, r * 0.7, coat.fur));
                ellipsePath(cr, 0, r * 0.06, r * 0.13, r * 0.52);
                fillPath(cr, palette::kPink);
                break;
            }
            case PetKind::Puppy: {
                SavedState state(cr);
                cairo_translate(cr, cx + side * r * 0.86, headY - r * 0.05);
                // The sign is opposite to the bunny's: with y down this swings the lower tips
                // outwards, so the ears flop instead of standing.
                cairo_rotate(cr, -side * 0.35);
                ellipsePath(cr, 0, 0, r * 0.28, r * 0.62);
                fillAndOutline(cr, darker(coat.fur, 0.35));
                break;
            }
        }
    }
}

void drawFace(cairo_t* cr, PetKind kind, const Coat& coat, double cx, double headY, double r) {
    // The patch is centred on the right eye and has to come before the eyes, or it would cover
    // them.
    if (kind == PetKind::Puppy) {
        ellipsePath(cr, cx + r * 0.38, headY - r * 0.05, r * 0.3, r * 0.26);
        fillPath(cr, lighter(coat.belly, 0.2));
    }
    ellipsePath(cr, cx, headY + r * 0.38, r * 0.42, r * 0.3);
    fillPath(cr, coat.belly);
    for (double side : {-1.0, 1.0}) {
        const double ex = cx + side * r * 0.38;
        ellipsePath(cr, ex, headY, r * 0.15, r * 0.2);
        fillPath(cr, palette::kOutline);
        circlePath(cr, ex + r * 0.05, headY - r * 0.08, r * 0.065);
        fillPath(cr, palette::kWhite);
        circlePath(cr, ex - r * 0.04, headY + r * 0.07, r * 0.03);
        fillPath(cr, palette::kWhite);
        ellipsePath(cr, cx + side * r * 0.62, headY + r * 0.3, r * 0.14, r * 0.08);
        fillPath(cr, withAlpha(palette::kPink, 0.75));
    }
    if (kind == PetKind::Puppy)
        ellipsePath(cr, cx, headY + r * 0.24, r * 0.14, r * 0.1);
    else
        polygonPath(cr, {{cx - r * 0.1, headY + r * 0.22},
                         {cx + r * 0.1, headY + r * 0.22},
                         {cx, headY + r * 0.33}});
    fillAndOutline(cr, kind == PetKind::Puppy ? palette::kOutline : palette::kPink,
                   kOutlineWidth * 0.5);
    // A wide open smile with a pink tongue.
    cairo_move_to(cr, cx - r * 0.22, headY + r * 0.4);
    cairo_curve_to(cr, cx - r * 0.16, headY + r * 0.62, cx + r * 0.16, headY + r * 0.62,
                   cx + r * 0.22, headY + r * 0.4);
    cairo_close_path(cr);
    fillAndOutline(cr, rgb(0x8a2f45), kOutlineWidth * 0.6);
    ellipsePath(cr, cx, headY + r * 0.52, r * 0.09, r * 0.05);
    fillPath(cr, palette::kPink);
}

void drawScarf(cairo_t* cr, const Coat& coat, double cx, double neckY, double r) {
    // The hanging end starts at neckY, inside the band's height, so the band painted next covers
    // its top edge.
    roundedRectPath(cr, cx + r * 0.15, neckY, r * 0.3, r * 0.75, r * 0.1);
    fillAndOutline(cr, Fill::vertical(neckY, neckY + r * 0.75, coat.scarf));
    roundedRectPath(cr, cx - r * 0.78, neckY - r * 0.14, r * 1.56, r * 0.3, r * 0.15);
    fillAndOutline(cr, Fill::vertical(neckY - r * 0.14, neckY + r * 0.16, coat.scarf));
    // Steps of 0.3 r give five slanted stripes, at -0.55, -0.25, 0.05, 0.35 and 0.65 r from cx,
    // gathered in one path for a single stroke.
    for (double x = cx - r * 0.55; x < cx + r * 0.7; x += r * 0.3) {
        cairo_move_to(cr, x, neckY - r * 0.1);
        cairo_line_to(cr, x - r * 0.08, neckY + r * 0.12);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, r * 0.06, withAlpha(coat.stripe, 0.85));
}

}  // namespace

void drawSittingPet(Canvas& canvas, PetKind kind, double cx, double bottom, double height) {
    cairo_t* cr = canvas.cr();
    const Coat coat = coatOf(kind);
    // Heights are shares of the whole: ears, head and body stack up from the feet.
    const double ears = kind == PetKind::Bunny ? 0.3 : 0.12;
    // A kitten 250 high gives r = 250 * 0.88 * 0.3 = 66; a bunny 270 high gives 56.7, smaller
    // because its ears take a bigger share.
    const double r = height * (1 - ears) * 0.3;
    const double bodyRy = r * 0.95;
    const double bodyY = bottom - bodyRy - 4;
    // The head's half height is 0.86 r, so it overlaps the top of the body by 0.41 r and leaves no
    // gap at the neck.
    const double headY = bodyY - bodyRy - r * 0.45;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    dropShadow(canvas, [&](cairo_t* c) { ellipsePath(c, cx, bottom - 4, r * 1.1, r * 0.18); },
               {0, 0, 5, {0.1, 0.15, 0.4, 0.35}});
    // Tail behind the body.
    if (kind == PetKind::Bunny) {
        circlePath(cr, cx + r * 0.82, bottom - r * 0.45, r * 0.26);
        fillAndOutline(cr, furFill(cx + r * 0.82, bottom - r * 0.45, r * 0.26, coat.fur));
    } else {
        cairo_move_to(cr, cx + r * 0.5, bottom - r * 0.3);
        cairo_curve_to(cr, cx + r * 1.4, bottom - r * 0.2, cx + r * 1.3, bottom - r * 1.2,
                       cx + r * 1.05, bottom - r * 1.35);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setSource(cr, palette::kOutline);
        // The tail is one curve stroked twice: dark and wide, then fur coloured and narrower by
        // two outline widths, so a rim of one width shows on each side. The first stroke must
        // preserve the path for the second.
        cairo_set_line_width(cr, r * 0.24 + kOutlineWidth * 2);
        cairo_stroke_preserve(cr);
        setSource(cr, coat.fur);
        cairo_set_line_width(cr, r * 0.24);
        cairo_stroke(cr);
    }
    ellipsePath(cr, cx, bodyY, r * 0.78, bodyRy);
    fillAndOutline(cr, furFill(cx, bodyY, r, coat.fur));
    ellipsePath(cr, cx, bodyY + r * 0.15, r * 0.48, bodyRy * 0.65);
    fillPath(cr, coat.belly);
    for (double side : {-1.0, 1.0}) {
        ellipsePath(cr, cx + side * r * 0.42, bottom - r * 0.14, r * 0.3, r * 0.18);
        fillAndOutline(cr, furFill(cx + side * r * 0.42, bottom - r * 0.14, r * 0.3, coat.fur));
    }
    // One arm rests at the side, the other waves up beside the head.
    ellipsePath(cr, cx - r * 0.66, bodyY + r * 0.1, r * 0.17, r * 0.3);
    fillAndOutline(cr, furFill(cx - r * 0.66, bodyY, r * 0.4, coat.fur));
    cairo_move_to(cr, cx + r * 0.5, bodyY - bodyRy * 0.35);
    cairo_curve_to(cr, cx + r * 0.95, bodyY - bodyRy * 0.45, cx + r * 1.05, headY + r * 0.6,
                   cx + r * 1.08, headY + r * 0.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, palette::kOutline);
    cairo_set_line_width(cr, r * 0.3 + kOutlineWidth * 2);
    cairo_stroke_preserve(cr);
    setSource(cr, coat.fur);
    cairo_set_line_width(cr, r * 0.3);
    cairo_stroke(cr);
    // The paw covers the round end of the arm. Its inner edge, 0.88 r from cx, later slips behind
    // the head, whose half width at that height is about 0.96 r.
    circlePath(cr, cx + r * 1.08, headY + r * 0.24, r * 0.2);
    fillAndOutline(cr, furFill(cx + r * 1.08, headY + r * 0.24, r * 0.2, coat.fur));
    ellipsePath(cr, cx + r * 1.08, headY + r * 0.28, r * 0.09, r * 0.07);
    fillPath(cr, palette::kPink);

    drawEars(cr, kind, coat, cx, headY, r);
    ellipsePath(cr, cx, headY, r, r * 0.86);
    fillAndOutline(cr, furFill(cx, headY, r, coat.fur));
    drawFace(cr, kind, coat, cx, headY, r);
    drawScarf(cr, coat, cx, headY + r * 0.86, r);
}

}  // namespace content::scenes::opening
