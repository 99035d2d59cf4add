#pragma once

#include <functional>
#include <string>

#include "engine/Handler.h"
#include "engine/Node.h"

namespace engine {

class SpriteFrame;

using MenuCallback = std::function<void(Ref* sender)>;

// Something a menu can select and activate. Activation calls the callback with
// the item as the sender; a disabled item does nothing. Anchored at its centre.
class MenuItem : public Node {
  public:
    static MenuItem* create();
    static MenuItem* create(MenuCallback callback);
    template <typename T, typename U>
    static MenuItem* create(T* target, void (U::*method)(Ref*)) {
        return create(callbackFor(target, method));
    }

    MenuItem();
    using Node::init;
    bool init(MenuCallback callback);

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    // The target is not retained: it must outlive the item or clear the callback.
    template <typename T, typename U>
    void setTarget(T* target, void (U::*method)(Ref*)) {
        setCallback(callbackFor(target, method));
    }

    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    // Where the item lies in its parent's space.
    Rect rect() const { return boundingBox(); }

  protected:
    template <typename T, typename U>
    static MenuCallback callbackFor(T* target, void (U::*method)(Ref*)) {
        Handler<void(Ref*)> handler(target, method);
        return [handler](Ref* sender) { handler(sender); };
    }

  private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// An item showing one of three nodes: normal, selected while pressed, disabled
// while disabled (each falls back to the normal one when missing). The content
// size is the normal image's.
class MenuItemSprite : public MenuItem {
  public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  MenuCallback callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, MenuCallback callback) {
        return create(normal, selected, nullptr, std::move(callback));
    }
    template <typename T, typename U>
    static MenuItemSprite* create(Node* normal, Node* selected, T* target,
                                  void (U::*method)(Ref*)) {
        return create(normal, selected, nullptr, callbackFor(target, method));
    }
    template <typename T, typename U>
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, T* target,
                                  void (U::*method)(Ref*)) {
        return create(normal, selected, disabled, callbackFor(target, method));
    }

    using MenuItem::init;
    bool init(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

    void setNormalImage(Node* image);
    Node* getNormalImage() const { return normalImage_; }
    void setSelectedImage(Node* image);
    Node* getSelectedImage() const { return selectedImage_; }
    void setDisabledImage(Node* image);
    Node* getDisabledImage() const { return disabledImage_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    // Passed on to the images.
    void setColor(const Color3B& color) override;
    void setOpacity(std::uint8_t opacity) override;

  private:
    // Swaps a child image: the old one leaves the item, the new one joins it.
    void replaceImage(Node*& slot, Node* image, int zOrder);
    void updateImagesVisibility();

    Node* normalImage_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabledImage_ = nullptr;
};

// A sprite item made from image files; the selected and disabled files may be empty.
class MenuItemImage : public MenuItemSprite {
  public:
    static MenuItemImage* create();
    // Null, with a log line, when the normal image cannot be loaded.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile = "",
                                 MenuCallback callback = nullptr);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 MenuCallback callback) {
        return create(normalFile, selectedFile, "", std::move(callback));
    }
    template <typename T, typename U>
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 T* target, void (U::*method)(Ref*)) {
        return create(normalFile, selectedFile, "", callbackFor(target, method));
    }
    template <typename T, typename U>
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, T* target,
                                 void (U::*method)(Ref*)) {
        return create(normalFile, selectedFile, disabledFile, callbackFor(target, method));
    }

    using MenuItemSprite::init;
    bool init(const std::string& normalFile, const std::string& selectedFile,
              const std::string& disabledFile, MenuCallback callback);

    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);
};

}  // namespace engine
