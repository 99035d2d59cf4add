/*
 * Opens and closes two lists of toolbar items around a main item, all found by tag. Closed items
 * lie hidden at the main item's position; opening spreads them in a row and a column by a fixed
 * step, and closing brings them back. The opened flag holds the state and decides the main item's
 * picture. Clicks enter at onMenuClick(), which toggles the menu for the main item and passes the
 * click on to the toolbar. Items need to be in the toolbar before their tags are set, since tags
 * without an item are skipped.
 */
#include "ui/MqPopupMenu.h"

#include <algorithm>

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "toolkit/ZyInstantActions.h"
#include "toolkit/ZySprite.h"

namespace {

std::vector<int> tagList(const int* tags, int count) {
    // A null array or a count of zero or less gives an empty list, so the setters then clear their
    // tags.
    if (!tags || count <= 0)
        return {};
    return std::vector<int>(tags, tags + count);
}

void dropTag(std::vector<int>& tags, int tag) {
    tags.erase(std::remove(tags.begin(), tags.end(), tag), tags.end());
}

}  // namespace

MqPopupMenu* MqPopupMenu::create(engine::Ref* target, const ItemHandler& selector) {
    return engine::createAutoreleased<MqPopupMenu>(target, selector);
}

void MqPopupMenu::setMainItemTag(int tag) {
    mainItemTag = tag;
    closeMenu(horizontalItemTags, true);
    closeMenu(verticalItemTags, true);
}

void MqPopupMenu::setHorizontalItemTags(const int* tags, int count) {
    setHorizontalItemTags(tagList(tags, count));
}

void MqPopupMenu::setHorizontalItemTags(const std::vector<int>& tags) {
    horizontalItemTags = tags;
    closeMenu(horizontalItemTags, true);
}

void MqPopupMenu::setVerticalItemTags(const int* tags, int count) {
    setVerticalItemTags(tagList(tags, count));
}

void MqPopupMenu::setVerticalItemTags(const std::vector<int>& tags) {
    verticalItemTags = tags;
    closeMenu(verticalItemTags, true);
}

void MqPopupMenu::closeMenu(const std::vector<int>& tags, bool immediate) {
    engine::Node* main = getItemByTag(mainItemTag);
    if (!main)
        return;
    const engine::Point home = main->getPosition();
    const int z = main->getZOrder();
    for (std::size_t i = 0; i < tags.size(); ++i) {
        engine::Node* item = getItemByTag(tags[i]);
        if (!item)
            continue;
        if (immediate) {
            item->setVisible(false);
            item->setPosition(home);
            // Stacks the items below the main item in list order: with the main item at z 10 they
            // get 9, 8 and so on.
            item->setZOrder(z - 1 - static_cast<int>(i));
        } else {
            item->stopAllActions();
            item->runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, home),
                                                     engine::Hide::create()));
        }
    }
}

void MqPopupMenu::openMenu(const std::vector<int>& tags, const engine::Point& step,
                           bool immediate) {
    engine::Node* main = getItemByTag(mainItemTag);
    if (!main)
        return;
    engine::Point position = main->getPosition();
    for (int tag : tags) {
        engine::Node* item = getItemByTag(tag);
        if (!item)
            continue;
        // Stepping only for items that exist leaves no gap for a missing one. With the main item
        // at x 100, 80 wide, and a spacing of 10, the step is 90 and the items land at 190 and
        // 280.
        position = position + step;
        if (immediate) {
            item->setPosition(position);
            item->setVisible(true);
        } else {
            item->stopAllActions();
            item->setVisible(true);
            item->runAction(
                engine::EaseBackOut::create(engine::MoveTo::create(kSlideSeconds, position)));
        }
    }
}

void MqPopupMenu::_openMenu() {
    engine::Node* main = getItemByTag(mainItemTag);
    if (opened || !main)
        return;
    // Has to be set before refreshMainItem(), which picks the picture by this flag.
    opened = true;
    const engine::Size size = main->boundingBox().size;
    const engine::Point at = main->getPosition();
    const engine::Size window = engine::Director::getInstance().getWinSize();
    // Both lists open towards the screen centre.
    engine::Point horizontalStep(static_cast<float>(buttonSpace) + size.width, 0);
    if (at.x > window.width / 2)
        horizontalStep.x = -horizontalStep.x;
    engine::Point verticalStep(0, static_cast<float>(buttonSpace) + size.height);
    if (at.y > window.height / 2)
        verticalStep.y = -verticalStep.y;
    openMenu(horizontalItemTags, horizontalStep, false);
    openMenu(verticalItemTags, verticalStep, false);
    refreshMainItem();
}

void MqPopupMenu::_closeMenu(bool animated) {
    opened = false;
    closeMenu(horizontalItemTags, !animated);
    closeMenu(verticalItemTags, !animated);
    refreshMainItem();
}

void MqPopupMenu::toggleMenu() {
    if (opened)
        _closeMenu(true);
    else
        _openMenu();
}

void MqPopupMenu::openMenu(bool notify) {
    if (opened)
        return;
    toggleMenu();
    if (notify)
        notifyMainItemClicked();
}

void MqPopupMenu::closeMenu(bool notify, bool immediate) {
    // An immediate close goes through even when the menu is already closed, which puts the items
    // back under the main item.
    if (!opened && !immediate)
        return;
    _closeMenu(!immediate);
    if (notify)
        notifyMainItemClicked();
}

void MqPopupMenu::notifyMainItemClicked() {
    // Calls the toolbar's version directly, because the overridden onMenuClick() would toggle the
    // menu again.
    if (engine::Node* main = getItemByTag(mainItemTag))
        MqToolbar::onMenuClick(main);
}

void MqPopupMenu::removeItem(int tag) {
    engine::Node* item = getItemByTag(tag);
    if (!item)
        return;
    if (opened) {
        // The close has to come first: it stops the actions of the listed items and would
        // otherwise drop the removal queued below. The delay of 0.5 seconds outlasts the slide of
        // 0.2 seconds.
        closeMenu(true, false);
        item->runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelaySeconds),
                                                 ZyActionRemove::create()));
    } else {
        item->removeFromParent();
    }
    // Dropped after the close so that the item still slides back with the others; from here on,
    // reopening the menu leaves it alone.
    dropTag(horizontalItemTags, tag);
    dropTag(verticalItemTags, tag);
}

void MqPopupMenu::refreshMainItem() {
    // A main item that is not a ZySprite keeps its picture.
    auto* main = dynamic_cast<ZySprite*>(getItemByTag(mainItemTag));
    if (!main)
        return;
    if (opened)
        main->loadSpriteTextureAddSuffix(kOpenedSuffix, "", false);
    else
        main->loadSpriteTextureRemoveSuffix(kOpenedSuffix, false);
}

void MqPopupMenu::onMenuClick(engine::Node* item) {
    // Toggling first means that the toolbar's click handling already finds the new state in
    // isOpened().
    if (item && item->getTag() == mainItemTag)
        toggleMenu();
    MqToolbar::onMenuClick(item);
}
