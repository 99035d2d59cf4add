#pragma once

#include "toolkit/ZyLayer.h"

class P007;
class ZyLayerJson;

// The restart dialog of the painting game: start again, keep painting, or close.
class P007ReStart : public ZyLayer {
  public:
    static constexpr int kTagNo = 1;
    static constexpr int kTagYes = 2;
    static constexpr int kTagClose = 3;
    static constexpr int kButtonPriority = -99999;

    static P007ReStart* create();
    bool init() override;

    void setReParent(P007* game) { this->game = game; }
    void onBtnClicked(engine::Node* node, void* touch);
    ZyLayerJson* getLayout() const { return layout; }

  private:
    // Not retained: the game owns the dialog.
    P007* game = nullptr;
    ZyLayerJson* layout = nullptr;
};
