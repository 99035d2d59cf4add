/*
 * Finds the named node under a point and remembers, from touchBegan() to touchEnded(), which name
 * the touch started on. Nodes are held as plain pointers without a retain, so they must stay alive
 * while this object is asked about them.
 */
#include "PanelButtons.h"

#include "engine/Node.h"

namespace desktop {

namespace {

engine::Rect worldRect(engine::Node* node) {
    return node->nodeToWorldTransform().apply(
        engine::Rect(engine::Point(), node->getContentSize()));
}

}  // namespace

void PanelButtons::add(const std::string& name, engine::Node* node) {
    buttons_.emplace_back(name, node);
}

std::optional<std::string> PanelButtons::hit(const engine::Point& point) const {
    for (const auto& [name, node] : buttons_) {
        // Hidden nodes are passed over; where two overlap, the one added first wins.
        if (node->isVisible() && worldRect(node).containsPoint(point))
            return name;
    }
    return std::nullopt;
}

void PanelButtons::touchBegan(const engine::Point& point) {
    pressed_ = hit(point);
}

std::optional<std::string> PanelButtons::touchEnded(const engine::Point& point) {
    std::optional<std::string> pressed = pressed_;
    // Cleared whatever the outcome, so a second end without a new beginning reports nothing.
    pressed_.reset();
    if (pressed && hit(point) == pressed)
        return pressed;
    return std::nullopt;
}

std::optional<engine::Point> PanelButtons::centreOf(const std::string& name) const {
    for (const auto& [key, node] : buttons_) {
        if (key == name) {
            const engine::Rect r = worldRect(node);
            return engine::Point(r.getMidX(), r.getMidY());
        }
    }
    return std::nullopt;
}

}  // namespace desktop
