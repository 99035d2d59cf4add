/*
 * Collects the PNG files below a folder and draws them into a paged grid, handing each page back
 * as encoded PNG bytes. Paths go from the directory walk through sorting to a page and slot index,
 * and drawCell then loads, scales and labels one picture inside its slot. A picture that fails to
 * decode still keeps its cell, with a note in place of its size, so the grid and the file count
 * stay in step. Pictures are read again from root while drawing, so the same root has to be given
 * to both public functions.
 */
#include "sheet/ContactSheet.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "drawing/Canvas.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "drawing/Text.h"
#include "engine/Image.h"

namespace content::sheet {

namespace {

namespace fs = std::filesystem;
using namespace drawing;

constexpr int kHeaderHeight = 70;
constexpr int kMargin = 20;
constexpr int kLabelHeight = 64;
// Tiny pictures are blown up so their pixels can be judged, but not beyond this.
constexpr double kMaxUpscale = 4.0;

std::vector<std::uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A cairo surface of the decoded picture, or null when it does not decode.
cairo_surface_t* decode(const fs::path& file) {
    const std::vector<std::uint8_t> bytes = readFile(file);
    engine::Image image;
    // An empty vector stands for a missing, unreadable or zero-length file alike, and the test
    // comes first so that the decoder is not run on it.
    if (bytes.empty() || !image.initWithImageData(bytes.data(), bytes.size()))
        return nullptr;
    // Cairo's ARGB32 format holds colour already multiplied by alpha, so without this step
    // half-transparent edges would come out too bright.
    image.premultiplyAlpha();
    const int w = image.getWidth();
    const int h = image.getHeight();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo may pad its rows, so each row start is computed from the stride, while the source
    // pointer runs on through tightly packed pixels.
    const int stride = cairo_image_surface_get_stride(surface);
    const std::uint8_t* in = image.getData();
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        // Source bytes come as R, G, B, A, while cairo wants one native-endian word with alpha on
        // top. Bytes 10, 20, 30, FF (hex) become FF102030.
        for (int x = 0; x < w; ++x, in += 4)
            row[x] = (std::uint32_t{in[3]} << 24) | (std::uint32_t{in[0]} << 16) |
                     (std::uint32_t{in[1]} << 8) | in[2];
    }
    // Cairo must be told that the pixels were written behind its back, or it may use stale cached
    // contents.
    cairo_surface_mark_dirty(surface);
    return surface;
}

void drawChecker(cairo_t* cr, double x, double y, double w, double h) {
    SavedState state(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    setSource(cr, rgb(0xe4e4ea));
    cairo_paint(cr);
    setSource(cr, rgb(0xc8c8d2));
    const double square = 12;
    // Odd rows start one square to the right and columns advance by two, which gives the checker
    // pattern. Squares past the edge are cut by the clip.
    for (int row = 0; row * square < h; ++row)
        for (int col = row % 2; col * square < w; col += 2)
            cairo_rectangle(cr, x + col * square, y + row * square, square, square);
    cairo_fill(cr);
}

void drawCell(cairo_t* cr, const std::string& root, const std::string& path, double x, double y,
              const SheetLayout& layout) {
    // With the default layout the box is 460 - 40 = 420 wide and 430 - 64 - 20 = 346 high.
    const double boxW = layout.cellWidth - 2 * kMargin;
    const double boxH = layout.cellHeight - kLabelHeight - kMargin;
    drawChecker(cr, x + kMargin, y + kMargin / 2.0, boxW, boxH);
    std::string size = "does not decode";
    if (cairo_surface_t* picture = decode(fs::path(root) / path)) {
        const int w = cairo_image_surface_get_width(picture);
        const int h = cairo_image_surface_get_height(picture);
        size = std::to_string(w) + " x " + std::to_string(h);
        // The tightest limit wins, which keeps the proportions. In a 420 x 346 box an 840 x 346
        // picture gets 0.5, and a 20 x 20 one would fit at 17.3 but stops at 4.
        const double scale = std::min({boxW / w, boxH / h, kMaxUpscale});
        SavedState state(cr);
        // The offset is in page units, so it has to be applied before the scale.
        cairo_translate(cr, x + kMargin + (boxW - w * scale) / 2,
                        y + kMargin / 2.0 + (boxH - h * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, picture, 0, 0);
        cairo_paint(cr);
        // This drops only our own reference; the context keeps the surface alive for as long as it
        // is its source.
        cairo_surface_destroy(picture);
    }
    TextStyle label;
    label.face = Typeface::Plain;
    label.size = 17;
    label.fill = palette::kOutline;
    label.outlineWidth = 0;
    // Long paths shrink to fit the cell.
    while (label.size > 9 && textWidth(cr, path, Typeface::Plain, label.size) > boxW)
        label.size -= 1;
    const double textTop = y + kMargin / 2.0 + boxH;
    drawText(cr, path, x + kMargin, textTop + 26, label);
    label.size = 15;
    label.fill = palette::kGrey;
    drawText(cr, size, x + kMargin, textTop + 48, label);
}

}  // namespace

std::vector<std::string> listPictures(const std::string& root) {
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".png")
            paths.push_back(fs::relative(it->path(), root).generic_string());
    }
    if (error)
        std::fprintf(stderr, "content: cannot list %s: %s\n", root.c_str(),
                     error.message().c_str());
    // Directory order is unspecified, so sorting is what keeps page contents stable between runs.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<std::vector<std::uint8_t>> renderContactSheets(const std::string& root,
                                                           const std::vector<std::string>& paths,
                                                           const SheetLayout& layout) {
    const std::size_t perPage = static_cast<std::size_t>(layout.columns) * layout.rows;
    // Rounds up: 25 paths at 12 per page give (25 + 11) / 12 = 3 pages. An empty list still yields
    // one page with just the title. Both columns and rows must be above zero, as perPage is the
    // divisor.
    const std::size_t pageCount = std::max<std::size_t>(1, (paths.size() + perPage - 1) / perPage);
    std::vector<std::vector<std::uint8_t>> pages;
    for (std::size_t page = 0; page < pageCount; ++page) {
        Canvas canvas(layout.columns * layout.cellWidth,
                      kHeaderHeight + layout.rows * layout.cellHeight);
        cairo_t* cr = canvas.cr();
        setSource(cr, palette::kWhite);
        cairo_paint(cr);
        TextStyle title;
        title.size = 34;
        title.fill = palette::kNight;
        title.outlineWidth = 0;
        drawText(cr,
                 "Snowpaw pictures  " + std::to_string(page + 1) + " / " +
                     std::to_string(pageCount) + "  (" + std::to_string(paths.size()) + " files)",
                 kMargin, 48, title);
        for (std::size_t i = 0; i < perPage && page * perPage + i < paths.size(); ++i) {
            // Slots fill row by row. In the default layout slot 5 is column 1, row 1, so it sits
            // at x = 460, y = 70 + 430 = 500.
            const double x = static_cast<double>(i % layout.columns) * layout.cellWidth;
            const double y =
                kHeaderHeight + static_cast<double>(i / layout.columns) * layout.cellHeight;
            drawCell(cr, root, paths[page * perPage + i], x, y, layout);
        }
        pages.push_back(canvas.encodePng());
    }
    return pages;
}

}  // namespace content::sheet
