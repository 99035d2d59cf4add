/*
 * Wraps a RigMotion so that a pet's paired bones can be keyed once. Every call ends in motion_,
 * and each returns *this so calls can be chained. The ear calls go through rotatePair, which goes
 * through rotate, so mirroring is done in one place.
 */
#include "scenes/pet/rig/PetMotion.h"

namespace content::scenes::pet {

PetMotion::PetMotion(std::string name, float duration, float ears)
    : motion_(std::move(name), duration), ears_(ears) {}

PetMotion& PetMotion::rotate(const std::string& bone, const std::vector<MotionKey>& keys) {
    motion_.turn(bone, keys);
    return *this;
}

PetMotion& PetMotion::rotatePair(const std::string& pair, const std::vector<MotionKey>& keys) {
    // The left side gets a copy with negated angles: -25 on the right is +25 on the left.
    std::vector<MotionKey> mirrored = keys;
    for (MotionKey& key : mirrored)
        key.x = -key.x;
    return rotate(pair + "_r", keys).rotate(pair + "_l", mirrored);
}

PetMotion& PetMotion::turnEars(const std::vector<MotionKey>& keys) {
    // With ears_ at -1, a key of 10 turns the right ear by -10 and the left by +10, the reverse of
    // ears_ at 1.
    std::vector<MotionKey> turned = keys;
    for (MotionKey& key : turned)
        key.x *= ears_;
    return rotatePair("ear", turned);
}

PetMotion& PetMotion::droopEars(const std::vector<MotionKey>& keys) {
    return rotatePair("ear", keys);
}

PetMotion& PetMotion::move(const std::string& bone, const std::vector<MotionKey>& keys) {
    motion_.move(bone, keys);
    return *this;
}

PetMotion& PetMotion::scale(const std::string& bone, const std::vector<MotionKey>& keys) {
    motion_.scale(bone, keys);
    return *this;
}

PetMotion& PetMotion::show(const std::string& slot, const std::string& rest,
                           const std::vector<std::pair<float, std::string>>& keys) {
    motion_.show(slot, rest, keys);
    return *this;
}

}  // namespace content::scenes::pet
