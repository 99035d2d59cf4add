/*
 * Feeds arbitrary bytes to the skeleton JSON reader and, when it yields a skeleton, poses the
 * result in every skin and animation. The atlas is built once during initialisation and shared by
 * all inputs. Apart from a check on animation durations, playing has no expected result: the aim
 * is that no accepted skeleton makes the runtime crash. Rejected and accepted inputs alike finish
 * with fuzz::endIteration.
 */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/Image.h"
#include "engine/Texture2D.h"
#include "skeletal/Animation.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Atlas.h"
#include "skeletal/AtlasTextureRegistry.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonData.h"

namespace {

// Regions named as the seed skeletons name their images, one of them turned.
constexpr const char* kAtlasText = R"(
fuzz.png
size: 16,16
format: RGBA8888
filter: Linear,Linear
repeat: none
body
  rotate: false
  xy: 0, 0
  size: 8, 8
  orig: 10, 10
  offset: 1, 1
  index: -1
head
  rotate: true
  xy: 8, 0
  size: 4, 8
  orig: 4, 8
  offset: 0, 0
  index: -1
walk
  rotate: false
  xy: 0, 8
  size: 4, 4
  orig: 4, 4
  offset: 0, 0
  index: 1
)";

// Kept for the whole run; its page is a texture given by the registry, so no
// file is read.
skeletal::Atlas* sharedAtlas() {
    // The initialiser runs on the first call only, which LLVMFuzzerInitialize makes before any
    // input arrives.
    static skeletal::Atlas* atlas = [] {
        engine::Image* image = engine::Image::create();
        image->initWithSize(16, 16);
        skeletal::AtlasTextureRegistry::getInstance().registerTexture(
            "fuzz.png", engine::Texture2D::createWithImage(image));
        skeletal::Atlas* made = skeletal::Atlas::createFromText(kAtlasText, "");
        if (!made)
            std::abort();
        // This reference is never given back, so the atlas outlives the fuzz::endIteration right
        // after its creation and those after each input.
        made->retain();
        return made;
    }();
    return atlas;
}

// The order matters: bones go back to setup first so that no earlier pose leaks in, then the
// tracks change them, and only then are world transforms computed for the bounding box. Slots are
// not reset here.
void pose(skeletal::Skeleton& skeleton, const skeletal::AnimationState& state) {
    skeleton.setBonesToSetupPose();
    state.apply(skeleton);
    skeleton.updateWorldTransform();
    skeleton.getBoundingBox();
}

// Whatever the reader accepts must pose in every skin and animation: played
// through the animation state (with crossfades and loops) and applied directly.
void playEverything(skeletal::SkeletonData* data) {
    skeletal::Skeleton skeleton(data);
    skeletal::AnimationState state(data);
    state.setDefaultMix(0.2f);
    int events = 0;
    state.setListener([&events](const skeletal::AnimationStateEvent&) { ++events; });
    // No track is set yet, so this pass shows each skin in the setup pose.
    for (const auto& skin : data->getSkins()) {
        skeleton.setSkin(skin.get());
        skeleton.setSlotsToSetupPose();
        pose(skeleton, state);
    }
    std::vector<const skeletal::Event*> keyed;
    for (const auto& animation : data->getAnimations()) {
        const float duration = animation->getDuration();
        if (!std::isfinite(duration) || duration < 0)
            std::abort();
        // From the second animation on, track 0 replaces a running one and so crossfades over the
        // 0.2 s default mix. The steps below reach 0, 0.05, 0.35 and 1.45 s in total: inside the
        // mix, then past both it and the 0.1 s delay on track 1.
        state.setAnimation(0, animation->getName(), true);
        state.addAnimation(1, animation->getName(), false, 0.1f);
        for (float dt : {0.0f, 0.05f, 0.3f, 1.1f}) {
            state.update(dt);
            pose(skeleton, state);
        }
        // Times before the start, at both ends and far past the end: a duration of 2 gives -1, 0,
        // 1, 2 and 7.
        for (float t : {-1.0f, 0.0f, duration * 0.5f, duration, duration * 3.5f}) {
            animation->apply(skeleton, t, true);
            animation->apply(skeleton, t, false);
        }
        skeleton.updateWorldTransform();
        skeleton.getBoundingBox();
        keyed.clear();
        // Starting at -1 puts a key at time 0 well inside the range.
        animation->collectEvents(-1, duration, keyed);
    }
    state.clearTracks();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLogs();
    sharedAtlas();
    fuzz::endIteration();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string json(reinterpret_cast<const char*>(data), size);
    if (skeletal::SkeletonData* skeleton =
            skeletal::SkeletonData::createFromJson(json, sharedAtlas()))
        playEverything(skeleton);
    fuzz::endIteration();
    return 0;
}
