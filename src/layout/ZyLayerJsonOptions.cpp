/*
 * Applies a layout node's JSON options to an engine node and registers the result. The "classname"
 * picks the type-specific step, which either configures the node passed in or, for skeletons and
 * scrolling kinds, makes a new one. Shared placement settings follow, then the toolkit's saved
 * state, and last the entry in the key and node vectors. Missing options fall back to defaults,
 * while a skeleton or scrolling node that can't be made ends the process early with null.
 */
#include <cstdint>
#include <memory>

#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "layout/MqJson.h"
#include "layout/ZyLayerJson.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "widgets/ZyScrollLayer.h"

namespace {

// Keeps the low eight bits rather than clamping: 255 stays 255, 256 becomes 0 and -1 becomes 255.
std::uint8_t lowByte(int value) {
    return static_cast<std::uint8_t>(value & 0xff);
}

engine::Color3B readColor(mq::Json* options, const char* r, const char* g, const char* b) {
    return engine::Color3B{lowByte(mq::Json_getInt(options, r, 255)),
                           lowByte(mq::Json_getInt(options, g, 255)),
                           lowByte(mq::Json_getInt(options, b, 255))};
}

// The "path" of an image or font object such as "fileNameData", or null.
const char* dataPath(mq::Json* options, const char* key) {
    mq::Json* data = mq::Json_getItem(options, key);
    // Guards the nested read: the entry may be absent or hold something other than an object.
    if (!data || data->type != mq::Json_Object)
        return nullptr;
    return mq::Json_getString(data, "path", nullptr);
}

engine::Size readSize(mq::Json* options) {
    return engine::Size(mq::Json_getFloat(options, "width", 0),
                        mq::Json_getFloat(options, "height", 0));
}

// Codes other than 0 and 2 give Center, which includes the default of 1 used by applyLabelOptions.
engine::TextHAlignment hAlignmentOf(int code) {
    if (code == 0)
        return engine::TextHAlignment::Left;
    if (code == 2)
        return engine::TextHAlignment::Right;
    return engine::TextHAlignment::Center;
}

engine::TextVAlignment vAlignmentOf(int code) {
    if (code == 0)
        return engine::TextVAlignment::Top;
    if (code == 2)
        return engine::TextVAlignment::Bottom;
    return engine::TextVAlignment::Center;
}

void applyFlips(engine::Sprite* sprite, mq::Json* options) {
    sprite->setFlipX(mq::Json_getBool(options, "flipX", false));
    sprite->setFlipY(mq::Json_getBool(options, "flipY", false));
}

using JsonPtr = std::unique_ptr<mq::Json, decltype(&mq::Json_dispose)>;

}  // namespace

// The returned node can differ from the one passed in, so callers must continue with the result.
// Null means that no node was configured or registered.
engine::Node* ZyLayerJson::applyOptions(engine::Node* node, mq::Json* options) {
    int kind = jsonNodeTypeOf(mq::Json_getString(options, "classname", nullptr));
    // True by default, so the layout's width and height are applied to pictures, buttons and
    // bitmap labels only when the file turns this off. Panels and scrolling nodes take their size
    // regardless.
    bool ignoreSize = mq::Json_getBool(options, "ignoreSize", true);
    // The layer itself is never rebuilt as another kind of node.
    if (node == this && (kind == kJsonNodeSpineView || kind >= kJsonNodeScrollView))
        kind = kJsonNodeNone;
    switch (kind) {
        case kJsonNodeImageView:
            if (auto* sprite = dynamic_cast<ZySprite*>(node)) {
                applyImageOptions(sprite, options, "fileNameData");
                // Pictures get no click movement, whereas buttons keep theirs unless they have a
                // pressed picture.
                sprite->noClickMoveEffect();
            }
            break;
        case kJsonNodeButton:
            if (auto* button = dynamic_cast<ZyButton*>(node))
                applyButtonOptions(button, options);
            break;
        case kJsonNodePanel:
            node->setContentSize(readSize(options));
            if (auto* layer = dynamic_cast<ZyLayer*>(node)) {
                if (mq::Json_getBool(options, "clipAble", false))
                    layer->setClipArea(engine::Rect(engine::Point(0, 0), readSize(options)), false);
                layer->noClickMoveEffect();
                layer->swallowTouches = true;
            }
            break;
        case kJsonNodeScrollView:
        case kJsonNodeListView:
        case kJsonNodePageView:
            // Replaces the incoming node; everything below then applies to the new one.
            node = makeScrollNode(kind, options);
            break;
        case kJsonNodeLabel:
            if (auto* label = dynamic_cast<engine::Label*>(node))
                applyLabelOptions(label, options);
            break;
        case kJsonNodeSpineView:
            node = makeSkeletonNode(options);
            break;
        case kJsonNodeLabelBMFont:
            if (auto* label = dynamic_cast<engine::LabelBMFont*>(node)) {
                applyLabelBMFontOptions(label, options);
                if (!ignoreSize)
                    label->setContentSize(readSize(options));
            }
            break;
        default:
            break;
    }
    // Reached with null when a skeleton or scrolling node couldn't be made. Returning here keeps
    // null out of subNodes.
    if (!node)
        return nullptr;
    if (kind == kJsonNodeImageView || kind == kJsonNodeButton) {
        // Buttons pass this cast too, since applyButtonOptions hands them on as sprites.
        if (auto* sprite = dynamic_cast<ZySprite*>(node)) {
            sprite->setColor2(readColor(options, "colorR", "colorG", "colorB"));
            sprite->setOpacity2(lowByte(mq::Json_getInt(options, "opacity", 255)));
            sprite->swallowTouches = true;
            applyFlips(sprite, options);
            // Comes after the picture has been loaded, so the size from the layout is the one that
            // remains.
            if (!ignoreSize)
                sprite->setContentSize(readSize(options));
        }
    }

    node->setZOrder(mq::Json_getInt(options, "ZOrder", 0));
    node->setPosition(mq::Json_getFloat(options, "x", 0), mq::Json_getFloat(options, "y", 0));
    node->setScaleX(mq::Json_getFloat(options, "scaleX", 1));
    node->setScaleY(mq::Json_getFloat(options, "scaleY", 1));
    // The anchor defaults to the middle of the node, at (0.5, 0.5).
    node->setAnchorPoint(engine::Point(mq::Json_getFloat(options, "anchorPointX", 0.5f),
                                       mq::Json_getFloat(options, "anchorPointY", 0.5f)));
    node->setRotation(mq::Json_getFloat(options, "rotation", 0));
    node->setTag(mq::Json_getInt(options, "tag", 0));
    node->setVisible(mq::Json_getBool(options, "visible", true));

    // A skeleton's layout size sets its touch area and not its content size.
    if (kind == kJsonNodeSpineView && !ignoreSize) {
        if (auto* skeleton = dynamic_cast<ZySkeletonAnimation*>(node))
            skeleton->setTouchAbleSize(readSize(options));
    }
    if (ZyBase* base = ZyBase::convertToZyBase(node)) {
        // Has to follow the setters above, so that the saved position, rotation, scale and z-order
        // are those of the layout.
        base->saveCurrentPosition();
        base->saveCurrentRotate();
        base->saveCurrentScale();
        base->saveCurrentZOrder();
    }
    // The layer takes options like any other node but isn't listed among its own sub-nodes.
    if (node != this) {
        // A "name" that is no string is null here; such a node has no key, like a nameless one.
        const char* name = mq::Json_getString(options, "name", "");
        subNodeKeys.emplace_back(name ? name : "");
        subNodes.push_back(node);
    }
    return node;
}

// Without a path the sprite keeps its current picture. Buttons come through here as well, with
// "normalData" as the key.
void ZyLayerJson::applyImageOptions(ZySprite* sprite, mq::Json* options, const char* imageKey) {
    const char* path = dataPath(options, imageKey);
    if (!path)
        return;
    if (useSpriteFrames)
        sprite->initWithSpriteFrameName(path);
    else
        sprite->initWithFile(path);
}

void ZyLayerJson::applyButtonOptions(ZyButton* button, mq::Json* options) {
    if (const char* normal = dataPath(options, "normalData")) {
        button->setNormalFileName(normal);
        applyImageOptions(button, options, "normalData");
    }
    if (const char* pressed = dataPath(options, "pressedData")) {
        button->setSelectedFileName(pressed);
        // A pressed picture already shows the touch, so the movement effect is turned off.
        button->noClickMoveEffect();
    }
    if (const char* disabled = dataPath(options, "disabledData"))
        button->setDisabledFileName(disabled);
    // Colour, size and font are read only when there is a title text; without one, the title
    // settings are left alone.
    if (const char* text = mq::Json_getString(options, "text", nullptr)) {
        button->setTitle(text);
        button->setTitleColor(readColor(options, "textColorR", "textColorG", "textColorB"));
        button->setTitleFontSize(mq::Json_getFloat(options, "fontSize", 20));
        if (const char* font = mq::Json_getString(options, "fontName", nullptr))
            button->setTitleFont(font);
    }
    button->clickAble = true;
}

void ZyLayerJson::applyLabelOptions(engine::Label* label, mq::Json* options) {
    float areaWidth = mq::Json_getFloat(options, "areaWidth", 0);
    float areaHeight = mq::Json_getFloat(options, "areaHeight", 0);
    // Both sides must be non-zero: an area of 200 by 0 leaves the label's dimensions unset.
    if (areaWidth != 0 && areaHeight != 0)
        label->setDimensions(engine::Size(areaWidth, areaHeight));
    label->setColor(readColor(options, "colorR", "colorG", "colorB"));
    label->setOpacity(lowByte(mq::Json_getInt(options, "opacity", 255)));
    label->setFontSize(mq::Json_getFloat(options, "fontSize", 20));
    if (const char* font = mq::Json_getString(options, "fontName", nullptr))
        label->setFontName(font);
    label->setHorizontalAlignment(hAlignmentOf(mq::Json_getInt(options, "hAlignment", 1)));
    label->setVerticalAlignment(vAlignmentOf(mq::Json_getInt(options, "vAlignment", 1)));
    if (const char* text = mq::Json_getString(options, "text", nullptr))
        label->setString(text);
    applyFlips(label, options);
}

void ZyLayerJson::applyLabelBMFontOptions(engine::LabelBMFont* label, mq::Json* options) {
    label->setColor(readColor(options, "colorR", "colorG", "colorB"));
    label->setOpacity(lowByte(mq::Json_getInt(options, "opacity", 255)));
    if (const char* font = dataPath(options, "fileNameData"))
        label->setFntFile(font);
    if (const char* text = mq::Json_getString(options, "text", nullptr))
        label->setString(text);
}

// The skeleton's settings sit in "customProperty" as a string that is itself JSON, so it is parsed
// separately. Missing or unparsable text, or a missing file name, yields null before any node is
// made.
engine::Node* ZyLayerJson::makeSkeletonNode(mq::Json* options) {
    const char* property = mq::Json_getString(options, "customProperty", nullptr);
    if (!property)
        return nullptr;
    // The smart pointer disposes of the parsed tree on each return path below, and the strings
    // read from it are used while it is still alive.
    JsonPtr custom(mq::Json_create(property), &mq::Json_dispose);
    if (!custom)
        return nullptr;
    const char* skeletonFile = mq::Json_getString(custom.get(), "JsonFile", nullptr);
    const char* atlasFile = mq::Json_getString(custom.get(), "AtlasFile", nullptr);
    if (!skeletonFile || !atlasFile)
        return nullptr;
    engine::Node* node = createJsonNodeByType(kJsonNodeSpineView, skeletonFile, atlasFile, false);
    auto* skeleton = dynamic_cast<ZySkeletonAnimation*>(node);
    // createJsonNodeByType may be overridden to give another kind of node; it is passed on without
    // the skeleton settings, and null passes through the same way.
    if (!skeleton)
        return node;
    skeleton->noClickMoveEffect();
    if (const char* skin = mq::Json_getString(custom.get(), "Skin", nullptr))
        skeleton->setSkin(skin);
    if (const char* animation = mq::Json_getString(custom.get(), "Animation", nullptr))
        skeleton->playAnimation(animation, mq::Json_getBool(custom.get(), "AniLoop", false), 0);
    return node;
}

engine::Node* ZyLayerJson::makeScrollNode(int kind, mq::Json* options) {
    // Only direction 1 is vertical; a missing value counts as 2 and gives a horizontal node.
    bool horizontal = mq::Json_getInt(options, "direction", 2) != 1;
    engine::Node* node = createJsonNodeByType(kind, nullptr, nullptr, horizontal);
    if (!node)
        return nullptr;
    node->setContentSize(readSize(options));
    if (auto* scroll = dynamic_cast<ZyScrollLayer*>(node)) {
        if (mq::Json_getBool(options, "editorClipAble", false))
            scroll->setClipEnabled(true);
        // The three scrolling kinds share this code, and page views differ here by this flag.
        scroll->pageMode = kind == kJsonNodePageView;
    }
    return node;
}
