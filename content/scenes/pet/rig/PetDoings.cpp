// Arms: rotatePair with negative angles lifts both arms outwards; "arm_r" turning
// positive swings the right paw in towards the chest.
#include <vector>

#include "scenes/pet/rig/PetAnimations.h"
#include "scenes/pet/rig/PetMotion.h"

namespace content::scenes::pet {

formats::RigAnimation walkAnimation(float ears) {
    PetMotion m("aniWalk", 1.0f, ears);
    // Right step, back to rest at the half, left step: the end meets the start.
    m.move("foot_r", {{0.25f, 2, 16}, {0.5f, 0, 0}});
    m.move("foot_l", {{0.5f, 0, 0}, {0.75f, -2, 16}});
    m.move("body", {{0.25f, 0, 7}, {0.5f, 0, 0}, {0.75f, 0, 7}});
    m.rotate("body", {{0.25f, 3}, {0.75f, -3}});
    m.rotate("head", {{0.25f, -2.5f}, {0.75f, 2.5f}});
    m.rotate("arm_r", {{0.25f, 18}, {0.75f, -18}});
    m.rotate("arm_l", {{0.25f, 18}, {0.75f, -18}});
    m.rotate("tail", {{0.25f, 12}, {0.75f, -12}});
    m.turnEars({{0.25f, 4}, {0.75f, -4}});
    m.scale("shadow", {{0.25f, 0.95f, 1}, {0.5f, 1, 1}, {0.75f, 0.95f, 1}});
    return m.animation();
}

formats::RigAnimation eatAnimation(float ears) {
    PetMotion m("aniEat", 1.6f, ears);
    // A paw to the mouth, then four chews: the head bobs as the mouth opens and shuts.
    m.rotate("arm_r", {{0.25f, 95}, {1.3f, 95}});
    m.move("head", {{0.25f, 0, -6},
                    {0.45f, 0, 0},
                    {0.65f, 0, -6},
                    {0.85f, 0, 0},
                    {1.05f, 0, -6},
                    {1.25f, 0, 0},
                    {1.4f, 0, -4}});
    m.rotate("head", {{0.45f, 3}, {0.85f, -3}, {1.25f, 3}});
    m.scale("mouth", {{0.25f, 1.1f, 0.75f},
                      {0.45f, 1, 1.1f},
                      {0.65f, 1.1f, 0.75f},
                      {0.85f, 1, 1.1f},
                      {1.05f, 1.1f, 0.75f},
                      {1.25f, 1, 1.1f}});
    m.show("mouth", "mouth_smile",
           {{0.15f, "mouth_open"},
            {0.35f, "mouth_chew"},
            {0.55f, "mouth_open"},
            {0.75f, "mouth_chew"},
            {0.95f, "mouth_open"},
            {1.15f, "mouth_chew"},
            {1.45f, "mouth_smile"}});
    m.show("eyes", "eyes_open", {{0.5f, "eyes_happy"}, {1.3f, "eyes_open"}});
    m.rotate("tail", {{0.5f, 12}, {1.0f, -8}});
    return m.animation();
}

formats::RigAnimation drinkAnimation(float ears) {
    // Long enough for a whole cup: the level falls for about 2.3 s.
    PetMotion m("aniDrink", 2.6f, ears);
    // Cup up to the mouth, head back for sip after sip, cup down.
    m.rotate("arm_r", {{0.35f, 105}, {2.25f, 105}});
    m.rotate("arm_l", {{0.35f, -30}, {2.25f, -30}});
    m.rotate("head", {{0.4f, 8}, {2.2f, 8}});
    std::vector<MotionKey> sips;
    for (int sip = 0; sip <= 9; ++sip)
        sips.push_back({0.4f + sip * 0.2f, 0, sip % 2 == 0 ? 9.0f : 6.0f});
    m.move("head", sips);
    m.move("body", {{0.4f, 0, 3}, {2.2f, 0, 3}});
    m.turnEars({{0.4f, 6}, {2.2f, 6}});
    m.show("eyes", "eyes_open", {{0.35f, "eyes_closed"}, {2.25f, "eyes_open"}});
    m.show("mouth", "mouth_smile", {{0.35f, "mouth_o"}, {2.25f, "mouth_smile"}});
    return m.animation();
}

formats::RigAnimation magicAnimation(float ears) {
    PetMotion m("aniMagic", 1.6f, ears);
    // The left paw goes up with a sparkle and stirs a spell while the pet spins round.
    m.rotate("arm_l",
             {{0.3f, 150}, {0.5f, 128}, {0.7f, 160}, {0.9f, 132}, {1.15f, 150}, {1.35f, 40}});
    m.rotate("arm_r", {{0.3f, -30}, {1.15f, -30}});
    m.scale("body", {{0.35f, 1, 1}, {0.6f, -1, 1}, {0.85f, 1, 1}});
    m.move("body", {{0.35f, 0, 0}, {0.6f, 0, 22}, {0.85f, 0, 0}});
    for (const char* foot : {"foot_r", "foot_l"})
        m.move(foot, {{0.35f, 0, 0}, {0.6f, 0, 22}, {0.85f, 0, 0}});
    m.scale("shadow", {{0.35f, 1, 1}, {0.6f, 0.8f, 0.8f}, {0.85f, 1, 1}});
    m.scale("sparkle", {{0.3f, 0.6f, 0.6f},
                        {0.5f, 1.3f, 1.3f},
                        {0.7f, 0.9f, 0.9f},
                        {0.9f, 1.35f, 1.35f},
                        {1.15f, 1, 1}});
    m.rotate("sparkle", {{0.3f, 0}, {1.3f, 120}});
    m.show("sparkle", "", {{0.3f, "sparkle"}, {1.3f, ""}});
    m.show("eyes", "eyes_open", {{0.25f, "eyes_happy"}, {1.35f, "eyes_open"}});
    m.show("mouth", "mouth_smile", {{0.25f, "mouth_open"}, {1.35f, "mouth_smile"}});
    return m.animation();
}

}  // namespace content::scenes::pet
