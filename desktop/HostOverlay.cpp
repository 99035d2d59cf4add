#include "HostOverlay.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/View.h"

namespace desktop {

namespace {
// Above everything the pointer is not.
constexpr int kPanelZ = 10;
}  // namespace

HostOverlay::HostOverlay() : root_(engine::Node::create()) {
    root_->retain();
    engine::Director& director = engine::Director::getInstance();
    director.setOverlay(root_);
    director.getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, root_, 0, false);
}

HostOverlay::~HostOverlay() {
    engine::Director& director = engine::Director::getInstance();
    director.getScheduler()->unscheduleUpdate(root_);
    if (director.getOverlay() == root_)
        director.setOverlay(nullptr);
    root_->removeAllChildren();
    root_->release();
}

bool HostOverlay::open(std::unique_ptr<OverlayPanel> panel) {
    if (panel_ || !panel)
        return false;
    panel_ = std::move(panel);
    opened_ = true;
    root_->addChild(panel_->node(), kPanelZ);
    return true;
}

std::optional<engine::Point> HostOverlay::findButton(const std::string& key) const {
    return panel_ ? panel_->findButton(key) : std::nullopt;
}

void HostOverlay::update(float dt) {
    if (!panel_)
        return;
    // Whatever the game was touching is let go now the question has every touch:
    // on the next frame, not while the touch that asked is still being handed out.
    if (opened_) {
        opened_ = false;
        engine::Director::getInstance().getView()->cancelAllTouches();
    }
    panel_->update(dt);
    if (panel_->isDone()) {
        panel_->node()->removeFromParent();
        panel_.reset();
    }
}

}  // namespace desktop
