#pragma once

#include <vector>

#include "engine/KeypadDelegate.h"

namespace engine {

enum class KeypadKey { Back, Menu };

// Hands hardware keys to every registered delegate, the most recently registered
// first. Delegates are not retained. Registrations changed from inside a callback
// take effect once the dispatch ends, except that a removed delegate is never
// called again.
class KeypadDispatcher {
  public:
    KeypadDispatcher() = default;
    KeypadDispatcher(const KeypadDispatcher&) = delete;
    KeypadDispatcher& operator=(const KeypadDispatcher&) = delete;

    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    // Reflects changes requested during a dispatch right away.
    bool isRegistered(const KeypadDelegate* delegate) const;
    // Returns whether any delegate was called.
    bool dispatchKeypad(KeypadKey key);

  private:
    struct Registration {
        KeypadDelegate* delegate = nullptr;
        bool removed = false;
    };

    // Counts a running dispatch; the outermost one drops removed entries as it ends.
    class DispatchScope {
      public:
        explicit DispatchScope(KeypadDispatcher& dispatcher);
        ~DispatchScope();
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

      private:
        KeypadDispatcher& dispatcher_;
    };

    std::vector<Registration> registrations_;  // oldest first
    int dispatchDepth_ = 0;
};

}  // namespace engine
