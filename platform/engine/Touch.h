#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

// One finger on the screen. Locations are design-space points with y up.
class Touch : public Ref {
  public:
    Touch() = default;

    int getID() const { return id_; }
    Point getLocation() const { return location_; }
    Point getPreviousLocation() const { return previousLocation_; }
    Point getStartLocation() const { return startLocation_; }
    Point getDelta() const { return location_ - previousLocation_; }

    // The first call places the touch; later calls move it, keeping the old
    // location as the previous one.
    void setTouchInfo(int id, float x, float y);

  private:
    int id_ = 0;
    bool placed_ = false;
    Point location_;
    Point previousLocation_;
    Point startLocation_;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// What happened to the touches handed along with it.
class Event {
  public:
    explicit Event(TouchPhase phase) : phase_(phase) {}
    TouchPhase getPhase() const { return phase_; }

  private:
    TouchPhase phase_;
};

// Keeps every touch of a batch alive while it is being dispatched, so handlers
// that drop the owner's reference cannot free a touch still in use.
class ScopedTouchRetain {
  public:
    explicit ScopedTouchRetain(const std::vector<Touch*>& touches);
    ~ScopedTouchRetain();
    ScopedTouchRetain(const ScopedTouchRetain&) = delete;
    ScopedTouchRetain& operator=(const ScopedTouchRetain&) = delete;

  private:
    std::vector<Touch*> touches_;
};

}  // namespace engine
