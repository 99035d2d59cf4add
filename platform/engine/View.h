#pragma once

#include <map>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Touch.h"

namespace engine {

class TouchDispatcher;

// How the design area is fitted to the frame.
enum class ResolutionPolicy {
    NoBorder,  // uniform scale covering the whole frame; overflow is cut
    ShowAll,   // uniform scale fitting inside the frame; the rest is letterboxed
    ExactFit,  // each axis stretched to the frame
};

// The display surface: maps the host's frame (pixels, origin top-left, y down)
// onto the design space (points, origin bottom-left, y up) and turns the host's
// raw touches into Touch objects for the dispatcher.
class View {
  public:
    static constexpr int kMaxTouches = 10;

    View() = default;
    ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The frame size until a design resolution is set.
    Size getDesignResolutionSize() const;
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The part of the design area that is on screen, in design units.
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    // Where the design area lands on the frame, in pixels.
    Rect getViewportRect() const;
    Point convertFramePointToDesign(const Point& pixel) const;

    // Not owned; may be null, in which case touches are tracked but not sent.
    void setTouchDispatcher(TouchDispatcher* dispatcher) { dispatcher_ = dispatcher; }
    TouchDispatcher* getTouchDispatcher() const { return dispatcher_; }

    // Host entry points, in frame pixels. Ids already down are ignored by
    // Begin, unknown ids by the others.
    void handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]);
    // Sends Cancelled for every touch that is down and forgets them all.
    void cancelAllTouches();
    int getActiveTouchCount() const { return static_cast<int>(activeTouches_.size()); }

  private:
    enum class Finish { Ended, Cancelled };

    void updateScale();
    bool acceptsInput(const char* phase, int count, const int ids[], const float xs[],
                      const float ys[]) const;
    // Updates the known touches among the given ones and returns them.
    std::vector<Touch*> moveKnownTouches(int count, const int ids[], const float xs[],
                                         const float ys[]);
    void finishTouches(const std::vector<Touch*>& touches, Finish finish);

    Size frameSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::NoBorder;
    float scaleX_ = 1;
    float scaleY_ = 1;
    TouchDispatcher* dispatcher_ = nullptr;
    std::map<int, Touch*> activeTouches_;  // retained while down
};

}  // namespace engine
