/*
 * Gathers a node tree, sprite sheet names and animations, and renders them as one JSON text only
 * when asked, so changes made through references handed out earlier still count.
 */
#include "layout/LayoutBuilder.h"

namespace content::layout {

using Json = nlohmann::ordered_json;

LayoutBuilder::LayoutBuilder(double width, double height)
    : root_(std::make_unique<LayoutNode>(NodeKind::Panel, "root")) {
    root_->size(width, height).anchor(0.0, 0.0);
}

LayoutBuilder& LayoutBuilder::spriteSheet(const std::string& plist, const std::string& png) {
    // The two lists run in parallel: entry i of each belongs to the same sheet.
    sheets_.push_back(plist);
    sheetPictures_.push_back(png);
    return *this;
}

LayoutAnimation& LayoutBuilder::animation(const std::string& name, double unitTime, bool loop) {
    // Each animation is its own heap object, so earlier references stay valid when the vector
    // grows.
    animations_.push_back(std::make_unique<LayoutAnimation>(name, unitTime, loop));
    return *animations_.back();
}

Json LayoutBuilder::toJsonValue() const {
    Json file{
        {"textures", sheets_}, {"texturesPng", sheetPictures_}, {"widgetTree", root_->toJson()}};
    Json actions = Json::array();
    for (const auto& animation : animations_)
        actions.push_back(animation->toJson(*root_));
    file["animation"] = Json{{"actionlist", std::move(actions)}};
    return file;
}

std::string LayoutBuilder::toJson() const {
    return toJsonValue().dump(2) + "\n";
}

}  // namespace content::layout
