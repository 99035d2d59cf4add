/*
 * Turns short lists of motion keys into the timelines of one animation. Calls chain, each
 * returning the builder, and the result is read through animation(). Bone calls overwrite their
 * channel of the bone's single entry, while slot calls append a new entry each time. Keys are
 * neither sorted nor checked against the duration here.
 */
#include "formats/RigMotion.h"

#include <algorithm>
#include <cmath>

namespace content::formats {

namespace {

const RigCurve kEase = RigCurve::bezier(0.42f, 0, 0.58f, 1);

// White with the given alpha, clamped to 0..1 and rounded: 0.5 gives 127.5, stored as 128.
engine::Color4B withAlpha(float alpha) {
    return {255, 255, 255,
            static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.f, 1.f) * 255))};
}

}  // namespace

RigMotion::RigMotion(std::string name, float duration) : duration_(duration) {
    animation_.name = std::move(name);
}

// The reference is valid only until another bone is added, so callers use it at once.
RigBoneTimelines& RigMotion::timelinesOf(const std::string& bone) {
    for (RigBoneTimelines& timelines : animation_.bones)
        if (timelines.bone == bone)
            return timelines;
    animation_.bones.push_back({bone, {}, {}, {}});
    return animation_.bones.back();
}

// With duration 1, rest 1 and a key (0.5, 1.2, 0.8) the result is (0, 1, 1), (0.5, 1.2, 0.8), (1,
// 1, 1). The last key takes the default curve, as no key follows it.
std::vector<RigVectorKey> RigMotion::vectorKeys(const std::vector<MotionKey>& keys,
                                                float rest) const {
    std::vector<RigVectorKey> out = {{0, rest, rest, kEase}};
    for (const MotionKey& key : keys)
        out.push_back({key.time, key.x, key.y, kEase});
    out.push_back({duration_, rest, rest, {}});
    return out;
}

RigMotion& RigMotion::turn(const std::string& bone, const std::vector<MotionKey>& keys,
                           bool linear) {
    const RigCurve curve = linear ? RigCurve::linear() : kEase;
    std::vector<RigRotateKey>& out = timelinesOf(bone).rotate;
    out = {{0, 0, curve}};
    for (const MotionKey& key : keys)
        out.push_back({key.time, key.x, curve});
    out.push_back({duration_, 0, {}});
    return *this;
}

RigMotion& RigMotion::move(const std::string& bone, const std::vector<MotionKey>& keys) {
    timelinesOf(bone).translate = vectorKeys(keys, 0);
    return *this;
}

// Rest is 1, the unscaled factor. Keys must set y too, because a y left out is 0 and not 1.
RigMotion& RigMotion::scale(const std::string& bone, const std::vector<MotionKey>& keys) {
    timelinesOf(bone).scale = vectorKeys(keys, 1);
    return *this;
}

// Fills the same translate channel as move, so the later of the two calls on a bone wins.
RigMotion& RigMotion::path(const std::string& bone, const std::vector<MotionKey>& keys) {
    std::vector<RigVectorKey>& out = timelinesOf(bone).translate;
    out.clear();
    for (const MotionKey& key : keys)
        out.push_back({key.time, key.x, key.y, kEase});
    return *this;
}

RigMotion& RigMotion::show(const std::string& slot, const std::string& rest,
                           const std::vector<std::pair<float, std::string>>& keys) {
    RigSlotTimelines timelines{slot, {{0, rest}}, {}};
    for (const auto& [time, attachment] : keys)
        timelines.attachment.push_back({time, attachment});
    timelines.attachment.push_back({duration_, rest});
    // show and fade on one slot leave two entries for it; checkedRig merges such entries.
    animation_.slots.push_back(std::move(timelines));
    return *this;
}

RigMotion& RigMotion::fade(const std::string& slot, float rest,
                           const std::vector<MotionKey>& keys) {
    RigSlotTimelines timelines{slot, {}, {{0, withAlpha(rest), kEase}}};
    for (const MotionKey& key : keys)
        timelines.color.push_back({key.time, withAlpha(key.x), kEase});
    timelines.color.push_back({duration_, withAlpha(rest), {}});
    animation_.slots.push_back(std::move(timelines));
    return *this;
}

// Only whole periods are added: period 0.25 from 0 until 0.9 starts at 0, 0.25 and 0.5. The small
// tolerance keeps a last period that rounding pushes just past the end. `period` must be above 0,
// or the loop would not advance.
std::vector<MotionKey> repeated(const std::vector<MotionKey>& pattern, float period, float from,
                                float until) {
    std::vector<MotionKey> out;
    for (float start = from; start + period <= until + 1e-4f; start += period)
        for (const MotionKey& key : pattern)
            out.push_back({start + key.time, key.x, key.y});
    return out;
}

}  // namespace content::formats
