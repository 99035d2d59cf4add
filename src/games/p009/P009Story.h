#pragma once

#include "toolkit/ZyLayer.h"

class P009;
class ZyLayerJson;

// Santa's story at the start of the reindeer bath: closed by its button or by itself
// after seven seconds.
class P009Story : public ZyLayer {
  public:
    static constexpr int kButtonPriority = -99999;
    static constexpr float kShowSeconds = 7.0f;

    static P009Story* create();
    bool init() override;

    void setGame(P009* game) { this->game = game; }
    void onBtnCloseClicked(engine::Node* node, void* touch);
    // Cancels the timer, tells the game and closes the dialog around the story; with
    // remove the dialog leaves the scene afterwards.
    void closeStory(bool remove);
    ZyLayerJson* getLayout() const { return layout; }

  private:
    void closeByTimer(float dt);

    // Not retained: the game owns the dialog.
    P009* game = nullptr;
    ZyLayerJson* layout = nullptr;
    bool closed = false;
};
