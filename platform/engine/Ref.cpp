/*
 * Holds the references given up through autorelease() in one shared pool until clear() releases
 * them, once for each time an object was added.
 */
#include "engine/Ref.h"

#include <algorithm>

#include "engine/AutoreleasePool.h"

namespace engine {

Ref::~Ref() = default;

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

AutoreleasePool& AutoreleasePool::getInstance() {
    // Never destroyed, like the director: objects still waiting at exit stay reachable.
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::addObject(Ref* object) {
    objects_.push_back(object);
}

void AutoreleasePool::clear() {
    std::vector<Ref*> draining;
    // Emptying the list first lets a destructor autorelease more objects during the loop; those
    // wait for the next clear().
    draining.swap(objects_);
    for (Ref* object : draining)
        object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
