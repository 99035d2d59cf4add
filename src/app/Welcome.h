#pragma once

#include "app/PBase.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

class MqToolbar;
class MqModalDialog;

// The title screen: start, parents' and info buttons, a music switch, snow and
// blinking lights.
class Welcome : public PBase {
  public:
    // The toolbar's info button.
    static constexpr int kInfoButtonTag = 126;

    static engine::Scene* scene();
    static Welcome* create();

    bool init() override;
    int getPageNumber() override { return kPageWelcome; }
    void onEnterTransitionDidFinish() override;
    // The back key goes through the toolbar's invisible back item instead.
    void keyBackClicked() override {}

    void initForParent();
    void initstrat();
    void initToolBar();
    void initSnow();
    void dengEffect();
    void showMoreGameButton();

    void playPetEffect(float dt);
    void playSantaEffect(float dt);
    void startGame(engine::Node* node, void* data);
    void gotoBegin();
    void forParentBackClick(engine::Node* node, void* data);
    void onButtonClick(engine::Node* sender);
    void onInfoDialogClick(engine::Node* node, void* data);

    MqToolbar* getToolbar() const { return toolbar; }
    MqModalDialog* getInfoDialog() const { return infoDialog; }

  private:
    MqToolbar* toolbar = nullptr;
    MqModalDialog* infoDialog = nullptr;
};
