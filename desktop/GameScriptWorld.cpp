/*
 * Turns the live scene tree into positions and page numbers that scripts can use. Each search
 * flattens the tree below a scene into a depth-first list, filters it by node type and visibility,
 * and reports the centres of the world bounds of what is left. Nothing is kept between calls, so
 * an answer holds only for the tree as it stood at that moment. A key lookup starts at the running
 * scene itself, while the current page and the touchable nodes come from the scene fading in when
 * a fade is running.
 */
#include "GameScriptWorld.h"

#include <unordered_set>
#include <vector>

#include "app/PBase.h"
#include "app/SceneLayer.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TransitionFade.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/ZyBase.h"

namespace desktop {

namespace {

void collectPreOrder(engine::Node* node, std::vector<engine::Node*>& out) {
    out.push_back(node);
    for (engine::Node* child : node->getChildren())
        collectPreOrder(child, out);
}

// Walks up the whole parent chain, because a node whose own flag is set is still out of sight
// under a hidden ancestor.
bool isShown(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

// A node without a size of its own (a skeleton, an empty panel) is measured by
// what it shows.
engine::Rect worldBounds(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    // One side at zero is enough to count as having no size. A node that does not convert to
    // ZyBase keeps its empty rectangle.
    if (size.width <= 0 || size.height <= 0) {
        if (ZyBase* base = ZyBase::convertToZyBase(node))
            return base->getContentRectInWorld();
    }
    return node->nodeToWorldTransform().apply(engine::Rect(engine::Point(), size));
}

engine::Point centreOf(engine::Node* node) {
    const engine::Rect bounds = worldBounds(node);
    return engine::Point(bounds.getMidX(), bounds.getMidY());
}

// The running scene; during a fade, the scene fading in.
engine::Scene* sceneInSight() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (auto* fade = dynamic_cast<engine::TransitionFade*>(scene))
        return fade->getInScene();
    return scene;
}

}  // namespace

std::optional<engine::Point> findLayoutNodeCentre(engine::Node* root, const std::string& key) {
    if (!root)
        return std::nullopt;
    std::vector<engine::Node*> tree;
    collectPreOrder(root, tree);
    // A registry keeps nodes that other code removed (and perhaps freed): only
    // pointers still in the tree are followed.
    const std::unordered_set<const engine::Node*> live(tree.begin(), tree.end());
    // Only remembered, not returned at once, since a shown match may still follow in this layout
    // or a later one.
    engine::Node* firstHidden = nullptr;
    for (engine::Node* node : tree) {
        const auto* layout = dynamic_cast<const ZyLayerJson*>(node);
        if (!layout)
            continue;
        for (int i = 0; i < layout->getSubNodeCount(); ++i) {
            if (layout->getSubKeyByIndex(i) != key)
                continue;
            engine::Node* match = layout->getSubNodeByIndex(i);
            if (live.count(match) == 0)
                continue;
            if (isShown(match))
                return centreOf(match);
            if (!firstHidden)
                firstHidden = match;
        }
    }
    if (firstHidden)
        return centreOf(firstHidden);
    return std::nullopt;
}

std::optional<engine::Point> GameScriptWorld::findNodeCentre(const std::string& key) {
    return findLayoutNodeCentre(engine::Director::getInstance().getRunningScene(), key);
}

std::optional<int> GameScriptWorld::currentPage() {
    return pageNumberOf(sceneInSight());
}

std::vector<engine::Point> GameScriptWorld::touchableNodeCentres() {
    std::vector<engine::Point> centres;
    engine::Scene* scene = sceneInSight();
    if (!scene)
        return centres;
    std::vector<engine::Node*> tree;
    collectPreOrder(scene, tree);
    for (engine::Node* node : tree) {
        ZyBase* base = ZyBase::convertToZyBase(node);
        // A node can be enabled and still sit under a hidden parent, so both are checked.
        if (!base || !base->isEnabled() || !isShown(node))
            continue;
        if (base->clickAble || base->moveAble || base->touchAble)
            centres.push_back(centreOf(node));
    }
    return centres;
}

std::optional<int> GameScriptWorld::pageNumberOf(engine::Scene* scene) {
    // A fade is turned down here, not looked into, which is why currentPage unwraps it with
    // sceneInSight first.
    if (!scene || dynamic_cast<engine::TransitionFade*>(scene))
        return std::nullopt;
    if (PBase* page = layerOf<PBase>(scene))
        return page->getPageNumber();
    return std::nullopt;
}

}  // namespace desktop
