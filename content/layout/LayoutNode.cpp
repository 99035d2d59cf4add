/*
 * Builds a tree of layout nodes whose settings live directly as JSON keys, so writing a node out
 * is mostly copying. The constructor fills in the defaults for the node's kind; setters overwrite
 * them and return the same node for chaining, while the child makers append a node and return that
 * child. Setters that suit only some kinds ask accepts first, which logs a refusal and leaves the
 * node unchanged. toJson then walks the tree depth first, wrapping each node's options with its
 * class name and its children.
 */
#include "layout/LayoutNode.h"

#include <cstdio>

namespace content::layout {

namespace {

using Json = nlohmann::ordered_json;

// Writes three keys from one prefix: "color" gives colorR, colorG and colorB. The numbers go in as
// given, without clamping to 0..255.
void setColourKeys(Json& options, const char* prefix, int r, int g, int b) {
    const std::string p = prefix;
    options[p + "R"] = r;
    options[p + "G"] = g;
    options[p + "B"] = b;
}

Json pathObject(const std::string& path) {
    // The nested braces make an object with one key, because the library reads a list of pairs
    // that start with a string as an object, not as an array.
    return Json{{"path", path}};
}

}  // namespace

const char* classNameOf(NodeKind kind) {
    switch (kind) {
        case NodeKind::Panel:
            return "Panel";
        case NodeKind::ImageView:
            return "ImageView";
        case NodeKind::Button:
            return "Button";
        case NodeKind::Label:
            return "Label";
        case NodeKind::SpineView:
            // The only kind whose class name differs from its enumerator.
            return "MqSpineView";
        case NodeKind::LabelBMFont:
            return "LabelBMFont";
        case NodeKind::ScrollView:
            return "ScrollView";
        case NodeKind::ListView:
            return "ListView";
        case NodeKind::PageView:
            return "PageView";
    }
    // Reached only if kind holds a value outside the enum, since the cases above cover every
    // enumerator.
    return "";
}

LayoutNode::LayoutNode(NodeKind kind, const std::string& name) : kind_(kind), name_(name) {
    // Every key the reader looks at is written, defaults included, so a file says it all.
    options_ = Json{{"classname", classNameOf(kind)},
                    {"name", name},
                    {"x", 0.0},
                    {"y", 0.0},
                    {"scaleX", 1.0},
                    {"scaleY", 1.0},
                    {"anchorPointX", 0.5},
                    {"anchorPointY", 0.5},
                    {"rotation", 0.0},
                    {"ZOrder", 0},
                    {"tag", 0},
                    {"visible", true},
                    {"flipX", false},
                    {"flipY", false},
                    {"ignoreSize", true},
                    {"width", 0.0},
                    {"height", 0.0}};
    // Adds the keys that only some kinds carry. ordered_json keeps insertion order, so they follow
    // the common keys in the output, and a setter that changes one later leaves it in its place.
    switch (kind) {
        case NodeKind::ImageView:
        case NodeKind::LabelBMFont:
            setColourKeys(options_, "color", 255, 255, 255);
            options_["opacity"] = 255;
            break;
        case NodeKind::Button:
            setColourKeys(options_, "color", 255, 255, 255);
            options_["opacity"] = 255;
            setColourKeys(options_, "textColor", 255, 255, 255);
            options_["fontSize"] = 20.0;
            break;
        case NodeKind::Label:
            setColourKeys(options_, "color", 255, 255, 255);
            options_["opacity"] = 255;
            options_["areaWidth"] = 0.0;
            options_["areaHeight"] = 0.0;
            options_["fontSize"] = 20.0;
            options_["hAlignment"] = 1;
            options_["vAlignment"] = 1;
            break;
        case NodeKind::Panel:
            options_["clipAble"] = false;
            break;
        case NodeKind::ScrollView:
        case NodeKind::ListView:
        case NodeKind::PageView:
            // The scrolling kinds keep their clipping flag under another key than panels do;
            // clip() has to make the same choice.
            options_["editorClipAble"] = false;
            break;
        case NodeKind::SpineView:
            // An empty object, so that a skeleton without any property set is dumped as "{}" and
            // not as "null".
            skeletonProperty_ = Json::object();
            break;
    }
}

// Looks for this node's kind in the list and reports the refused setting on stderr if it is
// absent. Because a mismatch is logged here, call it only where a mismatch really is a mistake.
bool LayoutNode::accepts(const char* setting, std::initializer_list<NodeKind> kinds) const {
    for (NodeKind kind : kinds)
        if (kind == kind_)
            return true;
    std::fprintf(stderr, "content: layout node \"%s\" (%s) has no %s; ignored\n", name_.c_str(),
                 classNameOf(kind_), setting);
    return false;
}

LayoutNode& LayoutNode::at(double x, double y) {
    options_["x"] = x;
    options_["y"] = y;
    return *this;
}

LayoutNode& LayoutNode::scale(double x, double y) {
    options_["scaleX"] = x;
    options_["scaleY"] = y;
    return *this;
}

LayoutNode& LayoutNode::anchor(double x, double y) {
    options_["anchorPointX"] = x;
    options_["anchorPointY"] = y;
    return *this;
}

LayoutNode& LayoutNode::rotation(double degrees) {
    options_["rotation"] = degrees;
    return *this;
}

LayoutNode& LayoutNode::z(int order) {
    options_["ZOrder"] = order;
    return *this;
}

LayoutNode& LayoutNode::tag(int tag) {
    options_["tag"] = tag;
    return *this;
}

LayoutNode& LayoutNode::visible(bool shown) {
    options_["visible"] = shown;
    return *this;
}

LayoutNode& LayoutNode::flip(bool x, bool y) {
    options_["flipX"] = x;
    options_["flipY"] = y;
    return *this;
}

// Label is the one kind refused; its box is set through area(). An accepted call also clears
// ignoreSize, which the constructor sets to true for every kind.
LayoutNode& LayoutNode::size(double width, double height) {
    if (!accepts("size", {NodeKind::Panel, NodeKind::ImageView, NodeKind::Button,
                          NodeKind::SpineView, NodeKind::LabelBMFont, NodeKind::ScrollView,
                          NodeKind::ListView, NodeKind::PageView}))
        return *this;
    options_["ignoreSize"] = false;
    options_["width"] = width;
    options_["height"] = height;
    return *this;
}

// On a button this leaves the textColor keys alone; titleColour sets those.
LayoutNode& LayoutNode::colour(int r, int g, int b) {
    if (accepts("colour",
                {NodeKind::ImageView, NodeKind::Button, NodeKind::Label, NodeKind::LabelBMFont}))
        setColourKeys(options_, "color", r, g, b);
    return *this;
}

LayoutNode& LayoutNode::opacity(int opacity) {
    if (accepts("opacity",
                {NodeKind::ImageView, NodeKind::Button, NodeKind::Label, NodeKind::LabelBMFont}))
        options_["opacity"] = opacity;
    return *this;
}

LayoutNode& LayoutNode::pressed(const std::string& path) {
    // The constructor writes no default for this key, so a button that never gets a pressed
    // picture has no pressedData in its JSON.
    if (accepts("pressed picture", {NodeKind::Button}))
        options_["pressedData"] = pathObject(path);
    return *this;
}

LayoutNode& LayoutNode::disabled(const std::string& path) {
    if (accepts("disabled picture", {NodeKind::Button}))
        options_["disabledData"] = pathObject(path);
    return *this;
}

// Shares the "text" key with text(), but the two never accept the same kind: a button takes only
// this one.
LayoutNode& LayoutNode::title(const std::string& text) {
    if (accepts("title", {NodeKind::Button}))
        options_["text"] = text;
    return *this;
}

LayoutNode& LayoutNode::titleColour(int r, int g, int b) {
    if (accepts("title colour", {NodeKind::Button}))
        setColourKeys(options_, "textColor", r, g, b);
    return *this;
}

LayoutNode& LayoutNode::fontSize(double size) {
    if (accepts("font size", {NodeKind::Button, NodeKind::Label}))
        options_["fontSize"] = size;
    return *this;
}

LayoutNode& LayoutNode::fontName(const std::string& name) {
    if (accepts("font name", {NodeKind::Button, NodeKind::Label}))
        options_["fontName"] = name;
    return *this;
}

LayoutNode& LayoutNode::text(const std::string& text) {
    if (accepts("text", {NodeKind::Label, NodeKind::LabelBMFont}))
        options_["text"] = text;
    return *this;
}

LayoutNode& LayoutNode::area(double width, double height) {
    if (accepts("text area", {NodeKind::Label})) {
        options_["areaWidth"] = width;
        options_["areaHeight"] = height;
    }
    return *this;
}

LayoutNode& LayoutNode::alignment(int horizontal, int vertical) {
    if (accepts("alignment", {NodeKind::Label})) {
        options_["hAlignment"] = horizontal;
        options_["vAlignment"] = vertical;
    }
    return *this;
}

LayoutNode& LayoutNode::clip(bool on) {
    // Panels are tested directly, because asking accepts about the scrolling kinds first would log
    // a refusal for every panel.
    if (kind_ == NodeKind::Panel)
        options_["clipAble"] = on;
    else if (accepts("clipping", {NodeKind::ScrollView, NodeKind::ListView, NodeKind::PageView}))
        options_["editorClipAble"] = on;
    return *this;
}

LayoutNode& LayoutNode::skin(const std::string& name) {
    if (accepts("skin", {NodeKind::SpineView}))
        skeletonProperty_["Skin"] = name;
    return *this;
}

// Sets the animation and its loop flag together, replacing the AniLoop value that skeleton() put
// in.
LayoutNode& LayoutNode::play(const std::string& animation, bool loop) {
    if (accepts("animation to play", {NodeKind::SpineView})) {
        skeletonProperty_["Animation"] = animation;
        skeletonProperty_["AniLoop"] = loop;
    }
    return *this;
}

// Children are held by unique_ptr, so growing the vector moves only the pointers and references
// handed out earlier stay valid. Duplicate names are not checked for.
LayoutNode& LayoutNode::addChild(NodeKind kind, const std::string& name) {
    children_.push_back(std::make_unique<LayoutNode>(kind, name));
    return *children_.back();
}

LayoutNode& LayoutNode::panel(const std::string& name, double width, double height) {
    // Going through size() also clears ignoreSize, so a panel made here uses the given width and
    // height.
    return addChild(NodeKind::Panel, name).size(width, height);
}

LayoutNode& LayoutNode::image(const std::string& name, const std::string& path) {
    LayoutNode& node = addChild(NodeKind::ImageView, name);
    // Written straight into the child's options, as there is no setter for an image's main
    // picture.
    node.options_["fileNameData"] = pathObject(path);
    return node;
}

LayoutNode& LayoutNode::button(const std::string& name, const std::string& normalPath) {
    LayoutNode& node = addChild(NodeKind::Button, name);
    node.options_["normalData"] = pathObject(normalPath);
    return node;
}

LayoutNode& LayoutNode::label(const std::string& name, const std::string& text, double fontSize) {
    // A Label accepts both setters, so nothing is logged here, and the given font size replaces
    // the default of 20.
    return addChild(NodeKind::Label, name).text(text).fontSize(fontSize);
}

LayoutNode& LayoutNode::skeleton(const std::string& name, const std::string& skeletonFile,
                                 const std::string& atlasFile) {
    LayoutNode& node = addChild(NodeKind::SpineView, name);
    node.skeletonProperty_["JsonFile"] = skeletonFile;
    node.skeletonProperty_["AtlasFile"] = atlasFile;
    // AniLoop is present even if play() is never called, whereas Skin and Animation appear only
    // once their setters have run.
    node.skeletonProperty_["AniLoop"] = false;
    return node;
}

LayoutNode& LayoutNode::bmFont(const std::string& name, const std::string& fontFile,
                               const std::string& text) {
    LayoutNode& node = addChild(NodeKind::LabelBMFont, name);
    node.options_["fileNameData"] = pathObject(fontFile);
    return node.text(text);
}

LayoutNode& LayoutNode::addScroller(NodeKind kind, const std::string& name, double width,
                                    double height, ScrollDirection direction) {
    // size() returns the node it was called on, so this refers to the new scroller and not to its
    // parent.
    LayoutNode& node = addChild(kind, name).size(width, height);
    // The enum's number goes into the file, Vertical as 1 and Horizontal as 2, so renumbering the
    // enum changes the output.
    node.options_["direction"] = static_cast<int>(direction);
    return node;
}

LayoutNode& LayoutNode::scrollView(const std::string& name, double width, double height,
                                   ScrollDirection direction) {
    return addScroller(NodeKind::ScrollView, name, width, height, direction);
}

LayoutNode& LayoutNode::listView(const std::string& name, double width, double height,
                                 ScrollDirection direction) {
    return addScroller(NodeKind::ListView, name, width, height, direction);
}

LayoutNode& LayoutNode::pageView(const std::string& name, double width, double height,
                                 ScrollDirection direction) {
    return addScroller(NodeKind::PageView, name, width, height, direction);
}

nlohmann::ordered_json LayoutNode::toJson() const {
    // Works on a copy, so customProperty never gets into options_ and the method can be called
    // again after further changes.
    Json options = options_;
    if (kind_ == NodeKind::SpineView)
        options["customProperty"] = skeletonProperty_.dump();
    // Made an array from the start, so that a node without children writes [] and not null.
    Json children = Json::array();
    for (const auto& child : children_)
        children.push_back(child->toJson());
    return Json{{"classname", classNameOf(kind_)},
                {"options", std::move(options)},
                {"children", std::move(children)}};
}

}  // namespace content::layout
