#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/PBase.h"

namespace engine {
class Node;
class Scene;
class Touch;
}  // namespace engine

class Model;
class ZyButton;
class ZySprite;
class ZyVScrollLayer;

// The dress-up room: the pet stands in its room while a panel on the left slides in
// with one of four categories of items in a scrolling list; a tap puts an item on or
// takes it off, and the frames show what is worn.
class PetHome : public PBase {
  public:
    static constexpr int kTagHats = 102;
    static constexpr int kTagClothes = 103;
    static constexpr int kTagParts = 104;
    static constexpr int kTagShoes = 105;
    static constexpr int kTagClose = 109;
    static constexpr int kItemsPerCategory = 9;
    static constexpr float kSlideSeconds = 0.35f;
    static constexpr std::int64_t kVoiceIntervalMs = 2000;
    static constexpr const char* kNormalFrame = "game/choosePage/frame002_01.png";
    static constexpr const char* kWornFrame = "game/choosePage/frame002_01_choose.png";

    static engine::Scene* scene();
    static PetHome* create();

    bool init() override;
    int getPageNumber() override { return kPagePetHome; }
    void onEnterTransitionDidFinish() override;
    void keyBackClicked() override;
    void onBackClick() override { leaving = true; }

    void initSceneJson();
    void initModel();
    void initFrame();
    void onButtonClick(engine::Node* button, void* data);
    void onShowOther(engine::Node* button);
    void enableClickEffect(engine::Node* button);
    void createScrollLayer(engine::Node* button);
    void removeScrollLayer();
    void onShowMainFrame();
    void onShowMainFrameEnd();
    void onCloseFrame();
    static std::string getScrollFilePath(int tag);
    void addEventOnScrollItem(ZySprite* icon, int index);
    void onItemTouchAble(engine::Node* icon, void* touch);
    void onItemTouchEnded(engine::Node* icon, void* event);
    void onItemClick(engine::Node* icon, void* data);
    void loadSeletedItems(ZySprite* icon);
    void playSeletedItemEffect();
    void loadSelectedHat(ZySprite* icon, int n);
    void loadSelectedClothes(ZySprite* icon, int n);
    void loadSelectedParts(ZySprite* icon, int n);
    void loadSelectedShoes(ZySprite* icon, int n);

    // --- what tests look at ---
    Model* getModel() const { return model; }
    ZyVScrollLayer* getList() const { return list; }
    const std::vector<ZySprite*>& getIcons() const { return icons; }
    engine::Node* getPanel() const { return panel; }
    int getOpenCategory() const { return openCategory; }
    bool isPanelReady() const { return panelReady; }
    bool isLeaving() const { return leaving; }

  private:
    void showFrameOf(ZySprite* icon, int n);
    // The frame by a group's slots: the first slot wearing n, or one at rest, decides.
    void loadSelectedGroup(ZySprite* icon, int n, int (Model::*selected)(int) const, int count);
    void setFrame(ZySprite* icon, bool worn);

    int petTag = 1;
    Model* model = nullptr;
    engine::Node* panel = nullptr;
    ZyVScrollLayer* list = nullptr;
    std::vector<ZySprite*> icons;
    int openCategory = -1;
    int lastTag = -1;
    bool panelReady = true;
    bool leaving = false;
    std::int64_t lastVoiceMs = -1;
};
