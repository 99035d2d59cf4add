#include "scenes/pet/rig/PetMotion.h"

namespace content::scenes::pet {

namespace {

const formats::RigCurve kEase = formats::RigCurve::bezier(0.42f, 0, 0.58f, 1);

}  // namespace

PetMotion::PetMotion(std::string name, float duration, float ears)
    : duration_(duration), ears_(ears) {
    animation_.name = std::move(name);
}

formats::RigBoneTimelines& PetMotion::timelinesOf(const std::string& bone) {
    for (formats::RigBoneTimelines& timelines : animation_.bones)
        if (timelines.bone == bone)
            return timelines;
    animation_.bones.push_back({bone, {}, {}, {}});
    return animation_.bones.back();
}

std::vector<formats::RigVectorKey> PetMotion::vectorKeys(const std::vector<MotionKey>& keys,
                                                         float rest) const {
    std::vector<formats::RigVectorKey> out = {{0, rest, rest, kEase}};
    for (const MotionKey& key : keys)
        out.push_back({key.time, key.x, key.y, kEase});
    out.push_back({duration_, rest, rest, {}});
    return out;
}

PetMotion& PetMotion::rotate(const std::string& bone, const std::vector<MotionKey>& keys) {
    std::vector<formats::RigRotateKey>& out = timelinesOf(bone).rotate;
    out = {{0, 0, kEase}};
    for (const MotionKey& key : keys)
        out.push_back({key.time, key.x, kEase});
    out.push_back({duration_, 0, {}});
    return *this;
}

PetMotion& PetMotion::rotatePair(const std::string& pair, const std::vector<MotionKey>& keys) {
    std::vector<MotionKey> mirrored = keys;
    for (MotionKey& key : mirrored)
        key.x = -key.x;
    return rotate(pair + "_r", keys).rotate(pair + "_l", mirrored);
}

PetMotion& PetMotion::turnEars(const std::vector<MotionKey>& keys) {
    std::vector<MotionKey> turned = keys;
    for (MotionKey& key : turned)
        key.x *= ears_;
    return rotatePair("ear", turned);
}

PetMotion& PetMotion::droopEars(const std::vector<MotionKey>& keys) {
    return rotatePair("ear", keys);
}

PetMotion& PetMotion::move(const std::string& bone, const std::vector<MotionKey>& keys) {
    timelinesOf(bone).translate = vectorKeys(keys, 0);
    return *this;
}

PetMotion& PetMotion::scale(const std::string& bone, const std::vector<MotionKey>& keys) {
    timelinesOf(bone).scale = vectorKeys(keys, 1);
    return *this;
}

PetMotion& PetMotion::show(const std::string& slot, const std::string& rest,
                           const std::vector<std::pair<float, std::string>>& keys) {
    formats::RigSlotTimelines timelines{slot, {{0, rest}}, {}};
    for (const auto& [time, attachment] : keys)
        timelines.attachment.push_back({time, attachment});
    timelines.attachment.push_back({duration_, rest});
    animation_.slots.push_back(std::move(timelines));
    return *this;
}

}  // namespace content::scenes::pet
