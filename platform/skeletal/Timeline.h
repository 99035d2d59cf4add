#pragma once

#include <algorithm>
#include <vector>

namespace skeletal {

class Skeleton;

// One keyed property of an animation. Keys are sorted by time.
class Timeline {
  public:
    virtual ~Timeline() = default;
    // Sets the property to its value at `time`; before the first key it is left alone.
    virtual void apply(Skeleton& skeleton, float time) const = 0;
    virtual float getDuration() const = 0;
};

// Where a time falls among keys: the last key at or before it (-1 before the
// first) and, for curved keys, the eased fraction towards the next key.
struct KeyPosition {
    int key = -1;
    float ease = 0;
};

template <typename Key>
int lastKeyAtOrBefore(const std::vector<Key>& keys, float time) {
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Key& key) { return t < key.time; });
    return static_cast<int>(after - keys.begin()) - 1;
}

// Keys need `time` and the `curve` leading to the next key.
template <typename Key>
KeyPosition locateKey(const std::vector<Key>& keys, float time) {
    KeyPosition position;
    position.key = lastKeyAtOrBefore(keys, time);
    const auto next = static_cast<std::size_t>(position.key + 1);
    if (position.key >= 0 && next < keys.size()) {
        const Key& from = keys[next - 1];
        const float p = (time - from.time) / (keys[next].time - from.time);
        position.ease = from.curve.apply(p);
    }
    return position;
}

template <typename Key>
void sortKeys(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

template <typename Key>
float lastKeyTime(const std::vector<Key>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

}  // namespace skeletal
