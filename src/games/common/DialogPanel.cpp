/*
 * Loads a layout into a panel, sizes the panel to match and centres it in the window.
 */
#include "games/common/DialogPanel.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/ZyLayer.h"

ZyLayerJson* fillDialogPanel(ZyLayer* panel, const std::string& layoutFile) {
    ZyLayerJson* layout = ZyLayerJson::create(layoutFile);
    // Returns before the panel is touched, so a failed load leaves it unchanged.
    if (!layout) {
        engine::logError(engine::kLogTag, "fillDialogPanel: %s cannot be read", layoutFile.c_str());
        return nullptr;
    }
    panel->setContentSize(layout->getContentSize());
    layout->ignoreAnchorPointForPosition(false);
    // Puts the layout's origin corner on the panel's, so the two cover the same area.
    layout->setAnchorPoint(engine::Point(0, 0));
    layout->setPosition(0, 0);
    panel->addChild(layout);
    panel->ignoreAnchorPointForPosition(false);
    panel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size win = engine::Director::getInstance().getWinSize();
    panel->setPosition(win.width / 2, win.height / 2);
    return layout;
}
