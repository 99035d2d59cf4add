/*
 * Groups sprites that share one texture under a single parent, which retains that texture.
 * addChild() is the gate that checks each child's texture, and it keeps the capacity at or above
 * the number of children.
 */
#include "engine/SpriteBatchNode.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned int capacity) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    return texture ? createWithTexture(texture, capacity) : nullptr;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned int capacity) {
    return createAutoreleased<SpriteBatchNode>(texture, capacity);
}

bool SpriteBatchNode::init(Texture2D* texture, unsigned int capacity) {
    if (!texture)
        return false;
    assignRetained(texture_, texture);
    // A capacity of zero falls back to the default, so the growth in addChild() starts from a
    // positive number.
    capacity_ = capacity > 0 ? capacity : kDefaultCapacity;
    return true;
}

SpriteBatchNode::~SpriteBatchNode() {
    safeRelease(texture_);
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite || sprite->getTexture() != texture_) {
        logError(kLogTag, "%s: %s", "SpriteBatchNode::addChild",
                 "only sprites of the batch's texture can join it");
        return;
    }
    Node::addChild(child, zOrder, tag);
    // Adding one before halving rounds up, so even a capacity of 1 grows: 29 becomes 44, then 66.
    while (getChildrenCount() > capacity_)
        capacity_ += (capacity_ + 1) / 2;
}

}  // namespace engine
