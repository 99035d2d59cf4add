/*
 * Shows a text on a dark translucent panel in the director's overlay. Panel and label are built at
 * the first toggle and then kept, so hiding only detaches them. Text set before or between
 * showings is stored and appears at the next one. The panel is placed again at each showing and
 * each change of text.
 */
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
constexpr int kAboveTheHostsPanels = 100;

}  // namespace

StatsOverlay::~StatsOverlay() {
    if (shown_)
        detach();
    engine::safeRelease(panel_);
}

void StatsOverlay::toggle() {
    if (!panel_)
        build();
    // A failed build leaves shown_ false, so the next toggle tries again.
    if (!panel_)
        return;
    shown_ = !shown_;
    if (shown_)
        attach();
    else
        detach();
}

// Inside the host's own overlay when there is one, so its questions stay drawn.
void StatsOverlay::attach() {
    engine::Director& director = engine::Director::getInstance();
    if (engine::Node* host = director.getOverlay())
        host->addChild(panel_, kAboveTheHostsPanels);
    else
        director.setOverlay(panel_);
    place();
}

void StatsOverlay::detach() {
    engine::Director& director = engine::Director::getInstance();
    // Undoes whichever way attach() took: the panel is either the overlay itself or a child of
    // another node.
    if (director.getOverlay() == panel_)
        director.setOverlay(nullptr);
    else
        panel_->removeFromParent();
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
    // This reference keeps the panel alive while it is hidden and nothing else holds it; the
    // destructor gives it up.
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
    // With y up, a visible origin of (0, 0), a visible height of 768 and a panel 100 high, y
    // becomes 668.
    panel_->setPosition(
        engine::Point(origin.x, origin.y + director.getVisibleSize().height - panel.height));
}

}  // namespace desktop
