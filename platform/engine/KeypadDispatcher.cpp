/*
 * Keeps a list of key listeners and calls them from newest to oldest when a hardware key arrives.
 * Callbacks may add or remove listeners, so while any dispatch runs, removal only marks an entry,
 * and the outermost DispatchScope erases the marked ones as it ends. Delegates are held as plain
 * pointers and must be removed before they are destroyed.
 */
#include "engine/KeypadDispatcher.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate) {
        logError(kLogTag, "KeypadDispatcher: ignoring a null delegate");
        return;
    }
    // A delegate removed earlier in the same dispatch does not count as registered, so it can be
    // added again. It gets a new entry while the marked one waits to be erased.
    if (isRegistered(delegate)) {
        logError(kLogTag, "KeypadDispatcher: delegate %p is already registered",
                 static_cast<void*>(delegate));
        return;
    }
    // Lands above where a running dispatch started, so it is first called next time.
    registrations_.push_back({delegate, false});
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    auto it = std::find_if(
        registrations_.begin(), registrations_.end(),
        [delegate](const Registration& r) { return r.delegate == delegate && !r.removed; });
    if (it == registrations_.end())
        return;
    if (dispatchDepth_ > 0) {
        it->removed = true;
    } else {
        registrations_.erase(it);
    }
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    return std::any_of(
        registrations_.begin(), registrations_.end(),
        [delegate](const Registration& r) { return r.delegate == delegate && !r.removed; });
}

bool KeypadDispatcher::dispatchKeypad(KeypadKey key) {
    if (key != KeypadKey::Back && key != KeypadKey::Menu) {
        logError(kLogTag, "KeypadDispatcher: ignoring unknown key %d", static_cast<int>(key));
        return false;
    }
    DispatchScope scope(*this);
    bool called = false;
    // Indexed down from the top as it was when the dispatch began: removals only
    // mark entries and additions land above, so every index stays valid.
    for (std::size_t i = registrations_.size(); i-- > 0;) {
        if (registrations_[i].removed)
            continue;
        // Copied out before the call, since a callback that adds a delegate can reallocate the
        // vector and invalidate references into it.
        KeypadDelegate* delegate = registrations_[i].delegate;
        called = true;
        if (key == KeypadKey::Back) {
            delegate->keyBackClicked();
        } else {
            delegate->keyMenuClicked();
        }
    }
    return called;
}

KeypadDispatcher::DispatchScope::DispatchScope(KeypadDispatcher& dispatcher)
    : dispatcher_(dispatcher) {
    ++dispatcher_.dispatchDepth_;
}

KeypadDispatcher::DispatchScope::~DispatchScope() {
    // A callback may dispatch another key, which raises the depth to 2. The inner scope then
    // brings it back to 1 and leaves the entries alone, because the outer loop is still indexing
    // them.
    if (--dispatcher_.dispatchDepth_ > 0)
        return;
    auto& registrations = dispatcher_.registrations_;
    registrations.erase(std::remove_if(registrations.begin(), registrations.end(),
                                       [](const Registration& r) { return r.removed; }),
                        registrations.end());
}

}  // namespace engine
