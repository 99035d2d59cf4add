/*
 * Builds the tree-decorating scene from its layout file, lets the pets react, and handles the back
 * key. The set-up steps run in a fixed order, because the later ones use nodes that the earlier
 * ones have found or created. Where a piece of the layout is missing, the step logs it and the
 * scene opens without that piece. The pets idle in a loop, break into a cheer at most once in a
 * few seconds, and return to idling when the cheer's animation ends. The back key first closes an
 * open photo and otherwise leaves for the street.
 */
#include "games/p004/P004.h"

#include "app/Loading.h"
#include "app/SceneLayer.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "games/common/RvUtils.h"
#include "layout/ZyLayerJson.h"
#include "pet/Model.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZyLayer.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"
#include "ui/MqSnapshotLayer.h"

namespace {

constexpr const char* kLayoutFile = "game/json/P004.json";
// Designs per kind, indexed by kind minus one.
constexpr int kDesignCounts[P004::kKindCount] = {6, 8, 3, 3};
constexpr int kFirstBellPriority = -15;
constexpr int kLightLayerZOrder = 7;
constexpr int kDecorationLayerZOrder = 8;
constexpr int kCoverPriority = -10050;
constexpr float kProtagonistIdle = 4.0f;
constexpr float kFriendIdle = 5.0f;
constexpr int kProtagonistZOrder = 5;
constexpr int kFriendZOrder = 0;
constexpr float kLeaveFadeSeconds = 1.0f;

}  // namespace

engine::Scene* P004::scene() {
    return sceneHolding(P004::create());
}

P004* P004::create() {
    return engine::createAutoreleased<P004>();
}

// Balances the retain in initImage; the pointer is null when the tree picture could not be read.
P004::~P004() {
    if (treeImage)
        treeImage->release();
}

// Returned by reference so that playVoice can store the new time. Being static, it keeps the pause
// between voices even when the game is left and entered again.
std::int64_t& P004::lastVoiceTime() {
    static std::int64_t time = 0;
    return time;
}

bool P004::init() {
    if (!PBase::init())
        return false;
    moveOutPopupMenu();
    initSceneWithJson(kLayoutFile);
    // Still reports success, so the scene opens empty and the back key can leave it.
    if (!layout) {
        engine::logError(engine::kLogTag, "P004::init: %s cannot be read", kLayoutFile);
        return true;
    }
    initThing();
    // Must follow initThing, which finds the tree whose picture file is read here.
    initImage();
    initSnapLayer();
    initModel();
    // Kept hidden at first; closing the photo with the back key hides it again.
    coverSprite = RvUtils::createCorverSprite(layout, kCoverPriority, false);
    if (coverSprite)
        coverSprite->setVisible(false);
    return true;
}

// Collects the waiting decorations and the bell, then the layers, tree, bin and arrow. A missing
// node is logged and its pointer stays null.
void P004::initThing() {
    for (int kind = 1; kind <= kKindCount; ++kind) {
        const std::string key = "thing" + RvUtils::numIntTo3String(kind);
        ZySprite* sprite = layout->getSubSpriteByKey(key);
        if (!sprite) {
            engine::logError(engine::kLogTag, "P004::initThing: no %s", key.c_str());
            // A missing kind leaves no gap in things, so an entry's index need not be its kind
            // minus one.
            continue;
        }
        sprite->setUserTag(static_cast<float>(kind));
        // Size and place are noted as the layout gives them, before the touch set-up.
        things.push_back({kind, sprite, sprite->getScale(), sprite->getPosition(), 1, 1});
        makeWaiting(sprite);
        savePlacement(sprite);
    }
    // Goes by the entry's type and not its index: if kind 1 were missing, the first entry would be
    // kind 2 and still get its 8 designs.
    for (_thingType& thing : things)
        thing.count = kDesignCounts[thing.type - 1];

    paletteBell = layout->getSubSkeletonByKey("thing005");
    if (paletteBell) {
        bellHome = paletteBell->getPosition();
        // The number after the last kind, so the bell's tag differs from those of the decorations.
        paletteBell->setUserTag(static_cast<float>(kKindCount + 1));
        makeBell(paletteBell, kFirstBellPriority);
        savePlacement(paletteBell);
    } else {
        engine::logError(engine::kLogTag, "P004::initThing: no thing005");
    }

    decorationLayer = ZyLayer::create();
    lightLayer = ZyLayer::create();
    // Decorations are drawn above the lights, 8 against 7.
    layout->addChild(decorationLayer, kDecorationLayerZOrder);
    layout->addChild(lightLayer, kLightLayerZOrder);
    tree = layout->getSubNodeByKey("tree");
    if (!tree)
        engine::logError(engine::kLogTag, "P004::initThing: no tree");
    ashbinF = layout->getSubNodeByKey("ashbinF");
    if (ZySprite* front = layout->getSubSpriteByKey("ashbinF"))
        savePlacement(front);
    else
        engine::logError(engine::kLogTag, "P004::initThing: no ashbinF");
    arrow = layout->getSubNodeByKey("arrow");
    if (arrow)
        arrow->setVisible(false);
}

// Loads the tree's picture a second time as an image in memory, since hanging is decided by its
// pixels.
void P004::initImage() {
    auto* picture = dynamic_cast<ZySprite*>(tree);
    const std::string file = picture ? picture->getSpriteFileName() : std::string();
    engine::Image* image = engine::Image::create();
    if (file.empty() || !image->initWithImageFile(file)) {
        // Nothing counts as on the tree, so nothing hangs.
        engine::logError(engine::kLogTag, "P004::initImage: the tree picture '%s' cannot be read",
                         file.c_str());
        return;
    }
    // Held until the destructor, so the image outlives this call.
    image->retain();
    treeImage = image;
}

// Creates the two pets; each may fail on its own, and the other is still set up.
void P004::initModel() {
    protagonist = Model::create(getProtagonistPetTag(), kProtagonistIdle, true);
    if (protagonist) {
        protagonist->stopModelEffect();
        protagonist->setPosition(350, 150);
        // Mirrors the left-hand pet; the friend on the right is shown as drawn.
        protagonist->setScaleX(-1);
        layout->addChild(protagonist, kProtagonistZOrder);
    }
    friendPet = Model::create(getFriendHouseTag(), kFriendIdle, false);
    if (friendPet) {
        friendPet->stopModelEffect();
        friendPet->setPosition(1050, 150);
        layout->addChild(friendPet, kFriendZOrder);
    }
    for (Model* pet : {protagonist, friendPet}) {
        ZySkeletonAnimation* skeleton = pet ? pet->getSkeleton() : nullptr;
        if (!skeleton) {
            engine::logError(engine::kLogTag, "P004::initModel: a pet cannot be shown");
            continue;
        }
        skeleton->playAnimation("aniIdle", true, 0);
        // Lets onSkeletonPlayEnd bring the pet back to idling after a cheer.
        skeleton->setOnSkeletonCompleted(this, &P004::onSkeletonPlayEnd);
    }
}

// Reacts to the end of the cheer alone; the idle animation loops by itself and needs no restart.
void P004::onSkeletonPlayEnd(ZySkeletonAnimation* skeleton, int) {
    if (skeleton && skeleton->getAnimationName(0) == "aniHappy")
        skeleton->playAnimation("aniIdle", true, 0);
}

// The first sound plays on each call, while the pet's voice and cheer are held back until the
// pause has passed.
void P004::playVoice() {
    Common::sound.play("Common:put_out");
    const std::int64_t now = ZyUtils::millisecond();
    // Exactly 5000 ms after the last voice is still too soon; 5001 is enough.
    if (now - lastVoiceTime() <= kVoiceGapMs)
        return;
    lastVoiceTime() = now;
    // An even draw picks the protagonist, an odd one the friend.
    const bool first = ZyUtils::randomInt(10) % 2 == 0;
    Model* pet = first ? protagonist : friendPet;
    // Chosen from the pet's tag and not its model, so the voice sounds even if the pet could not
    // be shown.
    const bool boy = isBoyPet(first ? getProtagonistPetTag() : getFriendHouseTag());
    Common::sound.play(boy ? "P007:0007boy" : "P007:0007girl");
    if (ZySkeletonAnimation* skeleton = pet ? pet->getSkeleton() : nullptr)
        skeleton->playAnimation("aniHappy", false, 0);
}

// With a photo open, the first press closes it and a second one leaves the game. Once leaving has
// begun, further presses are ignored.
void P004::keyBackClicked() {
    if (leaving)
        return;
    if (photoShowing) {
        photoShowing = false;
        if (photoLayer)
            photoLayer->hide(false);
        if (coverSprite)
            coverSprite->setVisible(false);
        return;
    }
    leave();
}

// The flag is set before the scene change starts, so a key press during the fade cannot start
// another.
void P004::leave() {
    leaving = true;
    if (backBut)
        backBut->setEnabled(false, true);
    ZyUtils::showScene(Loading::scene(kPageStreet), kLeaveFadeSeconds);
}
