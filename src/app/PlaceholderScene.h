#pragma once

#include <string>

#include "app/PBase.h"

namespace engine {
class Scene;
}  // namespace engine

// Stands in for a page whose scene is not built yet: shows the page's number and
// name, plays its music and leaves the way that page leaves.
class PlaceholderScene : public PBase {
  public:
    static engine::Scene* scene(int page);
    static PlaceholderScene* create(int page);

    bool init() override;
    int getPageNumber() override { return page; }
    void keyBackClicked() override;

    // "1004 pet selection" and the like; the number alone for an unknown page.
    static std::string describePage(int page);

  private:
    int page = 1001;
};
