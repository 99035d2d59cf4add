#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "ui/MqToolbar.h"

// A toolbar whose main button opens and closes a row and a column of further
// items; they slide out from under the main button towards the screen centre.
class MqPopupMenu : public MqToolbar {
  public:
    static constexpr int kDefaultMainItemTag = 3101;
    static constexpr int kDefaultButtonSpace = 10;
    static constexpr float kSlideSeconds = 0.2f;
    // An item removed while the menu is open goes once the menu has closed.
    static constexpr float kRemoveDelaySeconds = 0.5f;
    // The main button's picture while the menu is open carries this suffix.
    static constexpr const char* kOpenedSuffix = "_opened";

    static MqPopupMenu* create(engine::Ref* target, const ItemHandler& selector);
    template <typename T, typename U>
    static MqPopupMenu* create(T* target, void (U::*selector)(engine::Node*)) {
        return create(target, ItemHandler(target, selector));
    }

    // Each setter closes the lists it affects at once.
    void setMainItemTag(int tag);
    int getMainItemTag() const { return mainItemTag; }
    void setHorizontalItemTags(const int* tags, int count);
    void setHorizontalItemTags(const std::vector<int>& tags);
    void setVerticalItemTags(const int* tags, int count);
    void setVerticalItemTags(const std::vector<int>& tags);
    int getHorizontalItemCount() const { return static_cast<int>(horizontalItemTags.size()); }
    int getVerticalItemCount() const { return static_cast<int>(verticalItemTags.size()); }
    int getButtonSpace() const { return buttonSpace; }
    void setButtonSpace(int space) { buttonSpace = space; }

    bool isOpened() const { return opened; }
    void toggleMenu();
    // With notify, the owning scene sees a click of the main item afterwards.
    void openMenu(bool notify);
    // Closed menus stay as they are unless immediate, which also skips the slide.
    void closeMenu(bool notify, bool immediate);
    // Closes an open menu first, then removes the item once it has closed.
    void removeItem(int tag);
    void refreshMainItem();

    void onMenuClick(engine::Node* item) override;

  protected:
    void _openMenu();
    void _closeMenu(bool animated);
    // Lays the items out from the main item, one step further each.
    void openMenu(const std::vector<int>& tags, const engine::Point& step, bool immediate);
    // Gathers the items under the main item, the first one on top.
    void closeMenu(const std::vector<int>& tags, bool immediate);

    std::vector<int> horizontalItemTags;
    std::vector<int> verticalItemTags;
    int mainItemTag = kDefaultMainItemTag;
    bool opened = false;
    int buttonSpace = kDefaultButtonSpace;

  private:
    // The click handling of the toolbar for the main item.
    void notifyMainItemClicked();
};
