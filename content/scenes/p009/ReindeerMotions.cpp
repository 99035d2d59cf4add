/*
 * Builds the reindeer's three animations as lists of timed keys on named bones and slots: move,
 * turn and scale act on bones, while show swaps the picture in a slot. Names must match those of
 * the rig, and times are in seconds. Keys start after 0 and stop before the end, which leaves time
 * at both ends for the setup pose.
 */
#include "scenes/p009/ReindeerMotions.h"

#include <vector>

#include "formats/RigMotion.h"

namespace content::scenes::p009 {

namespace {

using formats::MotionKey;
using formats::repeated;
using formats::RigMotion;

// Held at `level` from `from` to `until`, shaking `by` either side every `period`.
std::vector<MotionKey> flutter(float level, float by, float period, float from, float until) {
    // The level is keyed at both ends, and the repeats stop a period early to leave room for the
    // last key. For the ear this opens at 28, swings between 34 and 22 in steps of 0.05 s, and is
    // back at 28 at 2.75.
    std::vector<MotionKey> keys = {{from, level}};
    for (const MotionKey& key :
         repeated({{period / 2, level + by}, {period, level - by}}, period, from, until - period))
        keys.push_back(key);
    keys.push_back({until, level});
    return keys;
}

}  // namespace

formats::RigAnimation reindeerNormal() {
    RigMotion m("aniNormal", 2.4f);
    m.scale("body", {{1.2f, 1.0f, 1.02f}});
    m.move("body", {{1.2f, 0, 3}});
    m.turn("head", {{0.6f, 3}, {1.8f, -2}});
    m.move("head", {{1.2f, 0, 3}});
    // The 0 at 0.8 s holds the ear still until the flick; without it the ear would drift towards
    // 18 from the start.
    m.turn("ear", {{0.8f, 0}, {0.9f, 18}, {1.0f, -6}, {1.1f, 12}, {1.25f, 0}});
    m.turn("tail", {{0.4f, 14}, {0.8f, -8}, {1.2f, 12}, {1.6f, -4}, {2.0f, 0}});
    m.scale("nose", {{1.0f, 1.12f, 1.12f}, {1.3f, 1, 1}});
    m.turn("neckwear", {{0.8f, 4}, {1.8f, -3}});
    m.turn("tuft", {{0.6f, 6}, {1.6f, -4}});
    m.show("eyes", "eyes_open", {{1.7f, "eyes_closed"}, {1.82f, "eyes_open"}});
    return m.animation();
}

formats::RigAnimation reindeerEnjoy() {
    RigMotion m("aniEnjoy", 2.0f);
    m.show("eyes", "eyes_open", {{0.08f, "eyes_happy"}, {1.9f, "eyes_open"}});
    m.show("mouth", "mouth_smile", {{0.08f, "mouth_laugh"}, {1.9f, "mouth_smile"}});
    // Three little hops on the spot, the feet staying down.
    m.move(
        "body",
        {{0.25f, 0, 10}, {0.5f, 0, 0}, {0.75f, 0, 10}, {1.0f, 0, 0}, {1.25f, 0, 8}, {1.5f, 0, 0}});
    // These times match the hops above: taller and thinner at the top, squashed on landing. Move
    // both lists together, or the squash comes in mid-air.
    m.scale("body", {{0.25f, 0.99f, 1.03f},
                     {0.5f, 1.02f, 0.98f},
                     {0.75f, 0.99f, 1.03f},
                     {1.0f, 1.02f, 0.98f},
                     {1.25f, 0.99f, 1.02f},
                     {1.5f, 1, 1}});
    m.turn("head", {{0.3f, 9}, {0.65f, -3}, {1.0f, 9}, {1.35f, -3}, {1.7f, 4}});
    m.move("head", {{0.3f, 0, 6}, {1.0f, 0, 6}, {1.7f, 0, 3}});
    m.turn("tail", repeated({{0.06f, 24}, {0.18f, -12}}, 0.24f, 0.1f, 1.9f));
    m.turn("ear",
           {{0.2f, 16}, {0.4f, -4}, {0.6f, 16}, {0.8f, -4}, {1.0f, 16}, {1.2f, -4}, {1.4f, 10}});
    m.scale("nose", {{0.3f, 1.2f, 1.2f}, {0.6f, 1, 1}, {0.9f, 1.2f, 1.2f}, {1.2f, 1, 1}});
    m.turn("tuft", {{0.25f, 10}, {0.5f, -6}, {0.75f, 10}, {1.0f, -6}});
    m.turn("neckwear", {{0.25f, 8}, {0.5f, -4}, {0.75f, 8}, {1.0f, -4}});
    m.show("heart", "", {{0.2f, "heart"}, {1.8f, ""}});
    // The heart has no picture before 0.2 s or after 1.8 s, so its travel from and back to the
    // setup pose stays hidden there.
    m.move("heart", {{0.2f, 0, -30}, {1.7f, 24, 60}});
    m.scale("heart", {{0.2f, 0.3f, 0.3f},
                      {0.45f, 1.15f, 1.15f},
                      {0.7f, 1, 1},
                      {1.6f, 1, 1},
                      {1.78f, 0.4f, 0.4f}});
    m.turn("heart", {{0.6f, 12}, {1.2f, -10}});
    return m.animation();
}

formats::RigAnimation reindeerWind() {
    const float duration = 3.0f;
    RigMotion m("aniWind", duration);
    m.show("eyes", "eyes_open", {{0.1f, "eyes_squint"}, {2.85f, "eyes_open"}});
    m.show("mouth", "mouth_smile", {{0.1f, "mouth_blown"}, {2.85f, "mouth_smile"}});
    // Leaning back a little from the air coming at its face.
    m.turn("head", {{0.3f, 6}, {2.7f, 6}});
    m.move("body", {{0.3f, -3, 0}, {2.7f, -3, 0}});
    // The ear, tuft and tail use different periods so that they don't shake in step. The flutters
    // end at 2.75 s, leaving a quarter of a second to settle.
    m.turn("ear", flutter(28, 6, 0.1f, 0.25f, 2.75f));
    m.turn("tuft", flutter(18, 6, 0.12f, 0.25f, 2.75f));
    // The scarf's end blows back towards the tail.
    m.turn("neckwear", flutter(-30, 7, 0.12f, 0.3f, 2.75f));
    m.turn("tail", flutter(18, 7, 0.14f, 0.2f, 2.75f));
    return m.animation();
}

}  // namespace content::scenes::p009
