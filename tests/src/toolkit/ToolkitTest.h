#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTime.h"
#include "TestPictures.h"
#include "Touches.h"
#include "engine/Director.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "engine/View.h"
#include "toolkit/ZyBase.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

// What a scene would do with a node's events: it writes each one down.
class EventLog : public engine::Ref {
  public:
    struct Entry {
        std::string kind;
        engine::Node* node = nullptr;
        ZyMoveEvent move;       // for the events that carry one
        bool selected = false;  // for "selected": the node's state at the call
    };

    void onTouchAble(engine::Node* node, void*) { add("touchAble", node); }
    void onClick(engine::Node* node, void*) { add("click", node); }
    void onDblClick(engine::Node* node, void*) { add("dblClick", node); }
    bool onBeforeMoving(engine::Node* node, void*) {
        add("beforeMoving", node);
        return allowMoving;
    }
    bool onWillMoveTo(engine::Node* node, void* data) {
        auto* move = static_cast<ZyMoveEvent*>(data);
        if (rewriteMoves) {
            move->x = rewrittenTo.x;
            move->y = rewrittenTo.y;
        }
        add("willMoveTo", node, move);
        return allowMoving;
    }
    void onMoving(engine::Node* node, void* data) {
        add("moving", node, static_cast<ZyMoveEvent*>(data));
    }
    void onMoveEnded(engine::Node* node, void* data) {
        add("moveEnded", node, static_cast<ZyMoveEvent*>(data));
    }
    void onSelected(engine::Node* node) {
        Entry entry{"selected", node, {}, ZyBase::convertToZyBase(node)->getIsSelected()};
        entries.push_back(entry);
    }
    void onTouchEnded(engine::Node* node, void* data) {
        add("touchEnded", node, static_cast<ZyMoveEvent*>(data));
    }
    void onTouchCancelled(engine::Node* node, void* data) {
        add("touchCancelled", node, static_cast<ZyMoveEvent*>(data));
    }

    // Every handler of the node but the double click reports here (without a
    // double-click handler every click is a click).
    void listenTo(ZyBase* node) {
        node->setOnTouchAble(this, &EventLog::onTouchAble);
        node->setOnClick(this, &EventLog::onClick);
        node->setOnBeforeMoving(this, &EventLog::onBeforeMoving);
        node->setOnWillMoveTo(this, &EventLog::onWillMoveTo);
        node->setOnMoving(this, &EventLog::onMoving);
        node->setOnMoveEnded(this, &EventLog::onMoveEnded);
        node->setOnSelected(this, &EventLog::onSelected);
        node->setOnTouchEnded(this, &EventLog::onTouchEnded);
        node->setOnTouchCancelled(this, &EventLog::onTouchCancelled);
    }

    // The kinds in order, leaving out the ones given.
    std::vector<std::string> kinds(const std::vector<std::string>& without = {}) const {
        std::vector<std::string> out;
        for (const Entry& entry : entries) {
            bool skipped = false;
            for (const std::string& kind : without)
                skipped = skipped || entry.kind == kind;
            if (!skipped)
                out.push_back(entry.kind);
        }
        return out;
    }
    int count(const std::string& kind) const {
        int n = 0;
        for (const Entry& entry : entries)
            n += entry.kind == kind ? 1 : 0;
        return n;
    }
    const Entry* last(const std::string& kind) const {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (it->kind == kind)
                return &*it;
        }
        return nullptr;
    }

    std::vector<Entry> entries;
    bool allowMoving = true;
    bool rewriteMoves = false;
    engine::Point rewrittenTo;

  private:
    void add(const char* kind, engine::Node* node, const ZyMoveEvent* move = nullptr) {
        Entry entry{kind, node, move ? *move : ZyMoveEvent{}, false};
        entries.push_back(entry);
    }
};

// A running scene on the default 1363 x 768 frame and design, game time on a
// manual clock, and a scratch picture folder with the placeholder picture.
class ToolkitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        director().reset();
        director().getView()->setFrameSize(1363, 768);
        director().getView()->setDesignResolutionSize(1363, 768,
                                                      engine::ResolutionPolicy::NoBorder);
        ZyUtils::resetState();
        pictures = std::make_unique<testsupport::TestPictures>();
        pictures->write(ZySprite::kPlaceholderFile, 4, 4, engine::Color4B(128, 128, 128, 255));
        scene = engine::Scene::create();
        director().runWithScene(scene);
        time.frames(1);
    }
    void TearDown() override {
        director().reset();
        engine::TextureCache::getInstance().waitForAsyncDecodes();
        engine::TextureCache::getInstance().removeAllTextures();
        pictures.reset();
    }

    static engine::Director& director() { return engine::Director::getInstance(); }

    // A sprite of a fresh w x h picture, placed (anchor at its centre) but not yet on stage.
    ZySprite* makeSprite(const std::string& file, const engine::Point& at, int w = 100,
                         int h = 100) {
        pictures->write(file, w, h);
        ZySprite* sprite = ZySprite::create(file);
        EXPECT_NE(sprite, nullptr) << file;
        if (sprite)
            sprite->setPosition(at);
        return sprite;
    }
    // On stage: registers with the touch dispatcher as its flags say.
    void stage(ZyBase* node, engine::Node* parent = nullptr) {
        (parent ? parent : scene)->addChild(node->nodeInstance());
    }
    // The picture a sprite shows, as a path under the scratch folder ("" for none).
    std::string shownFile(engine::Sprite* sprite) const {
        const std::string key =
            engine::TextureCache::getInstance().keyForTexture(sprite->getTexture());
        const std::string folder = pictures->folder() + "/";
        return key.rfind(folder, 0) == 0 ? key.substr(folder.size()) : key;
    }

    testsupport::GameTime time;
    std::unique_ptr<testsupport::TestPictures> pictures;
    engine::Scene* scene = nullptr;
};
