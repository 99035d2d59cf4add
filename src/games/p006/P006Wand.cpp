// The magic wand: one press sends it across the room with snow and the room's glow,
// the next brings it back and puts both out; it rests 13 s after each press.
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/ParticleSystem.h"
#include "games/p006/P006.h"
#include "skeletal/Bone.h"
#include "skeletal/Skeleton.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZySprite.h"

namespace {

constexpr const char* kSparkleBone = "Ion";
constexpr float kSweepSound = 1.5f;
constexpr float kSnowSound = 3.0f;
constexpr float kFlight = 1650;
constexpr float kTurn = 45;
constexpr float kFlightSeconds = 5.0f;
constexpr float kRest = 8.0f;
constexpr float kGlowInWait = 8.0f;
constexpr float kGlowOutWait = 7.0f;
constexpr float kGlowFade = 5.0f;
const engine::Color3B kResting{166, 166, 166};
const engine::Color3B kReady = engine::Color3B::white();

}  // namespace

// The wand's enabled state is the lock: a press while it is disabled changes nothing, and
// resetMagicStick lifts the lock at the end of the action sequence below.
void P006::onBarSnowClicked(engine::Node* node, void*) {
    if (!wand || !wand->isEnabled())
        return;
    chooseBackdrop(node->getTag());
    Common::sound.play("P006:0010");
    scheduleOnce(&P006::playMagicStickEffect, kSweepSound);
    scheduleOnce(&P006::playSnowEffect, kSnowSound);
    wand->setEnabled(false, true);
    node->setColor(kResting);
    // The sparkles follow the wand's bone from here until resetMagicStick unschedules the update.
    if (sparkleEmitter) {
        sparkleEmitter->resetSystem();
        schedule(&P006::updateMagicParticlePos);
    }

    // snowOn still holds the result of the last press, so its opposite is the way to go now.
    // glowShown changes at once, long before the fades end.
    const bool out = !snowOn;
    glowShown = out;
    if (wandSkeleton)
        wandSkeleton->playAnimation(out ? "aniSpot1" : "aniSpot2", false, out ? 0 : 1);
    // One sign turns both the flight and the rotation, so +1650 and +45 are undone by -1650 and
    // -45 and the wand ends where it began.
    const float direction = out ? 1.0f : -1.0f;
    wand->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::MoveBy::create(kFlightSeconds, engine::Point(direction * kFlight, 0)),
            engine::RotateBy::create(kFlightSeconds, direction * kTurn)),
        engine::DelayTime::create(kRest), engine::CallFuncN::create(this, &P006::resetMagicStick)));
    snowOn = out;
    if (snowEmitter) {
        if (out)
            snowEmitter->resetSystem();
        else
            snowEmitter->stopSystem();
    }
    // Fading in takes 8 + 5 = 13 seconds, as long as the wand's 5 of flight and 8 of rest. Fading
    // out takes 7 + 5 = 12, so it is over before the wand can be used again.
    for (engine::Node* glow : glowNodes) {
        if (out) {
            glow->runAction(engine::Sequence::create(engine::DelayTime::create(kGlowInWait),
                                                     engine::FadeIn::create(kGlowFade)));
        } else {
            // Drops whatever the glow is still running, so that no earlier action works against
            // the fade out.
            glow->stopAllActions();
            glow->runAction(engine::Sequence::create(engine::DelayTime::create(kGlowOutWait),
                                                     engine::FadeOut::create(kGlowFade)));
        }
    }
}

void P006::playMagicStickEffect(float) {
    Common::sound.play("P006:0017");
}

void P006::playSnowEffect(float) {
    Common::sound.play("P006:0018");
}

// The bone's position is in the skeleton's space and the emitter's in its parent's, so the point
// goes through world space. Without a bone, an emitter or a parent for it, nothing moves.
void P006::updateMagicParticlePos(float) {
    skeletal::Bone* bone =
        wandSkeleton ? wandSkeleton->getSkeleton().findBone(kSparkleBone) : nullptr;
    if (!bone || !sparkleEmitter || !sparkleEmitter->getParent())
        return;
    const engine::Point world = wandSkeleton->convertToWorldSpace(bone->getWorldPosition());
    sparkleEmitter->setPosition(sparkleEmitter->getParent()->convertToNodeSpace(world));
}

// Runs last in the wand's sequence, making it usable again and ending the sparkles.
void P006::resetMagicStick(engine::Node*) {
    if (wand)
        wand->setEnabled(true, true);
    if (wandButton)
        wandButton->setColor(kReady);
    Common::sound.play(isBoyPet(getProtagonistPetTag()) ? "P006:0015boy" : "P006:0015girl");
    unschedule(&P006::updateMagicParticlePos);
    if (sparkleEmitter)
        sparkleEmitter->stopSystem();
}
