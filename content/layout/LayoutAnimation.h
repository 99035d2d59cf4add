#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace content::layout {

class LayoutNode;

// Easing of the segment that ends at a frame, by the codes of the layout file.
enum class Tween {
    Linear = 0,
    SineIn = 1,
    SineOut = 2,
    SineInOut = 3,
    QuadIn = 4,
    QuadOut = 5,
    QuadInOut = 6,
    CubicIn = 7,
    CubicOut = 8,
    CubicInOut = 9,
    QuartIn = 10,
    QuartOut = 11,
    QuartInOut = 12,
    QuintIn = 13,
    QuintOut = 14,
    QuintInOut = 15,
    ExpoIn = 16,
    ExpoOut = 17,
    ExpoInOut = 18,
    CircIn = 19,
    CircOut = 20,
    CircInOut = 21,
    ElasticIn = 22,
    BackOut = 23,
    BackInOut = 24,
    BounceIn = 25,
    BounceOut = 26,
    BounceInOut = 27,
    // Set through Frame::bezier.
    Bezier = -1,
};

// One keyframe. Whatever a frame does not set keeps the node's own laid-out value, so a
// frame list only names what moves.
class Frame {
  public:
    explicit Frame(int frameNumber) : frameNumber_(frameNumber) {}

    Frame& at(double x, double y);
    Frame& rotation(double degrees);
    Frame& scale(double uniform) { return scale(uniform, uniform); }
    Frame& scale(double x, double y);
    Frame& opacity(int opacity);
    Frame& tween(Tween tween);
    // A timing curve: elapsed fraction t maps to (1-t)^3 p0 + 3t(1-t)^2 p1 + 3t^2(1-t) p2 + t^3 p3.
    Frame& bezier(double p0, double p1, double p2, double p3);

    // The frame as the layout file stores it, with the node's values where this one is unset.
    nlohmann::ordered_json toJson(const LayoutNode& node) const;

  private:
    int frameNumber_;
    std::optional<std::array<double, 2>> position_;
    std::optional<double> rotation_;
    std::optional<std::array<double, 2>> scale_;
    std::optional<int> opacity_;
    Tween tween_ = Tween::Linear;
    std::array<double, 4> bezier_{};
};

// A named keyframe animation of some of the layout's nodes.
class LayoutAnimation {
  public:
    LayoutAnimation(std::string name, double unitTime, bool loop);

    // The node is looked up by name as the game does: the first with that name.
    LayoutAnimation& frames(const std::string& nodeName, std::vector<Frame> frames,
                            int actionTag = 0);

    const std::string& name() const { return name_; }
    // Node lists naming no node of `root`'s tree are logged and left out.
    nlohmann::ordered_json toJson(const LayoutNode& root) const;

  private:
    struct Track {
        std::string nodeName;
        int actionTag;
        std::vector<Frame> frames;
    };

    std::string name_;
    double unitTime_;
    bool loop_;
    std::vector<Track> tracks_;
};

// The first node named `name` in depth-first pre-order below `root` (not `root` itself).
const LayoutNode* findNode(const LayoutNode& root, const std::string& name);

}  // namespace content::layout
