#pragma once

#include <functional>
#include <string>

#include "OverlayPanel.h"
#include "PanelButtons.h"
#include "ParentsGate.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace desktop {

class HostOverlay;

// The parents' gate as a dialog: a sum written out in words ("fourteen plus
// seven") whose result is typed on the keyboard or on the dialog's own number
// keys. Reading it takes a grown-up; the right number passes at once, a wrong
// one fails, the red cross or Escape closes. One try per request.
class GateDialog : public OverlayPanel {
  public:
    // `first` + `second` is the question, both between 1 and 19.
    GateDialog(GateRequest request, std::function<void()> leave, int first, int second);
    ~GateDialog() override;

    // Two numbers a child cannot add in its head, nor read.
    static std::pair<int, int> randomQuestion();
    static std::string numberInWords(int number);

    engine::Node* node() override { return node_; }
    void touchBegan(const engine::Point& point) override;
    void touchEnded(const engine::Point& point) override;
    void back() override;
    // Digits add to the answer; "\b" takes the last one back.
    void textEntered(const std::string& text) override;
    bool isDone() const override { return done_; }
    // "gate-0" to "gate-9", "gate-erase" and "gate-close".
    std::optional<engine::Point> findButton(const std::string& key) const override;

  private:
    void type(char digit);
    void settle(GateOutcome outcome);

    GateRequest request_;
    std::function<void()> leave_;
    std::string expected_;
    std::string typed_;
    engine::Node* node_ = nullptr;
    engine::Label* answer_ = nullptr;
    PanelButtons buttons_;
    bool done_ = false;
};

// Asks every request's gate with a dialog on the overlay.
class DialogGate : public ParentsGate {
  public:
    explicit DialogGate(HostOverlay& overlay) : overlay_(overlay) {}
    void ask(GateRequest request, std::function<void()> leave) override;

  private:
    HostOverlay& overlay_;
};

}  // namespace desktop
