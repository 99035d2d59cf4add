#pragma once

#include <array>
#include <type_traits>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Ref.h"
#include "toolkit/ZyHandlerSlot.h"

// Recognises one clockwise loop drawn around a point: eight checkpoints on a
// circle of radius 100, to be entered one after another clockwise from any of
// them, all within one touch. It draws nothing and, while on screen, gets the
// first claim on every touch that lands near the ring.
//
// Callbacks are member functions of one target, which is not retained: the
// owner keeps the recogniser, not the other way round. The owner may remove
// the recogniser from inside any callback.
class GestureCircle : public engine::Layer {
  public:
    struct CirclePoint {
        engine::Point position;  // in the recogniser's space
        bool start = false;      // where the current stroke entered the ring
        bool visited = false;
        CirclePoint* previous = nullptr;
        CirclePoint* next = nullptr;  // 45 degrees further clockwise
    };

    static constexpr int kPointCount = 8;
    static constexpr float kRadius = 100.0f;
    static constexpr float kHitSize = 140.0f;
    static constexpr int kTouchPriority = -1000;

    // Null when there is no target or completion.
    template <typename T, typename U>
    static GestureCircle* createWithPoint(const engine::Point& centre, T* target,
                                          void (U::*completion)()) {
        return engine::createInitialisedWith<GestureCircle>([&](GestureCircle* circle) {
            return circle->initWithPoint(centre, target, completion);
        });
    }

    template <typename T, typename U>
    bool initWithPoint(const engine::Point& centre, T* target, void (U::*completion)()) {
        static_assert(std::is_base_of_v<U, T>,
                      "the completion must be a member function of the target's class");
        target_ = target;
        completion_.bind(target_, completion);
        return initRing(centre);
    }

    // Member functions of the target, called with the recogniser; null clears.
    // The touch-ended one runs whenever a stroke ends, completed or not.
    template <typename U>
    void setTouchEndedCallback(void (U::*handler)(engine::Node*)) {
        bindToTarget(touchEnded_, handler, "touch-ended");
    }
    template <typename U>
    void setMovingCallback(void (U::*handler)(engine::Node*)) {
        bindToTarget(moving_, handler, "moving");
    }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The stroke ends without counting: the touch-ended callback runs, completion never.
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Clears every start and visited mark.
    void resetCircle();
    bool hasStartPoint() const;
    bool circleDone() const;

    // The checkpoint at 0 degrees; the others follow it clockwise.
    const CirclePoint& getHead() const { return ring_.front(); }

  private:
    using NodeCallback = ZyHandlerSlot<void(engine::Node*)>;

    bool initRing(const engine::Point& centre);
    template <typename U>
    void bindToTarget(NodeCallback& slot, void (U::*handler)(engine::Node*), const char* which) {
        slot.bind(target_, handler);
        if (handler && !slot)
            reportUnbound(which);
    }
    void reportUnbound(const char* which) const;
    // Whether the checkpoint's hit area, edges included, holds the point.
    static bool hits(const CirclePoint& point, const engine::Point& at);
    // Marks the checkpoints under the finger, walking the ring from the head.
    void markAt(const engine::Point& at);

    std::array<CirclePoint, kPointCount> ring_;
    engine::Ref* target_ = nullptr;
    ZyHandlerSlot<void()> completion_;
    NodeCallback touchEnded_;
    NodeCallback moving_;
};
