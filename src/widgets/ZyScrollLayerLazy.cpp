/*
 * Loads the pictures of a page and its direct neighbours and hides the content of items further
 * away.
 */
#include "toolkit/ZyBase.h"
#include "widgets/ZyScrollLayer.h"

void ZyScrollLayer::lazyLoadPage(float page, bool async) {
    int first = -1, last = -1;
    float offset = 0;
    getPageItems(page, first, last, offset);
    int neighbourFirst = -1, neighbourLast = -1;
    // Free scrolling can pass a fraction: from page 0.5 the page before is -0.5, which still
    // begins with item 0.
    if (page > 0) {
        getPageItems(page - 1, neighbourFirst, neighbourLast, offset);
        first = neighbourFirst;
    }
    if (page < pageCount - 1) {
        getPageItems(page + 1, neighbourFirst, neighbourLast, offset);
        last = neighbourLast;
    }
    for (int i = 0; i < getItemCount(); ++i) {
        ZyScrollItem* item = items->at(i);
        ZyBase* content = item->getContentZyBase();
        if (!content)
            continue;
        // Pictures once loaded stay loaded; only far items are hidden.
        const bool near = i >= first && i <= last;
        if (near)
            content->loadSpriteTexture(async);
        content->nodeInstance()->setVisible(near);
    }
}
