#include "app/SceneFactory.h"

#include "app/PlaceholderScene.h"
#include "app/Welcome.h"
#include "engine/Log.h"

namespace {

constexpr int kWelcomePage = 1002;
constexpr int kFirstPlaceholderPage = 1003;
constexpr int kLastGamePage = 1015;

}  // namespace

engine::Scene* createPageScene(int page) {
    if (page == kWelcomePage)
        return Welcome::scene();
    if (page >= kFirstPlaceholderPage && page <= kLastGamePage)
        return PlaceholderScene::scene(page);
    engine::log(engine::LogLevel::Debug, engine::kLogTag, "%s: %s %d", "createPageScene",
                "no scene for page", page);
    return nullptr;
}
