/*
 * Collects keyframes through chained calls and turns them into the layout file's JSON. A frame
 * holds only what was set on it, and a track holds only its node's name. Both are resolved in
 * toJson, which finds the node in the tree and fills the gaps from its options, so the values used
 * are those the node has at that moment.
 */
#include "layout/LayoutAnimation.h"

#include <cstdio>
#include <utility>

#include "layout/LayoutNode.h"

namespace content::layout {

using Json = nlohmann::ordered_json;

Frame& Frame::at(double x, double y) {
    position_ = {x, y};
    return *this;
}

Frame& Frame::rotation(double degrees) {
    rotation_ = degrees;
    return *this;
}

Frame& Frame::scale(double x, double y) {
    scale_ = {x, y};
    return *this;
}

Frame& Frame::opacity(int opacity) {
    opacity_ = opacity;
    return *this;
}

Frame& Frame::tween(Tween tween) {
    tween_ = tween;
    return *this;
}

// Selects the Bezier tween as well; a later call to tween() replaces it, and the four numbers are
// then not written.
Frame& Frame::bezier(double p0, double p1, double p2, double p3) {
    tween_ = Tween::Bezier;
    bezier_ = {p0, p1, p2, p3};
    return *this;
}

Json Frame::toJson(const LayoutNode& node) const {
    const Json& options = node.options();
    // Opacity may be missing from the node's options and then counts as 255. Position, rotation
    // and scale have no such fallback, so the options must hold them wherever the frame leaves
    // them unset.
    const int nodeOpacity = options.contains("opacity") ? options["opacity"].get<int>() : 255;
    Json frame{
        {"frameid", frameNumber_},
        {"positionx", position_ ? (*position_)[0] : options["x"].get<double>()},
        {"positiony", position_ ? (*position_)[1] : options["y"].get<double>()},
        {"rotation", rotation_ ? *rotation_ : options["rotation"].get<double>()},
        {"scalex", scale_ ? (*scale_)[0] : options["scaleX"].get<double>()},
        {"scaley", scale_ ? (*scale_)[1] : options["scaleY"].get<double>()},
        {"opacity", opacity_ ? *opacity_ : nodeOpacity},
        {"tweenType", static_cast<int>(tween_)},
    };
    // The reader takes the curve's parameters from the middle of an eight-number list: the
    // editor's control points (0, 0), (p0, p1), (p2, p3), (1, 1).
    if (tween_ == Tween::Bezier)
        frame["tweenParameter"] =
            Json::array({0.0, 0.0, bezier_[0], bezier_[1], bezier_[2], bezier_[3], 1.0, 1.0});
    return frame;
}

LayoutAnimation::LayoutAnimation(std::string name, double unitTime, bool loop)
    : name_(std::move(name)), unitTime_(unitTime), loop_(loop) {}

LayoutAnimation& LayoutAnimation::frames(const std::string& nodeName, std::vector<Frame> frames,
                                         int actionTag) {
    // Tracks are not merged: naming a node twice gives two entries in the output.
    tracks_.push_back({nodeName, actionTag, std::move(frames)});
    return *this;
}

Json LayoutAnimation::toJson(const LayoutNode& root) const {
    Json nodes = Json::array();
    for (const Track& track : tracks_) {
        const LayoutNode* node = findNode(root, track.nodeName);
        if (!node) {
            std::fprintf(stderr, "content: layout animation \"%s\": no node named \"%s\"\n",
                         name_.c_str(), track.nodeName.c_str());
            // Only this track is dropped; the others are still written.
            continue;
        }
        // Frames are written in the order they were given, without sorting by number.
        Json frames = Json::array();
        for (const Frame& frame : track.frames)
            frames.push_back(frame.toJson(*node));
        nodes.push_back(Json{{"name", track.nodeName},
                             {"ActionTag", track.actionTag},
                             {"actionframelist", std::move(frames)}});
    }
    return Json{{"name", name_},
                {"loop", loop_},
                {"unittime", unitTime_},
                {"actionnodelist", std::move(nodes)}};
}

// A child is checked before its descendants, and those before the next sibling, so with duplicate
// names a deeply nested node can win over a later one nearer the root. Returns null when nothing
// matches.
const LayoutNode* findNode(const LayoutNode& root, const std::string& name) {
    for (const auto& child : root.children()) {
        if (child->name() == name)
            return child.get();
        if (const LayoutNode* found = findNode(*child, name))
            return found;
    }
    return nullptr;
}

}  // namespace content::layout
