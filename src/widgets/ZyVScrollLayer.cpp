/*
 * Turns the scroll layer into a vertical strip by measuring items by height and letting only y
 * move; positions grow from scrollOrigin.y as later items come into view.
 */
#include "widgets/ZyVScrollLayer.h"

#include <algorithm>

ZyVScrollLayer::ZyVScrollLayer() {
    moveAbleX = false;
    moveAbleY = true;
}

ZyVScrollLayer* ZyVScrollLayer::create() {
    return engine::createAutoreleased<ZyVScrollLayer>();
}

float ZyVScrollLayer::getItemScrollPosition(int index) {
    float length = 0;
    for (int i = 0; i <= index && i < getItemCount(); ++i)
        length += items->at(i)->height + itemSpacing;
    // Capped so that the last items do not send the strip past its end.
    return std::min(length, getMaxPosition());
}

void ZyVScrollLayer::getPageItems(float page, int& first, int& last, float& offset) {
    walkPageItems(page, true, first, last, offset);
    if (first >= 0)
        offset += scrollOrigin.y;
}
