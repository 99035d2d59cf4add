// The pet beside the easel: idle, and every five to ten seconds happy or sad.
#include "games/p007/P007.h"
#include "layout/ZyLayerJson.h"
#include "pet/Model.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr int kPetZOrder = 60;
constexpr float kPetIdleInterval = 5;
const engine::Point kPetPlace(300, 30);
constexpr float kFirstMood = 5;
constexpr int kMoodSpread = 10;
constexpr float kShortestMoodGap = 5;

}  // namespace

void P007::initSkMode() {
    const int tag = getProtagonistPetTag();
    pet = Model::create(tag, kPetIdleInterval, true);
    if (!pet)
        return;
    // The index is the pet's distance from kFirstPet, so the third pet gets offset 2. A tag that
    // is no pet number uses the first offset.
    const int index = Model::isPetNumber(tag) ? tag - Model::kFirstPet : 0;
    pet->setPosition(kPetPlace + g_modelOffset[index]);
    pet->setScaleX(-1);
    pet->stopModelEffect();
    layout->addChild(pet, kPetZOrder);
    petSkeleton = pet->getSkeleton();
    if (!petSkeleton)
        return;
    petSkeleton->setOnSkeletonCompleted(this, &P007::onSKPlayCompleted);
    petSkeleton->playAnimation("aniIdle", true, 0);
    scheduleOnce(&P007::changeSkAction, kFirstMood);
}

// Returns to idle on the track where a mood ended. Idle itself is left alone, as it already loops
// and would be started afresh here.
void P007::onSKPlayCompleted(ZySkeletonAnimation* skeleton, int track) {
    if (skeleton && skeleton->getAnimationName(track) != "aniIdle")
        skeleton->playAnimation("aniIdle", true, track);
}

// Schedules itself again on each run, which keeps the moods coming after the first one set up in
// initSkMode.
void P007::changeSkAction(float) {
    if (petSkeleton) {
        if (ZyUtils::randomInt(2) == 0) {
            petSkeleton->playAnimation("aniHappy", false, 0);
            petVoice("P007:0007boy", "P007:0007girl");
        } else {
            petSkeleton->playAnimation("aniSad", false, 0);
            petVoice("P007:0008boy", "P007:0008girl");
        }
    }
    const int r = ZyUtils::randomInt(kMoodSpread + 1);
    // The draw is from 0 to 10 seconds and anything below 5 is raised to 5, so a 3 waits 5 seconds
    // and an 8 waits 8. Five is therefore the commonest gap.
    scheduleOnce(&P007::changeSkAction, std::max(static_cast<float>(r), kShortestMoodGap));
}
