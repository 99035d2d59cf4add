#include "app/PlaceholderScene.h"

#include <map>

#include "app/SceneLayer.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "toolkit/ZyUtils.h"

namespace {

const std::map<int, const char*>& pageNames() {
    // Built on the first call and shared by reference, so find and end() in describePage work on
    // the same map.
    static const std::map<int, const char*> names = {
        {1002, "welcome"},
        {1003, "street"},
        {1004, "pet selection"},
        {1005, "dress-up room"},
        {1006, "P001 feeding game"},
        {1007, "P002 house repair"},
        {1008, "P003 balloons"},
        {1009, "P004 tree decorating"},
        {1010, "P005 candy jars"},
        {1011, "P006 room decorating"},
        {1012, "P007 painting game"},
        {1013, "P008 gift boxes"},
        {1014, "P009 reindeer bath"},
        {1015, "P010 gift packing"},
        {1016, "loading"},
    };
    return names;
}

// The back button's own throttle, so a held key starts one scene change.
constexpr std::int64_t kBackKeyIntervalMs = 500;

}  // namespace

engine::Scene* PlaceholderScene::scene(int page) {
    return sceneHolding(PlaceholderScene::create(page));
}

PlaceholderScene* PlaceholderScene::create(int page) {
    return engine::createInitialisedWith<PlaceholderScene>([page](PlaceholderScene* layer) {
        // Has to be set before init, which reads it for the label; otherwise the text would come
        // from the default 1001.
        layer->page = page;
        return layer->init();
    });
}

std::string PlaceholderScene::describePage(int page) {
    const auto found = pageNames().find(page);
    std::string text = std::to_string(page);
    if (found != pageNames().end())
        text += std::string(" ") + found->second;
    return text;
}

bool PlaceholderScene::init() {
    if (!PBase::init())
        return false;
    moveOutPopupMenu();
    const engine::Size win = engine::Director::getInstance().getWinSize();
    if (engine::LayerColor* sky = engine::LayerColor::create(engine::Color4B(70, 120, 200, 255)))
        addChild(sky, 0);
    if (engine::Label* label = engine::Label::create(describePage(page), "Comfortaa Bold", 88)) {
        label->setPosition(win.width / 2, win.height / 2);
        addChild(label, 100);
    }
    return true;
}

void PlaceholderScene::keyBackClicked() {
    // Both arguments are null because a key press has no clicked node behind it.
    if (ZyUtils::canClick(kBackKeyIntervalMs))
        onClickGoBack(nullptr, nullptr);
}
