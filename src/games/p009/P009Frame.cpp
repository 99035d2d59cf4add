// The reindeer and what follows it every frame: the leaves, stains and drops on its
// bones, the soap zones over its slots, and its moods.
#include "games/common/RvUtils.h"
#include "games/p009/P009.h"
#include "games/p009/P009Clocks.h"
#include "layout/ZyLayerJson.h"
#include "skeletal/Bone.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/ZyLayer.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr double kEnjoyIntervalMs = 5666.667;
constexpr double kWindIntervalMs = 2766.6667;

}  // namespace

P009Clocks& P009Clocks::get() {
    static P009Clocks clocks;
    return clocks;
}

// A stamp of 0 counts as never used, so the first call passes. Only a passing call writes the
// stamp, so the interval runs from the last success and refused calls don't stretch it. With a
// stamp of 1000 and an interval of 200, a call at 1150 is refused and one at 1200 passes.
bool P009Clocks::passed(std::int64_t& stamp, double intervalMs) {
    const std::int64_t now = ZyUtils::millisecond();
    if (stamp != 0 && static_cast<double>(now - stamp) < intervalMs)
        return false;
    stamp = now;
    return true;
}

// The clocks sit in one static object that outlives a game, so without this old stamps would carry
// over.
void P009::resetClocks() {
    P009Clocks::get() = P009Clocks();
}

engine::Point P009::worldOf(engine::Node* node) const {
    engine::Node* parent = node ? node->getParent() : nullptr;
    return parent ? parent->convertToWorldSpace(node->getPosition()) : engine::Point();
}

engine::Point P009::inLayout(const engine::Point& world) const {
    return layout ? layout->convertToNodeSpace(world) : world;
}

engine::Rect P009::worldBox(engine::Node* node) {
    return ZyUtils::calculateAABBInWorld(node);
}

void P009::updatePosition(float) {
    if (!reindeer)
        return;
    for (std::vector<_thing>* list : {&stains, &leaves, &drops})
        for (_thing& thing : *list)
            RvUtils::moveByBone(thing.sprite, reindeer, thing.bone);
    // A skeleton with no root bone leaves the offset at zero.
    skeletal::Bone* root = reindeer->getSkeleton().findBone("root");
    const engine::Point rootAt = root ? root->getWorldPosition() : engine::Point();
    for (soapZone& zone : zones) {
        const skeletal::BoneTransform& local = zone.bone->local();
        zone.layer->setPosition(reindeer->getPosition() + rootAt + zone.bone->getWorldPosition());
        // Only the turn since startAngle counts, with its sign flipped: from 10 to 25 degrees
        // gives the layer -15.
        zone.layer->setRotation(-(local.rotation - zone.startAngle));
        zone.layer->setScaleX(local.scaleX);
        zone.layer->setScaleY(local.scaleY);
    }
}

void P009::onReindeerClicked(engine::Node*, void*) {
    if (reindeer)
        reindeer->playAnimation("aniEnjoy", false, 0);
}

// The one-shot aniEnjoy hands its track back to the looping aniNormal; the end of another
// animation changes nothing here.
void P009::onReindeerAnimationEnded(ZySkeletonAnimation* skeleton, int track) {
    if (skeleton && skeleton->getAnimationName(track) == "aniEnjoy")
        skeleton->playAnimation("aniNormal", true, track);
}

void P009::modelPlayEnjoy(bool throttled) {
    if (!reindeer)
        return;
    P009Clocks& clocks = P009Clocks::get();
    if (throttled && !P009Clocks::passed(clocks.enjoy, kEnjoyIntervalMs))
        return;
    // The unthrottled path never went through passed, so it is stamped here, and it too holds back
    // throttled calls for the next interval.
    clocks.enjoy = ZyUtils::millisecond();
    reindeer->playAnimation("aniEnjoy", false, 0);
}

void P009::modelPlayWind() {
    if (reindeer && P009Clocks::passed(P009Clocks::get().wind, kWindIntervalMs))
        reindeer->playAnimation("aniWind", false, 0);
}

bool P009::windPlaying() const {
    return reindeer && reindeer->getPlayingAnimationName(0) == "aniWind";
}
