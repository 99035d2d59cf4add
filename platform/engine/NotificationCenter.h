#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Handler.h"
#include "engine/Ref.h"

namespace engine {

// Delivers named notifications to observers on the game thread. Targets are not
// retained: an observer must remove itself before it is destroyed.
class NotificationCenter {
  public:
    using Callback = Handler<void(Ref*)>;

    static NotificationCenter& getInstance();

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // A second registration of the same target and name is ignored. With a
    // non-null `object`, only posts carrying that object reach the observer.
    void addObserver(Ref* target, Callback callback, const std::string& name,
                     Ref* object = nullptr);
    void removeObserver(Ref* target, const std::string& name);
    int removeAllObservers(Ref* target);

    // Calls matching observers in registration order. Observers removed during
    // the post are skipped; observers added during it wait for the next post.
    void postNotification(const std::string& name, Ref* object = nullptr);

  private:
    struct Observer {
        Ref* target;
        Callback callback;
        std::string name;
        Ref* object;
        bool active;
    };

    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine
