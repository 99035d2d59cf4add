/*
 * Finds and edits the registered nodes of a layout layer. Lookups by key search linearly for an
 * index and then go through the bounds-checked index getter, so a missing key ends as null.
 * Adding, replacing and removing keep the key and node vectors aligned, which the searches in both
 * directions rely on.
 */
#include <algorithm>

#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "layout/ZyLayerJson.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "widgets/ZyScrollLayer.h"

ZyLayerJson::~ZyLayerJson() = default;

// With duplicate keys the first registered entry wins, and the key-based getters, replacement and
// removal all follow that choice.
int ZyLayerJson::getSubNodeIndexByKey(const std::string& key) const {
    auto found = std::find(subNodeKeys.begin(), subNodeKeys.end(), key);
    return found == subNodeKeys.end() ? -1 : static_cast<int>(found - subNodeKeys.begin());
}

engine::Node* ZyLayerJson::getSubNodeByKey(const std::string& key) const {
    // A missing key arrives as -1, which getSubNodeByIndex turns into null.
    return getSubNodeByIndex(getSubNodeIndexByKey(key));
}

ZySprite* ZyLayerJson::getSubSpriteByKey(const std::string& key) const {
    return dynamic_cast<ZySprite*>(getSubNodeByKey(key));
}

ZyButton* ZyLayerJson::getSubButtonByKey(const std::string& key) const {
    return dynamic_cast<ZyButton*>(getSubNodeByKey(key));
}

ZyLayer* ZyLayerJson::getSubLayerByKey(const std::string& key) const {
    return dynamic_cast<ZyLayer*>(getSubNodeByKey(key));
}

engine::Label* ZyLayerJson::getSubLabelByKey(const std::string& key) const {
    return dynamic_cast<engine::Label*>(getSubNodeByKey(key));
}

engine::LabelBMFont* ZyLayerJson::getSubLabelBMFontByKey(const std::string& key) const {
    return dynamic_cast<engine::LabelBMFont*>(getSubNodeByKey(key));
}

ZySkeletonAnimation* ZyLayerJson::getSubSkeletonByKey(const std::string& key) const {
    return dynamic_cast<ZySkeletonAnimation*>(getSubNodeByKey(key));
}

ZyScrollLayer* ZyLayerJson::getSubScrollLayerByKey(const std::string& key) const {
    return dynamic_cast<ZyScrollLayer*>(getSubNodeByKey(key));
}

engine::Node* ZyLayerJson::getSubNodeByIndex(int index) const {
    if (index < 0 || index >= getSubNodeCount())
        return nullptr;
    return subNodes[static_cast<size_t>(index)];
}

const std::string& ZyLayerJson::getSubKeyByIndex(int index) const {
    // Static, so that the reference returned for a bad index stays valid after the call.
    static const std::string none;
    if (index < 0 || index >= getSubNodeCount()) {
        engine::logError(engine::kLogTag, "%s: %s %d", "ZyLayerJson::getSubKeyByIndex", "no key at",
                         index);
        return none;
    }
    return subNodeKeys[static_cast<size_t>(index)];
}

const std::string* ZyLayerJson::getSubKeyByNode(const engine::Node* node) const {
    auto found = std::find(subNodes.begin(), subNodes.end(), node);
    if (found == subNodes.end())
        return nullptr;
    // Points into subNodeKeys, so adding or removing a sub-node can invalidate it; copy the string
    // if it has to last.
    return &subNodeKeys[static_cast<size_t>(found - subNodes.begin())];
}

void ZyLayerJson::addSubNode(const std::string& key, engine::Node* node) {
    subNodeKeys.push_back(key);
    subNodes.push_back(node);
}

void ZyLayerJson::replaceSubNode(const std::string& key, engine::Node* node, bool keepTransform) {
    int index = getSubNodeIndexByKey(key);
    // Replacing a node with itself has to stop here, since the steps below would otherwise detach
    // the very node being kept.
    if (index < 0 || !node || subNodes[static_cast<size_t>(index)] == node)
        return;
    engine::Node* old = subNodes[static_cast<size_t>(index)];
    if (keepTransform) {
        node->setPosition(old->getPosition());
        node->setScale(old->getScale());
        node->setRotation(old->getRotation());
    }
    // The replacement takes over the old node's parent, z-order and tag. They are read before the
    // old node is removed, because removal may release it. Without a parent, only the registered
    // entry changes.
    if (engine::Node* parent = old->getParent())
        parent->addChild(node, old->getZOrder(), old->getTag());
    old->removeFromParent(true);
    // The key and index stay the same, so lookups now find the new node.
    subNodes[static_cast<size_t>(index)] = node;
}

void ZyLayerJson::removeSubNode(const std::string& key, bool cleanup) {
    int index = getSubNodeIndexByKey(key);
    if (index < 0)
        return;
    subNodes[static_cast<size_t>(index)]->removeFromParent(cleanup);
    // Both vectors lose the same index, and later entries move down by one: removing index 1 of
    // four turns 2 and 3 into 1 and 2. Indices saved earlier may therefore point to other nodes.
    subNodes.erase(subNodes.begin() + index);
    subNodeKeys.erase(subNodeKeys.begin() + index);
}
