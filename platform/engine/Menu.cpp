/*
 * Turns a single touch into a choice among a layer's menu items. A touch is claimed when it begins
 * on a usable item; from then on tracking_ is set and selectedItem_ holds a retained reference to
 * the item under the finger, or null. Moving changes the selection, lifting activates it, and
 * cancelling or leaving the stage drops it.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/MenuItem.h"

namespace engine {

Menu* Menu::create() {
    return createAutoreleased<Menu>();
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return createAutoreleased<Menu>(items);
}

bool Menu::init() {
    return init(std::vector<MenuItem*>());
}

bool Menu::init(const std::vector<MenuItem*>& items) {
    // The layer already covers the window and ignores its anchor for placement.
    if (!Layer::init())
        return false;
    const Size window = Director::getInstance().getWinSize();
    // Puts the menu's origin at the middle of the window, so item positions are offsets from the
    // centre.
    setPosition(Point(window.width / 2, window.height / 2));
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kMenuHandlerPriority);
    setTouchEnabled(true);
    int z = 0;
    for (MenuItem* item : items) {
        // Later items get a higher z; null entries are skipped without using one up.
        if (item)
            addChild(item, z++);
    }
    return true;
}

// Stacks the children from top to bottom, centred on the origin. Starting at -padding leaves gaps
// only between items: two items 40 high with padding 10 total 90, so y starts at 45 and their
// centres land at 25 and -25.
void Menu::alignItemsVertically(float padding) {
    float height = -padding;
    for (Node* child : getChildren())
        height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : getChildren()) {
        const float childHeight = child->getContentSize().height * child->getScaleY();
        child->setPosition(Point(0, y - childHeight / 2));
        y -= childHeight + padding;
    }
}

// Same scheme from left to right: two items 40 wide with padding 10 get their centres at -25 and
// 25.
void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (Node* child : getChildren())
        width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2;
    for (Node* child : getChildren()) {
        const float childWidth = child->getContentSize().width * child->getScaleX();
        child->setPosition(Point(x + childWidth / 2, 0));
        x += childWidth + padding;
    }
}

// A touch still being tracked is dropped first, so no item stays highlighted and the menu can
// accept a touch when it returns.
void Menu::onExit() {
    if (tracking_) {
        if (selectedItem_)
            selectedItem_->unselected();
        select(nullptr);
        tracking_ = false;
    }
    Layer::onExit();
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const Point location = convertTouchToNodeSpace(touch);
    const std::vector<Node*>& children = getChildren();
    // Children are tested from last to first, so where items overlap the later one wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() &&
            item->rect().containsPoint(location)) {
            return item;
        }
    }
    return nullptr;
}

// A hidden ancestor hides the menu too, so the whole parent chain is checked.
bool Menu::isShownOnScreen() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

void Menu::select(MenuItem* item) {
    assignRetained(selectedItem_, item);
}

bool Menu::ccTouchBegan(Touch* touch, Event*) {
    // A second finger is refused while one is being tracked.
    if (tracking_ || !enabled_ || !isShownOnScreen())
        return false;
    MenuItem* item = itemForTouch(touch);
    if (!item)
        return false;
    select(item);
    tracking_ = true;
    item->selected();
    return true;
}

void Menu::ccTouchMoved(Touch* touch, Event*) {
    if (!tracking_)
        return;
    // This may be null when the finger slides off the items. Tracking goes on, so sliding back
    // selects again.
    MenuItem* item = itemForTouch(touch);
    if (item == selectedItem_)
        return;
    if (selectedItem_)
        selectedItem_->unselected();
    select(item);
    if (item)
        item->selected();
}

void Menu::ccTouchEnded(Touch*, Event*) {
    if (!tracking_)
        return;
    // Tracking ends and the selection is detached before activate runs, so an onExit triggered by
    // the activation finds nothing to undo.
    tracking_ = false;
    // Activation may take the menu off the stage and release it.
    retain();
    MenuItem* item = selectedItem_;
    // The reference moves to the local variable without a release; it keeps the item alive through
    // activate and is given up just after.
    selectedItem_ = nullptr;
    if (item) {
        item->unselected();
        item->activate();
        item->release();
    }
    release();
}

void Menu::ccTouchCancelled(Touch*, Event*) {
    if (!tracking_)
        return;
    tracking_ = false;
    if (selectedItem_)
        selectedItem_->unselected();
    select(nullptr);
}

}  // namespace engine
