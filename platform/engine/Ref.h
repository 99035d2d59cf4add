#pragma once

#include <cassert>

namespace engine {

// Base of every object that lives in the scene graph: reference counted, born
// with one reference that the owner either keeps or hands to the autorelease pool.
class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Inline: the frame loop retains and releases around every step it runs.
    void retain() {
        assert(referenceCount_ > 0 && "retain on a released object");
        ++referenceCount_;
    }
    void release() {
        assert(referenceCount_ > 0 && "release on a released object");
        if (--referenceCount_ == 0)
            delete this;
    }
    // Gives up the creator's reference at the end of the current frame.
    Ref* autorelease();

    unsigned int getReferenceCount() const { return referenceCount_; }

  protected:
    Ref() = default;

  private:
    unsigned int referenceCount_ = 1;
};

// Null-safe helpers for owning pointers to reference-counted objects.
template <typename T>
void safeRetain(T* object) {
    if (object)
        object->retain();
}

template <typename T>
void safeRelease(T*& object) {
    if (object) {
        object->release();
        object = nullptr;
    }
}

// Replaces a retained pointer: retains the new object before releasing the old,
// so assigning an object to itself is safe.
template <typename T>
void assignRetained(T*& slot, T* object) {
    if (object)
        object->retain();
    if (slot)
        slot->release();
    slot = object;
}

// The usual body of a static create(): construct, initialise, autorelease, or
// null when initialisation fails.
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (object->init(static_cast<Args&&>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// The same for initialisers with other names: init is called with the new object.
template <typename T, typename Init>
T* createInitialisedWith(Init&& init) {
    T* object = new T();
    if (init(object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace engine
