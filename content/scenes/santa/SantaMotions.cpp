/*
 * Keys Santa's four animations, each on a fresh RigMotion that is filled bone by bone and then
 * returned. Times are in seconds from the start. The arms are keyed one by one, so a mirrored pose
 * needs opposite signs: negative angles lift arm_l and positive ones lift arm_r. Eyes and mouth
 * switch pictures, and their last key returns to the setup picture before the end.
 */
#include "scenes/santa/SantaMotions.h"

#include "formats/RigMotion.h"

namespace content::scenes::santa {

using formats::RigMotion;

formats::RigAnimation santaIdle() {
    RigMotion m("aniIdle", 3.0f);
    // One slow breath: the scale and the small lift below both peak halfway through.
    m.scale("body", {{1.5f, 1.01f, 1.02f}});
    m.move("body", {{1.5f, 0, 2}});
    m.turn("head", {{0.8f, 2}, {2.2f, -2}});
    // Head, hat and pompom reach their first tilt at 0.8, 1.0 and 1.2, so each trails the one it
    // follows.
    m.turn("hat", {{1.0f, 4}, {2.2f, -3}});
    m.turn("pompom", {{1.2f, 10}, {2.4f, -6}});
    m.turn("beard", {{1.5f, 2}});
    m.turn("arm_l", {{1.5f, -3}});
    m.turn("arm_r", {{1.5f, 3}});
    // A blink of 0.14 seconds.
    m.show("eyes", "eyes_open", {{2.2f, "eyes_closed"}, {2.34f, "eyes_open"}});
    return m.animation();
}

formats::RigAnimation santaHappy() {
    RigMotion m("aniHappy", 2.0f);
    m.show("eyes", "eyes_open", {{0.1f, "eyes_happy"}, {1.85f, "eyes_open"}});
    m.show("mouth", "mouth_smile", {{0.1f, "mouth_laugh"}, {1.85f, "mouth_smile"}});
    // Both arms up, waving, while he hops with a belly laugh.
    m.turn("arm_l", {{0.25f, -125}, {0.6f, -112}, {0.95f, -128}, {1.3f, -112}, {1.65f, -120}});
    // The same times as arm_l with the signs turned, so the arms wave as mirror images.
    m.turn("arm_r", {{0.25f, 125}, {0.6f, 112}, {0.95f, 128}, {1.3f, 112}, {1.65f, 120}});
    // Three hops, peaking at 0.3, 0.8 and 1.3, the last one lower at 10 units.
    m.move(
        "body",
        {{0.3f, 0, 14}, {0.55f, 0, 0}, {0.8f, 0, 14}, {1.05f, 0, 0}, {1.3f, 0, 10}, {1.55f, 0, 0}});
    // Stretched at the top of a hop and squashed on landing, so these times must follow the move
    // keys above. The last hop is back at normal scale.
    m.scale("body", {{0.3f, 0.98f, 1.03f},
                     {0.55f, 1.03f, 0.97f},
                     {0.8f, 0.98f, 1.03f},
                     {1.05f, 1.03f, 0.97f},
                     {1.3f, 1, 1}});
    m.turn("head", {{0.3f, 6}, {0.8f, -6}, {1.3f, 5}});
    m.turn("hat", {{0.3f, -6}, {0.55f, 6}, {0.8f, -6}, {1.05f, 6}, {1.3f, -4}});
    // The pompom swings against the hat at the same times and about three times as far.
    m.turn("pompom", {{0.3f, 20}, {0.55f, -16}, {0.8f, 20}, {1.05f, -16}, {1.3f, 12}});
    m.scale("beard", {{0.55f, 1, 1.05f}, {1.05f, 1, 1.05f}});
    return m.animation();
}

formats::RigAnimation santaTalk() {
    RigMotion m("aniTalk", 2.0f);
    // Five openings of 0.2 seconds with slightly uneven pauses between them, 0.15 or 0.2, so the
    // speech does not tick like a clock.
    m.show("mouth", "mouth_smile",
           {{0.1f, "mouth_open"},
            {0.3f, "mouth_smile"},
            {0.45f, "mouth_open"},
            {0.65f, "mouth_smile"},
            {0.8f, "mouth_open"},
            {1.0f, "mouth_smile"},
            {1.2f, "mouth_open"},
            {1.4f, "mouth_smile"},
            {1.55f, "mouth_open"},
            {1.75f, "mouth_smile"}});
    // The mitten on the side he faces comes up to explain.
    m.turn("arm_l", {{0.3f, -70}, {0.6f, -82}, {0.9f, -66}, {1.2f, -82}, {1.6f, -70}});
    // The head changes side every 0.4 seconds, while the beard and pompom swing at slower rates of
    // their own.
    m.turn("head", {{0.4f, -3}, {0.8f, 3}, {1.2f, -3}, {1.6f, 2}});
    m.turn("beard", {{0.5f, 3}, {1.0f, -2}, {1.5f, 2}});
    m.turn("pompom", {{0.6f, 8}, {1.4f, -6}});
    return m.animation();
}

formats::RigAnimation santaSad() {
    RigMotion m("aniSad", 2.0f);
    m.show("eyes", "eyes_open", {{0.1f, "eyes_sad"}, {1.9f, "eyes_open"}});
    m.show("mouth", "mouth_smile", {{0.1f, "mouth_frown"}, {1.9f, "mouth_smile"}});
    // Two equal keys hold the droop from 0.4 to 1.6, leaving 0.4 seconds to sink into it and the
    // same to recover.
    m.turn("head", {{0.4f, -6}, {1.6f, -6}});
    m.move("head", {{0.4f, 0, -6}, {1.6f, 0, -6}});
    m.turn("hat", {{0.5f, -3}, {1.6f, -3}});
    // The pompom settles 0.2 seconds after the head and eases back slightly during the hold.
    m.turn("pompom", {{0.6f, -15}, {1.6f, -12}});
    // The signs are the opposite of a lift, so both arms sink inwards.
    m.turn("arm_l", {{0.4f, 6}, {1.6f, 6}});
    m.turn("arm_r", {{0.4f, -6}, {1.6f, -6}});
    m.scale("body", {{0.4f, 1.01f, 0.98f}, {1.6f, 1.01f, 0.98f}});
    return m.animation();
}

}  // namespace content::scenes::santa
