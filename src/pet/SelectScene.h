#pragma once

#include "app/PBase.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// The page where the child picks one of the six pets: the chosen one wiggles and
// says hello, and half a second later the street opens. The page leaves once:
// after a choice the back controls do nothing, after a back control no pet can be
// chosen.
class SelectScene : public PBase {
  public:
    static constexpr int kPetCount = 6;
    static constexpr float kChosenScale = 1.05f;
    static constexpr float kWiggleStepSeconds = 0.4f;
    static constexpr float kWiggleDegrees = 3.0f;
    static constexpr float kDelayToStreet = 0.5f;

    static engine::Scene* scene();
    static SelectScene* create();

    bool init() override;
    int getPageNumber() override { return kPageSelectPet; }
    void onEnterTransitionDidFinish() override;
    void keyBackClicked() override;
    void onBackClick() override { leaving = true; }

    void initPetButton();
    void initSnow();
    void selectBtnClick(engine::Node* node, void* data);
    void selectEffect(int tag);
    void showDialog(engine::Node* node);

    int getChosenPetTag() const { return chosenPetTag; }
    bool isLeaving() const { return leaving; }

  private:
    int chosenPetTag = 1;
    // A pet was chosen or a back control was used: the page is on its way out.
    bool leaving = false;
};
