// Arms: rotatePair with negative angles lifts both arms outwards.
#include "scenes/pet/rig/PetAnimations.h"
#include "scenes/pet/rig/PetMotion.h"

namespace content::scenes::pet {

// Each key is a time in seconds followed by its values. Only the poses in between are listed,
// since PetMotion brings the start and end back to the setup pose.
formats::RigAnimation idleAnimation(float ears) {
    PetMotion m("aniIdle", 2.0f, ears);
    m.scale("body", {{1.0f, 1.015f, 1.035f}});
    m.move("head", {{1.0f, 0, 2.5f}});
    m.rotate("head", {{0.5f, 2}, {1.5f, -2}});
    m.rotatePair("arm", {{1.0f, -3}});
    // One ear flicks by itself. The zero key at 0.6 holds it still until then; without it the ear
    // would drift towards 12 from the very start.
    m.rotate("ear_r", {{0.6f, 0}, {0.72f, 12}, {0.86f, -4}, {1.0f, 0}});
    m.rotate("tail", {{0.5f, 10}, {1.5f, -6}});
    // A blink of 0.15 seconds.
    m.show("eyes", "eyes_open", {{1.3f, "eyes_closed"}, {1.45f, "eyes_open"}});
    return m.animation();
}

formats::RigAnimation happyAnimation(float ears) {
    PetMotion m("aniHappy", 1.0f, ears);
    // Crouch, spring up with the arms high, land softly.
    m.scale("body", {{0.15f, 1.06f, 0.9f}, {0.4f, 0.96f, 1.06f}, {0.68f, 1.05f, 0.93f}});
    // Body and feet share the same keys so the whole pet leaves the ground together, 56 units up
    // at 0.4.
    for (const char* bone : {"body", "foot_r", "foot_l"})
        m.move(bone, {{0.15f, 0, 0}, {0.4f, 0, 56}, {0.65f, 0, 0}});
    // The shadow stays on the ground and shrinks to 70% at the top of the jump, so its keys must
    // keep the jump's times.
    m.scale("shadow", {{0.15f, 1, 1}, {0.4f, 0.7f, 0.7f}, {0.65f, 1, 1}});
    m.rotatePair("arm", {{0.15f, -25}, {0.4f, -128}, {0.68f, -100}});
    m.turnEars({{0.4f, 10}, {0.68f, -6}});
    m.rotate("tail", {{0.4f, 22}, {0.7f, -10}});
    m.show("eyes", "eyes_open", {{0.12f, "eyes_happy"}, {0.88f, "eyes_open"}});
    m.show("mouth", "mouth_smile", {{0.12f, "mouth_open"}, {0.88f, "mouth_smile"}});
    return m.animation();
}

formats::RigAnimation wowAnimation(float ears) {
    PetMotion m("aniWow", 1.2f, ears);
    // Startled back and up, arms flung out, a little tremble, then calm again.
    m.scale("body", {{0.15f, 0.97f, 1.06f}, {0.9f, 0.98f, 1.05f}});
    // Only the body rises here, so the feet stay planted, unlike in the happy jump.
    m.move("body", {{0.15f, 0, 5}, {0.9f, 0, 4}});
    m.move("head", {{0.15f, 0, 9}, {0.5f, 0, 7}, {0.9f, 0, 9}});
    m.rotate("head", {{0.15f, 5}, {0.5f, 3}, {0.9f, 4}});
    // Swinging between -62 and -55 makes the tremble.
    m.rotatePair("arm", {{0.15f, -62}, {0.4f, -55}, {0.65f, -62}, {0.9f, -58}});
    m.turnEars({{0.15f, -8}, {0.9f, -6}});
    m.rotate("tail", {{0.15f, 25}, {0.9f, 20}});
    m.show("eyes", "eyes_open", {{0.1f, "eyes_wide"}, {1.0f, "eyes_open"}});
    m.show("mouth", "mouth_smile", {{0.1f, "mouth_o"}, {1.0f, "mouth_smile"}});
    return m.animation();
}

formats::RigAnimation sadAnimation(float ears) {
    PetMotion m("aniSad", 1.6f, ears);
    // The head droops to one side, the arms hang in, a slow sigh.
    m.rotate("head", {{0.35f, 9}, {1.2f, 7}});
    // The sigh: the head lifts from -10 to -7 at 0.8 and sinks again, in time with the body's
    // scale keys below.
    m.move("head", {{0.35f, 0, -10}, {0.8f, 0, -7}, {1.2f, 0, -10}});
    m.scale("body", {{0.35f, 1.02f, 0.96f}, {0.8f, 1.01f, 0.98f}, {1.2f, 1.02f, 0.96f}});
    // Positive angles bring the arms in, the opposite of the lifts above.
    m.rotatePair("arm", {{0.35f, 14}, {1.2f, 12}});
    // droopEars leaves out the `ears` factor, so hanging ears get the same angles as standing
    // ones.
    m.droopEars({{0.35f, 16}, {1.2f, 13}});
    m.rotate("tail", {{0.35f, -20}, {1.2f, -18}});
    m.show("eyes", "eyes_open", {{0.2f, "eyes_sad"}, {1.4f, "eyes_open"}});
    m.show("mouth", "mouth_smile", {{0.2f, "mouth_sad"}, {1.4f, "mouth_smile"}});
    return m.animation();
}

}  // namespace content::scenes::pet
