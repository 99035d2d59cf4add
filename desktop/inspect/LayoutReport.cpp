/*
 * Builds a layout layer from its file and turns it into indented text. The report walks the
 * layer's registered nodes by index; for each it takes a kind from the runtime type, an indent
 * from the parent chain and the placement from the node itself. The animations follow, listed from
 * the names the layer holds and looked up one by one for duration and looping. Describing takes
 * the layer as const, so the same one can be drawn afterwards.
 */
#include "LayoutReport.h"

#include <cstdio>

#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "widgets/ZyHScrollLayer.h"
#include "widgets/ZyScrollLayer.h"

namespace inspect {

namespace {

// Named after the layout file's node kinds; a list is built as a scroll layer
// and reads back as one.
std::string kindOf(const engine::Node* node) {
    // The first matching cast wins, and a cast also matches derived classes, so a derived class
    // has to be tested before its base.
    if (const auto* scroll = dynamic_cast<const ZyScrollLayer*>(node)) {
        const bool horizontal = dynamic_cast<const ZyHScrollLayer*>(node) != nullptr;
        return std::string(scroll->pageMode ? "PageView" : "ScrollView") +
               (horizontal ? " (horizontal)" : " (vertical)");
    }
    if (dynamic_cast<const ZyButton*>(node))
        return "Button";
    if (dynamic_cast<const ZySprite*>(node))
        return "ImageView";
    if (dynamic_cast<const ZyLayer*>(node))
        return "Panel";
    if (dynamic_cast<const engine::Label*>(node))
        return "Label";
    if (dynamic_cast<const engine::LabelBMFont*>(node))
        return "LabelBMFont";
    if (dynamic_cast<const ZySkeletonAnimation*>(node))
        return "MqSpineView";
    return "Node";
}

// How many registered nodes lie between the node and the layer.
int depthOf(const ZyLayerJson& layout, const engine::Node* node) {
    int depth = 0;
    // Unregistered parents on the way up add nothing: a node inside one registered panel has depth
    // 1 even if a helper node sits between them, and its line is indented by 2 + 2 * 1 = 4 spaces.
    for (const engine::Node* up = node->getParent(); up && up != &layout; up = up->getParent())
        depth += layout.getSubKeyByNode(up) ? 1 : 0;
    return depth;
}

std::string format(const char* pattern, double a, double b) {
    // Each pattern must hold exactly two floating-point conversions; snprintf cuts longer text to
    // fit the buffer.
    char text[96];
    std::snprintf(text, sizeof(text), pattern, a, b);
    return text;
}

std::string placement(const engine::Node* node) {
    return format("at %g, %g", node->getPosition().x, node->getPosition().y) +
           format(", size %gx%g", node->getContentSize().width, node->getContentSize().height);
}

}  // namespace

InspectedLayout* InspectedLayout::create(const std::string& path) {
    auto* layer = new InspectedLayout();
    // The layer is not in the autorelease pool yet, so a failed build has to delete it here.
    if (!layer->initFromJsonFile(path)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

std::vector<std::string> InspectedLayout::animationNames() const {
    std::vector<std::string> names;
    for (const auto& entry : animations)
        names.push_back(entry.first);
    return names;
}

std::string describeLayout(const InspectedLayout& layout) {
    std::string out =
        "layer: " + placement(&layout) +
        format(", anchor %g, %g\n", layout.getAnchorPoint().x, layout.getAnchorPoint().y);
    out += "nodes (" + std::to_string(layout.getSubNodeCount()) + "):\n";
    for (int i = 0; i < layout.getSubNodeCount(); ++i) {
        const engine::Node* node = layout.getSubNodeByIndex(i);
        const std::string& key = layout.getSubKeyByIndex(i);
        out += std::string(2 + 2 * static_cast<std::size_t>(depthOf(layout, node)), ' ');
        out += kindOf(node) + " " + (key.empty() ? "(no name)" : "\"" + key + "\"");
        out += " tag " + std::to_string(node->getTag()) + " z " +
               std::to_string(node->getZOrder()) + " " + placement(node);
        out += node->isVisible() ? "\n" : " hidden\n";
    }
    const std::vector<std::string> names = layout.animationNames();
    out += "animations (" + std::to_string(names.size()) + "):\n";
    for (const std::string& name : names) {
        char duration[48];
        std::snprintf(duration, sizeof(duration), "%g s", layout.getAnimationDuration(name));
        out += "  " + name + ": " + duration + (layout.isAnimationLoop(name) ? ", loop\n" : "\n");
    }
    return out;
}

}  // namespace inspect
