/*
 * Declares a layer that turns a JSON layout into engine nodes and lets callers find, replace, make
 * clickable and animate those nodes by name. Nodes are recorded in two parallel vectors, which the
 * lookups, the typed getters and the editing methods share. Animations bind to nodes through the
 * same keys, so the nodes have to be registered before the animations are read. Subclasses can
 * change which nodes are made, or extend loading, through the virtual methods.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "layout/ZyJsonAnimation.h"
#include "toolkit/ZyLayer.h"

namespace engine {
class Label;
class LabelBMFont;
}  // namespace engine

namespace mq {
struct Json;
}

class ZyButton;
class ZyScrollLayer;
class ZySkeletonAnimation;
class ZySprite;

// The order of the values matters: for the layer itself, applyOptions treats everything from
// kJsonNodeScrollView upwards as a kind to ignore, so a new kind numbered 10 would fall under that
// test too.
enum JsonNodeType : int {
    kJsonNodeNone = 0,
    kJsonNodePanel = 1,
    kJsonNodeImageView = 2,
    kJsonNodeButton = 3,
    kJsonNodeLabel = 4,
    kJsonNodeSpineView = 5,
    kJsonNodeLabelBMFont = 6,
    kJsonNodeScrollView = 7,
    kJsonNodeListView = 8,
    kJsonNodePageView = 9,
};

// A layer built from a layout file; named nodes are registered by key.
class ZyLayerJson : public ZyLayer {
  public:
    static ZyLayerJson* create(const std::string& path);
    ~ZyLayerJson() override;

    // Skeletons pass both file names, while the scrolling kinds pass null for them and use
    // horizontal for their direction. A null result makes applyOptions give up on that node
    // without registering it.
    virtual engine::Node* createJsonNodeByType(int kind, const char* skeletonFile,
                                               const char* atlasFile, bool horizontal);
    virtual bool initFromJsonFile(const std::string& path);

    engine::Node* getSubNodeByKey(const std::string& key) const;
    // This and the other typed getters cast the result of getSubNodeByKey, so null means either an
    // unknown key or a node of a different type.
    ZySprite* getSubSpriteByKey(const std::string& key) const;
    ZyButton* getSubButtonByKey(const std::string& key) const;
    ZyLayer* getSubLayerByKey(const std::string& key) const;
    engine::Label* getSubLabelByKey(const std::string& key) const;
    engine::LabelBMFont* getSubLabelBMFontByKey(const std::string& key) const;
    ZySkeletonAnimation* getSubSkeletonByKey(const std::string& key) const;
    ZyScrollLayer* getSubScrollLayerByKey(const std::string& key) const;
    int getSubNodeIndexByKey(const std::string& key) const;
    engine::Node* getSubNodeByIndex(int index) const;
    const std::string& getSubKeyByIndex(int index) const;
    const std::string* getSubKeyByNode(const engine::Node* node) const;
    int getSubNodeCount() const { return static_cast<int>(subNodes.size()); }
    const std::string& getJsonFileName() const { return jsonFileName; }

    void addSubNode(const std::string& key, engine::Node* node);
    void replaceSubNode(const std::string& key, engine::Node* node, bool keepTransform);
    void removeSubNode(const std::string& key, bool cleanup);
    // Does nothing when the key is unknown or its node has no ZyBase. A clickMoveEffect of 0 turns
    // the effect off and 1 selects the default; another value, such as -1, leaves whatever is in
    // place after setOnClick.
    template <typename Target, typename Method>
    void setSubNodeOnClick(const std::string& key, Target target, Method handler,
                           int clickMoveEffect, int touchPriority, bool swallowTouches) {
        ZyBase* base = ZyBase::convertToZyBase(getSubNodeByKey(key));
        if (!base)
            return;
        base->setOnClick(target, handler);
        if (clickMoveEffect == 0)
            base->noClickMoveEffect();
        else if (clickMoveEffect == 1)
            base->defaultClickMoveEffect();
        base->touchPriority = touchPriority;
        base->swallowTouches = swallowTouches;
    }

    void playAnimation(const std::string& name, bool stopOthers);
    void playAllAnimation(bool stopOthers);
    void stopAnimation(const std::string& name);
    void stopAllAnimation();
    float getAnimationDuration(const std::string& name) const;
    bool isAnimationLoop(const std::string& name) const;
    bool isAnimationPlaying(const std::string& name) const;

    static int jsonNodeTypeOf(const char* classname);

  protected:
    std::string jsonFileName;
    // Entry i names entry i of subNodes, so both vectors must grow, shrink and keep their order
    // together.
    std::vector<std::string> subNodeKeys;
    std::vector<engine::Node*> subNodes;
    // Decides whether applyImageOptions takes a picture path as a sprite frame name or as a file.
    bool useSpriteFrames = false;
    std::map<std::string, std::unique_ptr<ZyJsonAnimation>> animations;

  private:
    void readAnimations(mq::Json* root);
    ZyJsonAnimation* findAnimation(const std::string& name) const;
    void loadSpriteSheets(mq::Json* root, const std::string& path);
    engine::Node* readNode(mq::Json* nodeJson);
    engine::Node* applyOptions(engine::Node* node, mq::Json* options);
    void applyImageOptions(ZySprite* sprite, mq::Json* options, const char* imageKey);
    void applyButtonOptions(ZyButton* button, mq::Json* options);
    void applyLabelOptions(engine::Label* label, mq::Json* options);
    void applyLabelBMFontOptions(engine::LabelBMFont* label, mq::Json* options);
    engine::Node* makeSkeletonNode(mq::Json* options);
    engine::Node* makeScrollNode(int kind, mq::Json* options);
    // Returns the first child it added, or null.
    engine::Node* addChildren(engine::Node* node, mq::Json* children);
    void alignListChildren(engine::Node* list, engine::Node* first);

    // First skeleton node built from each skeleton file during one read.
    std::map<std::string, ZySkeletonAnimation*> skeletonsThisRead;
};
