#pragma once

#include <cstdint>
#include <string>

#include "engine/Handler.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "toolkit/ZyLayer.h"

class ZySprite;

// A layer of a scene's small buttons: every click goes to one handler of the
// owning scene, the music switch works by itself, and the back and menu keys
// are mapped to items.
class MqToolbar : public ZyLayer {
  public:
    // The owning scene's click handler; it receives the clicked item.
    using ItemHandler = engine::Handler<void(engine::Node*)>;

    static constexpr int kItemMenuTag = 3100;
    static constexpr int kMusicItemTag = 3102;
    // The item the back key clicks.
    static constexpr int kBackKeyItemTag = 3103;
    static constexpr const char* kDefaultMusicOnFile = "button/music_def_on.png";
    static constexpr const char* kDefaultMusicOffFile = "button/music_def_off.png";
    // Two menu-key presses closer than this ask to quit only once.
    static constexpr std::int64_t kMenuKeyIntervalMs = 1000;

    // When the menu key last asked to quit, in ms.
    static std::int64_t s_keyMenuClickedTime;

    // A null target: clicks reach no handler.
    static MqToolbar* create(engine::Ref* target, const ItemHandler& selector);
    template <typename T, typename U>
    static MqToolbar* create(T* target, void (U::*selector)(engine::Node*)) {
        return create(target, ItemHandler(target, selector));
    }
    static MqToolbar* toolbar(engine::Ref* target, const ItemHandler& selector) {
        return create(target, selector);
    }
    template <typename T, typename U>
    static MqToolbar* toolbar(T* target, void (U::*selector)(engine::Node*)) {
        return create(target, selector);
    }

    // Declared in this order on purpose: the two operations keep their places
    // in the class's table of virtual operations.
    virtual void onMenuClick(engine::Node* item);
    using ZyLayer::init;
    virtual bool init(engine::Ref* target, const ItemHandler& selector);

    // An interactive sprite item at (x, y), added as a child at z; null when the
    // picture cannot be loaded. An empty selectedSuffix gives no pressed picture.
    ZySprite* addSpriteMenuItem(const std::string& file, float x, float y, int tag,
                                float scale = 1.0f, const std::string& selectedSuffix = "",
                                const std::string& selectedFile = "", int z = 0,
                                int touchPriority = -128);
    // An engine menu item in the item menu at z; null when the normal picture
    // cannot be loaded. The selected and disabled files may be empty.
    engine::MenuItemImage* addMenuItem(const std::string& normalFile,
                                       const std::string& selectedFile, float x, float y, int tag,
                                       float scale = 1.0f, const std::string& disabledFile = "",
                                       int z = 0);
    engine::MenuItemImage* createMenuItem(const std::string& normalFile,
                                          const std::string& selectedFile, float x, float y,
                                          int tag, float scale = 1.0f,
                                          const std::string& disabledFile = "");
    // An item of the item menu, else a child of the toolbar, else null.
    engine::Node* getItemByTag(int tag) const;
    engine::Menu* getItemMenu() const { return itemMenu; }

    // Empty files fall back to the default switch pictures.
    void setMusicButtonFile(const std::string& onFile, const std::string& offFile);
    // Shows the music switch picture that matches the music mute setting.
    void musicButtonStatus();
    void resetMusicButtonStatus() { musicButtonStatus(); }

    void onSpriteMenuClick(engine::Node* node, void* data);

    void onEnter() override;
    void keyBackClicked() override;
    void keyMenuClicked() override;

  protected:
    // Not retained: the scene owns the toolbar.
    engine::Ref* target = nullptr;
    ItemHandler selector;
    std::string musicOnFile;
    std::string musicOffFile;
    engine::Menu* itemMenu = nullptr;

  private:
    void onMenuItemActivated(engine::Ref* sender);
};
