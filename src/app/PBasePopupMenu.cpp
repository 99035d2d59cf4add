/*
 * Builds the popup menu and the two kinds of back control, and decides where going back leads from
 * each page. The menu reports taps to onClickButton; notifyOperatePopupMenu then reads whether it
 * is open, shows or hides a window-sized dismiss layer and calls the matching hook, which slides
 * the more-games item. Saved positions are the fixed points for hiding, sliding and banner
 * offsets, so a control must save its place before those run. hideElement and showElement bracket
 * a photo.
 */
#include <vector>

#include "app/GameManager.h"
#include "app/Globals.h"
#include "app/Loading.h"
#include "app/PBase.h"
#include "app/SceneChange.h"
#include "app/SceneFactory.h"
#include "app/Welcome.h"
#include "engine/Director.h"
#include "engine/EaseActions.h"
#include "engine/IntervalActions.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"
#include "ui/MqPopupMenu.h"

namespace {

// The dismiss layer covers the window and swallows touches while the menu is open, so the items
// need a priority of their own, ahead of that layer.
constexpr int kItemPriority = -127;
constexpr int kDismissLayerPriority = -126;
constexpr int kPopupMenuZOrder = 101;
constexpr float kMarginToScreenEdge = 10;
constexpr float kItemGap = 10;
// How far to the left a hidden popup menu waits.
constexpr float kMoveOutDistance = 1500;
constexpr float kMoreGamesSlideSeconds = 0.2f;

constexpr const char* kBackButtonFile = "game/common/back.png";
constexpr int kBackButtonPriority = -9999;
constexpr int kBackButtonZOrder = 150;
constexpr float kBackButtonLeft = 60;
constexpr float kBackButtonBelowTop = 55;
constexpr std::int64_t kBackClickIntervalMs = 500;

}  // namespace

void PBase::autoInitPopupMenu() {
    generatePopupMenuHere();
    showAds();
}

void PBase::generatePopupMenuHere() {
    // A rebuilt menu takes over the horizontal position of the one it replaces; the first menu
    // starts at 0.
    float x = 0;
    if (popupMenu) {
        x = popupMenu->getPositionX();
        popupMenu->removeFromParent();
        popupMenu = nullptr;
    }
    MqPopupMenu* menu = MqPopupMenu::create(this, &PBase::onClickButton);
    if (!menu)
        return;
    popupMenu = menu;

    const engine::Director& director = engine::Director::getInstance();
    const engine::Point origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    const engine::Point topLeft(0, 1);
    auto addItem = [&](const char* file, int tag, float itemX, float itemY) {
        ZySprite* item = menu->addSpriteMenuItem(file, itemX, itemY, tag, TO_SCALE_HEIGHT, "", "",
                                                 0, kItemPriority);
        // The top-left anchor lets a position be given as margins from the screen's corner. The
        // item can be null, which callers have to check.
        if (item)
            item->setAnchorPoint(topLeft);
        return item;
    };

    ZySprite* main = addItem("button/menu.png", kTagMenuMain, origin.x + kMarginToScreenEdge,
                             origin.y + visible.height - kMarginToScreenEdge);
    addItem("button/home.png", kTagHome, 0, 0);
    addItem("button/back.png", kTagBack, 0, 0);
    addItem("button/music_on.png", kTagMusic, 0, 0);
    menu->setMusicButtonFile("button/music_on.png", "button/music_off.png");
    addItem("button/camera.png", kTagCamera, 0, 0);
    addItem("button/rate.png", kTagRate, 0, 0);
    menu->setMainItemTag(kTagMenuMain);
    menu->setHorizontalItemTags({kTagHome, kTagBack});
    menu->setVerticalItemTags({kTagMusic, kTagCamera, kTagRate});

    if (main) {
        const engine::Point mainAt = main->getPosition();
        // The item starts one gap under the main button: with the main button's top at 758 and a
        // height of 90, its top is at 658. That place is saved as the closed position to which the
        // item later returns.
        const float below = mainAt.y - main->boundingBox().size.height - kItemGap;
        if (ZySprite* moreGames = addItem("button/moregame.png", kTagMoreGames, mainAt.x, below)) {
            moreGames->saveCurrentPosition();
            // When the feature is off the item still exists, but it is invisible, disabled and
            // fully transparent.
            if (!ZyUtils::isMoreGameEnabled()) {
                moreGames->setVisible(false);
                moreGames->setEnabled(false, true);
                moreGames->setOpacity2(0);
            }
        }
    }

    addChild(menu, kPopupMenuZOrder);
    // A rebuild would otherwise leave the former dismiss layer behind under the same tag, and the
    // lookup by tag could find the wrong one.
    removeChildByTag(kTagPopupMenuDismissLayer);
    if (ZyLayer* dismiss = ZyLayer::create()) {
        dismiss->setContentSize(winSize);
        dismiss->setTag(kTagPopupMenuDismissLayer);
        dismiss->setAutoRegisterTouchDelegate(true, true);
        dismiss->touchPriority = kDismissLayerPriority;
        dismiss->clickAble = true;
        dismiss->swallowTouches = true;
        dismiss->setOnTouchAble(this, &PBase::onTouchPopupMenuLayer);
        // It starts hidden because the menu starts closed; notifyOperatePopupMenu shows it while
        // the menu is open.
        dismiss->setVisible(false);
        menu->setUserObject(dismiss);
        addChild(dismiss);
    }

    menu->setPosition(x, menu->getPositionY());
    // The position has to be saved before the branches below, which place the menu relative to it,
    // and before the banner polling does the same.
    menu->saveCurrentPosition();
    if (getPageNumber() == kPageTest) {
        stopDetection();
        menu->setVisible(false);
        menu->setPositionX(menu->getSavedPosition().x - kMoveOutDistance);
    } else {
        ZyUtils::hideMoreGameButton();
        menu->setVisible(true);
        menu->setPositionX(menu->getSavedPosition().x);
        stratDetection();
    }
}

// Scenes call this after PBase::init, when the popup menu and winSize exist. The welcome page
// stops after hiding the menu. Other pages get a new back button, and one from an earlier call is
// removed first so that two never lie on top of each other.
void PBase::moveOutPopupMenu() {
    if (popupMenu) {
        popupMenu->setVisible(false);
        popupMenu->setPositionX(popupMenu->getSavedPosition().x - kMoveOutDistance);
    }
    if (getPageNumber() == kPageWelcome)
        return;
    if (backBut) {
        backBut->removeFromParent();
        backBut = nullptr;
    }
    ZyButton* button = ZyButton::create(kBackButtonFile);
    if (!button)
        return;
    button->setOnClick(this, &PBase::backClick);
    addAtBackCorner(button);
    backBut = button;
}

void PBase::ResetOriginPopMenuPoint() {
    if (popupMenu)
        popupMenu->restoreSavedPosition(0);
}

void PBase::generateGoBackButtonHere() {
    if (goBackSprite) {
        goBackSprite->removeFromParent();
        goBackSprite = nullptr;
    }
    ZySprite* sprite = ZySprite::create(kBackButtonFile);
    if (!sprite)
        return;
    // This control goes straight to onClickGoBack, while the button made by moveOutPopupMenu goes
    // to backClick, which has the interval check, the sound and other targets.
    sprite->setOnClick(this, &PBase::onClickGoBack);
    addAtBackCorner(sprite);
    goBackSprite = sprite;
}

void PBase::addAtBackCorner(ZySprite* control) {
    // With a window 768 high the control is placed at y 713. Saving that place is what lets
    // placeTopControls lower the back button for a banner and raise it again.
    control->setPosition(engine::Director::getInstance().getVisibleOrigin().x + kBackButtonLeft,
                         winSize.height - kBackButtonBelowTop);
    control->saveCurrentPosition();
    control->touchPriority = kBackButtonPriority;
    control->swallowTouches = true;
    addChild(control, kBackButtonZOrder);
}

void PBase::hideElement() {
    // A second call would record the controls as already hidden, and showElement would then bring
    // none of them back.
    if (elementsHidden)
        return;
    elementsHidden = true;
    auto hide = [](engine::Node* node, bool& wasVisible) {
        wasVisible = node && node->isVisible();
        if (node)
            node->setVisible(false);
    };
    hide(popupMenu, popupMenuWasVisible);
    hide(goBackSprite, goBackSpriteWasVisible);
    hide(backBut, backButWasVisible);
}

void PBase::showElement() {
    // Without a matching hideElement the remembered values mean nothing, so the call does nothing.
    if (!elementsHidden)
        return;
    elementsHidden = false;
    auto show = [](engine::Node* node, bool wasVisible) {
        if (node && wasVisible)
            node->setVisible(true);
    };
    show(popupMenu, popupMenuWasVisible);
    show(goBackSprite, goBackSpriteWasVisible);
    show(backBut, backButWasVisible);
}

ZySprite* PBase::moreGamesItem() const {
    return popupMenu ? dynamic_cast<ZySprite*>(popupMenu->getItemByTag(kTagMoreGames)) : nullptr;
}

void PBase::notifyOperatePopupMenu() {
    if (!popupMenu)
        return;
    const bool open = popupMenu->isOpened();
    if (engine::Node* dismiss = getChildByTag(kTagPopupMenuDismissLayer))
        dismiss->setVisible(open);
    if (open)
        onNotifyOpenPopupMenu();
    else
        onNotifyClosePopupMenu();
}

void PBase::closePopupMenuAndNotify() {
    // The menu is closed before the notification, because notifyOperatePopupMenu picks the hook
    // from the state it finds.
    if (popupMenu)
        popupMenu->closeMenu(false, false);
    notifyOperatePopupMenu();
}

void PBase::onTouchPopupMenuLayer(engine::Node*, void*) {
    if (popupMenu && popupMenu->isOpened())
        closePopupMenuAndNotify();
}

void PBase::onNotifyOpenPopupMenu() {
    ZySprite* moreGames = moreGamesItem();
    engine::Node* main = popupMenu ? popupMenu->getItemByTag(kTagMenuMain) : nullptr;
    if (!moreGames || !main)
        return;
    const engine::Point saved = moreGames->getSavedPosition();
    const float step = main->boundingBox().size.height + kItemGap;
    // The item drops by one step for each vertical item. With a main button 90 high and a gap of
    // 10 the step is 100, so three items put it 300 below its saved place. Starting from the saved
    // place keeps repeated openings from drifting.
    const engine::Point below(saved.x, saved.y - step * popupMenu->getVerticalItemCount());
    // A slide still running from the last open or close would pull the item towards another
    // target.
    moreGames->stopAllActions();
    moreGames->runAction(
        engine::EaseBackOut::create(engine::MoveTo::create(kMoreGamesSlideSeconds, below)));
}

void PBase::onNotifyClosePopupMenu() {
    if (ZySprite* moreGames = moreGamesItem()) {
        moreGames->stopAllActions();
        moreGames->runAction(
            engine::MoveTo::create(kMoreGamesSlideSeconds, moreGames->getSavedPosition()));
    }
    showAds();
}

void PBase::backClick(engine::Node*, void*) {
    // The interval check absorbs quick repeated taps. After it, the button and the layout are
    // disabled so that the page takes no more input while the scene is being replaced.
    if (!ZyUtils::canClick(kBackClickIntervalMs))
        return;
    Common::sound.play("Menu:0008");
    if (backBut)
        backBut->setEnabled(false, true);
    if (layout)
        layout->setEnabled(false, true);
    // The loading page and the street name no music of their own, so index 1 plays on through
    // both.
    Common::playBgMusic(1);
    if (getPageNumber() == kPageSelectPet) {
        replaceSceneThroughWhite(Loading::scene(kPageWelcome));
    } else {
        engine::Scene* loading = Loading::scene(kPageStreet);
        GameManager* state = GameManager::sharedGameManager();
        state->setGameTag(state->getGameTag());
        replaceSceneThroughWhite(loading);
    }
    onBackClick();
}

void PBase::onClickGoBack(engine::Node*, void*) {
    // The street and pet-selection pages go back directly, without a loading page. Pages 1005 to
    // 1015 return to the street through one, and on other numbers nothing happens.
    const int page = getPageNumber();
    if (page == kPageStreet)
        replaceSceneThroughWhite(createPageScene(kPageSelectPet));
    else if (page == kPageSelectPet)
        replaceSceneThroughWhite(Welcome::scene());
    else if (page >= kPagePetHome && page <= kPageLastGame)
        replaceSceneThroughWhite(Loading::scene(kPageStreet));
}

void PBase::onClickGoNext(engine::Node*, void*) {
    onNextClick();
}
