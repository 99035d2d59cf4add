#pragma once

#include <functional>

#include "OverlayPanel.h"
#include "PanelButtons.h"

namespace engine {
class Node;
}

namespace desktop {

// The small "leave?" question the desktop asks before the game quits at its own
// request: an open door leaves, a green tick stays, and a child who presses
// nothing stays too, since the question goes away by itself after a few
// seconds. Each answer is traced as {"ev":"leave","outcome":...}: "asked",
// "leave", "stay" or "timeout".
class LeaveQuestion : public OverlayPanel {
  public:
    static constexpr float kSecondsShown = 6;

    explicit LeaveQuestion(std::function<void()> leave);
    ~LeaveQuestion() override;

    engine::Node* node() override { return node_; }
    void touchBegan(const engine::Point& point) override;
    void touchEnded(const engine::Point& point) override;
    void back() override;
    void update(float dt) override;
    bool isDone() const override { return done_; }
    // "leave-yes" and "leave-no".
    std::optional<engine::Point> findButton(const std::string& key) const override;

  private:
    void finish(const char* outcome);

    std::function<void()> leave_;
    engine::Node* node_ = nullptr;
    engine::Node* timeBar_ = nullptr;
    PanelButtons buttons_;
    float shown_ = 0;
    bool done_ = false;
};

}  // namespace desktop
