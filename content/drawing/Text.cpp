/*
 * Draws and measures text by turning strings into cairo paths that are filled, with an outline
 * behind them when the style asks for one. Faces come from font files on disk; both are loaded
 * together on first use and shared by later calls. A file that does not load gives way to the next
 * in its list, and in the end to cairo's built-in sans face. Drawing and measuring both set the
 * face, size and font options on the context, and these stay set afterwards.
 */
#include "drawing/Text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <mutex>

namespace content::drawing {

namespace {

// Order is preference. Each list ends with the other style's family, so a machine with just one of
// the two installed still gets a real font.
const char* const kRoundedFonts[] = {
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};
const char* const kPlainFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
};

FT_Library freeType() {
    // The static runs its initialiser once, even with several threads. A failure is kept as null,
    // so it is reported once and not tried again.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) {
            std::fprintf(stderr, "content: FreeType does not start; text uses cairo's own face\n");
            return static_cast<FT_Library>(nullptr);
        }
        return made;
    }();
    return library;
}

// The first font file that loads; cairo's built-in sans face when none does.
template <std::size_t N>
cairo_font_face_t* loadFace(const char* const (&files)[N]) {
    if (FT_Library library = freeType()) {
        for (const char* file : files) {
            FT_Face face = nullptr;
            if (FT_New_Face(library, file, 0, &face) == 0)
                return cairo_ft_font_face_create_for_ft_face(face, 0);
            std::fprintf(stderr, "content: font %s not found, trying the next\n", file);
        }
    }
    return cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                      CAIRO_FONT_WEIGHT_BOLD);
}

// Faces live for the whole run: cairo keeps using the FreeType face behind them.
cairo_font_face_t* faceFor(Typeface face) {
    static std::once_flag once;
    static cairo_font_face_t* rounded = nullptr;
    static cairo_font_face_t* plain = nullptr;
    // Callers that arrive during the first load wait here, so neither pointer is read before both
    // are set.
    std::call_once(once, [] {
        rounded = loadFace(kRoundedFonts);
        plain = loadFace(kPlainFonts);
    });
    return face == Typeface::Rounded ? rounded : plain;
}

void textPath(cairo_t* cr, const std::string& text, double x, double baseline,
              const TextStyle& style) {
    // Callers that only draw, such as drawText, have not selected the face yet.
    useTypeface(cr, style.face, style.size);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text.c_str());
    if (style.outlineWidth > 0.0)
        outlineBehindAndFill(cr, style.fill, style.outlineWidth, style.outlineColour);
    else
        fillPath(cr, style.fill);
}

}  // namespace

void useTypeface(cairo_t* cr, Typeface face, double size) {
    cairo_set_font_face(cr, faceFor(face));
    cairo_set_font_size(cr, size);
    // Hinting would make glyph shapes depend on the size in odd steps; outlines stay exact.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

double textWidth(cairo_t* cr, const std::string& text, Typeface face, double size) {
    useTypeface(cr, face, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // The advance, not the inked width: side bearings and trailing spaces count.
    return extents.x_advance;
}

void drawCentredText(cairo_t* cr, const std::string& text, double cx, double cy,
                     const TextStyle& style) {
    useTypeface(cr, style.face, style.size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_text_extents_t capital;
    cairo_text_extents(cr, "H", &capital);
    const double x = cx - extents.x_advance / 2.0;
    // Measuring "H" rather than the text keeps the baseline the same whether or not the text has
    // descenders. y_bearing is negative above the baseline: with -20 and cy 100 the baseline is
    // 110, and capitals span 90 to 110.
    const double baseline = cy - capital.y_bearing / 2.0;
    textPath(cr, text, x, baseline, style);
}

void drawText(cairo_t* cr, const std::string& text, double x, double baseline,
              const TextStyle& style) {
    textPath(cr, text, x, baseline, style);
}

}  // namespace content::drawing
