/*
 * Keeps a flat list of observer records and runs the callbacks whose name and object match a post.
 * The list and a post in progress share ownership of each matching record. Removal therefore both
 * drops the record from the list and clears its active flag, which the post checks just before
 * each call. No lock guards the list, so calls must stay on one thread.
 */
#include "engine/NotificationCenter.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

NotificationCenter& NotificationCenter::getInstance() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(Ref* target, Callback callback, const std::string& name,
                                     Ref* object) {
    if (!target || !callback) {
        logError(kLogTag,
                 "NotificationCenter: ignoring an observer of '%s' without a target or callback",
                 name.c_str());
        return;
    }
    // The callback and object are not compared, so registering the same pair again with another
    // object changes nothing.
    const bool known = std::any_of(observers_.begin(), observers_.end(), [&](const auto& o) {
        return o->target == target && o->name == name;
    });
    if (known)
        return;
    observers_.push_back(
        std::make_shared<Observer>(Observer{target, callback, name, object, true}));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    // addObserver admits a target and name once, so one match is enough. The flag is cleared
    // before the erase, which invalidates the iterator.
    const auto found = std::find_if(observers_.begin(), observers_.end(), [&](const auto& o) {
        return o->target == target && o->name == name;
    });
    if (found == observers_.end())
        return;
    (*found)->active = false;
    observers_.erase(found);
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int removed = 0;
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [&](const std::shared_ptr<Observer>& o) {
                                        if (o->target != target)
                                            return false;
                                        o->active = false;
                                        ++removed;
                                        return true;
                                    }),
                     observers_.end());
    return removed;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // A snapshot keeps the walk valid while callbacks add or remove observers;
    // the active flag tells which ones were removed meanwhile.
    std::vector<std::shared_ptr<Observer>> matching;
    for (const auto& observer : observers_) {
        if (observer->name == name && (!observer->object || observer->object == object)) {
            matching.push_back(observer);
        }
    }
    for (const auto& observer : matching) {
        // The snapshot's pointer keeps this record alive even when the callback removes its own
        // observer.
        if (observer->active)
            observer->callback(object);
    }
}

}  // namespace engine
