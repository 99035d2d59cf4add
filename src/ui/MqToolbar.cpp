/*
 * Collects clicks from two kinds of buttons and passes them to one handler. Sprite items are
 * direct children of the toolbar, while engine menu items sit inside itemMenu, so a lookup by tag
 * searches both places. Both kinds, and the back key too, end in onMenuClick, which deals with the
 * music switch before it calls the stored selector. The menu key bypasses the items and asks to
 * quit. init has to succeed before items are added or looked up, because those methods use
 * itemMenu without checking it.
 */
#include "ui/MqToolbar.h"

#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

// Shared by all toolbars, so the interval still holds when one toolbar replaces another between
// two presses.
std::int64_t MqToolbar::s_keyMenuClickedTime = 0;

MqToolbar* MqToolbar::create(engine::Ref* target, const ItemHandler& selector) {
    return engine::createAutoreleased<MqToolbar>(target, selector);
}

bool MqToolbar::init(engine::Ref* clickTarget, const ItemHandler& clickSelector) {
    if (!ZyLayer::init())
        return false;
    setKeypadEnabled(true);
    target = clickTarget;
    selector = clickSelector;
    itemMenu = engine::Menu::create();
    if (!itemMenu)
        return false;
    // With the menu at the origin, positions given to menu items and to sprite items use the same
    // coordinates.
    itemMenu->setPosition(0, 0);
    addChild(itemMenu, 1, kItemMenuTag);
    return true;
}

// The default z of 0 puts a sprite item beneath the item menu, which init adds at z 1.
ZySprite* MqToolbar::addSpriteMenuItem(const std::string& file, float x, float y, int tag,
                                       float scale, const std::string& selectedSuffix,
                                       const std::string& selectedFile, int z, int touchPriority) {
    ZySprite* item = ZySprite::create(file);
    if (!item) {
        engine::logDebug(engine::kLogTag, "%s: %s %d", "MqToolbar::addSpriteMenuItem", file.c_str(),
                         tag);
        return nullptr;
    }
    item->setPosition(x, y);
    item->setScale(scale);
    item->setTag(tag);
    item->setSelectedSpriteSuffix(selectedSuffix, selectedFile, false);
    item->swallowTouches = true;
    item->touchPriority = touchPriority;
    item->setOnClick(this, &MqToolbar::onSpriteMenuClick);
    addChild(item, z);
    return item;
}

// The returned item has no parent yet: addMenuItem puts it in itemMenu, and a direct caller has to
// add it somewhere itself.
engine::MenuItemImage* MqToolbar::createMenuItem(const std::string& normalFile,
                                                 const std::string& selectedFile, float x, float y,
                                                 int tag, float scale,
                                                 const std::string& disabledFile) {
    engine::MenuItemImage* item = engine::MenuItemImage::create(
        normalFile, selectedFile, disabledFile, this, &MqToolbar::onMenuItemActivated);
    if (!item) {
        engine::logDebug(engine::kLogTag, "%s: %s %d", "MqToolbar::createMenuItem",
                         normalFile.c_str(), tag);
        return nullptr;
    }
    item->setScale(scale);
    item->setTag(tag);
    item->setPosition(x, y);
    return item;
}

engine::MenuItemImage* MqToolbar::addMenuItem(const std::string& normalFile,
                                              const std::string& selectedFile, float x, float y,
                                              int tag, float scale, const std::string& disabledFile,
                                              int z) {
    engine::MenuItemImage* item =
        createMenuItem(normalFile, selectedFile, x, y, tag, scale, disabledFile);
    if (item)
        itemMenu->addChild(item, z);
    return item;
}

// When a menu item and a sprite item share a tag, the menu item wins.
engine::Node* MqToolbar::getItemByTag(int tag) const {
    if (engine::Node* item = itemMenu->getChildByTag(tag))
        return item;
    return getChildByTag(tag);
}

void MqToolbar::setMusicButtonFile(const std::string& onFile, const std::string& offFile) {
    musicOnFile = onFile;
    musicOffFile = offFile;
}

void MqToolbar::musicButtonStatus() {
    engine::Node* item = getItemByTag(kMusicItemTag);
    if (!item)
        return;
    std::string image;
    if (ZyUtils::getIsBGMusicMute())
        image = musicOffFile.empty() ? kDefaultMusicOffFile : musicOffFile;
    else
        image = musicOnFile.empty() ? kDefaultMusicOnFile : musicOnFile;
    // The switch may be either kind of item, and each takes a new picture in its own way. For a
    // menu item, the old face stays when the new picture cannot be loaded.
    if (auto* sprite = dynamic_cast<ZySprite*>(item)) {
        sprite->loadSpriteTexture(image, false);
    } else if (auto* menuItem = dynamic_cast<engine::MenuItemSprite*>(item)) {
        if (engine::Sprite* face = engine::Sprite::create(image))
            menuItem->setNormalImage(face);
    }
}

void MqToolbar::onSpriteMenuClick(engine::Node* node, void*) {
    onMenuClick(node);
}

// A sender that is not a node becomes null here, which onMenuClick logs and drops.
void MqToolbar::onMenuItemActivated(engine::Ref* sender) {
    onMenuClick(dynamic_cast<engine::Node*>(sender));
}

void MqToolbar::onMenuClick(engine::Node* item) {
    if (!item) {
        engine::logDebug(engine::kLogTag, "%s: %s", "MqToolbar::onMenuClick", "no item");
        return;
    }
    if (item->getTag() == kMusicItemTag) {
        // Music and effects are switched together.
        const bool mute = !ZyUtils::getIsBGMusicMute();
        // Effects take the new music value instead of being flipped on their own: with music on
        // and effects already muted, one click mutes both and the next turns both on.
        ZyUtils::setIsBGMusicMute(mute);
        ZyUtils::setIsEffectMute(mute);
        musicButtonStatus();
    }
    // Runs last, so for the music item the handler already finds the new mute setting and picture.
    if (target && selector)
        selector(item);
}

void MqToolbar::onEnter() {
    ZyLayer::onEnter();
    // The mute setting may have changed while the toolbar was off stage. A music item added after
    // this point keeps its own picture until the next refresh.
    musicButtonStatus();
}

// Takes the same path as a real click, so the handler receives the back item; without an item of
// that tag the key does nothing.
void MqToolbar::keyBackClicked() {
    if (engine::Node* item = getItemByTag(kBackKeyItemTag))
        onMenuClick(item);
}

void MqToolbar::keyMenuClicked() {
    engine::logDebug(engine::kLogTag, "%s: %s", "MqToolbar::keyMenuClicked",
                     "android on menu button click.");
    const std::int64_t now = ZyUtils::millisecond();
    // Ignored presses leave the stored time alone, so the interval runs from the last accepted
    // one: after a quit request at 5000, a press at 5900 is dropped and one at 6000 passes.
    if (now - s_keyMenuClickedTime < kMenuKeyIntervalMs)
        return;
    s_keyMenuClickedTime = now;
    ZyUtils::requestQuit();
}
