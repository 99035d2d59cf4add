/*
 * Builds named animations from a layout's "animation" section and plays, stops and queries them by
 * name. Reading turns each action node into one engine action bound to a registered node, so it
 * depends on the sub-node vectors being filled first. The results live in the animations map,
 * which owns them; the remaining methods are lookups there that tolerate unknown names.
 */
#include "engine/Action.h"
#include "layout/MqJson.h"
#include "layout/ZyLayerJson.h"

void ZyLayerJson::readAnimations(mq::Json* root) {
    mq::Json* animation = mq::Json_getItem(root, "animation");
    mq::Json* list = animation ? mq::Json_getItem(animation, "actionlist") : nullptr;
    if (!list)
        return;
    for (mq::Json* entry = list->firstChild; entry; entry = entry->nextSibling) {
        const char* name = mq::Json_getString(entry, "name", nullptr);
        mq::Json* actionNodes = mq::Json_getItem(entry, "actionnodelist");
        // An entry without a name or without action nodes is skipped, and the entries after it are
        // still read.
        if (!name || !actionNodes || !actionNodes->firstChild)
            continue;
        auto animation = std::make_unique<ZyJsonAnimation>();
        animation->loop = mq::Json_getBool(entry, "loop", false);
        float unitTime = mq::Json_getFloat(entry, "unittime", 0.1f);
        for (mq::Json* actionNode = actionNodes->firstChild; actionNode;
             actionNode = actionNode->nextSibling) {
            const char* key = mq::Json_getString(actionNode, "name", nullptr);
            engine::Node* node = key ? getSubNodeByKey(key) : nullptr;
            // A key that matches no registered node drops just this node's action; the rest of the
            // animation is kept.
            if (!node)
                continue;
            float endTime = 0;
            engine::Action* action = ZyJsonAnimation::createNodeAction(node, actionNode, unitTime,
                                                                       animation->loop, &endTime);
            if (!action)
                continue;
            animation->addNodeAction(node, action);
            // The animation lasts as long as its slowest node: end times of 0.8, 1.5 and 1.2 give
            // a duration of 1.5.
            if (endTime > animation->duration)
                animation->duration = endTime;
        }
        // A later entry with the same name replaces the earlier one, which is destroyed here.
        animations[name] = std::move(animation);
    }
}

ZyJsonAnimation* ZyLayerJson::findAnimation(const std::string& name) const {
    auto found = animations.find(name);
    return found == animations.end() ? nullptr : found->second.get();
}

void ZyLayerJson::playAnimation(const std::string& name, bool stopOthers) {
    if (ZyJsonAnimation* animation = findAnimation(name))
        animation->playAnimation(stopOthers);
}

void ZyLayerJson::playAllAnimation(bool stopOthers) {
    // Runs in name order, because the map is sorted, and hands the same stopOthers flag to each
    // animation.
    for (auto& entry : animations)
        entry.second->playAnimation(stopOthers);
}

void ZyLayerJson::stopAnimation(const std::string& name) {
    if (ZyJsonAnimation* animation = findAnimation(name))
        animation->stopAnimation();
}

void ZyLayerJson::stopAllAnimation() {
    for (auto& entry : animations)
        entry.second->stopAnimation();
}

float ZyLayerJson::getAnimationDuration(const std::string& name) const {
    ZyJsonAnimation* animation = findAnimation(name);
    // Zero can mean an unknown name as well as an animation in which no action took any time.
    return animation ? animation->duration : 0;
}

bool ZyLayerJson::isAnimationLoop(const std::string& name) const {
    ZyJsonAnimation* animation = findAnimation(name);
    return animation && animation->loop;
}

bool ZyLayerJson::isAnimationPlaying(const std::string& name) const {
    ZyJsonAnimation* animation = findAnimation(name);
    return animation && animation->isAnimationPlaying();
}
