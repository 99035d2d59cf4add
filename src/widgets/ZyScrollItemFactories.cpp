/*
 * Builds lists of scroll items from file names, folders or existing nodes. The array and folder
 * forms first gather names and then share itemsSpriteWithFileVector, which makes one sprite per
 * name. The layer forms run the matching sprite form and hand its list to itemsSpriteToLayer,
 * which swaps each item's content for a layer holding the sprite. Width and height are the extent
 * given to the item and do not resize the picture.
 */
#include "engine/Log.h"
#include "toolkit/ZyLayer.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"
#include "widgets/ZyScrollItem.h"

ZyScrollItemArray* ZyScrollItem::itemsSpriteWithFileVector(const std::vector<std::string>& names,
                                                           bool withoutLoad, float x, float y,
                                                           float scale, float width, float height) {
    ZyScrollItemArray* items = ZyScrollItemArray::create();
    int index = 0;
    for (const std::string& name : names) {
        ZySprite* sprite =
            withoutLoad ? ZySprite::spriteWithoutLoad(name) : ZySprite::spriteWithFile(name);
        if (!sprite) {
            engine::logError(engine::kLogTag, "%s: %s", "ZyScrollItem::itemsSprite", name.c_str());
            continue;
        }
        // The index advances only for sprites that were made, so tags match positions in the list:
        // if the second of three files fails, the other two get tags 0 and 1.
        sprite->setTag(index++);
        sprite->setPosition(x, y);
        sprite->setScale(scale);
        items->addItem(create(sprite, width, height));
    }
    return items;
}

ZyScrollItemArray* ZyScrollItem::itemsSpriteWithFileArray(const char* const* files, int count,
                                                          bool withoutLoad, float x, float y,
                                                          float scale, float width, float height) {
    std::vector<std::string> names;
    // A null file array gives an empty list, and null entries are dropped before any tags are
    // handed out.
    for (int i = 0; files && i < count; ++i) {
        if (files[i])
            names.emplace_back(files[i]);
    }
    return itemsSpriteWithFileVector(names, withoutLoad, x, y, scale, width, height);
}

ZyScrollItemArray* ZyScrollItem::itemsSpriteWithFolder(const std::string& folder, bool withoutLoad,
                                                       float x, float y, float scale, float width,
                                                       float height) {
    std::vector<std::string> names;
    ZyUtils::getFolderFiles(folder, names, ".png", 0);
    return itemsSpriteWithFileVector(names, withoutLoad, x, y, scale, width, height);
}

// Changes the given items in place and returns the same list, so extents and order stay as they
// were.
ZyScrollItemArray* ZyScrollItem::itemsSpriteToLayer(ZyScrollItemArray* items, float x, float y) {
    if (!items)
        return nullptr;
    int index = 0;
    for (ZyScrollItem* item : items->all()) {
        engine::Node* sprite = item->getContentNode();
        ZyLayer* layer = ZyLayer::create();
        // An item without a node stays in the list unwrapped and uses up no index.
        if (!sprite || !layer)
            continue;
        sprite->setPosition(x, y);
        layer->setPosition(0, 0);
        // The sprite has to be added before content is overwritten; in the other order the layer
        // would be added to itself.
        layer->addChild2(item->content, 0, index++);
        item->content = layer;
    }
    return items;
}

ZyScrollItemArray* ZyScrollItem::itemsLayerWithFileArray(const char* const* files, int count,
                                                         bool withoutLoad, float x, float y,
                                                         float scale, float width, float height) {
    // The sprites start at (0, 0) because itemsSpriteToLayer sets their final position inside the
    // layer.
    return itemsSpriteToLayer(
        itemsSpriteWithFileArray(files, count, withoutLoad, 0, 0, scale, width, height), x, y);
}

ZyScrollItemArray* ZyScrollItem::itemsLayerWithFileVector(const std::vector<std::string>& names,
                                                          bool withoutLoad, float x, float y,
                                                          float scale, float width, float height) {
    return itemsSpriteToLayer(
        itemsSpriteWithFileVector(names, withoutLoad, 0, 0, scale, width, height), x, y);
}

ZyScrollItemArray* ZyScrollItem::itemsLayerWithFolder(const std::string& folder, bool withoutLoad,
                                                      float x, float y, float scale, float width,
                                                      float height) {
    return itemsSpriteToLayer(
        itemsSpriteWithFolder(folder, withoutLoad, 0, 0, scale, width, height), x, y);
}

// The nodes keep their own tags and positions, and every item gets the same extent. Null nodes are
// skipped, so list positions can differ from those in the input.
ZyScrollItemArray* ZyScrollItem::itemsWithZyBaseArray(const std::vector<ZyBase*>& nodes,
                                                      float width, float height) {
    ZyScrollItemArray* items = ZyScrollItemArray::create();
    for (ZyBase* node : nodes) {
        if (node)
            items->addItem(create(node, width, height));
    }
    return items;
}
