#pragma once

#include <string>
#include <utility>
#include <vector>

#include "formats/SkeletonRig.h"

namespace content::formats {

// A key between the rest keys: a time and an angle (turn) or an x, y pair (move,
// scale).
struct MotionKey {
    float time;
    float x;
    float y = 0;
};

// Builds one animation. Timelines made by turn, move and scale start and end exactly
// in the setup pose (a rest key at 0 and at the end around the keys given) and ease
// between keys; `linear` ones keep an even pace, for feet that must not slide.
class RigMotion {
  public:
    RigMotion(std::string name, float duration);

    RigMotion& turn(const std::string& bone, const std::vector<MotionKey>& keys,
                    bool linear = false);
    RigMotion& move(const std::string& bone, const std::vector<MotionKey>& keys);
    RigMotion& scale(const std::string& bone, const std::vector<MotionKey>& keys);
    // Exactly these translate keys, eased, with no rest keys: a journey.
    RigMotion& path(const std::string& bone, const std::vector<MotionKey>& keys);
    // Shows attachments on a slot; `rest` is its setup attachment (empty for none).
    RigMotion& show(const std::string& slot, const std::string& rest,
                    const std::vector<std::pair<float, std::string>>& keys);
    // Fades the slot's alpha through the keys (x is the alpha, 0..1) from and back to
    // `rest`.
    RigMotion& fade(const std::string& slot, float rest, const std::vector<MotionKey>& keys);

    float duration() const { return duration_; }
    const RigAnimation& animation() const { return animation_; }

  private:
    RigBoneTimelines& timelinesOf(const std::string& bone);
    std::vector<RigVectorKey> vectorKeys(const std::vector<MotionKey>& keys, float rest) const;

    float duration_;
    RigAnimation animation_;
};

// `pattern` (times within one period) repeated from `from` for as long as it fits
// before `until`; for cycles inside a longer animation.
std::vector<MotionKey> repeated(const std::vector<MotionKey>& pattern, float period, float from,
                                float until);

}  // namespace content::formats
