/*
 * Turns the keyframe lists of a layout into engine actions and plays them on their nodes.
 * createNodeAction builds one sequence from a node's frames, addNodeAction stores an action beside
 * its node, and playing, stopping and querying walk the two lists by the same index. Running
 * actions are found again by their tag, so the tag read from the file ties these steps together.
 * Nodes are held as plain pointers and must stay alive for as long as the animation is used.
 */
#include "layout/ZyJsonAnimation.h"

#include <cstdint>
#include <vector>

#include "engine/CompositeActions.h"
#include "engine/EaseActions.h"
#include "engine/IntervalActions.h"
#include "engine/Node.h"
#include "layout/MqJson.h"

namespace {

// Requires exactly eight numbers, so that easeBezier can index the items without null checks.
bool isEightNumbers(mq::Json* parameters) {
    if (!parameters || parameters->type != mq::Json_Array || mq::Json_getSize(parameters) != 8)
        return false;
    for (mq::Json* item = parameters->firstChild; item; item = item->nextSibling) {
        if (item->type != mq::Json_Number)
            return false;
    }
    return true;
}

engine::ActionInterval* easeBezier(engine::ActionInterval* segment, mq::Json* parameters) {
    if (!isEightNumbers(parameters))
        return segment;
    float p[4];
    // Takes items 2 to 5 of the eight; the first two and the last two are not used.
    for (int i = 0; i < 4; ++i)
        p[i] = mq::Json_getItemAt(parameters, i + 2)->floatValue;
    return engine::EaseBezier::create(segment, p[0], p[1], p[2], p[3]);
}

// Wraps the segment in the easing its number selects. Zero, which a frame without "tweenType"
// gets, and numbers outside the table return the segment unwrapped.
engine::ActionInterval* easeSegment(engine::ActionInterval* segment, int tweenType,
                                    mq::Json* parameters) {
    using namespace engine;
    switch (tweenType) {
        case -1:
            return easeBezier(segment, parameters);
        case 1:
            return EaseSineIn::create(segment);
        case 2:
            return EaseSineOut::create(segment);
        case 3:
            return EaseSineInOut::create(segment);
        case 4:
            return EaseQuadIn::create(segment);
        case 5:
            return EaseQuadOut::create(segment);
        case 6:
            return EaseQuadInOut::create(segment);
        case 7:
            return EaseCubicIn::create(segment);
        case 8:
            return EaseCubicOut::create(segment);
        case 9:
            return EaseCubicInOut::create(segment);
        case 10:
            return EaseQuartIn::create(segment);
        case 11:
            return EaseQuartOut::create(segment);
        case 12:
            return EaseQuartInOut::create(segment);
        case 13:
            return EaseQuintIn::create(segment);
        case 14:
            return EaseQuintOut::create(segment);
        case 15:
            return EaseQuintInOut::create(segment);
        case 16:
            return EaseExponentialIn::create(segment);
        case 17:
            return EaseExponentialOut::create(segment);
        case 18:
            return EaseExponentialInOut::create(segment);
        case 19:
            return EaseCircleIn::create(segment);
        case 20:
            return EaseCircleOut::create(segment);
        case 21:
            return EaseCircleInOut::create(segment);
        case 22:
            return EaseElasticIn::create(segment);
        case 23:
            return EaseBackOut::create(segment);
        case 24:
            return EaseBackInOut::create(segment);
        case 25:
            return EaseBounceIn::create(segment);
        case 26:
            return EaseBounceOut::create(segment);
        case 27:
            return EaseBounceInOut::create(segment);
        default:
            return segment;
    }
}

}  // namespace

ZyJsonAnimation::~ZyJsonAnimation() {
    for (engine::Action* action : actions)
        action->release();
}

engine::Action* ZyJsonAnimation::createNodeAction(engine::Node* node, mq::Json* actionNode,
                                                  float unitTime, bool loop, float* endTime) {
    mq::Json* frames = mq::Json_getItem(actionNode, "actionframelist");
    if (!frames || !frames->firstChild)
        return nullptr;
    // Frame positions are measured from the parent's anchor point, so that point's distance from
    // the parent's corner is added: a 200 by 100 parent anchored at 0.5, 0.5 gives 100, 50. The
    // node must already be attached to its parent for this to count.
    engine::Point offset;
    if (engine::Node* parent = node->getParent())
        offset = engine::Point(parent->getContentSize().width * parent->getAnchorPoint().x,
                               parent->getContentSize().height * parent->getAnchorPoint().y);
    std::vector<engine::FiniteTimeAction*> segments;
    // Wide enough for the step between any two frame numbers a file may hold.
    std::int64_t previous = 0;
    // Frames are taken in file order without sorting, so their ids must rise, or a segment gets a
    // negative time.
    for (mq::Json* frame = frames->firstChild; frame; frame = frame->nextSibling) {
        const std::int64_t frameId = mq::Json_getInt(frame, "frameid", 0);
        // A segment lasts for the gap since the previous frame, the first one counting from frame
        // 0: ids 0, 10 and 25 with a unit time of 0.1 give 0, 1 and 1.5.
        float time = static_cast<float>(frameId - previous) * unitTime;
        previous = frameId;
        *endTime = static_cast<float>(frameId) * unitTime;
        engine::Point position(mq::Json_getFloat(frame, "positionx", 0) + offset.x,
                               mq::Json_getFloat(frame, "positiony", 0) + offset.y);
        auto opacity = static_cast<std::uint8_t>(mq::Json_getInt(frame, "opacity", 255) & 0xff);
        // The four changes run side by side over the same time, so one easing can wrap them all. A
        // key missing from the frame takes its default here, not the value of the frame before.
        engine::ActionInterval* segment = engine::Spawn::create(
            engine::MoveTo::create(time, position),
            engine::RotateTo::create(time, mq::Json_getFloat(frame, "rotation", 0)),
            engine::ScaleTo::create(time, mq::Json_getFloat(frame, "scalex", 1),
                                    mq::Json_getFloat(frame, "scaley", 1)),
            engine::FadeTo::create(time, opacity));
        segments.push_back(easeSegment(segment, mq::Json_getInt(frame, "tweenType", 0),
                                       mq::Json_getItem(frame, "tweenParameter")));
    }
    engine::ActionInterval* sequence = engine::Sequence::create(segments);
    engine::Action* action = sequence;
    if (loop)
        action = engine::RepeatForever::create(sequence);
    // The tag goes on the outermost action, because that is the one run on the node and looked up
    // later.
    action->setTag(mq::Json_getInt(actionNode, "ActionTag", 0));
    return action;
}

void ZyJsonAnimation::addNodeAction(engine::Node* node, engine::Action* action) {
    // This reference keeps the action alive between plays; the destructor gives it back.
    action->retain();
    nodes.push_back(node);
    actions.push_back(action);
}

// The same action object is run on every play, so its earlier run is stopped first. With
// stopOthers everything else running on the node ends too.
void ZyJsonAnimation::playAnimation(bool stopOthers) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (stopOthers)
            nodes[i]->stopAllActions();
        else
            nodes[i]->stopActionByTag(actions[i]->getTag());
        nodes[i]->runAction(actions[i]);
    }
}

void ZyJsonAnimation::stopAnimation() {
    for (size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->stopActionByTag(actions[i]->getTag());
}

// One node still running its action is enough; an animation without nodes counts as not playing.
bool ZyJsonAnimation::isAnimationPlaying() const {
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i]->getActionByTag(actions[i]->getTag()))
            return true;
    }
    return false;
}
