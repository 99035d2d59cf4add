#include "StatsOverlay.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Ref.h"

namespace desktop {

namespace {

constexpr float kFontSize = 16;
constexpr float kMargin = 8;
const engine::Color4B kPanelColour{0, 0, 0, 160};

}  // namespace

StatsOverlay::~StatsOverlay() {
    engine::Director& director = engine::Director::getInstance();
    if (shown_ && director.getOverlay() == panel_)
        director.setOverlay(nullptr);
    engine::safeRelease(panel_);
}

void StatsOverlay::toggle() {
    if (!panel_)
        build();
    if (!panel_)
        return;
    shown_ = !shown_;
    engine::Director::getInstance().setOverlay(shown_ ? panel_ : nullptr);
    if (shown_)
        place();
}

void StatsOverlay::setText(const std::string& text) {
    text_ = text;
    if (label_) {
        label_->setString(text_);
        place();
    }
}

void StatsOverlay::build() {
    panel_ = engine::LayerColor::create(kPanelColour);
    label_ = engine::Label::create(text_, "DejaVu Sans", kFontSize);
    if (!panel_ || !label_) {
        panel_ = nullptr;
        label_ = nullptr;
        return;
    }
    panel_->retain();
    label_->setAnchorPoint(engine::Point(0, 0));
    label_->setPosition(engine::Point(kMargin, kMargin));
    panel_->addChild(label_);
}

// Sized to the text, in the top left corner of what the window shows.
void StatsOverlay::place() {
    engine::Director& director = engine::Director::getInstance();
    const engine::Size text = label_->getContentSize();
    const engine::Size panel(text.width + 2 * kMargin, text.height + 2 * kMargin);
    const engine::Point origin = director.getVisibleOrigin();
    panel_->setContentSize(panel);
    panel_->setPosition(
        engine::Point(origin.x, origin.y + director.getVisibleSize().height - panel.height));
}

}  // namespace desktop
