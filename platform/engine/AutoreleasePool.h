#pragma once

#include <vector>

namespace engine {

class Ref;

// Collects objects handed over by autorelease() and releases them once per frame.
class AutoreleasePool {
  public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every collected object; objects autoreleased while draining are
    // kept for the next drain.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

  private:
    AutoreleasePool() = default;
    std::vector<Ref*> objects_;
};

}  // namespace engine
