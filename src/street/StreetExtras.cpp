// What keeps the street alive besides the houses: the balloon bunch and the street
// decoration that react to taps, Santa's sleigh every 30 s, and the dialog for a
// friend the child has just visited.
#include <string>

#include "app/GameManager.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "layout/ZyLayerJson.h"
#include "pet/Model.h"
#include "skeletal/Bone.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "street/StreetScene.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"
#include "ui/MqModalDialog.h"

namespace {

constexpr const char* kBalloonSkeleton = "game/skeleton/balloon/balloon.json";
constexpr const char* kBalloonAtlas = "game/skeleton/balloon/balloon.atlas";
constexpr const char* kDialogFile = "game/json/chooseDialog.json";
constexpr int kDialogButtonCount = 3;
constexpr int kDialogButtonPriority = -128;
constexpr int kBalloonAreaZOrder = 10;
// Seconds from the sleigh's start to its voice and bell.
constexpr float kSleighVoiceDelay = 3.0f;
const engine::Size kBalloonAreaSize(80, 160);

// Each balloon: its tap area's tag, the bone it follows, its animation and track.
struct BalloonPart {
    // Set on the tap area and compared again in balloonTouchAble and getBalloonArea to find the
    // row.
    int tag;
    const char* bone;
    const char* animation;
    // Each balloon has a track of its own, apart from track 0 where the bunch loops aniIdle. A tap
    // on one balloon thus leaves the idle loop and the other two alone.
    int track;
    engine::Color3B colour;
};
// A row's index is also the index into balloonAreas, and the loops over that array run to 3.
// Adding a balloon means changing the table, the array and those loops together.
const BalloonPart kBalloonParts[] = {
    {StreetScene::kRedBalloonTag, "bone", "anir", 1, engine::Color3B{255, 0, 0}},
    {StreetScene::kYellowBalloonTag, "bone8", "aniy", 2, engine::Color3B{0, 0, 255}},
    {StreetScene::kBlueBalloonTag, "bone9", "anib", 3, engine::Color3B{0, 255, 0}},
};

void logMissing(const char* operation, const char* what) {
    engine::logDebug(engine::kLogTag, "%s: %s %s", operation, "missing", what);
}

}  // namespace

void StreetScene::initDeviceType() {
    initSkeletonButton();
    // Called directly as well, so that the first sleigh comes at once and not after a full
    // interval.
    playSanteComeOn(0);
    schedule(&StreetScene::playSanteComeOn, kSleighInterval);
}

void StreetScene::initSkeletonButton() {
    if (!layout)
        return;
    // The house with the pet's own number hides its rig. getHouseRig reads the houses filled in by
    // initHouseItem, so that has to run earlier for the rig to be found.
    if (ZySkeletonAnimation* ownRig = getHouseRig(petTag))
        ownRig->setVisible(false);

    ZyButton* place = layout->getSubButtonByKey("balloon");
    // The layout's button serves only as a marker. It is hidden, and a new holder in the first
    // street tile takes over its size, anchor, position and z-order.
    if (place && street.first) {
        place->setVisible(false);
        ZyButton* holder = ZyButton::create();
        holder->clickAble = true;
        holder->setContentSize(place->getContentSize());
        holder->setAnchorPoint(place->getAnchorPoint());
        holder->setPosition(place->getPosition());
        holder->swallowTouches = false;
        holder->setTag(kBalloonHolderTag);
        street.first->addChild(holder, place->getZOrder());
        balloon = ZySkeletonAnimation::createWithFile(kBalloonSkeleton, kBalloonAtlas, 1.0f);
        if (balloon) {
            balloon->getSkeleton().setSlotsToSetupPose();
            balloon->setScale(1.0f);
            balloon->playAnimation("aniIdle", true, 0);
            const engine::Size size = holder->getContentSize();
            // The bunch stands in the middle of the holder, a ninth of the way up: in a holder 90
            // wide and 180 high that is (45, 20).
            balloon->setPosition(size.width * 0.5f, size.height / 9);
            holder->addChild(balloon);
            for (int i = 0; i < 3; ++i) {
                ZySprite* area = ZySprite::create();
                area->setContentSize(kBalloonAreaSize);
                area->setColor(kBalloonParts[i].colour);
                area->clickAble = true;
                area->swallowTouches = false;
                area->setTag(kBalloonParts[i].tag);
                area->setOnTouchAble(this, &StreetScene::balloonTouchAble);
                // The areas are children of the skeleton node, so updateBone can use bone
                // positions as they are, without converting them.
                balloon->addChild(area, kBalloonAreaZOrder);
                balloonAreas[i] = area;
            }
            // Puts the areas on their bones straight away; the schedule then keeps them there
            // while the balloons sway.
            updateBone(0);
            schedule(&StreetScene::updateBone);
            // Every balloon plays its tap animation once as the street opens.
            for (const BalloonPart& part : kBalloonParts)
                balloon->playAnimation(part.animation, false, part.track);
        } else {
            logMissing("StreetScene::initSkeletonButton", kBalloonSkeleton);
        }
    } else {
        logMissing("StreetScene::initSkeletonButton", "balloon");
    }

    decoration = layout->getSubSkeletonByKey("streeAni");
    if (decoration) {
        decoration->setTag(kDecorationTag);
        decoration->clickAble = true;
        decoration->swallowTouches = false;
        decoration->setOnClick(this, &StreetScene::skeletonButClick);
    } else {
        logMissing("StreetScene::initSkeletonButton", "streeAni");
    }
    // The reindeer starts whether or not the balloons and the decoration were found.
    deerAni();
}

// Turns a tag into its row number and returns the area stored under it. A tag outside the table
// gives null.
ZySprite* StreetScene::getBalloonArea(int tag) const {
    for (int i = 0; i < 3; ++i) {
        if (kBalloonParts[i].tag == tag)
            return balloonAreas[i];
    }
    return nullptr;
}

// Moves each tap area to where the animation has carried its bone. The elapsed time is not used,
// which is why the setup can call it with 0. A bone that is not found leaves its area where it
// was.
void StreetScene::updateBone(float) {
    if (!balloon)
        return;
    for (int i = 0; i < 3; ++i) {
        const skeletal::Bone* bone = balloon->getSkeleton().findBone(kBalloonParts[i].bone);
        if (bone && balloonAreas[i])
            balloonAreas[i]->setPosition(bone->getWorldPosition());
    }
}

void StreetScene::balloonTouchAble(engine::Node* node, void*) {
    const std::int64_t now = ZyUtils::millisecond();
    // Taps within kBalloonTapMs of the last accepted one are dropped, and a dropped tap does not
    // extend the wait. skeletonButClick uses the same lastTapTime, so a balloon tap holds off the
    // decoration too.
    if (!node || !balloon || now - lastTapTime < kBalloonTapMs)
        return;
    lastTapTime = now;
    for (const BalloonPart& part : kBalloonParts) {
        if (part.tag == node->getTag())
            balloon->playAnimation(part.animation, false, part.track);
    }
    Common::sound.play("P003:0004");
}

void StreetScene::skeletonButClick(engine::Node* node, void*) {
    const std::int64_t now = ZyUtils::millisecond();
    if (!node || now - lastTapTime < kBalloonTapMs)
        return;
    lastTapTime = now;
    // The decoration plays aniIdle once per accepted tap, on track 0.
    if (node->getTag() == kDecorationTag && decoration)
        decoration->playAnimation("aniIdle", false, 0);
}

// Used both as a timer callback and as a direct call, so the time argument is ignored. Without a
// sleigh nothing happens.
void StreetScene::playSanteComeOn(float) {
    if (!sleigh)
        return;
    sleigh->setVisible(true);
    // The completion callback hides the sleigh again, so it is visible only during its ride.
    sleigh->setOnSkeletonCompleted(this, &StreetScene::xueqiaoAniEnd);
    sleigh->playAnimation("aniSleigh", false, 0);
    // The delay runs as an action on the sleigh itself, which lets stopSleighTimer cancel a voice
    // that is still due.
    sleigh->runAction(engine::Sequence::create(
        engine::DelayTime::create(kSleighVoiceDelay),
        engine::CallFuncN::create(this, &StreetScene::playSanteComeOnEffect)));
}

void StreetScene::playSanteComeOnEffect(engine::Node* node) {
    if (node)
        node->stopAllActions();
    Common::sound.stopAll();
    // Unscheduling here and scheduling again below restarts the mood interval from zero. Otherwise
    // the next mood could come right after the sleigh's voice and play over it.
    unschedule(&StreetScene::loopPalyAni);
    Common::sound.play(protagonistVoice("Common:boy_09", "Common:girl_09"));
    Common::sound.play("Common:bell");
    schedule(&StreetScene::loopPalyAni, kMoodInterval);
}

void StreetScene::xueqiaoAniEnd(ZySkeletonAnimation* node, int) {
    if (node)
        node->setVisible(false);
}

void StreetScene::showWDialog() {
    Common::sound.play("Street:0007");
    ZyLayerJson* card = ZyLayerJson::create(kDialogFile);
    int buttons = 0;
    // A card that could not be created skips the loop, so the single check on the button count
    // below covers that case as well as a card without buttons.
    for (int i = 1; card && i <= kDialogButtonCount; ++i) {
        ZyButton* button = card->getSubButtonByKey("button_" + std::to_string(i));
        if (!button)
            continue;
        button->clickAble = true;
        button->touchPriority = kDialogButtonPriority;
        button->setTag(i);
        button->setOnClick(this, &StreetScene::dialogBtnClick);
        ++buttons;
    }
    // The buttons are what closes the dialog, so a card without one is not shown, and the houses
    // stay enabled.
    if (buttons == 0) {
        logMissing("StreetScene::showWDialog", kDialogFile);
        return;
    }
    // A dialog closed earlier makes room for the new one.
    if (dialog) {
        dialog->removeFromParent();
        dialog = nullptr;
    }
    card->ignoreAnchorPointForPosition(false);
    card->setAnchorPoint(engine::Point(0.5f, 0.5f));
    card->setPosition(winSize.width / 2, winSize.height / 2);
    dialogLayout = card;
    dialog = MqModalDialog::create(card);
    if (!dialog)
        return;
    addChild(dialog, kDialogZOrder);
    dialog->show(kModalDialogAnimationPop);
    // User tag 1 means open and 0 means closed. The pointer alone cannot tell, because closeDialog
    // keeps it until the next dialog replaces it.
    dialog->setUserTag(1);
    // Houses take no taps while the dialog is up; closeDialog enables them again.
    enabledButton(false);
}

bool StreetScene::isDialogOpen() const {
    return dialog && dialog->getUserTag() == 1;
}

void StreetScene::closeDialog() {
    if (!dialog)
        return;
    dialog->close(false);
    dialog->setUserTag(0);
    enabledButton(true);
    // During the intro the street rolls in by itself.
    setDragging(GameManager::sharedGameManager()->introShown);
}

void StreetScene::dialogBtnClick(engine::Node*, void*) {
    // A second tap after closing finds user tag 0 and is ignored, so the sound and the closing
    // happen once per dialog. Every button does the same, whatever its tag.
    if (!isDialogOpen())
        return;
    Common::sound.play("Street:0008");
    closeDialog();
}
