#pragma once

#include <vector>

#include "engine/Touch.h"
#include "engine/TouchDelegate.h"

namespace engine {

// Routes touches to registered delegates. Lower priority numbers are asked
// first; equal priorities keep registration order. Delegates are not retained:
// they must unregister before they are destroyed. Registrations changed from
// inside a callback take effect once the dispatch ends, except that a removed
// delegate is never called again.
class TouchDispatcher {
  public:
    TouchDispatcher() = default;
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    void removeDelegate(TargetedTouchDelegate* delegate);
    void removeDelegate(StandardTouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, TargetedTouchDelegate* delegate);
    void setPriority(int priority, StandardTouchDelegate* delegate);
    // Reflects changes requested during a dispatch right away.
    bool isRegistered(const TargetedTouchDelegate* delegate) const;
    bool isRegistered(const StandardTouchDelegate* delegate) const;

    void setDispatchEvents(bool dispatchEvents) { dispatchEvents_ = dispatchEvents; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    void touchesBegan(const std::vector<Touch*>& touches);
    void touchesMoved(const std::vector<Touch*>& touches);
    void touchesEnded(const std::vector<Touch*>& touches);
    void touchesCancelled(const std::vector<Touch*>& touches);

  private:
    template <typename Delegate>
    struct Registration {
        Delegate* delegate = nullptr;
        int priority = 0;
        int requestedPriority = 0;
        unsigned long order = 0;
        bool swallows = false;
        bool removed = false;
        // Retained so a claimed touch keeps its identity until it is released.
        std::vector<Touch*> claims;
    };

    // Registrations in call order. While locked the order and membership stay
    // fixed; changes wait until the last unlock.
    template <typename Delegate>
    class DelegateList {
      public:
        DelegateList() = default;
        ~DelegateList();
        DelegateList(const DelegateList&) = delete;
        DelegateList& operator=(const DelegateList&) = delete;

        bool add(Delegate* delegate, int priority, bool swallows);
        void remove(Delegate* delegate);
        bool setPriority(Delegate* delegate, int priority);
        bool contains(const Delegate* delegate) const;
        void clear();
        void lock() { ++lockDepth_; }
        void unlock();
        std::vector<Registration<Delegate>>& registrations() { return active_; }

      private:
        Registration<Delegate>* findActive(const Delegate* delegate);
        void sort();

        std::vector<Registration<Delegate>> active_;
        std::vector<Registration<Delegate>> pendingAdds_;
        unsigned long nextOrder_ = 0;
        int lockDepth_ = 0;
        bool reorderPending_ = false;
    };

    void dispatch(const std::vector<Touch*>& touches, TouchPhase phase);
    // Returns whether a swallowing delegate took the touch.
    bool dispatchTargeted(Touch* touch, Event* event);
    void dispatchStandard(const std::vector<Touch*>& touches, Event* event);
    void releaseClaims(const std::vector<Touch*>& touches);

    DelegateList<TargetedTouchDelegate> targeted_;
    DelegateList<StandardTouchDelegate> standard_;
    bool dispatchEvents_ = true;
};

}  // namespace engine
