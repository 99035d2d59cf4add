#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/PBase.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
class ParticleSystem;
class Scene;
}  // namespace engine

class MqModalDialog;
class MqSnapshotLayer;
class Model;
class ZyLayer;
class ZyLayerJson;
class ZySkeletonAnimation;
class ZySprite;

// The house repair in Santa's yard: the rake carries the leaves into a bin that slides
// in, the hammer tool opens a dialog for each hole in the wall where the crowbar pulls
// the broken board off and four rivets hold the new one, the hose washes the mud away
// and leaves puddles, and the mop wipes the dust and the puddles. After the four jobs
// Santa and the pet walk off under fireworks, and back to the street.
class P002 : public PBase {
  public:
    static constexpr int kPageHouseRepair = 1007;
    static constexpr int kJobs = 4;
    static constexpr int kRake = 101;
    static constexpr int kNoJob = 102;
    static constexpr int kHammerTool = 103;
    static constexpr int kHose = 104;
    static constexpr int kMop = 105;

    static engine::Scene* scene();
    static P002* create();
    ~P002() override;

    bool init() override;
    int getPageNumber() override { return kPageHouseRepair; }
    void onExit() override;
    void keyBackClicked() override;
    void onBackClick() override { leaving = true; }

    // --- story ---
    void popUpStory();
    void closeStory(engine::Node* node, void* data);
    void autoCloseStory(float dt);

    // --- the yard's tools ---
    void onToolTouchAble(engine::Node* node, void* touch);
    bool onToolWillMoveTo(engine::Node* node, void* moveEvent);
    void onToolTouchEnded(engine::Node* node, void* moveEvent);
    void checkMudFlush(float dt);

    // --- the repair dialog ---
    void showDialogLayer(int holeTag);
    void onCloseClicked(engine::Node* node, void* data);
    void onCrowbarTouchAble(engine::Node* node, void* touch);
    bool onCrowbarWillMoveTo(engine::Node* node, void* moveEvent);
    void onCrowbarTouchEnded(engine::Node* node, void* moveEvent);
    void onHammerTouchAble(engine::Node* node, void* touch);
    bool onHammerWillMoveTo(engine::Node* node, void* moveEvent);
    void onHammerTouchEnded(engine::Node* node, void* moveEvent);

    // --- photo ---
    void onBtnSnapLayerClicked(engine::Node* node, void* data);
    void onSnapLayerClicked(engine::Node* button);
    void updateBtnSave(float dt);

    // --- what tests look at ---
    int getJobsDone() const { return jobsDone; }
    int getHoleChoice() const { return holeChoice; }
    // Chooses the holes again, as the start would have with this choice.
    void chooseHoles(int choice);
    const std::vector<ZySprite*>& getLeaves() const { return leaves; }
    const std::vector<ZySprite*>& getHoles() const { return holes; }
    const std::vector<ZySprite*>& getMud() const { return mud; }
    const std::vector<ZySprite*>& getPuddles() const { return puddles; }
    const std::vector<ZySprite*>& getRivets() const { return rivets; }
    bool isCarryingLeaf() const { return carryingLeaf; }
    bool isMudCleaned() const { return mudCleaned; }
    bool isDialogOpen() const { return dialogOpen; }
    bool isStoryOpen() const { return storyDialog != nullptr; }
    bool isLeaving() const { return leaving; }
    bool isFinaleStarted() const { return finaleStarted; }
    ZySprite* getTool(int tag) const;
    ZySprite* getTip() const { return tip; }
    ZySprite* getDust() const { return dust; }
    ZyLayerJson* getDialogLayout() const { return dialogLayout; }
    MqModalDialog* getRepairDialog() const { return repairDialog; }
    engine::ParticleSystem* getWater() const { return water; }
    ZySkeletonAnimation* getSanta() const { return santa; }
    Model* getPet() const { return pet; }

  private:
    void initTheOtherThings();
    void initTools();
    void setHole();
    void initSKModel();
    void initSnapLayer();
    void initDialogLayer();
    void closeDialogLayer();
    // Takes the dialog's tools down and closes it; the hole stays unless it was mended.
    void putDialogAway();
    void judgeFinish();
    void finishRepair();
    void showTip(const engine::Point& p);
    // At one of them, picked at random; none when the list is empty.
    void showTipAtRandom(const std::vector<ZySprite*>& things);
    void hideTip();
    void restoreTool(engine::Node* node);
    void toolDone(ZySprite* tool);
    void showMagic();
    void judgeBack();
    void back();
    void leave();
    void stopWater();
    bool mopSoundDue();

    void rakeMoved(ZySprite* rake);
    void mopMoved(ZySprite* mop);
    void dropCarriedLeaf(ZySprite* rake);

    static engine::Rect worldBox(engine::Node* node);
    engine::Point worldOf(engine::Node* node) const;

    int jobsDone = 0;
    std::vector<ZySprite*> leaves;
    std::map<ZySprite*, std::string> leafKeys;
    std::vector<ZySprite*> holes;
    std::vector<ZySprite*> mud;
    std::vector<ZySprite*> puddles;
    std::vector<ZySprite*> rivets;
    int holeChoice = 0;
    bool carryingLeaf = false;
    ZySprite* carriedLeaf = nullptr;
    engine::Point leafHome;
    bool mudCleaned = false;
    bool dialogOpen = false;
    bool repairFinished = false;
    int currentHole = 0;
    engine::Point hammerRest;
    engine::Point crowbarRest;
    bool photoAllowed = true;
    std::int64_t lastMopSoundTime = 0;
    bool finaleStarted = false;
    bool leaving = false;
    bool hoseHeld = false;

    ZySprite* tip = nullptr;
    ZySprite* dustbin = nullptr;
    ZySprite* dust = nullptr;
    ZySprite* blocker = nullptr;
    ZySprite* hammerTool = nullptr;
    ZySprite* hammer = nullptr;
    ZySprite* crowbar = nullptr;
    ZySprite* brokenBoard = nullptr;
    ZySprite* rightBoard = nullptr;
    ZySprite* closeButton = nullptr;
    ZySkeletonAnimation* santa = nullptr;
    Model* pet = nullptr;
    engine::ParticleSystem* water = nullptr;
    MqModalDialog* storyDialog = nullptr;
    MqModalDialog* repairDialog = nullptr;
    ZyLayerJson* dialogLayout = nullptr;
    MqSnapshotLayer* photoLayer = nullptr;
    ZySprite* cameraButton = nullptr;
};
