/*
 * Fills a panel from a layout file and closes it once, by its button or by a timer. Both ways meet
 * in closeStory, which cancels the timer, tells the game if one was set, and then closes the
 * parent if that is a dialog.
 */
#include "games/p009/P009Story.h"

#include "engine/Log.h"
#include "games/common/DialogPanel.h"
#include "games/p009/P009.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "ui/MqModalDialog.h"

namespace {

constexpr const char* kLayoutFile = "game/json/P009Story.json";

}  // namespace

P009Story* P009Story::create() {
    return engine::createAutoreleased<P009Story>();
}

bool P009Story::init() {
    if (!ZyLayer::init())
        return false;
    layout = fillDialogPanel(this, kLayoutFile);
    if (!layout)
        return false;
    if (ZySprite* button = layout->getSubSpriteByKey("btnClose")) {
        button->clickAble = true;
        button->swallowTouches = true;
        button->touchPriority = kButtonPriority;
        button->defaultClickMoveEffect();
        button->setOnClick(this, &P009Story::onBtnCloseClicked);
    } else {
        // The story still opens without its button, as the timer below closes it.
        engine::logError(engine::kLogTag, "P009Story::init: no btnClose");
    }
    scheduleOnce(&P009Story::closeByTimer, kShowSeconds);
    return true;
}

void P009Story::onBtnCloseClicked(engine::Node*, void*) {
    closeStory(false);
}

void P009Story::closeByTimer(float) {
    closeStory(false);
}

void P009Story::closeStory(bool remove) {
    if (closed)
        return;
    // Set before the calls below, so a closeStory coming back out of onStoryClosed does nothing.
    closed = true;
    unschedule(&P009Story::closeByTimer);
    if (game)
        game->onStoryClosed();
    if (auto* dialog = dynamic_cast<MqModalDialog*>(getParent()))
        dialog->close(remove);
}
