#pragma once

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "app/PBase.h"
#include "engine/Geometry.h"

namespace engine {
class FiniteTimeAction;
class Node;
class Scene;
}  // namespace engine

class Model;
class ZySprite;

// The balloon game: eight limp balloons on their strings in a friend's room. A balloon
// held down follows the finger and fills with air; let go too early it goes limp again,
// let go past half it escapes along a curving route, held until full it floats up in a
// world of its own and pops at a tap. After the eighth has gone, cheers, fireworks, and
// back to the street.
class P003 : public PBase {
  public:
    static constexpr int kPageBalloons = 1008;
    static constexpr int kBalloonCount = 8;
    static constexpr float kPtmRatio = 32;
    static constexpr int kBalloonTag = 100;
    static constexpr int kPopTag = 100;
    // A balloon's second user-data integer.
    static constexpr int kOnHolder = 0;
    static constexpr int kFree = 1;
    static constexpr int kPopped = 2;

    using ActionRoute = std::vector<engine::FiniteTimeAction*>;

    static engine::Scene* scene();
    static P003* create();
    ~P003() override;

    bool init() override;
    int getPageNumber() override { return kPageBalloons; }
    void onExit() override;
    void keyBackClicked() override;
    void onBackClick() override;

    void initOtherThings();
    void initPhysic();
    void initSKModel();
    void tick(float dt);

    // --- holders and balloons ---
    void onBalloonTouchAble(engine::Node* node, void* touch);
    bool onBalloonWillMoveTo(engine::Node* node, void* moveEvent);
    void onBalloonTouchEnded(engine::Node* node, void* moveEvent);
    void beginBlowBalloon(engine::Node* balloon);
    void creatBalloonPhysic(engine::Node* balloon);
    void onBallClicked(engine::Node* balloon, void* touch);

    // --- escapes ---
    void updateBalloonRotation(float dt);
    void deleteBalloon();
    // One list of actions per usable curve of the route file, autoreleased; segments
    // that name a missing point are left out with a log line. With `relative` the whole
    // route is moved so that it starts at `origin`.
    static std::vector<ActionRoute> readBezierActionPlist(const std::string& file,
                                                          float secondsPerSegment,
                                                          const engine::Point& origin,
                                                          bool relative);

    void back();
    void backToStreet(float dt);

    // --- what tests look at ---
    b2World* getWorld() const { return world; }
    static b2Body* bodyOf(engine::Node* balloon);
    ZySprite* getHolder(int n) const;
    ZySprite* getBalloon(int n) const;
    engine::Node* getFlyingBalloon() const { return flyingBalloon; }
    int getBalloonsDone() const { return balloonsDone; }
    bool isLeaving() const { return leaving; }
    Model* getPet(int place) const { return place == 1 ? friendPet : protagonist; }

  private:
    void goLimp(ZySprite* holder, ZySprite* balloon);
    void escape(ZySprite* holder, ZySprite* balloon);
    void becomeFree(ZySprite* balloon);
    void escapeCheer();
    void bothPetsPlay(const char* animation, int track);
    void leave();

    b2World* world = nullptr;
    b2Body* ground = nullptr;
    engine::Node* flyingBalloon = nullptr;
    engine::Point flightPrev;
    engine::Point flightCur;
    engine::Size visibleSize;
    engine::Point visibleOrigin;
    // By holder number from 1; the balloons keep their own pointers, as the full ones
    // leave their holders.
    ZySprite* holders[kBalloonCount] = {};
    ZySprite* balloons[kBalloonCount] = {};
    int balloonsDone = 0;
    Model* protagonist = nullptr;
    Model* friendPet = nullptr;
    bool leaving = false;
};
