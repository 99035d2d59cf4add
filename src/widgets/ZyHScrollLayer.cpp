/*
 * Turns an item index into a leftward strip offset.
 */
#include "widgets/ZyHScrollLayer.h"

#include <algorithm>

ZyHScrollLayer* ZyHScrollLayer::create() {
    return engine::createAutoreleased<ZyHScrollLayer>();
}

// Widths 100 and 200 with spacing 10 give -320 for index 1, raised to getMinPosition() if that is
// greater.
float ZyHScrollLayer::getItemScrollPosition(int index) {
    float length = 0;
    for (int i = 0; i <= index && i < getItemCount(); ++i)
        length += items->at(i)->width + itemSpacing;
    return std::max(-length, getMinPosition());
}
