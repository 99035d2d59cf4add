/*
 * Builds a tree of engine nodes from a JSON layout file. initFromJsonFile loads the sprite sheets,
 * applies the root's options to the layer itself, then descends through addChildren and readNode,
 * which call each other level by level; animations are read last, when the nodes exist.
 * skeletonsThisRead is shared across one read, so that a skeleton used several times can be cloned
 * instead of loaded again. A file that cannot be read or parsed does not change the result, which
 * is that of ZyLayer::init.
 */
#include "layout/ZyLayerJson.h"

#include <cstdint>
#include <cstring>

#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "layout/MqFile.h"
#include "layout/MqJson.h"
#include "layout/MqMemory.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "skeleton/ZySkeletonDataCache.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "widgets/ZyHScrollLayer.h"
#include "widgets/ZyVScrollLayer.h"

namespace {

// The order matters: jsonNodeTypeOf returns the index plus one, so "Panel" gives 1 and "PageView"
// gives 9. Its loop bound must follow the length of this table.
const char* const kClassNames[] = {"Panel",      "ImageView",   "Button",
                                   "Label",      "MqSpineView", "LabelBMFont",
                                   "ScrollView", "ListView",    "PageView"};

// Stands in for a missing "options" object so every key takes its default.
mq::Json* optionsOf(mq::Json* nodeJson) {
    // Shared by all nodes without options, so callers must not modify it.
    static mq::Json empty{nullptr, nullptr, nullptr, mq::Json_Object, nullptr, 0, 0, nullptr};
    mq::Json* options = mq::Json_getItem(nodeJson, "options");
    return options && options->type == mq::Json_Object ? options : &empty;
}

// A layout that does not parse still gives an empty layer, as before; the log says why.
void logParseFailure(const std::string& path, const char* text) {
    const char* stop = mq::Json_getError();
    // No position is recorded when an allocation failed, so there is no line to report.
    if (!stop) {
        engine::logError(engine::kLogTag, "ZyLayerJson: layout '%s' could not be parsed",
                         path.c_str());
        return;
    }
    int line = 1;
    for (const char* c = text; c < stop; ++c)
        line += *c == '\n';
    engine::logError(engine::kLogTag,
                     "ZyLayerJson: layout '%s' is not valid JSON (line %d); its layer is empty",
                     path.c_str(), line);
}

}  // namespace

ZyLayerJson* ZyLayerJson::create(const std::string& path) {
    return engine::createInitialisedWith<ZyLayerJson>(
        [&path](ZyLayerJson* layer) { return layer->initFromJsonFile(path); });
}

// The match is exact, including case, unlike the lookup of JSON keys.
int ZyLayerJson::jsonNodeTypeOf(const char* classname) {
    if (!classname)
        return kJsonNodeNone;
    for (int i = 0; i < 9; ++i) {
        if (std::strcmp(classname, kClassNames[i]) == 0)
            return i + 1;
    }
    return kJsonNodeNone;
}

bool ZyLayerJson::initFromJsonFile(const std::string& path) {
    bool ok = ZyLayer::init();
    jsonFileName = path;
    // Drops what an earlier read left, so that the layer can be filled again.
    removeAllChildren(true);
    subNodeKeys.clear();
    subNodes.clear();
    animations.clear();
    useSpriteFrames = false;

    int length = 0;
    char* text = mq::_Util_readFile(path.c_str(), &length);
    if (!text)
        return ok;
    mq::Json* root = mq::Json_create(text);
    if (!root) {
        logParseFailure(path, text);
    } else {
        loadSpriteSheets(root, path);
        mq::Json* tree = mq::Json_getItem(root, "widgetTree");
        if (tree) {
            applyOptions(this, optionsOf(tree));
            addChildren(this, mq::Json_getItem(tree, "children"));
        }
        readAnimations(root);
        mq::Json_dispose(root);
    }
    // Freed only now because logParseFailure still counts lines in it.
    mq::_free(text);
    // Kept longer, the entries could point to nodes the layer has since removed.
    skeletonsThisRead.clear();
    return ok;
}

void ZyLayerJson::loadSpriteSheets(mq::Json* root, const std::string& path) {
    mq::Json* plists = mq::Json_getItem(root, "textures");
    mq::Json* pngs = mq::Json_getItem(root, "texturesPng");
    if (!plists || !pngs)
        return;
    int count = mq::Json_getSize(plists);
    // The lists are paired by index, so unequal lengths load nothing and leave useSpriteFrames
    // false.
    if (count == 0 || count != mq::Json_getSize(pngs))
        return;
    size_t slash = path.rfind('/');
    // Sheet names are relative to the layout's folder: "ui/main.json" gives "ui/", and a path
    // without a slash gives no prefix.
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    for (int i = 0; i < count; ++i) {
        mq::Json* plist = mq::Json_getItemAt(plists, i);
        mq::Json* png = mq::Json_getItemAt(pngs, i);
        if (!plist->stringValue || !png->stringValue)
            continue;
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(folder + plist->stringValue,
                                                                        folder + png->stringValue);
    }
    useSpriteFrames = true;
}

engine::Node* ZyLayerJson::createJsonNodeByType(int kind, const char* skeletonFile,
                                                const char* atlasFile, bool horizontal) {
    switch (kind) {
        case kJsonNodePanel:
            return ZyLayer::create();
        case kJsonNodeImageView:
            return ZySprite::create();
        case kJsonNodeButton:
            return ZyButton::create();
        case kJsonNodeLabel:
            return engine::Label::create();
        case kJsonNodeLabelBMFont:
            return engine::LabelBMFont::create();
        case kJsonNodeSpineView: {
            if (!skeletonFile || !atlasFile)
                return nullptr;
            // Cached data is tried first, then a clone of the node this read already made from the
            // file, and only then the files themselves.
            if (ZySkeletonData* data =
                    ZySkeletonDataCache::getInstance().getSkeletonData(skeletonFile))
                return ZySkeletonAnimation::createWithData(data);
            auto first = skeletonsThisRead.find(skeletonFile);
            if (first == skeletonsThisRead.end()) {
                ZySkeletonAnimation* node =
                    ZySkeletonAnimation::createWithFile(skeletonFile, atlasFile, 1.0f);
                // Only a successful load is remembered, so a later node naming the same file tries
                // again.
                if (node)
                    skeletonsThisRead[skeletonFile] = node;
                return node;
            }
            ZyBase* copy = first->second->cloneWithSkeletonData(false, false);
            return copy ? copy->nodeInstance() : nullptr;
        }
        case kJsonNodeScrollView:
        case kJsonNodeListView:
        case kJsonNodePageView:
            if (horizontal)
                return ZyHScrollLayer::create();
            return ZyVScrollLayer::create();
        default:
            return nullptr;
    }
}

engine::Node* ZyLayerJson::readNode(mq::Json* nodeJson) {
    int kind = jsonNodeTypeOf(mq::Json_getString(nodeJson, "classname", nullptr));
    // An unknown class drops the whole subtree, since its children are not visited.
    if (kind == kJsonNodeNone)
        return nullptr;
    engine::Node* node = nullptr;
    // Spine and scroll nodes need a file name or direction to be created, so node stays null here
    // and applyOptions has to supply it. The comparison relies on the scroll kinds being numbered
    // last.
    if (kind != kJsonNodeSpineView && kind < kJsonNodeScrollView)
        node = createJsonNodeByType(kind, nullptr, nullptr, false);
    node = applyOptions(node, optionsOf(nodeJson));
    if (!node)
        return nullptr;
    engine::Node* first = addChildren(node, mq::Json_getItem(nodeJson, "children"));
    if (kind == kJsonNodeListView && dynamic_cast<ZyVScrollLayer*>(node))
        alignListChildren(node, first);
    return node;
}

engine::Node* ZyLayerJson::addChildren(engine::Node* node, mq::Json* children) {
    engine::Node* first = nullptr;
    if (!children || children->type != mq::Json_Array)
        return first;
    const engine::Size& size = node->getContentSize();
    const engine::Point& anchor = node->getAnchorPoint();
    for (mq::Json* entry = children->firstChild; entry; entry = entry->nextSibling) {
        // The child comes back with its own subtree attached, so a scroll layer's contents are in
        // place when it is initialised below.
        engine::Node* child = readNode(entry);
        if (!child)
            continue;
        if (!first)
            first = child;
        node->addChild(child, child->getZOrder());
        const engine::Point& editor = child->getPosition();
        // Moves the origin from the parent's anchor point to its corner: in a parent 300 wide
        // anchored at 0.5, an x of -20 becomes 130.
        child->setPosition(editor.x + size.width * anchor.x, editor.y + size.height * anchor.y);
        if (ZyBase* base = ZyBase::convertToZyBase(child))
            base->saveCurrentPosition();
        // A scroll layer takes its window and resting place from where it now stands.
        if (auto* scroll = dynamic_cast<ZyScrollLayer*>(child))
            scroll->initWithSubNodes(scroll->isClipAreaEnabled());
    }
    return first;
}

// `first` is the list's first child in file order; the children are kept in z-order.
void ZyLayerJson::alignListChildren(engine::Node* list, engine::Node* first) {
    if (!first)
        return;
    // The first child's top edge: at y 380, 60 high and anchored at 0.5, it is 410. In a list 400
    // high the overflow is 10, and every child moves down by 10.
    float top =
        first->getPosition().y + first->getContentSize().height * (1 - first->getAnchorPoint().y);
    float overflow = top - list->getContentSize().height;
    // Children are only ever moved down; a first child that already fits leaves the list
    // unchanged.
    if (overflow <= 0)
        return;
    for (engine::Node* child : list->getChildren()) {
        child->setPositionY(child->getPosition().y - overflow);
        // addChildren saved the position before this shift, so it has to be saved again.
        if (ZyBase* base = ZyBase::convertToZyBase(child))
            base->saveCurrentPosition();
    }
}
