#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace content::drawing {

// A transparent cairo picture of a fixed pixel size, y down, origin top-left.
class Canvas {
  public:
    Canvas(int width, int height);
    // Draws onto a vector surface of width x height units (an SVG document), which the canvas
    // takes over; such a canvas has no pixels to read back.
    Canvas(cairo_surface_t* vectorSurface, int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }

    // Rows top-down, four bytes a pixel, straight alpha; a transparent pixel is all zero.
    // Empty for a vector canvas.
    std::vector<std::uint8_t> straightRgba() const;
    // PNG bytes of straightRgba(); the same drawing always gives the same bytes.
    std::vector<std::uint8_t> encodePng() const;

  private:
    void setUp();

    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Keeps the cairo state of a scope: saved on construction, restored on exit.
class SavedState {
  public:
    explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~SavedState() { cairo_restore(cr_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

  private:
    cairo_t* cr_;
};

}  // namespace content::drawing
