/*
 * Declares the game's scene layer, which is also the contact listener of its own Box2D world. Play
 * runs as a chain: a box drops, hops to a pet and opens, a toy becomes a body, and once tick finds
 * that toy outside the play area the next box drops or the game ends. Touches never move a box or
 * toy directly; they steer a mouse joint, and tick copies body positions to the nodes.
 * BeginContact runs inside the world's step, so it only raises flags for walls, and
 * updateCreateBorder builds them later.
 */
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/PBase.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

class GestureCircle;
class Model;
class ZySkeletonAnimation;
class ZySprite;

// The gift-box game: boxes drop one after another between the child's pet and the
// friend. A box tapped or carried to a pet hops there and opens in magic smoke, and a
// toy falls out under physics. Toys are thrown about, answer a tap or a finger drawn
// round them, and one makes the screen's edges solid. When the sixth toy has gone,
// fireworks, and back to the street.
class P008 : public PBase, public b2ContactListener {
  public:
    static constexpr int kPageGiftBoxes = 1013;
    // Layout units per metre: a node at x = 640 has its body at 20 m.
    static constexpr float kPtmRatio = 32;
    static constexpr int kToyCount = 6;
    static constexpr int kBoxPictureCount = 8;
    static constexpr int kFirstToyTag = 101;
    static constexpr int kBouncerTag = 102;
    static constexpr int kHorseTag = 104;
    static constexpr int kCarTag = 105;
    // Tag of the child node that holds a toy's skeleton, looked up by skeletonOf.
    static constexpr int kToySkeletonTag = 100;

    static engine::Scene* scene();
    static P008* create();
    ~P008() override;

    bool init() override;
    int getPageNumber() override { return kPageGiftBoxes; }
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void keyBackClicked() override;
    void onBackClick() override;

    virtual void initTheOtherThings();
    virtual void initSKModel();
    virtual void initPhysicWorld();

    // --- boxes ---
    void dropGiftBox();
    // Called when the drop action ends; until then the box has no body and cannot be held.
    void createPhysicBox(engine::Node* box);
    void openBox(engine::Node* box);
    void playBoxDropEffect();
    void onBoxTouchAble(engine::Node* node, void* touch);
    void onBoxWillMoveTo(engine::Node* node, void* moveEvent);
    void onBoxTouchEnded(engine::Node* node, void* moveEvent);
    void onBoxClicked(engine::Node* node, void* touch);

    // --- toys ---
    void onPropTouchAble(engine::Node* node, void* touch);
    void onPropWillMoveTo(engine::Node* node, void* moveEvent);
    void onPropTouchEnded(engine::Node* node, void* moveEvent);
    void onPropClicked(engine::Node* node, void* touch);
    void giftAnimaitionCompleted(ZySkeletonAnimation* skeleton, int track);
    void yanwuAnimaitionCompleted(ZySkeletonAnimation* skeleton, int track);
    void horeAnimationCompleted(ZySkeletonAnimation* skeleton, int track);
    void createPhysicProp(const engine::Point& point);
    void createGestureCircle(engine::Node* toy);
    void onGestureCircleTouched(engine::Node* circle);
    void onGestureCircleTouchMoving(engine::Node* circle);
    void moveCar();
    void restoreCar(engine::Node* car);
    void shakeHorse();
    void showHint(const engine::Point& point);
    void hideHint();

    // --- physics ---
    void tick(float dt);
    void updateCreateBorder(float dt);
    void creatBorder();
    void removeMouseJoint();
    // Box2D calls this during Step, when the world is locked, so it must not create or destroy
    // bodies.
    void BeginContact(b2Contact* contact) override;
    void backToStreet(float dt);

    // --- what tests look at ---
    b2World* getWorld() const { return world; }
    b2Body* bodyOf(const engine::Node* node) const;
    ZySprite* getToy(int tag) const;
    // True for 101 to 106, the tags for which tag - kFirstToyTag is a valid index into toys.
    static bool isToyTag(int tag) { return tag >= kFirstToyTag && tag < kFirstToyTag + kToyCount; }
    // The box in play, or null.
    ZySprite* getBox() const { return box; }
    const std::vector<int>& getToyOrder() const { return toyOrder; }
    const std::vector<int>& getBoxPictures() const { return boxPictures; }
    int getBoxIndex() const { return boxIndex; }
    // Counts toys that have come out of boxes, not toys that have been thrown away.
    int getToysMade() const { return toysMade; }
    int getBoxTarget() const { return boxTarget; }
    int getNextTapTarget() const { return nextTapTarget; }
    int getHorsePlays() const { return horsePlays; }
    bool hasWalls() const { return !walls.empty(); }
    bool isBouncerActive() const { return bouncerActive; }
    bool isTicking() const { return ticking; }
    bool isFinished() const { return finished; }
    bool isLeaving() const { return leaving; }
    GestureCircle* getGestureCircle() const { return circle; }
    engine::Node* getCircleToy() const { return circleToy; }
    ZySprite* getHint() const { return hint; }
    // Places count from 1, the array from 0; anything other than 1 gives the second pet. The
    // result may be null when that pet could not be made.
    Model* getPet(int place) const { return place == 1 ? pets[0] : pets[1]; }

  private:
    // Returns null without a world or a node. The body keeps a raw pointer to the node, so it has
    // to be destroyed before the node is removed.
    b2Body* makeBody(engine::Node* node, b2BodyType type, const std::string& shape);
    void destroyBody(b2Body* body);
    void destroyWalls();
    void grab(engine::Node* node, void* touch);
    void dragTo(engine::Node* node, void* moveEvent);
    void hopToPet(engine::Node* box, int place);
    void leaveThePlayArea(engine::Node* node, b2Body* body);
    void endGame();
    void forgetCircle();
    void startTicking();
    void stopTicking();
    ZySkeletonAnimation* skeletonOf(engine::Node* toy) const;
    void bothPetsHappy();
    // K + "boy" when either pet is a boy, K + "girl" when either is a girl, boy first.
    void pairVoice(const std::string& key);
    void friendVoice(const char* boy, const char* girl);
    void pauseMusic();
    void resumeMusic();
    void leave();
    b2Vec2 toWorld(const engine::Point& p) const;
    engine::Point touchInLayout(void* touch) const;

    // Owned here and deleted in onExit or the destructor; it owns the bodies and the joint pointed
    // to below.
    b2World* world = nullptr;
    // Static body that carries the floor and serves as the fixed end of the mouse joint.
    b2Body* ground = nullptr;
    // Null when nothing is held. Destroying the held body frees the joint too, so destroyBody has
    // to clear this.
    b2MouseJoint* mouseJoint = nullptr;
    // Empty until the bouncer has been let go and has then hit something; emptied again at the
    // next successful grab.
    std::vector<b2Body*> walls;
    Model* pets[2] = {nullptr, nullptr};
    // By tag from 101; null once thrown out.
    ZySprite* toys[kToyCount] = {};
    ZySkeletonAnimation* smoke = nullptr;
    ZySprite* boxTemplate = nullptr;
    // Stays set while the box hops and goes null when it opens, half a second before its node is
    // removed.
    ZySprite* box = nullptr;
    // Tags of the toys still waiting for a box; createPhysicProp takes one out for each box
    // opened.
    std::vector<int> toyOrder;
    std::vector<int> boxPictures;
    // Position in boxPictures of the next box, advanced when a box lands.
    int boxIndex = 0;
    int toysMade = 0;
    int boxTarget = 1;
    int nextTapTarget = 1;
    int horsePlays = 0;
    // Milliseconds; shared by the bounce sound and the circle sound, so each also holds back the
    // other.
    std::int64_t lastSoundTime = 0;
    GestureCircle* circle = nullptr;
    ZySprite* hint = nullptr;
    engine::Node* circleToy = nullptr;
    // True from the first move of a stroke to its end, so the looped animation is started once and
    // not on every move.
    bool circleStroking = false;
    // Walls take three steps: releasing the bouncer sets this, the next contact turns it into
    // wallsPending, and updateCreateBorder then builds them.
    bool wallsRequested = false;
    bool bouncerActive = false;
    bool wallsPending = false;
    // Makes the first contact after a grab sound once; later contacts find it cleared.
    bool justGrabbed = false;
    bool ticking = false;
    bool musicPaused = false;
    bool finished = false;
    // Once set, keyBackClicked and backToStreet do nothing.
    bool leaving = false;
};
