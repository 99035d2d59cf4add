/*
 * Implements items that run a callback when activated, a kind that shows a different child node
 * for each state, and a kind that loads those nodes from image files. A press or a change of the
 * enabled flag first updates the base class, then one routine works out afresh which image is
 * visible. Image changes share a single swap routine, so the fields and the child list stay in
 * step. Missing images are allowed, except that loading from files fails without a normal one.
 */
#include "engine/MenuItem.h"

#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {

namespace {
constexpr int kNormalImageZ = 0;
constexpr int kSelectedImageZ = 1;
constexpr int kDisabledImageZ = 2;
}  // namespace

// --- MenuItem ---

MenuItem* MenuItem::create() {
    return createAutoreleased<MenuItem>();
}

MenuItem* MenuItem::create(MenuCallback callback) {
    return createAutoreleased<MenuItem>(std::move(callback));
}

MenuItem::MenuItem() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

bool MenuItem::init(MenuCallback callback) {
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_)
        return;
    // The callback may remove the item from its menu.
    retain();
    // Copied first, because the callback may give this item a new one, which would destroy the
    // function object while it is still running.
    const MenuCallback callback = callback_;
    callback(this);
    release();
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

// --- MenuItemSprite ---

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       MenuCallback callback) {
    return createAutoreleased<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    if (!MenuItem::init(std::move(callback)))
        return false;
    // Each setter works out the visibility again, so the images may be set in this or another
    // order with the same result.
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// The slot is a reference to one of the image fields, so the field changes together with the child
// list.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int zOrder) {
    // Setting the same node again must stop here: removing it could drop the last reference, and
    // the add below would then use a freed node.
    if (image == slot)
        return;
    if (slot)
        removeChild(slot, true);
    slot = image;
    if (image) {
        addChild(image, zOrder);
        // Lines up the image's origin with the item's, whatever anchor it came with. A 100 by 40
        // image anchored at its centre would otherwise start at (-50, -20).
        image->setAnchorPoint(Point(0, 0));
        image->setPosition(Point(0, 0));
    }
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normalImage_, image, kNormalImageZ);
    // The other images leave the size alone, so rect() stays the same while a larger pressed image
    // is showing.
    setContentSize(image ? image->getContentSize() : Size());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image, kSelectedImageZ);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabledImage_, image, kDisabledImageZ);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// Disabled is tested before pressed, so an item disabled during a press shows its disabled image,
// or the normal one, but not the selected one.
void MenuItemSprite::updateImagesVisibility() {
    Node* shown = normalImage_;
    if (!isEnabled() && disabledImage_) {
        shown = disabledImage_;
    } else if (isEnabled() && isSelected() && selectedImage_) {
        shown = selectedImage_;
    }
    // If there is no normal image and no image for the current state, shown is null and the
    // remaining images are all hidden.
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image)
            image->setVisible(image == shown);
    }
}

void MenuItemSprite::setColor(const Color3B& color) {
    MenuItem::setColor(color);
    // Hidden images get the colour too, so the tint does not change when the state does.
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image)
            image->setColor(color);
    }
}

void MenuItemSprite::setOpacity(std::uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image)
            image->setOpacity(opacity);
    }
}

// --- MenuItemImage ---

namespace {

// An empty name means no image; a missing file is logged.
Node* spriteForFile(const std::string& file) {
    if (file.empty())
        return nullptr;
    Sprite* sprite = Sprite::create(file);
    if (!sprite)
        logError(kLogTag, "%s: cannot load %s", "MenuItemImage::init", file.c_str());
    return sprite;
}

}  // namespace

MenuItemImage* MenuItemImage::create() {
    return createAutoreleased<MenuItemImage>();
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, MenuCallback callback) {
    return createAutoreleased<MenuItemImage>(normalFile, selectedFile, disabledFile,
                                             std::move(callback));
}

bool MenuItemImage::init(const std::string& normalFile, const std::string& selectedFile,
                         const std::string& disabledFile, MenuCallback callback) {
    if (normalFile.empty()) {
        logError(kLogTag, "%s: %s", "MenuItemImage::init", "no normal image given");
        return false;
    }
    Node* normal = spriteForFile(normalFile);
    // Only this image is required. A selected or disabled file that fails to load gives null, and
    // the item is still made.
    if (!normal)
        return false;
    return MenuItemSprite::init(normal, spriteForFile(selectedFile), spriteForFile(disabledFile),
                                std::move(callback));
}

// Makes a new sprite on each call, so the old child is replaced even when the frame is the same,
// and the item takes the new sprite's size.
void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    setNormalImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    setSelectedImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

}  // namespace engine
