#pragma once

#include <cstdint>
#include <vector>

#include "app/PBase.h"
#include "engine/Geometry.h"

namespace engine {
class Image;
class Node;
class Scene;
}  // namespace engine

class Model;
class MqSnapshotLayer;
class ZyLayer;
class ZySkeletonAnimation;
class ZySprite;

// The tree-decorating game: a bare tree between the child's pet and the friend, and
// below it four kinds of decorations and a bell waiting in boxes. A decoration let go
// with some part on the tree's visible pixels hangs there and the next design of its
// kind comes up; a light string replaces the tree's lights. Anything let go elsewhere
// falls away, or drops into the ash bin when let go over it. The pets cheer now and
// then; the game's own camera takes a photo of the tree.
class P004 : public PBase {
  public:
    static constexpr int kPageTree = 1009;
    static constexpr int kKindCount = 4;
    static constexpr int kLightKind = 4;
    static constexpr int kDrapedKind = 3;
    static constexpr int kBellDesigns = 8;
    // The lowest rows of the tree picture never count as the tree.
    static constexpr float kUncountedRows = 100;
    static constexpr float kHomeReach = 100;
    static constexpr std::int64_t kVoiceGapMs = 5000;

    // One decoration kind and the decoration now waiting for it.
    struct _thingType {
        int type = 0;
        // Null between a drop and its replacement.
        ZySprite* sprite = nullptr;
        float scale = 1;
        engine::Point home;
        int count = 1;
        int current = 1;
    };

    static engine::Scene* scene();
    static P004* create();
    ~P004() override;

    bool init() override;
    int getPageNumber() override { return kPageTree; }
    void keyBackClicked() override;
    void onBackClick() override { leaving = true; }

    void initThing();
    void initImage();
    void initSnapLayer();
    void initModel();

    // --- the tree ---
    _thingType* getTypeByTag(engine::Node* node);
    // The point in the node's own coordinates lies on a visible pixel of the tree,
    // above its lowest rows.
    bool isInTreeRgb(const engine::Point& point, engine::Node* node);
    // One of nine points of the sprite's box lies on the tree.
    bool isInTreeRange(ZySprite* sprite);
    // The world point lies in the zone over the ash bin.
    bool isInAshbinDropRange(const engine::Point& point);

    // --- replacing and hanging ---
    void createNewAddSprite(ZySprite* sprite);
    void createNewAddSkeleton();
    void addNewSprite(ZySprite* sprite);
    void addNewSkeleton(ZySprite* sprite);

    // --- touch handlers ---
    void onNewSpriteTouchAble(engine::Node* node, void* touch);
    void onNewSpriteMoving(engine::Node* node, void* moveEvent);
    void onNewSpriteTouchEnd(engine::Node* node, void* moveEvent);
    void onCloneSpriteTouchAble(engine::Node* node, void* touch);
    void onCloneSpriteMoving(engine::Node* node, void* moveEvent);
    void onCloneSpriteTouchEnd(engine::Node* node, void* moveEvent);
    void onBellTouchAble(engine::Node* node, void* touch);
    void onBellMoving(engine::Node* node, void* moveEvent);
    void onBellTouchEnd(engine::Node* node, void* moveEvent);
    void afterBellMoveToPointAction(engine::Node* node);
    void bellRestoreSaveZoder(engine::Node* node);
    void newSpriteBack(engine::Node* node);

    // --- sounds ---
    void dropInAshbinVoive(engine::Node* node);
    void playVoice();
    void onSkeletonPlayEnd(ZySkeletonAnimation* skeleton, int track);

    // --- photo ---
    void onBtnSnapLayerClicked(engine::Node* node, void* data);
    void onSnapLayerClicked(engine::Node* button);
    void updateBtnSave(float dt);

    // --- what tests look at ---
    const std::vector<_thingType>& getThings() const { return things; }
    ZySkeletonAnimation* getPaletteBell() const { return paletteBell; }
    int getBellDesign() const { return bellDesign; }
    const engine::Point& getBellHome() const { return bellHome; }
    ZyLayer* getDecorationLayer() const { return decorationLayer; }
    ZyLayer* getLightLayer() const { return lightLayer; }
    ZySkeletonAnimation* getCurrentLights() const { return currentLights; }
    engine::Node* getTree() const { return tree; }
    engine::Image* getTreeImage() const { return treeImage; }
    Model* getPet(int place) const { return place == 1 ? protagonist : friendPet; }
    MqSnapshotLayer* getPhotoLayer() const { return photoLayer; }
    ZySprite* getCameraButton() const { return cameraButton; }
    ZySprite* getCoverSprite() const { return coverSprite; }
    bool isPhotoShowing() const { return photoShowing; }
    bool isLeaving() const { return leaving; }
    // The time of the last pet voice lives for the whole run.
    static std::int64_t& lastVoiceTime();

  private:
    // The three touch set-ups; the node must not be on the stage yet, or is registered
    // afresh.
    void makeWaiting(ZySprite* sprite);
    void makeHung(ZySprite* sprite);
    void makeBell(ZySkeletonAnimation* bell, int priority);
    void savePlacement(engine::Node* node);
    // Entering or leaving the bin's zone while dragged.
    void followOverBin(engine::Node* node, void* moveEvent, float zoneScale);
    void hideArrow();
    void dropIntoBin(engine::Node* node, float raise);
    void fall(engine::Node* node);
    void removeLater(engine::Node* node, float delay);
    engine::Point touchInWorld(void* moveEvent) const;
    bool nearHome(engine::Node* node, const engine::Point& home) const;
    int binZOrder() const;
    void setPhotoElementsVisible(bool shown);
    void leave();

    std::vector<_thingType> things;
    ZySkeletonAnimation* paletteBell = nullptr;
    engine::Point bellHome;
    float bellScale = 1;
    int bellDesign = 1;
    int bellDesigns = kBellDesigns;
    ZyLayer* decorationLayer = nullptr;
    ZyLayer* lightLayer = nullptr;
    ZySkeletonAnimation* currentLights = nullptr;
    int decorationZ = 10;
    engine::Node* tree = nullptr;
    engine::Node* ashbinF = nullptr;
    engine::Node* arrow = nullptr;
    engine::Image* treeImage = nullptr;
    Model* protagonist = nullptr;
    Model* friendPet = nullptr;
    MqSnapshotLayer* photoLayer = nullptr;
    ZySprite* cameraButton = nullptr;
    ZySprite* appIcon = nullptr;
    ZySprite* coverSprite = nullptr;
    bool photoShowing = false;
    bool leaving = false;
};
