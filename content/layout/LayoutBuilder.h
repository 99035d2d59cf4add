#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "layout/LayoutAnimation.h"
#include "layout/LayoutNode.h"

namespace content::layout {

// A scene layout file described in a few lines:
//   LayoutBuilder layout(1363, 768);
//   layout.image("bg", "game/MainScene/bg.png").at(681.5, 384);
//   layout.button("btnStart", "button/start.png").at(680, 200).scale(1.2);
//   layout.animation("pulse", 0.1, true).frames("btnStart", {Frame(0), Frame(15).scale(1.3),
//                                                            Frame(30)});
//   writer.writeText("game/json/welcome.json", layout.toJson());
// The root is a panel of the given size anchored at its lower-left corner.
class LayoutBuilder {
  public:
    LayoutBuilder(double width, double height);

    LayoutNode& root() { return *root_; }
    const LayoutNode& root() const { return *root_; }

    // Top-level nodes, as LayoutNode's child makers.
    LayoutNode& panel(const std::string& name, double width, double height) {
        return root_->panel(name, width, height);
    }
    LayoutNode& image(const std::string& name, const std::string& path) {
        return root_->image(name, path);
    }
    LayoutNode& button(const std::string& name, const std::string& normalPath) {
        return root_->button(name, normalPath);
    }
    LayoutNode& label(const std::string& name, const std::string& text, double fontSize) {
        return root_->label(name, text, fontSize);
    }
    LayoutNode& skeleton(const std::string& name, const std::string& skeletonFile,
                         const std::string& atlasFile) {
        return root_->skeleton(name, skeletonFile, atlasFile);
    }
    LayoutNode& bmFont(const std::string& name, const std::string& fontFile,
                       const std::string& text) {
        return root_->bmFont(name, fontFile, text);
    }
    LayoutNode& scrollView(const std::string& name, double width, double height,
                           ScrollDirection direction) {
        return root_->scrollView(name, width, height, direction);
    }
    LayoutNode& listView(const std::string& name, double width, double height,
                         ScrollDirection direction) {
        return root_->listView(name, width, height, direction);
    }
    LayoutNode& pageView(const std::string& name, double width, double height,
                         ScrollDirection direction) {
        return root_->pageView(name, width, height, direction);
    }

    // A sprite sheet: property list and picture, both relative to the layout file's folder.
    LayoutBuilder& spriteSheet(const std::string& plist, const std::string& png);
    // Seconds per frame number; a looping animation repeats for ever. A second animation
    // of the same name replaces the first in the game, so names should differ.
    LayoutAnimation& animation(const std::string& name, double unitTime = 0.1, bool loop = false);

    const LayoutNode* find(const std::string& name) const { return findNode(*root_, name); }

    nlohmann::ordered_json toJsonValue() const;
    // The file's text; the same description always gives the same bytes.
    std::string toJson() const;

  private:
    std::unique_ptr<LayoutNode> root_;
    std::vector<std::string> sheets_;
    std::vector<std::string> sheetPictures_;
    std::vector<std::unique_ptr<LayoutAnimation>> animations_;
};

}  // namespace content::layout
