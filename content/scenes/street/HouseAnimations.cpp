#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "scenes/street/HouseRig.h"

namespace content::scenes::street {

namespace {

using formats::RigAnimation;
using formats::RigBoneTimelines;
using formats::RigColorKey;
using formats::RigCurve;
using formats::RigRotateKey;
using formats::RigSlotTimelines;
using formats::RigVectorKey;

constexpr float kPi = 3.14159265f;
// The door stands ajar while a house greets the pet, and wide open when entered.
constexpr float kAjar = 0.72f;
constexpr float kWideOpen = 0.1f;
// The idle loop's length; the smoke rises once per loop.
constexpr float kLoop = 2.4f;

RigCurve ease() {
    return RigCurve::bezier(0.42f, 0, 0.58f, 1);
}

engine::Color4B white(int alpha) {
    return {255, 255, 255, static_cast<std::uint8_t>(std::clamp(alpha, 0, 255))};
}

RigBoneTimelines& boneOf(RigAnimation& animation, const std::string& bone) {
    for (RigBoneTimelines& timelines : animation.bones)
        if (timelines.bone == bone)
            return timelines;
    animation.bones.push_back({bone, {}, {}, {}});
    return animation.bones.back();
}

RigSlotTimelines& slotOf(RigAnimation& animation, const std::string& slot) {
    for (RigSlotTimelines& timelines : animation.slots)
        if (timelines.slot == slot)
            return timelines;
    animation.slots.push_back({slot, {}, {}});
    return animation.slots.back();
}

// Alpha keys (time, alpha) on a slot, eased between.
void fade(RigAnimation& animation, const std::string& slot,
          const std::vector<std::pair<float, int>>& keys) {
    for (const auto& [time, alpha] : keys)
        slotOf(animation, slot).color.push_back({time, white(alpha), ease()});
}

void tint(RigAnimation& animation, const std::string& slot,
          const std::vector<std::pair<float, int>>& keys) {
    for (const auto& [time, grey] : keys) {
        const auto g = static_cast<std::uint8_t>(grey);
        const auto b = static_cast<std::uint8_t>(grey < 255 ? grey - 12 : 255);
        slotOf(animation, slot).color.push_back({time, {g, g, b, 255}, ease()});
    }
}

// Scale keys (time, x scale) on the door; its height never changes.
void swing(RigAnimation& animation, const std::vector<std::pair<float, float>>& keys) {
    for (const auto& [time, x] : keys)
        boneOf(animation, "door").scale.push_back({time, x, 1, ease()});
}

// Every sparkle, hidden and at rest.
void sparklesOff(RigAnimation& animation, float end) {
    for (const char* sparkle : {"sparkle1", "sparkle2", "sparkle3"})
        fade(animation, sparkle, {{0, 0}, {end, 0}});
}

// A sparkle that grows, twists and fades between `start` and `start` + 0.6 s.
void twinkle(RigAnimation& animation, const std::string& sparkle, float start, float end) {
    fade(animation, sparkle,
         {{0, 0}, {start, 0}, {start + 0.3f, 255}, {start + 0.6f, 0}, {end, 0}});
    RigBoneTimelines& bone = boneOf(animation, sparkle);
    // Scale keys multiply the setup scale, which keeps a resting sparkle small.
    bone.scale = {{0, 1, 1, {}},
                  {start, 1, 1, ease()},
                  {start + 0.3f, 2.9f, 2.9f, ease()},
                  {start + 0.6f, 1, 1, {}},
                  {end, 1, 1, {}}};
    bone.rotate = {{0, 0, {}},
                   {start, 0, ease()},
                   {start + 0.3f, -30, ease()},
                   {start + 0.6f, 0, {}},
                   {end, 0, {}}};
}

// One puff of smoke at `phase` (0 leaving the chimney, 1 gone) of its rise.
struct PuffState {
    float x;
    float y;
    float scale;
    int alpha;
};
PuffState puffAt(float phase) {
    // The scale multiplies the setup scale, a small puff, and grows it threefold.
    return {16 * phase + 6 * std::sin(2 * kPi * phase), 96 * phase, 1 + 2.1f * phase,
            static_cast<int>(215 * std::sin(kPi * phase))};
}

// A puff rising from `phase0` at `speed` (phases a second) from `start` to `end`; it
// starts again at the chimney when it has risen, unless `once`, when it stays gone.
// `fadeIn` seconds of fading in let it appear softly.
void puff(RigAnimation& animation, const std::string& name, float start, float end, float phase0,
          float speed, bool once, float fadeIn = 0) {
    RigBoneTimelines& bone = boneOf(animation, name);
    RigSlotTimelines& slot = slotOf(animation, name);
    auto key = [&](float time, float phase) {
        const PuffState s = puffAt(phase);
        const float envelope = fadeIn > 0 ? std::min(1.0f, (time - start) / fadeIn) : 1.0f;
        bone.translate.push_back({time, s.x, s.y, {}});
        bone.scale.push_back({time, s.scale, s.scale, {}});
        slot.color.push_back({time, white(static_cast<int>(s.alpha * envelope)), {}});
    };
    auto phaseAt = [&](float time) {
        const float raw = phase0 + speed * (time - start);
        return once ? std::min(raw, 1.0f) : raw - std::floor(raw);
    };
    // The moments the puff reaches the top: there it vanishes and, looping, starts again.
    std::vector<float> tops;
    for (int n = 1;; ++n) {
        const float top = start + (n - phase0) / speed;
        if (top >= end || (once && n > 1))
            break;
        tops.push_back(top);
    }
    if (start > 0)
        key(0, phase0);
    std::size_t nextTop = 0;
    const float step = 0.1f;
    for (float time = start;; time = std::min(time + step, end)) {
        for (; nextTop < tops.size() && tops[nextTop] < time; ++nextTop) {
            key(tops[nextTop], 1.0f);
            if (!once)
                key(tops[nextTop] + 0.001f, 0.0f);
        }
        const bool nearTop = nextTop > 0 && time - tops[nextTop - 1] < 0.002f;
        if (!nearTop || time >= end)
            key(time, phaseAt(time));
        if (time >= end)
            break;
    }
}

void puffsOff(RigAnimation& animation, const std::vector<const char*>& puffs, float end) {
    for (const char* name : puffs) {
        RigBoneTimelines& bone = boneOf(animation, name);
        bone.translate = {{0, 0, 0, {}}, {end, 0, 0, {}}};
        bone.scale = {{0, 1, 1, {}}, {end, 1, 1, {}}};
        fade(animation, name, {{0, 0}, {end, 0}});
    }
}

// The idle loop's values at its start, where the greeting hands over to it.
constexpr int kIdleGlowLeft = 255;
constexpr int kIdleGlowRight = 215;
constexpr int kIdleHalo = 210;
constexpr float kIdlePhases[] = {0.0f, 1.0f / 3, 2.0f / 3};

void handHidden(RigAnimation& animation, float end) {
    fade(animation, "hand", {{0, 0}, {end, 0}});
    boneOf(animation, "hand").translate = {{0, 0, 0, {}}, {end, 0, 0, {}}};
    boneOf(animation, "hand").rotate = {{0, 0, {}}, {end, 0, {}}};
}

}  // namespace

RigAnimation houseArrivesAnimation() {
    RigAnimation a{"aniHouse01", {}, {}, {}, {}};
    const float end = 1.0f;
    swing(a, {{0, 1}, {0.35f, kAjar}, {end, kAjar}});
    tint(a, "door", {{0, 255}, {end, 255}});
    // A mitten slides out from behind the door, waves twice and slips back.
    fade(a, "hand", {{0, 0}, {0.2f, 255}, {0.9f, 255}, {end, 0}});
    RigBoneTimelines& hand = boneOf(a, "hand");
    hand.translate = {
        {0, 0, 0, ease()}, {0.4f, 45, 0, {}}, {0.82f, 45, 0, ease()}, {end, 0, 0, {}}};
    hand.rotate = {{0, 0, ease()},       {0.4f, 0, ease()},   {0.52f, 24, ease()},
                   {0.64f, -16, ease()}, {0.76f, 22, ease()}, {0.88f, 0, {}},
                   {end, 0, {}}};
    for (const char* side : {"_l", "_r"})
        fade(a, std::string("halo") + side,
             {{0, 0}, {0.2f, 0}, {0.5f, kIdleHalo}, {end, kIdleHalo}});
    fade(a, "glow_l", {{0, 0}, {0.2f, 0}, {0.45f, kIdleGlowLeft}, {end, kIdleGlowLeft}});
    fade(a, "glow_r", {{0, 0}, {0.3f, 0}, {0.55f, 255}, {end, kIdleGlowRight}});
    fade(a, "atticglow", {{0, 0}, {0.4f, 0}, {0.65f, 255}, {end, 255}});
    fade(a, "spill", {{0, 0}, {end, 0}});
    sparklesOff(a, end);
    twinkle(a, "sparkle1", 0.35f, end);
    // The smoke fades in on the idle loop's own rhythm, so the loop takes over in step.
    for (int i = 0; i < 3; ++i) {
        const float phase0 = std::fmod(kIdlePhases[i] - end / kLoop + 1.0f, 1.0f);
        puff(a, "puff" + std::to_string(i + 1), 0, end, phase0, 1 / kLoop, false, 0.6f);
    }
    return a;
}

RigAnimation houseIdleAnimation() {
    RigAnimation a{"aniHouse02", {}, {}, {}, {}};
    const float end = kLoop;
    swing(a, {{0, kAjar}, {end, kAjar}});
    tint(a, "door", {{0, 255}, {end, 255}});
    handHidden(a, end);
    fade(a, "glow_l",
         {{0, kIdleGlowLeft}, {0.6f, 175}, {1.2f, 255}, {1.8f, 175}, {end, kIdleGlowLeft}});
    fade(a, "glow_r",
         {{0, kIdleGlowRight},
          {0.3f, 255},
          {0.9f, 175},
          {1.5f, 255},
          {2.1f, 175},
          {end, kIdleGlowRight}});
    for (const char* side : {"_l", "_r"})
        fade(a, std::string("halo") + side, {{0, kIdleHalo}, {1.2f, 150}, {end, kIdleHalo}});
    fade(a, "atticglow", {{0, 255}, {1.2f, 200}, {end, 255}});
    fade(a, "spill", {{0, 0}, {end, 0}});
    twinkle(a, "sparkle1", 0.2f, end);
    twinkle(a, "sparkle2", 1.0f, end);
    twinkle(a, "sparkle3", 1.6f, end);
    for (int i = 0; i < 3; ++i)
        puff(a, "puff" + std::to_string(i + 1), 0, end, kIdlePhases[i], 1 / kLoop, false);
    return a;
}

RigAnimation houseEnteredAnimation() {
    RigAnimation a{"aniHouse03", {}, {}, {}, {}};
    const float end = 1.8f;
    swing(a, {{0, kAjar}, {0.55f, kWideOpen}, {end, kWideOpen}});
    // Turned away from the light, the open door looks darker.
    tint(a, "door", {{0, 255}, {0.55f, 185}, {end, 185}});
    handHidden(a, end);
    for (const char* side : {"_l", "_r"})
        fade(a, std::string("halo") + side, {{0, kIdleHalo}, {0.4f, 255}, {end, 255}});
    fade(a, "glow_l", {{0, kIdleGlowLeft}, {end, 255}});
    fade(a, "glow_r", {{0, kIdleGlowRight}, {0.3f, 255}, {end, 255}});
    fade(a, "atticglow", {{0, 255}, {end, 255}});
    fade(a, "spill", {{0, 0}, {0.15f, 0}, {0.6f, 255}, {end, 255}});
    twinkle(a, "sparkle1", 0.3f, end);
    twinkle(a, "sparkle2", 0.55f, end);
    twinkle(a, "sparkle3", 0.8f, end);
    // A happy burst of puffs, one after the other.
    for (int i = 0; i < 3; ++i)
        puff(a, "puff" + std::to_string(i + 1), 0.25f * i, end, 0, 1 / 1.1f, true);
    return a;
}

RigAnimation houseRestAnimation() {
    RigAnimation a{"aniHouse04", {}, {}, {}, {}};
    const float end = 1.6f;
    swing(a, {{0, 1}, {end, 1}});
    tint(a, "door", {{0, 255}, {end, 255}});
    handHidden(a, end);
    for (const char* slot : {"halo_l", "halo_r", "glow_l", "glow_r", "atticglow", "spill"})
        fade(a, slot, {{0, 0}, {end, 0}});
    sparklesOff(a, end);
    // One calm puff, gone by the end.
    puff(a, "puff1", 0, end, 0, 1 / end, true);
    puffsOff(a, {"puff2", "puff3"}, end);
    return a;
}

}  // namespace content::scenes::street
