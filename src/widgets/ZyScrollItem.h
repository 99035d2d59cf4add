#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class Node;
}
class ZyBase;
class ZyScrollItemArray;

// One entry of a scroll layer: an interactive node and the extent it takes in
// the strip. The node belongs to the layer it is shown in, not to the item.
class ZyScrollItem : public engine::Ref {
  public:
    static ZyScrollItem* create(ZyBase* content, float width, float height);
    static ZyScrollItem* itemWithZyBase(ZyBase* content, float width, float height) {
        return create(content, width, height);
    }
    bool init(ZyBase* content, float width, float height);

    ZyBase* getContentZyBase() const { return content; }
    engine::Node* getContentNode() const;

    // Interactive sprites, one a file, tag = index, each in an item of the given extent.
    static ZyScrollItemArray* itemsSpriteWithFileArray(const char* const* files, int count,
                                                       bool withoutLoad, float x, float y,
                                                       float scale, float width, float height);
    static ZyScrollItemArray* itemsSpriteWithFileVector(const std::vector<std::string>& names,
                                                        bool withoutLoad, float x, float y,
                                                        float scale, float width, float height);
    // The folder's ".png" files in listing order.
    static ZyScrollItemArray* itemsSpriteWithFolder(const std::string& folder, bool withoutLoad,
                                                    float x, float y, float scale, float width,
                                                    float height);
    // As the sprite forms, each sprite then wrapped in an interactive layer.
    static ZyScrollItemArray* itemsLayerWithFileArray(const char* const* files, int count,
                                                      bool withoutLoad, float x, float y,
                                                      float scale, float width, float height);
    static ZyScrollItemArray* itemsLayerWithFileVector(const std::vector<std::string>& names,
                                                       bool withoutLoad, float x, float y,
                                                       float scale, float width, float height);
    static ZyScrollItemArray* itemsLayerWithFolder(const std::string& folder, bool withoutLoad,
                                                   float x, float y, float scale, float width,
                                                   float height);
    // Each item's sprite moves to (x, y) inside a new interactive layer at (0, 0).
    static ZyScrollItemArray* itemsSpriteToLayer(ZyScrollItemArray* items, float x, float y);
    static ZyScrollItemArray* itemsWithZyBaseArray(const std::vector<ZyBase*>& nodes, float width,
                                                   float height);

    float width = 0;
    float height = 0;

  private:
    ZyBase* content = nullptr;
};

// An ordered, retaining list of items.
class ZyScrollItemArray : public engine::Ref {
  public:
    static ZyScrollItemArray* create();
    bool init() { return true; }
    ~ZyScrollItemArray() override;

    void addItem(ZyScrollItem* item);
    int count() const { return static_cast<int>(items_.size()); }
    // Null when out of range.
    ZyScrollItem* at(int index) const;
    const std::vector<ZyScrollItem*>& all() const { return items_; }

  private:
    std::vector<ZyScrollItem*> items_;
};
