#pragma once

#include <vector>

#include "app/PBase.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
class ParticleSystem;
class Scene;
}  // namespace engine

class MqSnapshotLayer;
class ZySkeletonAnimation;
class ZySprite;

// The room-decorating game: the friend's living room, where the loose things are
// dragged about, fall to the floor, stand on the shelf, sit on the sofa, and the toys
// go into the toy box. A bar that slides in and out gives trees, a snowman, wreaths
// and strings of lights; the magic wand sweeps across the room, and snow and the
// room's glow come and go with it. There is no end: the child goes back.
class P006 : public PBase {
  public:
    static constexpr int kPageRoom = 1011;
    static constexpr int kThingCount = 13;
    static constexpr int kShadowTag = 100;
    static constexpr int kLightsTag = 200;
    static constexpr int kLightsSecondTag = 250;
    static constexpr int kGlowTag = 300;
    static constexpr int kBehindTag = 1000;
    static constexpr int kBarButtonTag = 200;
    static constexpr int kArrowTag = 100;
    static constexpr int kTreeTag = 101;
    static constexpr int kSnowmanTag = 102;
    static constexpr int kWreathTag = 103;
    static constexpr int kLightsIconTag = 104;
    static constexpr int kSparkleTag = 1500;
    static constexpr int kShelfZOrder = 665;
    static constexpr int kTreeVariants = 3;
    static constexpr int kWreathVariants = 3;
    static constexpr int kLightsVariants = 5;

    // The depth rule: lower things are drawn in front and touched first.
    static int depthOf(float y);

    static engine::Scene* scene();
    static P006* create();
    ~P006() override;

    bool init() override;
    int getPageNumber() override { return kPageRoom; }
    void onEnterTransitionDidFinish() override;
    void keyBackClicked() override;
    void onBackClick() override;

    // --- set-up ---
    void initOtherThings();
    void initScrollBar();
    void initSnapLayer();

    // --- things in the room ---
    void onPropTouchAble(engine::Node* node, void* touch);
    bool onPropWillMoveTo(engine::Node* node, void* moveEvent);
    void onPropToucEnded(engine::Node* node, void* moveEvent);
    void onWreathToucEnded(engine::Node* node, void* moveEvent);
    void reSetProp(engine::Node* node);
    void showPropShadow(engine::Node* node);
    void addChildToAnotherParent(engine::Node* node, engine::Node* parent);

    // --- decoration bar ---
    void onBarPropTouchAble(engine::Node* node, void* touch);
    bool onBarPropWillMoveTo(engine::Node* node, void* moveEvent);
    void onBarPropToucEnded(engine::Node* node, void* moveEvent);
    void onBarBtnClicked(engine::Node* node, void* data);
    void setBarBtnEnable();

    // --- wand ---
    void onBarSnowClicked(engine::Node* node, void* touch);
    void playMagicStickEffect(float dt);
    void playSnowEffect(float dt);
    void updateMagicParticlePos(float dt);
    void resetMagicStick(engine::Node* node);

    // --- photo ---
    void onBtnSnapLayerClicked(engine::Node* node, void* data);
    void onSnapLayerClicked(engine::Node* button);
    void updateBtnSave(float dt);

    // --- what tests look at ---
    bool isBarOpen() const { return barOpen; }
    bool isSnowOn() const { return snowOn; }
    bool isGlowShown() const { return glowShown; }
    int getTreeVariant() const { return treeVariant; }
    int getWreathVariant() const { return wreathVariant; }
    int getLightsVariant() const { return lightsVariant; }
    const std::vector<engine::Node*>& getGlowNodes() const { return glowNodes; }
    engine::ParticleSystem* getSnowEmitter() const { return snowEmitter; }
    engine::ParticleSystem* getSparkleEmitter() const { return sparkleEmitter; }
    ZySprite* getWand() const { return wand; }
    ZySprite* getChosenBackdrop() const { return chosenBackdrop; }
    MqSnapshotLayer* getPhotoLayer() const { return photoLayer; }
    ZySprite* getCameraButton() const { return cameraButton; }
    bool isPhotoAllowed() const { return photoAllowed; }
    bool isLeaving() const { return leaving; }

  private:
    void placeIcon(ZySprite* icon, const engine::Point& inBar);
    void chooseBackdrop(int iconTag);
    void returnBox(bool stopFirst);
    void fallOrRest(ZySprite* thing, float fallAbove);
    void removeIfOffEdge(engine::Node* node);
    void forgetGlowOf(engine::Node* node);
    void placeTree(ZySprite* icon, const engine::Point& world);
    void placeSnowman(ZySprite* icon, const engine::Point& world);
    void placeWreath(ZySprite* icon, const engine::Point& world);
    void placeLights(ZySprite* icon, const engine::Point& world);
    void lightUp(ZySprite* lights, ZySprite* second);
    void makeDraggable(ZySprite* thing, bool wreath);
    void addToGlow(engine::Node* node);
    void closePhoto();
    void leave();

    bool barOpen = false;
    bool snowOn = false;
    bool glowShown = false;
    int lightsVariant = 1;
    int treeVariant = 1;
    int wreathVariant = 1;
    // Retained: a glow stays ours until the scene goes, or its tree is deleted.
    std::vector<engine::Node*> glowNodes;
    engine::ParticleSystem* snowEmitter = nullptr;
    engine::ParticleSystem* sparkleEmitter = nullptr;
    ZySprite* wand = nullptr;
    ZySprite* wandButton = nullptr;
    ZySkeletonAnimation* wandSkeleton = nullptr;
    ZySprite* chosenBackdrop = nullptr;
    ZySprite* bar = nullptr;
    ZySprite* box = nullptr;
    ZySprite* shelf = nullptr;
    ZySprite* blocker = nullptr;
    MqSnapshotLayer* photoLayer = nullptr;
    ZySprite* cameraButton = nullptr;
    bool photoAllowed = true;
    bool leaving = false;
};
