#pragma once

#include <cstdint>

#include "app/PBase.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

class Model;
class MqModalDialog;
class ZyButton;
class ZyLayerJson;
class ZySkeletonAnimation;
class ZySprite;

// The hub of the game: a long winter street of eight houses that the child drags
// sideways under the pet. Five pairs of tiles scroll at their own speeds and wrap
// without end; the house under the pet greets it; a tap on a house opens the
// dress-up room or a game. Balloons, a street decoration, a reindeer and Santa's
// sleigh keep the street alive.
class StreetScene : public PBase {
  public:
    static constexpr int kHouseCount = 8;
    static constexpr int kHousePictureTag = 33;
    static constexpr int kHouseRigTag = 34;
    static constexpr int kOwnHouseRole = 1;
    static constexpr int kGiftPackingRole = 7;
    static constexpr int kSantaRole = 8;
    static constexpr int kSwappedHouseZOrder = 5;
    static constexpr int kDeerTag = 20;
    static constexpr int kBalloonHolderTag = 19;
    static constexpr int kRedBalloonTag = 15;
    static constexpr int kYellowBalloonTag = 16;
    static constexpr int kBlueBalloonTag = 17;
    static constexpr int kDecorationTag = 26;
    static constexpr int kDialogZOrder = 500;
    static constexpr int kSnowZOrder = 1000;
    // A release this close to where the finger went down is a tap, not a drag.
    static constexpr float kTapSlop = 15;
    static constexpr std::int64_t kDragStepMs = 5;
    static constexpr std::int64_t kBalloonTapMs = 300;
    static constexpr float kSleighInterval = 30;
    static constexpr float kMoodInterval = 5;

    // One pair of tiles that scroll together.
    struct TilePair {
        engine::Node* first = nullptr;
        engine::Node* second = nullptr;
    };

    static engine::Scene* scene();
    static StreetScene* create();

    bool init() override;
    int getPageNumber() override { return kPageStreet; }
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;
    void keyBackClicked() override;
    void onBackClick() override { leaving = true; }
    void onNotifyScreenShotBegin() override;
    void onNotifyScreenShotEnd() override;

    // --- set-up ---
    void initMenu();
    void initscenejson();
    void initStreetBG();
    void initSkyBG();
    void initCloudBG();
    void initMountainBG();
    void initModel();
    void initSnow();

    // --- scrolling ---
    void loopBG(float dx);
    void bgChange(float dx);
    void loopMoveStreetLeft(float v);
    void loopMoveStreetRight(float v);
    void loopMoveSkyLeft(float v);
    void loopMoveSkyRight(float v);
    void loopMoveCloudLeft(float v);
    void loopMoveCloudRight(float v);
    void loopMoveMountain1Left(float v);
    void loopMoveMountain1Right(float v);
    void loopMoveMountain2Left(float v);
    void loopMoveMountain2Right(float v);
    // A tile leaving one end comes back at the other, its partner snapped beside it.
    static void moveTilePair(const TilePair& pair, float step, bool left);
    void saveStreetPoint();
    void getStreetPoint();
    void beganhintUpdate(float dt);
    void hintUpdate(float dt);
    void sceneJsonTouchAble(engine::Node* node, void* touch);
    void sceneJsonWillMoveto(engine::Node* node, void* moveEvent);
    void sceneJsonTouchEnd(engine::Node* node, void* moveEvent);

    // --- the pet and the reindeer ---
    void loopPalyAni(float dt);
    void aniHappy();
    void aniWow();
    void aniIdle();
    void deerAni();
    void deerAcionFlip(engine::Node* node, void* data);
    void deerAcionWalk(engine::Node* node);

    // --- houses and visits ---
    void initHouseItem();
    void swapHouse();
    void nearHouse();
    void houseItemOnClick(engine::Node* node, void* data);
    void randHouse(ZyButton* button);
    void randFriendHouse(float dt);
    void intoSantaClauseHouse(float dt);
    void playInHouseEffect();
    void enterVoice1(float dt);
    void enterVoice2(float dt);
    void showWDialog();
    void dialogBtnClick(engine::Node* node, void* data);
    void enabledButton(bool enabled);

    // --- balloons, decoration, sleigh ---
    void initDeviceType();
    void initSkeletonButton();
    void updateBone(float dt);
    void balloonTouchAble(engine::Node* node, void* touch);
    void skeletonButClick(engine::Node* node, void* data);
    void playIdle(engine::Node* node);
    void playSanteComeOn(float dt);
    void playSanteComeOnEffect(engine::Node* node);
    void xueqiaoAniEnd(ZySkeletonAnimation* node, int track);

    // --- what tests look at ---
    int getPetTag() const { return petTag; }
    Model* getPet() const { return pet; }
    ZySprite* getPetHolder() const { return petHolder; }
    const TilePair& getStreetTiles() const { return street; }
    const TilePair& getSkyTiles() const { return sky; }
    const TilePair& getCloudTiles() const { return cloud; }
    const TilePair& getMountain1Tiles() const { return mountain1; }
    const TilePair& getMountain2Tiles() const { return mountain2; }
    ZySprite* getHouse(int number) const;
    ZyButton* getHouseButton(int number) const;
    ZySkeletonAnimation* getHouseRig(int number) const;
    ZySkeletonAnimation* getBalloon() const { return balloon; }
    ZySprite* getBalloonArea(int tag) const;
    MqModalDialog* getDialog() const { return dialog; }
    ZyLayerJson* getDialogLayout() const { return dialogLayout; }
    bool isDialogOpen() const;
    bool isDraggingOn() const;
    bool isLeaving() const { return leaving; }
    int getScrollDirection() const { return scrollDirection; }
    float getGlideBudget() const { return glideBudget; }
    int getGlideSpeed() const { return glideSpeed; }

  private:
    void setDragging(bool on);
    // The step of each pair for a drag value v.
    void moveAllPairs(float v, bool left);
    void startVisit();
    void stopSleighTimer();
    void closeDialog();
    void playHouseDoor(ZySprite* house);
    void playMood(const char* animation);
    const char* protagonistVoice(const char* boy, const char* girl) const;

    int scrollDirection = 0;
    float glideBudget = 10.0f;
    int glideSpeed = 4;
    float lastTouchX = 0;
    float touchBeganX = 0;
    TilePair street;
    TilePair sky;
    TilePair cloud;
    TilePair mountain1;
    TilePair mountain2;

    ZySprite* petHolder = nullptr;
    Model* pet = nullptr;
    int petTag = 1;
    ZySkeletonAnimation* deer = nullptr;
    ZySkeletonAnimation* sleigh = nullptr;
    ZySkeletonAnimation* decoration = nullptr;
    ZySkeletonAnimation* balloon = nullptr;
    ZySprite* balloonAreas[3] = {nullptr, nullptr, nullptr};

    ZySprite* houses[kHouseCount] = {};
    ZyButton* houseButtons[kHouseCount] = {};
    int clickedHouseTag = 2;
    int clickedHouseIdentity = 2;
    std::int64_t lastTapTime = 0;

    ZyLayerJson* dialogLayout = nullptr;
    MqModalDialog* dialog = nullptr;

    // A visit, or the way back, has started: nothing else may leave the street.
    bool leaving = false;
    // What a photo found enabled, to restore when it ends.
    bool housesEnabledBeforePhoto = true;
    bool draggingBeforePhoto = true;
    bool housesEnabled = true;
};
