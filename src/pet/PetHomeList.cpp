// The dress-up room's scrolling list of items: built from the layout's template, worn
// by a tap, framed by what the pet wears.
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "layout/ZyLayerJson.h"
#include "pet/Model.h"
#include "pet/PetHome.h"
#include "toolkit/Common.h"
#include "toolkit/ZyLayer.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"
#include "widgets/ZyScrollItem.h"
#include "widgets/ZyVScrollLayer.h"

namespace {

constexpr int kListTouchPriority = -50;
constexpr int kItemTouchPriority = -55;
constexpr float kListExtraHeight = 30;
constexpr float kWindowInset = 10;
constexpr std::int64_t kItemTapIntervalMs = 100;
constexpr int kBadgeTag = 156;
// Has to equal the number Model::takeOff stores, just as kNothing has to equal the fallback of
// Model::slotSelect; loadSelectedGroup recognises an undressed slot by these two.
constexpr int kTakenOff = -1;
constexpr int kNothing = 0;

}  // namespace

// The folder number is the tag less 100, padded to three digits: kTagHats, 102, gives
// "game/choosePage/classify002/icon/". Renumbering the tags would therefore change the folders.
std::string PetHome::getScrollFilePath(int tag) {
    return "game/choosePage/classify" + ZyUtils::createFileName("", tag - 100, 3, "") + "/icon/";
}

void PetHome::createScrollLayer(engine::Node* button) {
    // Must run before openCategory is set: it needs the old category to hide its mark, and it ends
    // by overwriting openCategory with lastTag.
    removeScrollLayer();
    openCategory = button->getTag();
    ZyLayer* pageTemplate = layout->getSubLayerByKey("items");
    if (!pageTemplate || !panel) {
        engine::logDebug(engine::kLogTag, "%s: %s", "PetHome::createScrollLayer",
                         "no items template");
        return;
    }
    // Works on a copy, so the template stays in the layout for the next category.
    ZyBase* copy = pageTemplate->clone(true, true);
    engine::Node* cells = copy ? copy->nodeInstance() : nullptr;
    if (!cells)
        return;
    cells->setVisible(true);
    const std::string folder = getScrollFilePath(openCategory);
    icons.clear();
    // A copy of the child list, because removing surplus cells in the loop changes the original.
    const std::vector<engine::Node*> children = cells->getChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        engine::Node* cell = children[i];
        // Cells 0 to 8 are filled; the tenth and later ones are removed.
        if (i >= kItemsPerCategory) {
            cell->removeFromParent(true);
            continue;
        }
        const int index = static_cast<int>(i);
        // Pictures and items are numbered from 1, so cell 0 shows picture 001 and stands for item
        // 1.
        ZySprite* icon = ZySprite::create(folder + ZyUtils::createFileName("", index + 1, 3));
        if (!icon)
            continue;
        const engine::Size size = cell->getContentSize();
        icon->setPosition(size.width / 2, size.height / 2);
        cell->addChild(icon);
        if (ZyBase* base = ZyBase::convertToZyBase(cell))
            base->setUserTag(static_cast<float>(index));
        addEventOnScrollItem(icon, index);
        icons.push_back(icon);
        // The icon must already be inside its cell, since setFrame finds the frame through the
        // icon's parent. openCategory must be set too, as it selects which slots are compared.
        showFrameOf(icon, index + 1);
    }

    // The cells run beyond the template's own box; the list must reach all of them.
    const engine::Rect box = copy->getContentRectInWorld();
    // A box 600 high gives a height of 630. The cells are anchored by their top left corner and
    // placed at that height, so they hang from the top of the content.
    const float height = box.size.height + kListExtraHeight;
    ZyLayer* content = ZyLayer::create();
    content->setContentSize(engine::Size(cells->getContentSize().width, height));
    content->ignoreAnchorPointForPosition(false);
    content->setAnchorPoint(engine::Point(0, 0));
    content->setPosition(0, 0);
    cells->ignoreAnchorPointForPosition(false);
    cells->setAnchorPoint(engine::Point(0, 1));
    cells->setPosition(0, height);
    content->addChild(cells);

    const engine::Point at = pageTemplate->getPosition();
    const engine::Size window = pageTemplate->getContentSize();
    // The inset raises the lower edge and leaves the upper one in place: a template at y 50 with
    // height 400 gives a window from 60 to 450.
    const engine::Rect windowRect(at.x, at.y + kWindowInset, window.width,
                                  window.height - kWindowInset);
    list = ZyVScrollLayer::create();
    list->pageMode = false;
    list->selectOnClick = false;
    list->touchPriority = kListTouchPriority;
    ZyScrollItemArray* items = ZyScrollItemArray::create();
    // All cells go in as a single scroll item, so they move together as one block.
    items->addItem(ZyScrollItem::create(content, content->getContentSize().width, height));
    list->initWithItems(items, windowRect, nullptr, false, nullptr, nullptr, 255,
                        engine::Color3B::white(), true, true, true, 0, true);
    list->setPosition(at);
    // As a child of the panel the list slides along with it, at the template's place and depth.
    panel->addChild(list, pageTemplate->getZOrder());
}

void PetHome::removeScrollLayer() {
    const char* const marks[] = {"mark002", "mark003", "mark004"};
    // Only hats, clothes and parts have an entry in marks; the range check keeps shoes, the close
    // tag and the initial -1 from indexing outside the array.
    if (openCategory >= kTagHats && openCategory <= kTagParts) {
        if (engine::Node* mark = layout->getSubNodeByKey(marks[openCategory - kTagHats]))
            mark->setVisible(false);
    }
    if (list) {
        list->removeFromParent(true);
        list = nullptr;
        // The icons sit in the cells of the removed list, and this vector holds plain pointers to
        // them, so it is emptied at the same time.
        icons.clear();
    }
    // Comes after the list is removed, so that textures used by its icons alone can be released.
    engine::TextureCache::getInstance().removeUnusedTextures();
    openCategory = lastTag;
}

void PetHome::addEventOnScrollItem(ZySprite* icon, int index) {
    icon->clickAble = true;
    icon->setNewTouchPriority(kItemTouchPriority);
    icon->moveAbleX = true;
    icon->moveAbleY = true;
    // This tag is the item number that the wear methods store for the slot, and the frames are
    // later compared with it.
    icon->setTag(index + 1);
    icon->saveCurrentPosition();
    icon->saveCurrentZOrder();
    icon->noClickMoveEffect();
    icon->setOnTouchAble(this, &PetHome::onItemTouchAble);
    icon->setOnTouchEnded(this, &PetHome::onItemTouchEnded);
    icon->setOnClick(this, &PetHome::onItemClick);
}

// Leaves the result in the user tag, 1 for inside and 0 for outside, where onItemClick reads it.
// The ordinary tag is not free for this, as it holds the item number. Without a list or a touch
// the result is 0.
void PetHome::onItemTouchAble(engine::Node* icon, void* touch) {
    ZyBase* base = ZyBase::convertToZyBase(icon);
    auto* finger = static_cast<engine::Touch*>(touch);
    if (!base)
        return;
    // Only a touch that starts inside the list's window may wear the item.
    base->setUserTag(list && finger && list->containsTouchLocation(finger) ? 1 : 0);
}

void PetHome::onItemTouchEnded(engine::Node*, void*) {
    if (list && list->isScrollPaused())
        list->resumeScroll();
}

void PetHome::onItemClick(engine::Node* icon, void*) {
    auto* item = dynamic_cast<ZySprite*>(icon);
    // A tap counts only if the page is not being left, the tap interval allows it and
    // onItemTouchAble has marked the touch as starting inside the window.
    if (!item || leaving || !ZyUtils::canClick(kItemTapIntervalMs) || item->getUserTag() != 1)
        return;
    loadSeletedItems(item);
    if (engine::Node* badge = item->getChildByTag(kBadgeTag))
        badge->removeFromParent(true);
}

void PetHome::playSeletedItemEffect() {
    const std::int64_t now = ZyUtils::millisecond();
    // A negative lastVoiceMs means no voice has played yet. After one at 10000 ms, a tap at 12000
    // is still silent and one at 12001 plays again.
    if (lastVoiceMs >= 0 && now - lastVoiceMs <= kVoiceIntervalMs)
        return;
    lastVoiceMs = now;
    Common::sound.play(isBoyPet(petTag) ? "Dressup:0003boy" : "Dressup:0004gril");
}

void PetHome::loadSeletedItems(ZySprite* icon) {
    playSeletedItemEffect();
    if (model) {
        // lastTag still names the open category here: a tab click sets it before the list is
        // built, and a close click removes the list.
        switch (lastTag) {
            case kTagHats:
                model->wearHat(icon);
                break;
            case kTagClothes:
                model->wearClothes(icon);
                break;
            case kTagParts:
                model->wearTool(icon);
                break;
            case kTagShoes:
                // One tap handles both feet. Each call compares the picture with its own slot and
                // puts the shoe on or takes it off there.
                model->wearShoesL(icon);
                model->wearShoesR(icon);
                break;
            default:
                break;
        }
    }
    // Every icon is checked again, because putting one item on can take another off.
    for (std::size_t j = 0; j < icons.size(); ++j)
        showFrameOf(icons[j], static_cast<int>(j) + 1);
}

void PetHome::showFrameOf(ZySprite* icon, int n) {
    switch (openCategory) {
        case kTagHats:
            loadSelectedHat(icon, n);
            break;
        case kTagClothes:
            loadSelectedClothes(icon, n);
            break;
        case kTagParts:
            loadSelectedParts(icon, n);
            break;
        case kTagShoes:
            loadSelectedShoes(icon, n);
            break;
        default:
            break;
    }
}

void PetHome::setFrame(ZySprite* icon, bool worn) {
    // The frame is the texture of the cell around the icon. A null icon or a parent that is not a
    // sprite is left alone.
    if (auto* cell = dynamic_cast<ZySprite*>(icon ? icon->getParent() : nullptr))
        cell->loadSpriteTexture(worn ? kWornFrame : kNormalFrame, false);
}

void PetHome::loadSelectedHat(ZySprite* icon, int n) {
    // Numbers start at 1, so neither 0 nor -1 in the slot can match an icon. Without a pet the
    // normal frame is shown.
    setFrame(icon, model && n == model->getHatItemSelect());
}

void PetHome::loadSelectedShoes(ZySprite* icon, int n) {
    // The left shoe speaks for the pair, since a tap in this list passes the same item to both
    // feet.
    setFrame(icon, model && n == model->getShoesItemSelectL());
}

void PetHome::loadSelectedClothes(ZySprite* icon, int n) {
    loadSelectedGroup(icon, n, &Model::getClothesItemSelect, Model::kClothesSlotCount);
}

void PetHome::loadSelectedParts(ZySprite* icon, int n) {
    loadSelectedGroup(icon, n, &Model::getPartsItemSelect, Model::kPartsSlotCount);
}

// One slot wearing the item is enough for the worn frame. With n = 5 and slots holding 0, -1 and
// 5, the normal frame is set twice, then the worn one, and the loop ends. Without a pet the frame
// is left untouched.
void PetHome::loadSelectedGroup(ZySprite* icon, int n, int (Model::*selected)(int) const,
                                int count) {
    if (!model)
        return;
    for (int slot = 0; slot < count; ++slot) {
        const int worn = (model->*selected)(slot);
        if (worn == n) {
            setFrame(icon, true);
            // Stopping here keeps a later undressed slot from putting the normal frame back: with
            // slots holding 5 and 0, item 5 stays framed as worn.
            return;
        }
        if (worn == kNothing || worn == kTakenOff)
            setFrame(icon, false);
    }
}
