/*
 * Pairs a content node with its extent and keeps such items in an ordered list that retains them.
 */
#include "widgets/ZyScrollItem.h"

#include "toolkit/ZyBase.h"

ZyScrollItem* ZyScrollItem::create(ZyBase* content, float width, float height) {
    return engine::createAutoreleased<ZyScrollItem>(content, width, height);
}

bool ZyScrollItem::init(ZyBase* itemContent, float itemWidth, float itemHeight) {
    // A plain pointer without a retain, so the content has to be kept alive elsewhere while the
    // item uses it.
    content = itemContent;
    width = itemWidth;
    height = itemHeight;
    return true;
}

engine::Node* ZyScrollItem::getContentNode() const {
    return content ? content->nodeInstance() : nullptr;
}

ZyScrollItemArray* ZyScrollItemArray::create() {
    return engine::createAutoreleased<ZyScrollItemArray>();
}

ZyScrollItemArray::~ZyScrollItemArray() {
    // Balances the retain taken in addItem; an item added twice is released twice.
    for (ZyScrollItem* item : items_)
        item->release();
}

void ZyScrollItemArray::addItem(ZyScrollItem* item) {
    if (!item)
        return;
    item->retain();
    items_.push_back(item);
}

ZyScrollItem* ZyScrollItemArray::at(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    return items_[static_cast<std::size_t>(index)];
}
