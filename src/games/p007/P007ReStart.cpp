/*
 * Builds the content of the restart dialog from a layout file and passes button presses on to the
 * game. Each button carries a tag, and one shared handler hands that tag to
 * P007::onRestartDialogButton, which decides what to do. The game has to be set with setReParent
 * first, or a press just makes its sound.
 */
#include "games/p007/P007ReStart.h"

#include "app/Globals.h"
#include "engine/Log.h"
#include "games/common/DialogPanel.h"
#include "games/p007/P007.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"

namespace {

constexpr const char* kLayoutFile = "game/json/reDraw.json";

}  // namespace

P007ReStart* P007ReStart::create() {
    return engine::createAutoreleased<P007ReStart>();
}

// Fails when the layout cannot be loaded. A single missing button is only logged, and the others
// still work.
bool P007ReStart::init() {
    if (!ZyLayer::init())
        return false;
    layout = fillDialogPanel(this, kLayoutFile);
    if (!layout)
        return false;
    setScale(TO_SCALE_WIDTH);
    const struct {
        const char* key;
        int tag;
    } buttons[] = {{"btnNo", kTagNo}, {"btnYes", kTagYes}, {"btnClose", kTagClose}};
    for (const auto& entry : buttons) {
        ZyButton* button = layout->getSubButtonByKey(entry.key);
        if (!button) {
            engine::logError(engine::kLogTag, "P007ReStart::init: no %s", entry.key);
            continue;
        }
        button->clickAble = true;
        button->touchPriority = kButtonPriority;
        button->setTag(entry.tag);
        button->setOnClick(this, &P007ReStart::onBtnClicked);
    }
    return true;
}

void P007ReStart::onBtnClicked(engine::Node* node, void*) {
    Common::sound.play("Menu:0010");
    if (game && node)
        game->onRestartDialogButton(node->getTag());
}
