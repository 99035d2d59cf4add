#pragma once

#include <vector>

#include "engine/Layer.h"

namespace engine {

class MenuItem;

// Asked before ordinary layers (priority 0), so menus on top of a game layer win.
constexpr int kMenuHandlerPriority = -128;
constexpr float kDefaultMenuPadding = 5;

// A layer of menu items that tracks one touch at a time: the item under the
// finger is selected while pressed and activated when the finger lifts on it.
// It covers the window with its origin at the window centre, so items placed at
// (0, 0) sit in the middle of the screen.
class Menu : public Layer {
  public:
    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    // Null items are skipped, so a trailing nullptr is harmless.
    template <typename... Items>
    static Menu* create(MenuItem* first, Items... rest) {
        return createWithArray({first, static_cast<MenuItem*>(rest)...});
    }

    using Layer::init;
    bool init() override;
    bool init(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Lines the items up through the origin, in child order, with gaps of `padding`.
    void alignItemsVertically(float padding = kDefaultMenuPadding);
    void alignItemsHorizontally(float padding = kDefaultMenuPadding);

    void onExit() override;

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

    // The item being pressed, or null.
    MenuItem* getSelectedItem() const { return selectedItem_; }

  private:
    // The topmost visible, enabled item under the touch.
    MenuItem* itemForTouch(const Touch* touch) const;
    bool isShownOnScreen() const;
    void select(MenuItem* item);

    bool enabled_ = true;
    bool tracking_ = false;
    MenuItem* selectedItem_ = nullptr;  // retained while pressed
};

}  // namespace engine
