/*
 * Puts a skeletal animation on the stage as a node that can be touched, faded, measured and
 * cloned. The creation paths meet in initNode(), which attaches a listener to the animation state;
 * track starts, completions and keyed events then arrive in onAnimationStateEvent(), which fills
 * the track name map or calls the handlers. Touch registration is tied to entering and leaving the
 * stage, with touchRegistered shared by addTouchDelegate(), onExit() and the destructor. The file
 * paths and shared data kept at creation decide later how clone() makes its copy.
 */
#include "skeleton/ZySkeletonAnimation.h"

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "skeletal/Animation.h"
#include "skeletal/Atlas.h"
#include "skeletal/Attachment.h"
#include "skeletal/EventData.h"
#include "skeletal/SkeletonData.h"
#include "skeleton/ZySkeletonData.h"

namespace {

engine::TouchDispatcher& touchDispatcher() {
    return *engine::Director::getInstance().getTouchDispatcher();
}

}  // namespace

// --- creation ---

ZySkeletonAnimation* ZySkeletonAnimation::createWithFile(const std::string& skeletonFile,
                                                         const std::string& atlasFile,
                                                         float scale) {
    skeletal::Atlas* atlas = skeletal::Atlas::createFromFile(atlasFile);
    if (!atlas)
        return nullptr;
    // The atlas path is recorded here because the overload below sees only the loaded atlas.
    // clone() reads files again only when both paths are known; a node made from an atlas in
    // memory leaves this one empty.
    ZySkeletonAnimation* node = createWithFile(skeletonFile, atlas, scale);
    if (node)
        node->atlasFile = atlasFile;
    return node;
}

ZySkeletonAnimation* ZySkeletonAnimation::createWithFile(const std::string& skeletonFile,
                                                         skeletal::Atlas* atlas, float scale) {
    return engine::createInitialisedWith<ZySkeletonAnimation>(
        [&](ZySkeletonAnimation* node) { return node->initWithFiles(skeletonFile, atlas, scale); });
}

ZySkeletonAnimation* ZySkeletonAnimation::createWithData(ZySkeletonData* data) {
    return engine::createInitialisedWith<ZySkeletonAnimation>(
        [&](ZySkeletonAnimation* node) { return node->initWithShared(data); });
}

// Neither paths nor a shared holder are recorded here, so clone() puts the copy on the same
// skeleton data.
ZySkeletonAnimation* ZySkeletonAnimation::createWithData(skeletal::SkeletonData* skeletonData) {
    return engine::createInitialisedWith<ZySkeletonAnimation>(
        [&](ZySkeletonAnimation* node) { return node->initNode(skeletonData); });
}

bool ZySkeletonAnimation::initWithFiles(const std::string& skeletonPath, skeletal::Atlas* atlas,
                                        float scale) {
    if (!atlas) {
        engine::logError(engine::kLogTag, "%s: %s", "ZySkeletonAnimation::createWithFile",
                         "no atlas");
        return false;
    }
    skeletal::SkeletonData* data = skeletal::SkeletonData::createFromFile(skeletonPath, atlas);
    if (!initNode(data))
        return false;
    // Recorded only after the node is set up, so a failed load leaves both fields at their
    // defaults.
    skeletonDataFile = skeletonPath;
    ownsSkeletonData = true;
    // The runtime reads exports at their own size; the placement scales the whole pose.
    if (scale != 1.0f) {
        getSkeleton().setScale(scale, scale);
        // The pose is computed again at once, so the new scale does not have to wait for the next
        // update.
        updatePose();
    }
    return true;
}

// The null test comes first because the skeleton is read through data. The holder is retained only
// after initNode() succeeds, and from then on clone() prefers it to the files.
bool ZySkeletonAnimation::initWithShared(ZySkeletonData* data) {
    if (!data || !initNode(data->getSkeletonData()))
        return false;
    engine::assignRetained(sharedData, data);
    return true;
}

bool ZySkeletonAnimation::initNode(skeletal::SkeletonData* skeletonData) {
    if (!initWithData(skeletonData))
        return false;
    // Attached only once initWithData() has succeeded. The lambda captures this and calls a
    // virtual method, so a subclass that overrides onAnimationStateEvent() receives the events
    // too.
    getState().setListener(
        [this](const skeletal::AnimationStateEvent& event) { onAnimationStateEvent(event); });
    return true;
}

// touchRegistered can still be set here: onExit() unregisters only nodes with
// autoRegisterTouchDelegate, so one registered by hand is taken out at this point. A delegate left
// behind would be a dangling pointer in the dispatcher.
ZySkeletonAnimation::~ZySkeletonAnimation() {
    // The dispatcher does not own its delegates.
    if (touchRegistered)
        touchDispatcher().removeDelegate(static_cast<engine::TargetedTouchDelegate*>(this));
    // Slots may still point at the made pictures; nothing reads them from here on.
    slotAttachments.clear();
    // The pictures are freed before the atlases made for them, and each release gives back the
    // reference this node held.
    for (skeletal::Atlas*& atlas : slotAtlases)
        engine::safeRelease(atlas);
    slotAtlases.clear();
    engine::safeRelease(sharedData);
    trackAnimationNames.clear();
}

// --- animation ---

void ZySkeletonAnimation::playAnimation(const std::string& name, bool loop, int track) {
    setAnimation(track, name, loop);
}

void ZySkeletonAnimation::addAnimation(const std::string& name, bool loop, int track, float delay) {
    // The runtime's overload takes the track first. Naming the base class makes plain which of the
    // two argument orders is meant.
    skeletal::SkeletonNode::addAnimation(track, name, loop, delay);
}

void ZySkeletonAnimation::stopAnimation(int track) {
    getState().clearTrack(track);
}

void ZySkeletonAnimation::clearAllAnimation() {
    getState().clearTracks();
}

void ZySkeletonAnimation::setAnimationMix(const std::string& from, const std::string& to,
                                          float duration) {
    getState().setMix(from, to, duration);
}

void ZySkeletonAnimation::setAnimationMix(const char* const* names, int count, float duration) {
    // A mix has a direction, so both orders of a pair are set: three different names make six
    // calls. Comparing the text as well as the index skips repeated names: "walk", "run", "walk"
    // makes four calls and none from "walk" to itself. A count of zero does nothing.
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            if (i != j && std::string(names[i]) != names[j])
                getState().setMix(names[i], names[j], duration);
        }
    }
}

const skeletal::Animation* ZySkeletonAnimation::getAnimation(const std::string& name) const {
    return getData()->findAnimation(name);
}

// A track with no current animation counts as completed. Otherwise its time is compared with the
// duration: for a 2 s animation, 1.9 gives false and 2.0 gives true. Looping plays no part here;
// callers that care ask isAnimationLoop() as well.
bool ZySkeletonAnimation::isSkeletonAniCompleted(int track) {
    const skeletal::Animation* current = getState().getCurrent(track);
    return !current || getState().getTrackTime(track) >= current->getDuration();
}

bool ZySkeletonAnimation::isAnimationLoop(int track) {
    return getState().isLooping(track);
}

std::string ZySkeletonAnimation::getPlayingAnimationName(int track) {
    // A looping track keeps its name even when its time has passed the duration, so both tests are
    // needed. The null check below covers a track without an animation.
    if (isSkeletonAniCompleted(track) && !isAnimationLoop(track))
        return {};
    const skeletal::Animation* current = getState().getCurrent(track);
    return current ? current->getName() : std::string();
}

// Reads what the Start event recorded. The entry is replaced by the next start on that track and
// is not erased when tracks are cleared; a track that has not started anything gives empty text.
std::string ZySkeletonAnimation::getAnimationName(int track) const {
    const auto found = trackAnimationNames.find(track);
    return found == trackAnimationNames.end() ? std::string() : found->second;
}

// Start is recorded whether or not a handler is set, since getAnimationName() depends on it. End
// deliberately changes nothing, which keeps the last name readable afterwards. Completions and
// keyed events are dropped while their handler is empty.
void ZySkeletonAnimation::onAnimationStateEvent(const skeletal::AnimationStateEvent& event) {
    switch (event.type) {
        case skeletal::AnimationEventType::Start:
            if (event.animation)
                trackAnimationNames[event.trackIndex] = event.animation->getName();
            break;
        case skeletal::AnimationEventType::Complete:
            if (completedHandler)
                completedHandler(this, event.trackIndex);
            break;
        case skeletal::AnimationEventType::Event:
            if (eventHandler && event.event) {
                const skeletal::Event& key = *event.event;
                // A key without event data is still reported, under an empty name.
                const std::string name = key.data ? key.data->name : std::string();
                eventHandler(this, name, key.floatValue, key.intValue, key.stringValue,
                             event.trackIndex);
            }
            break;
        case skeletal::AnimationEventType::End:
            break;
    }
}

void ZySkeletonAnimation::update(float dt) {
    skeletal::SkeletonNode::update(dt);
}

// --- stage and touch ---

void ZySkeletonAnimation::onEnter() {
    doOnEnter();
    // This alone does not register the node: addTouchDelegate() returns early unless it is
    // clickable, movable or touchable, so those flags must be set before the node enters the
    // stage.
    if (autoRegisterTouchDelegate)
        addTouchDelegate();
    skeletal::SkeletonNode::onEnter();
}

void ZySkeletonAnimation::onEnterTransitionDidFinish() {
    skeletal::SkeletonNode::onEnterTransitionDidFinish();
}

void ZySkeletonAnimation::onExit() {
    doOnExit();
    // A node registered by hand, with autoRegisterTouchDelegate off, keeps its registration across
    // an exit. Clearing touchRegistered here keeps the destructor from removing the delegate a
    // second time.
    if (autoRegisterTouchDelegate && touchRegistered) {
        touchDispatcher().removeDelegate(static_cast<engine::TargetedTouchDelegate*>(this));
        touchRegistered = false;
        touchDelegateAdded = false;
    }
    skeletal::SkeletonNode::onExit();
}

void ZySkeletonAnimation::addTouchDelegate() {
    if (!(clickAble || moveAble || touchAble))
        return;
    engine::TouchDispatcher& dispatcher = touchDispatcher();
    // The node has several base classes, so the delegate part may lie at another address than the
    // node itself. Registering, looking up and removing all use this same base pointer and must go
    // on matching.
    auto* targeted = static_cast<engine::TargetedTouchDelegate*>(this);
    // Registering again takes up the current priority and swallowing.
    if (dispatcher.isRegistered(targeted))
        dispatcher.removeDelegate(targeted);
    dispatcher.addTargetedDelegate(targeted, touchPriority, swallowTouches);
    touchRegistered = true;
    touchDelegateAdded = true;
}

bool ZySkeletonAnimation::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    return touchBegan(touch, event);
}

void ZySkeletonAnimation::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    touchMoved(touch, event);
}

void ZySkeletonAnimation::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    touchEnded(touch, event);
}

void ZySkeletonAnimation::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    touchCancelled(touch, event);
}

// The anchor shifts the rectangle around the node's origin: a size of 100 x 200 with anchor (0.5,
// 0) gives x = -50, y = 0, width 100 and height 200. While the custom rectangle is enabled,
// containsTouchLocation() leaves the test to ZyBase and ignores the pose.
void ZySkeletonAnimation::setTouchAbleSize(const engine::Size& size) {
    const engine::Point& anchor = getAnchorPoint();
    setCustomizeTouchRect(
        engine::Rect(-size.width * anchor.x, -size.height * anchor.y, size.width, size.height),
        true);
}

bool ZySkeletonAnimation::containsTouchLocation(engine::Touch* touch) {
    if (customizeTouchRectEnabled)
        return ZyBase::containsTouchLocation(touch);
    const engine::Node* parent = getParent();
    const engine::Point location = touch->getLocation();
    // The touch must be in the same space as boundsInParent(), hence the parent's conversion and
    // not the node's own. Without a parent the location is used as it is.
    const engine::Point inParent = parent ? parent->convertToNodeSpace(location) : location;
    return boundsInParent().containsPoint(inParent);
}

// --- bounds and looks ---

engine::Rect ZySkeletonAnimation::boundsInParent() const {
    // The bounding box goes through the node's own transform, so its position, scale and rotation
    // count in hit tests and sizes.
    return nodeToParentTransform().apply(getBoundingBox());
}

engine::Size ZySkeletonAnimation::getContentScaleSize() {
    return boundsInParent().size;
}

engine::Rect ZySkeletonAnimation::getContentRectInWorld() {
    const engine::Node* parent = getParent();
    const engine::Rect bounds = boundsInParent();
    // The bounds are already in the parent's space, so only the parent's transform is left to
    // apply; using the node's own here would count it twice. A node without a parent treats its
    // parent space as the world.
    return parent ? parent->nodeToWorldTransform().apply(bounds) : bounds;
}

engine::Rect ZySkeletonAnimation::getContentRectNotTransform() {
    // Takes the world rectangle back through the inverse path, so the result is in the node's own
    // coordinates.
    return worldToNodeTransform().apply(getContentRectInWorld());
}

void ZySkeletonAnimation::setColor2(const engine::Color3B& color) {
    // Kept beside the engine's colour so that getColor2() and copyLookTo() can hand on exactly
    // what was set here.
    color2 = color;
    setColor(color);
}

// The steps run in order: wait, show if asked, drop to clear, fade in. With a delay of 0.5 s and a
// duration of 0.3 s the node keeps its look for 0.5 s, then turns clear and is opaque at 0.8 s.
// Showing comes after the delay, so a hidden node stays hidden while it waits. The unnamed int is
// ignored.
void ZySkeletonAnimation::runActionFadeIn(float duration, float delay, bool show, int,
                                          bool stopOthers) {
    // Stops every action on the node, movements included, and not just other fades.
    if (stopOthers)
        stopAllActions();
    std::vector<engine::FiniteTimeAction*> steps;
    steps.push_back(engine::DelayTime::create(delay));
    if (show)
        steps.push_back(engine::Show::create());
    // The engine's fade-in starts from the current opacity; a fade-in starts clear.
    steps.push_back(engine::CallFunc::create(this, &ZySkeletonAnimation::clearOpacity));
    steps.push_back(engine::FadeIn::create(duration));
    runAction(engine::Sequence::create(steps));
}

void ZySkeletonAnimation::runActionFadeOut(float duration, float delay, bool hide, int,
                                           bool stopOthers) {
    if (stopOthers)
        stopAllActions();
    std::vector<engine::FiniteTimeAction*> steps;
    steps.push_back(engine::DelayTime::create(delay));
    steps.push_back(engine::FadeOut::create(duration));
    // Hiding comes last, as an earlier hide would cut off the fade. Without it the node stays
    // visible to the engine at opacity 0.
    if (hide)
        steps.push_back(engine::Hide::create());
    runAction(engine::Sequence::create(steps));
}

// Fades from whatever opacity the node has when the delay ends and leaves its visibility alone.
void ZySkeletonAnimation::runActionFadeTo(float duration, std::uint8_t opacity, float delay,
                                          bool stopOthers) {
    if (stopOthers)
        stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::FadeTo::create(duration, opacity)));
}

// --- cloning ---

ZyBase* ZySkeletonAnimation::clone(bool copyProperties, bool flag) {
    ZySkeletonAnimation* copy = nullptr;
    // Shared data comes first because it needs no file access; the files are read again only when
    // there is none and both paths are known.
    if (sharedData) {
        copy = createWithData(sharedData);
    } else if (!skeletonDataFile.empty() && !atlasFile.empty()) {
        copy = createWithFile(skeletonDataFile, atlasFile, 1.0f);
    } else {
        // Made from data or an atlas in memory: there are no files to read again.
        return cloneWithSkeletonData(copyProperties, flag);
    }
    if (!copy)
        return nullptr;
    // The properties bring the unpressed look, so the node's own look goes on after them.
    ZyBase::copyProperties(this, copy, copyProperties);
    // The look is copied here whatever copyProperties says, whereas cloneWithSkeletonData() copies
    // it only when that is true.
    copyLookTo(copy);
    return copy;
}

ZyBase* ZySkeletonAnimation::cloneWithSkeletonData(bool copyProperties, bool) {
    ZySkeletonAnimation* copy = sharedData ? createWithData(sharedData) : createWithData(getData());
    if (!copy)
        return nullptr;
    // The paths go along so that a later clone() of the copy has the same choice of sources as
    // this node.
    copy->skeletonDataFile = skeletonDataFile;
    copy->atlasFile = atlasFile;
    if (copyProperties) {
        ZyBase::copyProperties(this, copy, true);
        copyLookTo(copy);
    }
    return copy;
}

void ZySkeletonAnimation::copyLookTo(ZySkeletonAnimation* copy) {
    copy->setOpacity(getOpacity());
    // Goes through setColor2() so that the copy's own color2 is set too and survives being cloned
    // again.
    copy->setColor2(color2);
}
