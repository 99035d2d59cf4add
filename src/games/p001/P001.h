/*
 * Holds the state of the feeding game that its handlers share. Foods and cups compete for two
 * zones, one per pet; a zone and its pet are marked busy together when a bite or a drink begins
 * and freed together when its animation completes. Foods are Box2D bodies that carry a pointer to
 * their sprite, while cups move by engine actions and are drawn through the zone's render textures
 * during a drink. The class is its own contact listener, so the world must not outlive it.
 */
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/PBase.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
class RenderTexture;
class Scene;
class Sprite;
}  // namespace engine

class Model;
class ZySkeletonAnimation;
class ZySprite;

// The feeding game: the child's pet and the friend whose house this is stand at a
// table. Five foods hang on a physics joint while dragged and are eaten when they
// reach a mouth; two cups are drunk, their level falling as the pet drinks. When
// everything is gone, fireworks, and back to the street.
class P001 : public PBase, public b2ContactListener {
  public:
    static constexpr int kFoodCount = 5;
    static constexpr int kFoodPictures = 20;
    // Layout units per Box2D metre: a sprite at x 320 has its body at x 10.
    static constexpr float kPtmRatio = 32;
    static constexpr int kHeldZOrder = 100;
    static constexpr int kFirstZValue = 13;
    // When the counter reaches 99 the values are packed down again, which keeps landed foods under
    // kHeldZOrder.
    static constexpr int kCompactAbove = 98;
    static constexpr int kCompactedTop = 16;
    // Added to the plate's position; picture n uses entry n - 1, so the table needs one entry per
    // food picture.
    static const engine::Point g_foodOffset[kFoodPictures];

    struct foodItem {
        ZySprite* sprite = nullptr;
        ZySprite* shadow = nullptr;
        bool eaten = false;
        // Picture number from 1 to 20; 0 means the slot has not been filled.
        std::int16_t foodNumber = 0;
        // Z order the food takes when it lands; while held it uses kHeldZOrder.
        int z = 0;
    };
    struct water {
        ZySprite* parts[5] = {};  // back, front, snore, drink surface, drink body
        engine::Node* parent = nullptr;
        // Z order of the parent at set-up, put back after the cup has been raised.
        int parentZ = 0;
        bool emptied = false;
        std::int16_t design = 1;
    };
    struct zone {
        engine::Node* area = nullptr;
        bool busy = false;
        // Set from the moment a cup is claimed until its drink ends; null during a meal.
        water* cup = nullptr;
        ZySkeletonAnimation* skeleton = nullptr;
        // Retained by hand, since it has no parent node; render is a child of the layout instead.
        engine::RenderTexture* eraser = nullptr;
        engine::RenderTexture* render = nullptr;
        engine::Point mouth;  // world coordinates
        // What the level animation moves; copied into the render each frame.
        engine::Node* eraserMotion = nullptr;
        engine::Node* surfaceMotion = nullptr;
        // Turned off after the last step of the level animation, so the surface is not drawn on a
        // drained cup.
        bool surfaceShown = true;
    };
    struct skModel {
        Model* model = nullptr;
        ZySkeletonAnimation* skeleton = nullptr;
        bool busy = false;
        engine::Node* area = nullptr;
        bool boy = false;
    };

    static engine::Scene* scene();
    static P001* create();
    ~P001() override;

    bool init() override;
    int getPageNumber() override { return kPageFirstGame; }
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;
    void keyBackClicked() override;
    // Only marks the scene as leaving; leave() is not called, so no Loading scene is requested
    // from here.
    void onBackClick() override { leaving = true; }

    virtual void initSkModel();
    virtual void initZones();
    virtual void initTwoCups();
    virtual void initBtnQuit();
    virtual void initB2World();
    virtual void initFoos();
    virtual void initGlassOffset();
    void initWaterColor(int design);

    // --- foods ---
    static std::string numToString(int n);
    int randomFoodsNum();
    void attachB2dToFood(ZySprite* sprite, b2BodyType type);
    void foodInAction(ZySprite* sprite);
    void onFoodsTouchAble(engine::Node* node, void* touch);
    void onFoodsWillMoveTo(engine::Node* node, void* moveEvent);
    void onFoodsTouchEnd(engine::Node* node, void* moveEvent);
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    // --- cups ---
    void onCupsTouchAble(engine::Node* node, void* touch);
    bool onCupsWillMoveTo(engine::Node* node, void* moveEvent);
    void onCupsTouchEnd(engine::Node* node, void* moveEvent);
    void leftCupMove(float dt);
    void rightCupMove(float dt);
    void leftCupRender(float dt);
    void rightCupRender(float dt);
    void afterCupsTouch(engine::Node* node);
    void drinking(engine::Node* node);

    // --- pets and the end ---
    void upSkModel1(float dt);
    void upSkModel2(float dt);
    void onDrinkActionPlayOver(ZySkeletonAnimation* skeleton, int track);
    void delayQuitAction();
    // Lets the mood timers go, as in a fresh process.
    static void resetMoodTimers();

    // --- what tests look at ---
    const foodItem& getFood(int slot) const { return foods[slot]; }
    const water& getCup(int index) const { return cups[index]; }
    const zone& getZone(int index) const { return zones[index]; }
    const skModel& getPet(int index) const { return pets[index]; }
    int getZCounter() const { return zCounter; }
    bool isFinished() const { return finished; }
    bool isLeaving() const { return leaving; }
    bool isHoldingFood() const { return mouseJoint != nullptr; }
    // Null when the sprite has no body, as while it waits in returning.
    b2Body* bodyOf(const ZySprite* sprite) const;
    engine::Point getDrinkOffset(int design) const;

  private:
    void updateFood(b2Body* body, std::vector<b2Body*>& doomed);
    // With doomed null the body is destroyed at once. A caller walking the body list must pass the
    // vector, because destroying a body would break the walk.
    void eat(int zoneIndex, ZySprite* sprite, b2Body* body, std::vector<b2Body*>* doomed);
    int freeZoneAtMouthIn(const engine::Rect& worldBox) const;
    void landFood(foodItem& food, b2Body* body);
    void sendBackToTop(foodItem& food, b2Body* body, std::vector<b2Body*>& doomed);
    void compactZValues();
    foodItem* foodOf(const ZySprite* sprite);
    void releaseHeldFood();
    void placeFoodsFromBodies();

    water* cupOf(engine::Node* back);
    // Any pointer other than the first cup counts as the second, so pass only addresses from cups.
    int cupIndex(const water* cup) const { return cup == &cups[0] ? 0 : 1; }
    void bringPartsToBack(water& cup);
    void followBack(water& cup);
    void restartFollower(water& cup);
    void stopFollower(water& cup);
    void takeCupToZone(water& cup, int zoneIndex);
    void renderCup(int zoneIndex);
    void animateLevel(int zoneIndex, int design);
    void endDrinking(int zoneIndex);
    void endEating(int zoneIndex);
    void checkFinished();
    void petVoice(int petIndex, const char* boy, const char* girl);
    void playMood(int petIndex);
    void tickMood(int petIndex, float dt, float threshold);
    void leave();

    b2World* world = nullptr;
    b2Body* ground = nullptr;
    // Owned by the world and set only while a food is held; heldSprite is set and cleared with it.
    b2MouseJoint* mouseJoint = nullptr;
    ZySprite* heldSprite = nullptr;
    // Foods that left the screen and have no body until the next update() gives them one.
    std::vector<ZySprite*> returning;
    foodItem foods[kFoodCount];
    water cups[2];
    zone zones[2];
    skModel pets[2];
    engine::Point drinkOffsets[3];
    engine::RenderTexture* scratch = nullptr;
    // The drawn copies of each zone's cup parts, in render order.
    std::vector<engine::Sprite*> renderParts[2];
    // Last landing z given out; releaseHeldFood() raises it before use, so the first food let go
    // gets 14.
    int zCounter = kFirstZValue;
    int cupDesign = 0;
    bool cupTouched = false;
    bool finished = false;
    bool leaving = false;
};
