/*
 * Builds the reindeer bath scene from its JSON layout and governs how the player enters and leaves
 * it. init() loads the layout first, because the later set-up looks up its sprites and skeleton
 * there; the reindeer has to be found before leaves, stains, drops and soap zones can be tied to
 * its bones and slots. Touches on the tools go to handlers bound through a table. The flags
 * leaving, photoShown and storyOpen decide what the back key does. Looping sounds and tool
 * particles are stopped both on leaving and on exit.
 */
#include "games/p009/P009.h"

#include "app/Globals.h"
#include "app/Loading.h"
#include "app/SceneLayer.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteBatchNode.h"
#include "games/common/PhotoLayer.h"
#include "games/common/RvUtils.h"
#include "games/p009/P009Story.h"
#include "layout/ZyLayerJson.h"
#include "skeletal/Bone.h"
#include "skeletal/Slot.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZyLayer.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"
#include "ui/MqModalDialog.h"
#include "ui/MqSnapshotLayer.h"

namespace {

constexpr const char* kLayoutFile = "game/json/P009.json";
constexpr const char* kArrowFile = "game/common/arrow001.png";
constexpr const char* kBubbleFile = "game/P009/bubble001.png";
constexpr const char* kGelSkeleton = "game/skeleton/gel/gel.json";
constexpr const char* kGelAtlas = "game/skeleton/gel/gel.atlas";
constexpr const char* kWaterFile = "particles/shower1.plist";
constexpr const char* kSnowFile = "particles/snow.plist";
constexpr const char* kCameraFile = "button/camera.png";
constexpr const char* kLogoFile = "appIcon.png";
constexpr int kToolPriority = -10;
constexpr int kRestingToolZOrder = 30;
constexpr int kArrowZOrder = 25;
constexpr int kZoneZOrder = 25;
constexpr unsigned int kZoneBatchCapacity = 29;
constexpr int kHotZoneZOrder = 100;
constexpr float kHotZoneRotation = -30;
constexpr int kGelZOrder = 99;
constexpr int kWaterZOrder = 101;
constexpr int kSnowZOrder = 100;
constexpr float kSnowX = 800;
constexpr int kCameraZOrder = 100;
constexpr int kLogoZOrder = 1000;
constexpr int kCoverPriority = -10500;
constexpr float kAnimationMix = 0.5f;
constexpr float kVoiceDelay = 10.5f;
constexpr float kStoryDelay = 0.3f;
constexpr int kStoryZOrder = 200;
constexpr float kLeaveFadeSeconds = 1.0f;
// initOhter() passes the length of this array as a literal 3, so a name added here needs that
// number changed too.
const char* const kAnimations[] = {"aniNormal", "aniEnjoy", "aniWind"};

struct ToolHandlers {
    const char* key;
    void (P009::*touchAble)(engine::Node*, void*);
    void (P009::*moving)(engine::Node*, void*);
    void (P009::*touchEnd)(engine::Node*, void*);
};

// The keys must match the sprite keys in the layout. The dryer code keeps its own list of the same
// five keys to disable the tools at the end, so a new tool belongs in both.
const ToolHandlers kTools[] = {
    {"gloves", &P009::onGlovesTouchAble, &P009::onGlovesMoving, &P009::onGlovesTouchEnd},
    {"showerGel", &P009::onShowerGelTouchAble, &P009::onShowerGelMoving,
     &P009::onShowerGelTouchEnd},
    {"sprinkler", &P009::onSprinklerTouchAble, &P009::onSprinklerMoving,
     &P009::onSprinklerTouchEnd},
    {"towel", &P009::onTowelTouchAble, &P009::onTowelMoving, &P009::onTowelTouchEnd},
    {"hair", &P009::onHairTouchAble, &P009::onHairMoving, &P009::onHairTouchEnd},
};

void logMissing(const char* operation, const std::string& what) {
    engine::logError(engine::kLogTag, "%s: no %s", operation, what.c_str());
}

}  // namespace

const char* const P009::g_slot[kZoneCount] = {"01", "02",  "16",  "18",  "21",
                                              "28", "041", "202", "292", "302"};

engine::Scene* P009::scene() {
    return sceneHolding(P009::create());
}

P009* P009::create() {
    return engine::createAutoreleased<P009>();
}

P009::~P009() = default;

// A missing layout is logged but still gives true: the scene exists without tools, timers or
// cover, and tool() then returns null for every key.
bool P009::init() {
    if (!PBase::init())
        return false;
    ZyUtils::randomize();
    moveOutPopupMenu();
    initSceneWithJson(kLayoutFile);
    if (!layout) {
        logMissing("P009::init", kLayoutFile);
        return true;
    }
    initTools();
    initOhter();
    // Has to come after initOhter(), which sets reindeer; with that still null no bone would be
    // found and each thing would be skipped.
    initThings();
    initSnapLayer();
    // The cover stays up until showStoryWnd() hides it, whether or not the story could be opened.
    coverSprite = RvUtils::createCorverSprite(layout, kCoverPriority, false);
    schedule(&P009::updatePosition);
    schedule(&P009::updateBtnSave);
    scheduleOnce(&P009::beginNeedToSay, kVoiceDelay);
    return true;
}

// May give null, for want of a layout or of the sprite, so callers check the result.
ZySprite* P009::tool(const char* key) const {
    return layout ? layout->getSubSpriteByKey(key) : nullptr;
}

ZySprite* P009::getTool(const std::string& key) const {
    return tool(key.c_str());
}

// Binds each tool to its three handlers. A tool absent from the layout is logged and passed over,
// and the others still work.
void P009::initTools() {
    for (const ToolHandlers& entry : kTools) {
        ZySprite* sprite = tool(entry.key);
        if (!sprite) {
            logMissing("P009::initTools", entry.key);
            continue;
        }
        RvUtils::addMovingEventToNode(sprite, this, entry.touchAble, entry.moving, entry.touchEnd,
                                      false, kToolPriority, true, true, true, false);
        sprite->setZOrder(kRestingToolZOrder);
        // The resting state is saved after the z-order is set, so the saved order is 30.
        // finishGame() takes the dryer back to the position and rotation saved here.
        sprite->saveCurrentPosition();
        sprite->saveCurrentScale();
        sprite->saveCurrentRotate();
        sprite->saveCurrentZOrder();
    }
}

void P009::initOhter() {
    // Goes through the addresses of the two members, so each gets its own sprite. One that can't
    // be created stays null and is left out of the layout.
    for (ZySprite** arrow : {&leafArrow, &stainArrow}) {
        *arrow = ZySprite::create(kArrowFile);
        if (!*arrow)
            continue;
        (*arrow)->setAnchorPoint(engine::Point(1, 0.5f));
        (*arrow)->setVisible(false);
        layout->addChild(*arrow, kArrowZOrder);
    }

    binFront = layout->getSubSpriteByKey("ashbinF");
    binBack = layout->getSubSpriteByKey("ashbinB");
    binArrow = layout->getSubSpriteByKey("ashbinArrow");
    if (binFront) {
        // Just off the left edge; back and arrow keep their places beside the front.
        const float offLeft = inLayout(engine::Director::getInstance().getVisibleOrigin()).x -
                              binFront->boundingBox().size.width;
        // One shift serves all three parts. With the visible left edge at 0, a front 200 wide at x
        // = 120 gives offLeft = -200 and shift = -320, so a back part at 130 lands at -190.
        const float shift = offLeft - binFront->getPositionX();
        for (ZySprite* part : {binFront, binBack, binArrow}) {
            if (!part)
                continue;
            part->setPositionX(part->getPositionX() + shift);
            // Saved after the shift, so the saved position is the one off screen, not the one in
            // the layout file.
            part->saveCurrentPosition();
            part->saveCurrentScale();
        }
    } else {
        logMissing("P009::initOhter", "ashbinF");
    }
    if (binArrow)
        binArrow->setVisible(false);

    ZySprite* towel = tool("towel");
    // Never drawn: the dryer code moves this layer about and uses its box to test what the hot air
    // reaches. Anchored at the middle of its right side, it stretches to the left of the point it
    // is placed at.
    hotZone = ZyLayer::create();
    hotZone->ignoreAnchorPointForPosition(false);
    hotZone->setAnchorPoint(engine::Point(1, 0.5f));
    // Takes the towel's size, or 100 by 100 if the layout has no towel.
    hotZone->setContentSize(towel ? towel->getContentSize() : engine::Size(100, 100));
    hotZone->setRotation(kHotZoneRotation);
    hotZone->setVisible(false);
    layout->addChild(hotZone, kHotZoneZOrder);

    reindeer = layout->getSubSkeletonByKey("reindeer");
    if (reindeer) {
        reindeer->setAnimationMix(kAnimations, 3, kAnimationMix);
        reindeer->clickAble = true;
        reindeer->setOnClick(this, &P009::onReindeerClicked);
        reindeer->setOnSkeletonCompleted(this, &P009::onReindeerAnimationEnded);
        reindeer->playAnimation("aniNormal", true, 0);
    } else {
        logMissing("P009::initOhter", "reindeer");
    }

    gel = ZySkeletonAnimation::createWithFile(kGelSkeleton, kGelAtlas, 1);
    if (gel) {
        gel->setVisible(false);
        gel->playAnimation("aniIdle", true, 0);
        layout->addChild(gel, kGelZOrder);
    }
    waterEmitter = engine::ParticleSystem::create(kWaterFile);
    if (waterEmitter) {
        // Stopped at once so that no water falls before the sprinkler is used. This emitter stays
        // in the layout for the whole visit, while the dryer's is made anew for each use.
        waterEmitter->stopSystem();
        layout->addChild(waterEmitter, kWaterZOrder);
    }
    if (engine::ParticleSystem* snow = engine::ParticleSystem::create(kSnowFile)) {
        const engine::Director& director = engine::Director::getInstance();
        // The top of the visible area is worked out in world coordinates and then converted,
        // because the snow is a child of the layout.
        const engine::Point top = inLayout(director.getVisibleOrigin() +
                                           engine::Point(0, director.getVisibleSize().height));
        snow->setPosition(kSnowX, top.y);
        layout->addChild(snow, kSnowZOrder);
    }
}

// Fills the lists of leaves, stains and drops, then the soap zones. Entries that lack a needed
// part are dropped, so other code can use sprite and bone, or layer and bone, without testing
// them.
void P009::initThings() {
    struct Kind {
        std::vector<_thing>* list;
        const char* name;
        int count;
    };
    for (const Kind& kind : {Kind{&leaves, "leaf", kLeafCount}, Kind{&stains, "stain", kStainCount},
                             Kind{&drops, "drop", kDropCount}}) {
        for (int n = 1; n <= kind.count; ++n) {
            _thing thing;
            thing.number = n;
            // The sprite key and the bone name come from two different number formatters, so the
            // same thing is spelled differently in the layout and in the skeleton.
            thing.sprite = layout->getSubSpriteByKey(kind.name + RvUtils::numIntTo3String(n));
            const std::string boneName = kind.name + RvUtils::numIntTo2String(n);
            thing.bone = reindeer ? reindeer->getSkeleton().findBone(boneName) : nullptr;
            // A skipped entry shortens the list, so an index can't stand in for the number: if
            // leaf 2 is missing, leaf 3 sits at index 1 but keeps number 3.
            if (!thing.sprite || !thing.bone) {
                logMissing("P009::initThings", kind.name + RvUtils::numIntTo3String(n));
                continue;
            }
            // Pointers to these elements, such as carriedThing, go stale if a vector grows, so
            // adding entries belongs here in set-up, before any are handed out.
            kind.list->push_back(thing);
        }
    }
    // Visibility is the state: everythingClean() counts a visible drop as still wet, so the coat
    // starts out dry.
    for (_thing& drop : drops)
        drop.sprite->setVisible(false);

    for (const char* slot : g_slot) {
        soapZone zone;
        zone.slot = slot;
        zone.layer = RvUtils::createSlotLayer(reindeer, slot, zone.startAngle, kZoneZOrder);
        skeletal::Slot* found = reindeer ? reindeer->getSkeleton().findSlot(slot) : nullptr;
        if (!zone.layer || !found)
            continue;
        zone.bone = &found->getBone();
        // A zone is kept even if its batch node could not be created, so bubbles may be null in a
        // stored zone.
        zone.bubbles = engine::SpriteBatchNode::create(kBubbleFile, kZoneBatchCapacity);
        if (zone.bubbles)
            zone.layer->addChild(zone.bubbles);
        zones.push_back(zone);
    }
}

void P009::initSnapLayer() {
    photoLayer = createGamePhotoLayer(this, &P009::onSnapLayerClicked);
    if (photoLayer)
        addChild(photoLayer, kGamePhotoZOrder);
    cameraButton = ZySprite::create(kCameraFile);
    if (cameraButton) {
        cameraButton->clickAble = true;
        cameraButton->swallowTouches = true;
        cameraButton->setOnClick(this, &P009::onCameraClicked);
        addChild(cameraButton, kCameraZOrder);
        // Places the button right away; the scheduled calls then keep it in place on later frames.
        updateBtnSave(0);
    }
    logoSprite = ZySprite::create(kLogoFile);
    if (logoSprite) {
        const engine::Director& director = engine::Director::getInstance();
        logoSprite->setAnchorPoint(engine::Point(1, 0));
        // With the anchor at its lower right corner, this puts the logo flush in the lower right
        // corner of the visible area. It is a child of the scene, so no conversion to layout
        // coordinates is made.
        logoSprite->setPosition(director.getVisibleOrigin() +
                                engine::Point(director.getVisibleSize().width, 0));
        logoSprite->setVisible(false);
        addChild(logoSprite, kLogoZOrder);
    }
}

// Runs every frame so that the camera button stays 100 units below the back button wherever that
// moves: back at (60, 700) puts the camera at (60, 600).
void P009::updateBtnSave(float) {
    if (cameraButton && backBut)
        cameraButton->setPosition(backBut->getPosition() - engine::Point(0, 100));
}

void P009::beginNeedToSay(float) {
    Common::sound.play(isBoyPet(getProtagonistPetTag()) ? "Common:boy_06" : "Common:girl_06");
}

void P009::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    scheduleOnce([this](float) { showStoryWnd(); }, kStoryDelay, "story");
}

// Runs 0.3 seconds after the transition ends, and the player may have chosen to leave in that
// time; then no window is opened.
void P009::showStoryWnd() {
    if (leaving)
        return;
    P009Story* story = P009Story::create();
    storyDialog = story ? MqModalDialog::create(story) : nullptr;
    if (!storyDialog) {
        // Without a story there is nothing to wait for, so the cover goes and play can start.
        if (coverSprite)
            coverSprite->setVisible(false);
        return;
    }
    story->setGame(this);
    addChild(storyDialog, kStoryZOrder);
    storyDialog->show(kModalDialogAnimationPop);
    if (coverSprite)
        coverSprite->setVisible(false);
    Common::sound.play("Common:santa_02");
    // Set only once the window is really up, so a failed creation never makes the back key look
    // for a story to close.
    storyOpen = true;
}

// Clears the flag but leaves storyDialog as it was, so storyOpen, not the pointer, tells whether
// the window is up.
void P009::onStoryClosed() {
    storyOpen = false;
}

// One press undoes one layer: first the photo, then the story, and only with neither open does it
// leave the scene.
void P009::keyBackClicked() {
    if (leaving)
        return;
    if (photoShown) {
        hidePhoto();
        return;
    }
    if (storyOpen && storyDialog) {
        // Through the story's own close, so its timer and the flag go with it.
        if (auto* story = dynamic_cast<P009Story*>(storyDialog->getContent()))
            story->closeStory(true);
        storyDialog = nullptr;
        storyOpen = false;
        return;
    }
    leave();
}

void P009::leave() {
    // Set first, so that further back presses and a story still waiting on its timer are ignored
    // during the one-second fade.
    leaving = true;
    stopLoopingSounds();
    if (backBut)
        backBut->setEnabled(false, true);
    ZyUtils::showScene(Loading::scene(kPageStreet), kLeaveFadeSeconds);
}

// Can be called repeatedly: removeEmitter() clears its pointer, and the water emitter is merely
// stopped, not removed. leave() and onExit() both use it, and onExit() also covers the back
// button, whose handler just sets leaving.
void P009::stopLoopingSounds() {
    Common::sound.stop("P009:0006");
    Common::sound.stop("P009:0008");
    if (waterEmitter)
        waterEmitter->stopSystem();
    removeEmitter();
}

void P009::onExit() {
    // A tool still held when the scene goes would leave its sound looping.
    stopLoopingSounds();
    PBase::onExit();
}
