#pragma once

#include <cstring>
#include <type_traits>

namespace engine {

template <typename Signature>
class Handler;

// A (target object, member function) pair, called like a function. Type-safe:
// the member pointer is stored with the thunk that knows its class, so no casts
// between unrelated member-pointer types are needed. Two handlers compare equal
// when they name the same object and the same member function.
template <typename R, typename... Args>
class Handler<R(Args...)> {
  public:
    Handler() = default;

    template <typename T, typename U>
    Handler(T* target, R (U::*method)(Args...)) {
        static_assert(std::is_base_of_v<U, T> || std::is_same_v<U, T>,
                      "the method must belong to the target's class");
        static_assert(sizeof(method) <= sizeof(method_), "member pointer too large");
        object_ = static_cast<U*>(target);
        std::memcpy(method_, &method, sizeof(method));
        invoke_ = &invokeMember<U>;
    }

    R operator()(Args... args) const { return invoke_(object_, method_, args...); }

    explicit operator bool() const { return invoke_ != nullptr && object_ != nullptr; }

    // The object the member function is called on, as its own class sees it.
    const void* object() const { return object_; }

    bool operator==(const Handler& o) const {
        return object_ == o.object_ && invoke_ == o.invoke_ &&
               std::memcmp(method_, o.method_, sizeof(method_)) == 0;
    }
    bool operator!=(const Handler& o) const { return !(*this == o); }

  private:
    struct Probe {
        void method();
    };
    using Storage = unsigned char[2 * sizeof(void(Probe::*)())];

    template <typename U>
    static R invokeMember(void* object, const Storage& storage, Args... args) {
        R (U::*method)(Args...);
        std::memcpy(&method, storage, sizeof(method));
        return (static_cast<U*>(object)->*method)(args...);
    }

    void* object_ = nullptr;
    alignas(void*) Storage method_ = {};
    R (*invoke_)(void*, const Storage&, Args...) = nullptr;
};

}  // namespace engine
