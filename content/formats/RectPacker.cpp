/*
 * Places rectangles on pages with a skyline packer. Rectangles are sorted largest first, then
 * packed onto a single page at several widths, and the layout with the smallest page area wins. If
 * no single page holds everything, they are spread over several pages of the maximum size. Results
 * stay in the caller's order, whatever order the packing used. Padding is added to each rectangle
 * beforehand, so the skyline itself knows nothing of it.
 */
#include "formats/RectPacker.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/Log.h"

namespace content::formats {

namespace {

// The packed outline of a page: each segment is a run of columns whose lowest
// used row is y.
class Skyline {
  public:
    // The segments run left to right without gaps and together cover the full width; place keeps
    // it so.
    Skyline(int width, int height) : width_(width), height_(height) {
        segments_.push_back({0, 0, width});
    }

    struct Spot {
        bool found = false;
        int x = 0;
        int y = 0;
        bool rotated = false;
        // The largest value, so the first spot that fits replaces it.
        long bottom = std::numeric_limits<long>::max();
    };

    // The spot whose bottom edge lies highest, then leftmost.
    Spot find(int w, int h, bool mayRotate) const {
        Spot best;
        // A square is not tried turned, as it would give the same spot.
        for (int turn = 0; turn < (mayRotate && w != h ? 2 : 1); ++turn) {
            const int across = turn ? h : w;
            const int down = turn ? w : h;
            // Only the left ends of segments are tried as x positions.
            for (std::size_t i = 0; i < segments_.size(); ++i) {
                int y = 0;
                if (!fits(i, across, down, y))
                    continue;
                const long bottom = static_cast<long>(y) + down;
                // Strict comparisons keep the unturned spot on a tie.
                if (bottom < best.bottom || (bottom == best.bottom && segments_[i].x < best.x)) {
                    best = {true, segments_[i].x, y, turn == 1, bottom};
                }
            }
        }
        return best;
    }

    // Raises the outline under a new rectangle. On an empty page 100 wide, a 30 x 20 rectangle at
    // (0, 0) turns {0, 0, 100} into {0, 20, 30} and {30, 0, 70}.
    void place(int x, int y, int across, int down) {
        const Segment added{x, y + down, across};
        std::vector<Segment> next;
        next.reserve(segments_.size() + 2);
        for (const Segment& s : segments_) {
            const int end = s.x + s.width;
            if (end <= x || s.x >= x + across) {
                next.push_back(s);
                continue;
            }
            if (s.x < x)
                next.push_back({s.x, s.y, x - s.x});
            // Just one segment contains column x, so the new one is added once, in its sorted
            // place. Other covered segments vanish or keep only the part past the right edge.
            if (s.x <= x)
                next.push_back(added);
            if (end > x + across)
                next.push_back({x + across, s.y, end - x - across});
        }
        segments_.clear();
        for (const Segment& s : next) {
            // Neighbours of equal height are merged, which keeps the list short and leaves no
            // needless split in a level run.
            if (!segments_.empty() && segments_.back().y == s.y)
                segments_.back().width += s.width;
            else
                segments_.push_back(s);
        }
    }

  private:
    // Rows from y downwards are free across the whole run.
    struct Segment {
        int x;
        int y;
        int width;
    };

    bool fits(std::size_t first, int across, int down, int& y) const {
        const int x = segments_[first].x;
        if (x + across > width_)
            return false;
        y = 0;
        // The rectangle rests on the deepest segment it spans. Free space above it over the
        // shallower ones is lost, since the outline cannot describe holes.
        for (std::size_t i = first; i < segments_.size() && segments_[i].x < x + across; ++i)
            y = std::max(y, segments_[i].y);
        return y + down <= height_;
    }

    int width_;
    int height_;
    std::vector<Segment> segments_;
};

// Values of 1 or less give 1; 17 gives 32, and 32 stays 32.
int roundUpToPowerOfTwo(int value) {
    int p = 1;
    while (p < value)
        p *= 2;
    return p;
}

// Holds references to the caller's sizes and settings, so it must not outlive them. The order list
// holds indices into sizes; results are stored under those same indices.
struct Packer {
    const std::vector<RectSize>& sizes;
    const PackSettings& settings;
    std::vector<std::size_t> order;

    int pad() const { return std::max(settings.padding, 0); }
    // Each rectangle claims its padding on the right and below; the page's own
    // padding sits on its left and top.
    int across(std::size_t i) const { return std::max(sizes[i].width, 1) + pad(); }
    // Empty sides count as one pixel, so each rectangle takes up some space.
    int down(std::size_t i) const { return std::max(sizes[i].height, 1) + pad(); }

    bool fitsAPage(std::size_t i) const {
        // The left and top padding comes off the page first. With a 256 page and padding 2, 254
        // remain, and a picture 252 wide claims exactly 254.
        const int w = settings.maxPageWidth - pad();
        const int h = settings.maxPageHeight - pad();
        const bool plain = across(i) <= w && down(i) <= h;
        const bool turned = settings.allowRotation && down(i) <= w && across(i) <= h;
        return plain || turned;
    }

    // Everything on one page `width` wide; false when it does not all fit.
    bool packOnePage(int width, PackedPages& out) const {
        // The height is open up to the maximum; the page is cut down to the used area afterwards.
        Skyline skyline(width - pad(), settings.maxPageHeight - pad());
        out.rects.assign(sizes.size(), {});
        int usedWidth = 0;
        int usedHeight = 0;
        for (std::size_t i : order) {
            const Skyline::Spot spot = skyline.find(across(i), down(i), settings.allowRotation);
            // The output is half filled at this point, so the caller must discard it.
            if (!spot.found)
                return false;
            const int a = spot.rotated ? down(i) : across(i);
            const int d = spot.rotated ? across(i) : down(i);
            skyline.place(spot.x, spot.y, a, d);
            // Skyline positions leave out the page's left and top padding, so it is added back
            // here and in the used size.
            out.rects[i] = {0, spot.x + pad(), spot.y + pad(), spot.rotated};
            usedWidth = std::max(usedWidth, spot.x + a + pad());
            usedHeight = std::max(usedHeight, spot.y + d + pad());
        }
        out.pageSizes = {pageSize(usedWidth, usedHeight)};
        return true;
    }

    RectSize pageSize(int width, int height) const {
        if (settings.powerOfTwoPages)
            return {roundUpToPowerOfTwo(width), roundUpToPowerOfTwo(height)};
        return {width, height};
    }

    PackedPages packManyPages() const {
        PackedPages out;
        out.rects.assign(sizes.size(), {});
        // Both lists are indexed by page number and must grow together.
        std::vector<Skyline> pages;
        std::vector<RectSize> used;
        for (std::size_t i : order) {
            if (!fitsAPage(i)) {
                engine::logError(engine::kLogTag,
                                 "%s: a %d x %d picture is larger than a %d x %d page; it gets a "
                                 "page of its own",
                                 "formats::packRectangles", sizes[i].width, sizes[i].height,
                                 settings.maxPageWidth, settings.maxPageHeight);
                out.rects[i] = {static_cast<int>(pages.size()), pad(), pad(), false};
                // A skyline of zero size accepts nothing, so no later rectangle joins this page.
                pages.emplace_back(0, 0);
                used.push_back({across(i) + pad(), down(i) + pad()});
                continue;
            }
            bool placed = false;
            // Earlier pages are tried first. The extra step past the last page opens a new one,
            // where the rectangle must find room because fitsAPage has already passed.
            for (std::size_t p = 0; p <= pages.size() && !placed; ++p) {
                if (p == pages.size()) {
                    pages.emplace_back(settings.maxPageWidth - pad(),
                                       settings.maxPageHeight - pad());
                    used.push_back({0, 0});
                }
                const Skyline::Spot spot =
                    pages[p].find(across(i), down(i), settings.allowRotation);
                if (!spot.found)
                    continue;
                const int a = spot.rotated ? down(i) : across(i);
                const int d = spot.rotated ? across(i) : down(i);
                pages[p].place(spot.x, spot.y, a, d);
                out.rects[i] = {static_cast<int>(p), spot.x + pad(), spot.y + pad(), spot.rotated};
                used[p] = {std::max(used[p].width, spot.x + a + pad()),
                           std::max(used[p].height, spot.y + d + pad())};
                placed = true;
            }
        }
        for (const RectSize& size : used)
            out.pageSizes.push_back(pageSize(size.width, size.height));
        return out;
    }
};

}  // namespace

PackedPages packRectangles(const std::vector<RectSize>& sizes, const PackSettings& settings) {
    Packer packer{sizes, settings, std::vector<std::size_t>(sizes.size())};
    if (sizes.empty())
        return {};
    // Sort indices rather than sizes, so the results can go back to the caller's positions.
    std::iota(packer.order.begin(), packer.order.end(), 0);
    // Longest side first, then height, then width: big pieces go in while space is open, and small
    // ones fill what is left. The stable sort keeps equal sizes in input order.
    std::stable_sort(packer.order.begin(), packer.order.end(), [&](std::size_t a, std::size_t b) {
        const RectSize& x = sizes[a];
        const RectSize& y = sizes[b];
        const int longestX = std::max(x.width, x.height);
        const int longestY = std::max(y.width, y.height);
        if (longestX != longestY)
            return longestX > longestY;
        return x.height != y.height ? x.height > y.height : x.width > y.width;
    });

    // Try page widths from narrow to wide and keep the smallest page that holds everything.
    int widest = 0;
    // The least width the rectangles need, using the shorter side when turning is allowed. With
    // padding 2, a 100 x 40 picture needs 42 plus the page's 2, so 16 and 32 are skipped and 64 is
    // tried first.
    for (std::size_t i = 0; i < sizes.size(); ++i)
        widest =
            std::max(widest, settings.allowRotation ? std::min(packer.across(i), packer.down(i))
                                                    : packer.across(i));
    std::vector<int> widths;
    for (int w = 16; w < settings.maxPageWidth; w *= 2)
        if (w >= widest + packer.pad())
            widths.push_back(w);
    // The maximum itself is tried too, even when it is not a power of two.
    widths.push_back(settings.maxPageWidth);

    PackedPages best;
    long bestArea = std::numeric_limits<long>::max();
    for (int width : widths) {
        PackedPages candidate;
        if (!packer.packOnePage(width, candidate))
            continue;
        const RectSize page = candidate.pageSizes.front();
        const long area = static_cast<long>(page.width) * page.height;
        // On equal areas the narrower page, tried earlier, is kept.
        if (area < bestArea) {
            bestArea = area;
            best = std::move(candidate);
        }
    }
    if (!best.pageSizes.empty())
        return best;
    return packer.packManyPages();
}

}  // namespace content::formats
