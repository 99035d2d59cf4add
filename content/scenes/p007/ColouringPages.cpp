/*
 * Picks a page's drawing by number and lists two pictures per page, source then outline. Each
 * picture's callback builds the page's shapes afresh when it draws, so both come from the same
 * description.
 */
#include "scenes/p007/ColouringPages.h"

#include "scenes/p007/PaintingGeometry.h"

namespace content::scenes::p007 {

ColouringPage colouringPage(int page) {
    switch (page) {
        case 1:
            return snowmanPage();
        case 2:
            return reindeerPage();
        case 3:
            return christmasTreePage();
        // Any number outside 1 to 3 lands here, not just 4.
        default:
            return snowyHousePage();
    }
}

std::vector<pictures::Picture> colouringPictures() {
    std::vector<pictures::Picture> pictures;
    for (int page = 1; page <= kPageCount; ++page) {
        pictures.push_back({pageSourcePath(page), kPageWidth, kPageHeight,
                            [page](drawing::Canvas& canvas, pictures::Look) {
                                // The page number is captured by value, as the loop's variable is
                                // gone once the list is returned.
                                drawPageSource(canvas, colouringPage(page));
                            }});
        pictures.push_back({pageOutlinePath(page), kPageWidth, kPageHeight,
                            [page](drawing::Canvas& canvas, pictures::Look) {
                                drawPageOutline(canvas, colouringPage(page));
                            }});
    }
    return pictures;
}

}  // namespace content::scenes::p007
