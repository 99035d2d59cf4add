#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/PBase.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
class ParticleSystem;
class Scene;
class SpriteBatchNode;
}  // namespace engine

namespace skeletal {
class Bone;
}

class MqModalDialog;
class MqSnapshotLayer;
class Model;
class ZyLayer;
class ZySkeletonAnimation;
class ZySprite;

// The reindeer bath: Santa's reindeer stands with leaves in its coat and muddy stains.
// Gloves pick the leaves off into a bin that slides in; shower gel lathers the coat;
// the sprinkler rinses the lather and the stains under it away and leaves it wet; the
// towel and the dryer take bubbles and drops off. Blown dry for three seconds, it is
// clean: the pet and Santa come, fireworks, and back to the street.
class P009 : public PBase {
  public:
    static constexpr int kPageReindeerBath = 1014;
    static constexpr int kLeafCount = 5;
    static constexpr int kStainCount = 5;
    static constexpr int kDropCount = 12;
    static constexpr int kZoneCount = 10;
    static const char* const g_slot[kZoneCount];

    // A leaf, a stain or a drop, following its bone on the reindeer.
    struct _thing {
        ZySprite* sprite = nullptr;
        skeletal::Bone* bone = nullptr;
        bool done = false;
        int number = 0;
        float dryTime = 0;
    };
    // A soap zone laid over one of the reindeer's slots; lather bubbles live in it.
    struct soapZone {
        ZyLayer* layer = nullptr;
        std::string slot;
        skeletal::Bone* bone = nullptr;
        engine::SpriteBatchNode* bubbles = nullptr;
        float startAngle = 0;
    };
    struct bubble {
        engine::Sprite* sprite = nullptr;
        float dryTime = 0;
        std::int16_t rubs = 60;
    };

    static engine::Scene* scene();
    static P009* create();
    ~P009() override;

    bool init() override;
    int getPageNumber() override { return kPageReindeerBath; }
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void keyBackClicked() override;
    void onBackClick() override { leaving = true; }

    // --- set-up ---
    void initTools();
    void initOhter();
    void initThings();
    void initSnapLayer();

    // --- tools ---
    void onGlovesTouchAble(engine::Node* node, void* touch);
    void onGlovesMoving(engine::Node* node, void* moveEvent);
    void onGlovesTouchEnd(engine::Node* node, void* moveEvent);
    void onShowerGelTouchAble(engine::Node* node, void* touch);
    void onShowerGelMoving(engine::Node* node, void* moveEvent);
    void onShowerGelTouchEnd(engine::Node* node, void* moveEvent);
    void onSprinklerTouchAble(engine::Node* node, void* touch);
    void onSprinklerMoving(engine::Node* node, void* moveEvent);
    void onSprinklerTouchEnd(engine::Node* node, void* moveEvent);
    void onTowelTouchAble(engine::Node* node, void* touch);
    void onTowelMoving(engine::Node* node, void* moveEvent);
    void onTowelTouchEnd(engine::Node* node, void* moveEvent);
    void onHairTouchAble(engine::Node* node, void* touch);
    void onHairMoving(engine::Node* node, void* moveEvent);
    void onHairTouchEnd(engine::Node* node, void* moveEvent);
    void onAirBubbleClicked(engine::Node* node, void* touch);
    void onReindeerClicked(engine::Node* node, void* touch);
    void onReindeerAnimationEnded(ZySkeletonAnimation* skeleton, int track);
    void onCameraClicked(engine::Node* node, void* touch);
    void onSnapLayerClicked(engine::Node* button);

    // --- every frame ---
    void updatePosition(float dt);
    void updateBtnSave(float dt);
    void updateAshbin(float dt);
    void cleanBubbles(float dt);
    void hotCleanBubbleAndWater(float dt);
    void recordGameOverTime(float dt);

    void ashbinIn(bool in);
    void arrowAction(engine::Node* target);
    void stopArrowAction(ZySprite* arrow);
    void gelArrowAction();
    void addBubbles(soapZone& zone, const engine::Point& worldPoint);
    void addAirBubble();
    // Where the water falls: down and to the left of the nozzle.
    static bool isInSprinklerRange(const engine::Point& nozzle, const engine::Point& p);
    bool isInSprinklerRange(const engine::Point& p) const;
    void addEmitter();
    void removeEmitter();
    void modelPlayEnjoy(bool throttled);
    void modelPlayWind();
    void showStoryWnd();
    void beginNeedToSay(float dt);
    // Called by the story window when it closes.
    void onStoryClosed();

    // Lets the process-wide time stamps go, as in a fresh process.
    static void resetClocks();

    // --- what tests look at ---
    ZySkeletonAnimation* getReindeer() const { return reindeer; }
    ZySprite* getTool(const std::string& key) const;
    const std::vector<_thing>& getLeaves() const { return leaves; }
    const std::vector<_thing>& getStains() const { return stains; }
    const std::vector<_thing>& getDrops() const { return drops; }
    const std::vector<soapZone>& getZones() const { return zones; }
    const std::vector<bubble>& getBubbles() const { return bubbles; }
    ZySprite* getCarriedLeaf() const { return carriedLeaf; }
    ZySprite* getBinFront() const { return binFront; }
    ZySprite* getLeafArrow() const { return leafArrow; }
    ZySprite* getStainArrow() const { return stainArrow; }
    float getDryBlowTime() const { return dryBlowTime; }
    bool isCounting() const { return counting; }
    bool isGameOver() const { return gameOver; }
    bool isStoryOpen() const { return storyOpen; }
    bool isPhotoShown() const { return photoShown; }
    bool isLeaving() const { return leaving; }
    MqModalDialog* getStoryDialog() const { return storyDialog; }
    MqSnapshotLayer* getPhotoLayer() const { return photoLayer; }
    ZySprite* getCameraButton() const { return cameraButton; }
    engine::ParticleSystem* getDryerEmitter() const { return dryerEmitter; }
    Model* getPet() const { return pet; }

  private:
    ZySprite* tool(const char* key) const;
    void pickUp(ZySprite* toolSprite);
    void sendHome(ZySprite* toolSprite, bool turnBack);
    void toolArrived(engine::Node* node);
    engine::Point worldOf(engine::Node* node) const;
    engine::Point inLayout(const engine::Point& world) const;
    static engine::Rect worldBox(engine::Node* node);
    _thing* firstLeafLeft();
    void pointArrow(ZySprite* arrow, engine::Node* target);
    bool allStainsWashed() const;
    // Washes every stain under the bubble or the rubbing rectangle near the point.
    void washStainsUnder(const engine::Rect& box, const engine::Point& near);
    void popBubble(std::size_t index);
    void dryDrop(_thing& drop);
    bool zoneTouches(const engine::Rect& box) const;
    bool everythingClean() const;
    void stopDryer();
    void finishGame();
    void releaseCarriedLeaf();
    void hidePhoto();
    void leave();
    void stopLoopingSounds();
    bool windPlaying() const;

    ZySkeletonAnimation* reindeer = nullptr;
    ZySkeletonAnimation* gel = nullptr;
    std::vector<_thing> leaves;
    std::vector<_thing> stains;
    std::vector<_thing> drops;
    std::vector<soapZone> zones;
    std::vector<bubble> bubbles;
    ZySprite* leafArrow = nullptr;
    ZySprite* stainArrow = nullptr;
    engine::Node* leafArrowTarget = nullptr;
    bool leafArrowStopped = false;
    ZySprite* binFront = nullptr;
    ZySprite* binBack = nullptr;
    ZySprite* binArrow = nullptr;
    ZyLayer* hotZone = nullptr;
    engine::ParticleSystem* waterEmitter = nullptr;
    engine::ParticleSystem* dryerEmitter = nullptr;
    ZySprite* carriedLeaf = nullptr;
    _thing* carriedThing = nullptr;
    bool lathering = false;
    bool hairHeld = false;
    float dryBlowTime = 0;
    bool counting = false;
    bool gameOver = false;
    bool storyOpen = false;
    bool photoShown = false;
    bool leaving = false;
    MqModalDialog* storyDialog = nullptr;
    MqSnapshotLayer* photoLayer = nullptr;
    ZySprite* cameraButton = nullptr;
    ZySprite* logoSprite = nullptr;
    ZySprite* coverSprite = nullptr;
    Model* pet = nullptr;
};
