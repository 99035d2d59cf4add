/*
 * These tests check the colouring pages as pictures and as input to the game's bucket fill. Each
 * page has a source of pure black and white, which the bucket works on, and an outline picture
 * with soft edges that covers its lines. A flood fill written here numbers the white areas of the
 * source independently of the game's code. The later tests use those numbers to judge which areas
 * can be tapped and whether ZyGraphics::fillColor paints exactly the area it should.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GeneratedAssets.h"
#include "drawing/ZyGraphics.h"
#include "engine/Image.h"

namespace {

constexpr int kPages = 4;

// Page 2 with "_c" gives game/P007/picture02_c.png, and an empty suffix gives the source. The
// fixed zero suits page numbers of one digit.
std::string pagePath(int page, const char* suffix) {
    return "game/P007/picture0" + std::to_string(page) + suffix + ".png";
}

// The match is exact and includes alpha, so a nearly white or slightly see-through pixel is not
// paper.
bool isWhite(const std::uint8_t* p) {
    return p[0] == 255 && p[1] == 255 && p[2] == 255 && p[3] == 255;
}

bool isBlack(const std::uint8_t* p) {
    return p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 255;
}

// The white areas of a page, 4-connected as the bucket spreads: each pixel's area number,
// -1 on the lines.
struct Areas {
    // One entry per pixel in row order, at y * width + x.
    std::vector<int> label;
    // Pixel count of each area, indexed by the numbers in label.
    std::vector<int> size;
};

// Scans in row order and floods from each white pixel that has no number yet. Areas are therefore
// numbered by their first pixel in that order: the leftmost pixel of the area's top row. An
// explicit stack is used, so a large area costs heap memory rather than deep recursion.
Areas whiteAreas(const Decoded& page) {
    Areas areas;
    areas.label.assign(static_cast<std::size_t>(page.width) * page.height, -1);
    std::vector<int> stack;
    for (int start = 0; start < page.width * page.height; ++start) {
        if (areas.label[start] >= 0 || !isWhite(&page.rgba[start * 4]))
            continue;
        const int area = static_cast<int>(areas.size.size());
        areas.size.push_back(0);
        // A pixel is numbered when it is pushed, not when it is popped, so it enters the stack
        // once and is counted once.
        areas.label[start] = area;
        stack.push_back(start);
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            ++areas.size[area];
            const int x = i % page.width;
            const int y = i / page.width;
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : next) {
                // This has to come before the index is worked out: x - 1 at the left edge would
                // otherwise land on the last pixel of the row above.
                if (n[0] < 0 || n[1] < 0 || n[0] >= page.width || n[1] >= page.height)
                    continue;
                const int j = n[1] * page.width + n[0];
                if (areas.label[j] < 0 && isWhite(&page.rgba[j * 4])) {
                    areas.label[j] = area;
                    stack.push_back(j);
                }
            }
        }
    }
    return areas;
}

// The source as the game loads it for its bucket.
bool loadSource(int page, engine::Image& image) {
    // A missing or empty asset gives false before the decoder is called.
    const std::vector<std::uint8_t> bytes = readAsset(pagePath(page, ""));
    return !bytes.empty() && image.initWithImageData(bytes.data(), bytes.size());
}

TEST(ColouringPagesTest, EachSourceIsOpaquePureWhitePaperAndPureBlackLinesInAClosedFrame) {
    for (int page = 1; page <= kPages; ++page) {
        SCOPED_TRACE(page);
        const Decoded source = decodeAsset(pagePath(page, ""));
        ASSERT_GT(source.width, 0);
        int black = 0;
        int other = 0;
        for (int y = 0; y < source.height; ++y)
            for (int x = 0; x < source.width; ++x) {
                const std::uint8_t* p = source.at(x, y);
                black += isBlack(p);
                // Counts anything that is neither colour, such as a grey anti-aliased edge, which
                // the exact colour tests elsewhere in these tests would treat as neither line nor
                // paper.
                other += !isBlack(p) && !isWhite(p);
            }
        EXPECT_EQ(other, 0);
        // Lines, but mostly paper.
        EXPECT_GT(black, source.width * source.height / 20);
        EXPECT_LT(black, source.width * source.height / 3);
        // The corners are visited by both loops and may count twice, which is harmless because
        // only zero passes.
        int openFrame = 0;
        for (int x = 0; x < source.width; ++x)
            openFrame += !isBlack(source.at(x, 0)) + !isBlack(source.at(x, source.height - 1));
        for (int y = 0; y < source.height; ++y)
            openFrame += !isBlack(source.at(0, y)) + !isBlack(source.at(source.width - 1, y));
        EXPECT_EQ(openFrame, 0);
    }
}

TEST(ColouringPagesTest, TheOutlineCoversEverySourceLineAndNothingFarFromThem) {
    for (int page = 1; page <= kPages; ++page) {
        SCOPED_TRACE(page);
        const Decoded source = decodeAsset(pagePath(page, ""));
        const Decoded outline = decodeAsset(pagePath(page, "_c"));
        ASSERT_GT(source.width, 0);
        ASSERT_EQ(outline.width, source.width);
        ASSERT_EQ(outline.height, source.height);
        int uncovered = 0;
        int stray = 0;
        int soft = 0;
        for (int y = 0; y < source.height; ++y)
            for (int x = 0; x < source.width; ++x) {
                const int alpha = outline.alpha(x, y);
                if (isBlack(source.at(x, y))) {
                    // A line pixel must be fully opaque in the outline, or the bucket's hard edge
                    // would show through.
                    uncovered += alpha < 255;
                    continue;
                }
                // Counted off the source lines only, so these are the partly opaque pixels that
                // soften the edges.
                soft += alpha > 0 && alpha < 255;
                if (alpha == 0)
                    continue;
                // Ink on paper only just beside a source line.
                bool nearLine = false;
                // Searches the square of 7 by 7 pixels around the ink and stops at the first black
                // one. Ink 3 pixels away diagonally still passes, ink 4 away does not.
                for (int dy = -3; dy <= 3 && !nearLine; ++dy)
                    for (int dx = -3; dx <= 3 && !nearLine; ++dx) {
                        const int px = x + dx;
                        const int py = y + dy;
                        nearLine = px >= 0 && py >= 0 && px < source.width && py < source.height &&
                                   isBlack(source.at(px, py));
                    }
                stray += !nearLine;
            }
        EXPECT_EQ(uncovered, 0);
        EXPECT_EQ(stray, 0);
        // Smooth edges: the outline is anti-aliased where the source is not.
        EXPECT_GT(soft, source.width);
    }
}

TEST(ColouringPagesTest, EveryAreaLeftWhiteIsEitherBigEnoughToTapOrHiddenUnderTheOutline) {
    for (int page = 1; page <= kPages; ++page) {
        SCOPED_TRACE(page);
        const Decoded source = decodeAsset(pagePath(page, ""));
        const Decoded outline = decodeAsset(pagePath(page, "_c"));
        ASSERT_GT(source.width, 0);
        ASSERT_EQ(outline.width, source.width);
        const Areas areas = whiteAreas(source);
        // For each area, how many of its pixels lie where the outline's alpha is below 200 and so
        // can be seen.
        std::vector<int> showing(areas.size.size(), 0);
        for (std::size_t i = 0; i < areas.label.size(); ++i)
            if (areas.label[i] >= 0 && outline.rgba[i * 4 + 3] < 200)
                ++showing[areas.label[i]];
        for (std::size_t area = 0; area < areas.size.size(); ++area) {
            // One visible pixel is enough to demand that the whole area, hidden parts included,
            // holds at least 150 pixels. An area wholly under the outline may be smaller.
            if (showing[area] > 0) {
                EXPECT_GE(areas.size[area], 150) << "a white dot of " << areas.size[area] << " px";
            }
        }
        EXPECT_GE(areas.size.size(), 12u);
    }
}

TEST(ColouringPagesTest, TheBucketFillsExactlyTheAreaItLandsInAndPaintsNoLine) {
    const engine::Color4B red(240, 37, 37, 255);
    const engine::Color4B black(0, 0, 0, 255);
    for (int page = 1; page <= kPages; ++page) {
        SCOPED_TRACE(page);
        const Decoded source = decodeAsset(pagePath(page, ""));
        ASSERT_GT(source.width, 0);
        const Areas areas = whiteAreas(source);
        engine::Image image;
        ASSERT_TRUE(loadSource(page, image));
        ASSERT_EQ(image.getWidth(), source.width);
        // The game's first tap lands on the page's centre, counted from its top left.
        const int cx = source.width / 2;
        const int cy = source.height / 2;
        // Looked up in the untouched source, since the fill changes the image.
        const int centre = areas.label[cy * source.width + cx];
        ASSERT_GE(centre, 0) << "the centre is on a line";
        EXPECT_GT(areas.size[centre], source.width * source.height / 40);
        ZyGraphics::fillColor(&image, engine::Point(static_cast<float>(cx), static_cast<float>(cy)),
                              red, black, 0);
        int wrong = 0;
        const std::uint8_t* filled = image.getData();
        for (int i = 0; i < source.width * source.height; ++i) {
            const std::uint8_t* p = filled + i * 4;
            const bool isRed = p[0] == red.r && p[1] == red.g && p[2] == red.b && p[3] == 255;
            // Wrong both ways: a pixel of the tapped area that stayed unpainted, and a red pixel
            // outside it.
            wrong += isRed != (areas.label[i] == centre);
            // Line pixels must also keep their exact black, which the red test alone would not
            // show if they took some other colour.
            wrong += areas.label[i] < 0 && !isBlack(p);
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(ColouringPagesTest, EveryAreaOfEveryPageFillsWholeFromItsTopLeftPixel) {
    const engine::Color4B black(0, 0, 0, 255);
    // Each area in a colour of its own.
    auto colourOf = [](int area) {
        return engine::Color4B(static_cast<std::uint8_t>(area % 200 + 20),
                               static_cast<std::uint8_t>(area / 200 + 20), 100, 255);
    };
    for (int page = 1; page <= kPages; ++page) {
        SCOPED_TRACE(page);
        const Decoded source = decodeAsset(pagePath(page, ""));
        ASSERT_GT(source.width, 0);
        const Areas areas = whiteAreas(source);
        engine::Image image;
        ASSERT_TRUE(loadSource(page, image));
        std::vector<bool> filled(areas.size.size(), false);
        for (std::size_t i = 0; i < areas.label.size(); ++i) {
            const int area = areas.label[i];
            // Row order brings each area's top-left pixel first, and that one is used as the tap.
            // Later pixels of the same area are passed over.
            if (area < 0 || filled[area])
                continue;
            filled[area] = true;
            ZyGraphics::fillColor(&image,
                                  engine::Point(static_cast<float>(i % source.width),
                                                static_cast<float>(i / source.width)),
                                  colourOf(area), black, 0);
        }
        // Checked only after all the fills, so a later fill that leaks into an earlier area is
        // caught as well.
        int wrong = 0;
        for (std::size_t i = 0; i < areas.label.size(); ++i) {
            const std::uint8_t* p = image.getData() + i * 4;
            const int area = areas.label[i];
            const engine::Color4B want = area < 0 ? black : colourOf(area);
            wrong += p[0] != want.r || p[1] != want.g || p[2] != want.b || p[3] != want.a;
        }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
