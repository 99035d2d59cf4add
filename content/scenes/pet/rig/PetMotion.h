#pragma once

#include <string>
#include <utility>
#include <vector>

#include "formats/RigMotion.h"
#include "formats/SkeletonRig.h"

namespace content::scenes::pet {

using formats::MotionKey;

// One pet animation that starts and ends exactly in the setup pose, with the pet's own
// pairs: both arms or both ears turning together, mirrored.
class PetMotion {
  public:
    PetMotion(std::string name, float duration, float ears);

    PetMotion& rotate(const std::string& bone, const std::vector<MotionKey>& keys);
    PetMotion& move(const std::string& bone, const std::vector<MotionKey>& keys);
    PetMotion& scale(const std::string& bone, const std::vector<MotionKey>& keys);
    // Rotates `pair` + "_r" by the keys and `pair` + "_l" mirrored, so both turn away
    // from the middle or towards it together.
    PetMotion& rotatePair(const std::string& pair, const std::vector<MotionKey>& keys);
    // Both ears: positive angles tip them outwards, whether they stand or hang (`ears`,
    // see petAnimations).
    PetMotion& turnEars(const std::vector<MotionKey>& keys);
    // Both ears: positive angles let them droop, standing ears outwards and hanging
    // ears in towards the cheeks.
    PetMotion& droopEars(const std::vector<MotionKey>& keys);
    // Shows attachments on one of the pet's own slots; `rest` is its setup attachment.
    PetMotion& show(const std::string& slot, const std::string& rest,
                    const std::vector<std::pair<float, std::string>>& keys);

    const formats::RigAnimation& animation() const { return motion_.animation(); }

  private:
    formats::RigMotion motion_;
    float ears_;
};

}  // namespace content::scenes::pet
