#pragma once

#include "app/PBase.h"

namespace engine {
class Scene;
}  // namespace engine

// The page every move to the street, the dress-up room or a game passes
// through: it stays long enough to drop unused textures, then opens its target.
class Loading : public PBase {
  public:
    // Stores the target page for every loading page made afterwards.
    static engine::Scene* scene(int targetPage);
    static Loading* create();

    static void setIsSelectPetToStreet(bool fromPetSelection);
    static int getTargetPage() { return s_targetPage; }

    bool init() override;
    int getPageNumber() override { return kPageLoading; }
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void removeTex();
    void showpPageScene();
    // Street visits cycle video, video, interstitial; other targets always ask for a video.
    void playChartBoostOrVedio(bool toStreet);

    static bool g_isSelectPetToStreet;

  private:
    static int s_targetPage;
    static int s_streetAdvertCount;
};
