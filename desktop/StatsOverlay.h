#pragma once

#include <string>

namespace engine {
class Label;
class LayerColor;
}  // namespace engine

namespace desktop {

// The frame statistics in a small panel at the top left of the screen, drawn by
// the director over whatever scene runs; while hidden nothing of it is drawn.
class StatsOverlay {
  public:
    StatsOverlay() = default;
    ~StatsOverlay();
    StatsOverlay(const StatsOverlay&) = delete;
    StatsOverlay& operator=(const StatsOverlay&) = delete;

    void toggle();
    bool isShown() const { return shown_; }
    // The figures shown from now on (kept while hidden, for the next showing).
    void setText(const std::string& text);
    const std::string& text() const { return text_; }

  private:
    void build();
    void attach();
    void detach();
    void place();

    engine::LayerColor* panel_ = nullptr;
    engine::Label* label_ = nullptr;
    std::string text_ = "frame statistics after the first second";
    bool shown_ = false;
};

}  // namespace desktop
