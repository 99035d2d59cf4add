#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace content::layout {

enum class NodeKind {
    Panel,
    ImageView,
    Button,
    Label,
    SpineView,
    LabelBMFont,
    ScrollView,
    ListView,
    PageView,
};

// The "classname" the game's layout reader knows the kind by.
const char* classNameOf(NodeKind kind);

enum class ScrollDirection { Vertical = 1, Horizontal = 2 };

// One node of a scene layout, described by chained setters. Positions are editor
// coordinates: relative to the parent's anchor point (the layout's root is anchored at its
// lower-left corner, so top-level nodes are placed in the layer's own coordinates).
// Setters that do not apply to the node's kind are logged and ignored.
class LayoutNode {
  public:
    LayoutNode(NodeKind kind, const std::string& name);
    LayoutNode(const LayoutNode&) = delete;
    LayoutNode& operator=(const LayoutNode&) = delete;

    LayoutNode& at(double x, double y);
    LayoutNode& scale(double uniform) { return scale(uniform, uniform); }
    LayoutNode& scale(double x, double y);
    LayoutNode& anchor(double x, double y);
    LayoutNode& rotation(double degrees);
    LayoutNode& z(int order);
    LayoutNode& tag(int tag);
    LayoutNode& visible(bool shown);
    LayoutNode& flip(bool x, bool y);
    // Images, buttons and bitmap labels keep their picture's size unless given one.
    LayoutNode& size(double width, double height);
    LayoutNode& colour(int r, int g, int b);
    LayoutNode& opacity(int opacity);

    // Buttons.
    LayoutNode& pressed(const std::string& path);
    LayoutNode& disabled(const std::string& path);
    LayoutNode& title(const std::string& text);
    LayoutNode& titleColour(int r, int g, int b);
    // Buttons and labels.
    LayoutNode& fontSize(double size);
    LayoutNode& fontName(const std::string& name);
    // Labels and bitmap labels.
    LayoutNode& text(const std::string& text);
    // Labels: the wrapping box and the engine's alignment codes.
    LayoutNode& area(double width, double height);
    LayoutNode& alignment(int horizontal, int vertical);
    // Panels and scroll layers.
    LayoutNode& clip(bool on);
    // Skeletons.
    LayoutNode& skin(const std::string& name);
    LayoutNode& play(const std::string& animation, bool loop);

    // Children, in drawing order; the returned node belongs to this one.
    LayoutNode& panel(const std::string& name, double width, double height);
    LayoutNode& image(const std::string& name, const std::string& path);
    LayoutNode& button(const std::string& name, const std::string& normalPath);
    LayoutNode& label(const std::string& name, const std::string& text, double fontSize);
    LayoutNode& skeleton(const std::string& name, const std::string& skeletonFile,
                         const std::string& atlasFile);
    LayoutNode& bmFont(const std::string& name, const std::string& fontFile,
                       const std::string& text);
    LayoutNode& scrollView(const std::string& name, double width, double height,
                           ScrollDirection direction);
    LayoutNode& listView(const std::string& name, double width, double height,
                         ScrollDirection direction);
    LayoutNode& pageView(const std::string& name, double width, double height,
                         ScrollDirection direction);

    NodeKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    const nlohmann::ordered_json& options() const { return options_; }
    const std::vector<std::unique_ptr<LayoutNode>>& children() const { return children_; }

    // This node and its subtree in the layout file's node format.
    nlohmann::ordered_json toJson() const;

  private:
    bool accepts(const char* setting, std::initializer_list<NodeKind> kinds) const;
    LayoutNode& addChild(NodeKind kind, const std::string& name);
    LayoutNode& addScroller(NodeKind kind, const std::string& name, double width, double height,
                            ScrollDirection direction);

    NodeKind kind_;
    std::string name_;
    nlohmann::ordered_json options_;
    // Kept apart: the file stores it as a JSON text inside a string.
    nlohmann::ordered_json skeletonProperty_;
    std::vector<std::unique_ptr<LayoutNode>> children_;
};

}  // namespace content::layout
