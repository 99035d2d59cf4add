#pragma once

#include <cstddef>
#include <functional>

#include "engine/Handler.h"
#include "engine/Ref.h"

// One event slot of an interactive node: a member function bound to the node's
// handler target. The slot remembers how to bind its member function, so when
// the node gets a new target every slot moves to it; a target of another class
// leaves the slot empty instead of calling the function on the wrong object.
template <typename Signature>
class ZyHandlerSlot;

template <typename R, typename... Args>
class ZyHandlerSlot<R(Args...)> {
  public:
    using Bound = engine::Handler<R(Args...)>;

    template <typename U>
    void bind(engine::Ref* target, R (U::*method)(Args...)) {
        if (!method) {
            clear();
            return;
        }
        bindTo_ = [method](engine::Ref* newTarget) {
            U* typed = dynamic_cast<U*>(newTarget);
            return typed ? Bound(typed, method) : Bound();
        };
        handler_ = bindTo_(target);
    }
    void bind(engine::Ref*, std::nullptr_t) { clear(); }

    void retarget(engine::Ref* target) {
        if (bindTo_)
            handler_ = bindTo_(target);
    }
    void clear() {
        handler_ = Bound();
        bindTo_ = nullptr;
    }

    explicit operator bool() const { return static_cast<bool>(handler_); }
    R operator()(Args... args) const { return handler_(args...); }

  private:
    Bound handler_;
    std::function<Bound(engine::Ref*)> bindTo_;
};
