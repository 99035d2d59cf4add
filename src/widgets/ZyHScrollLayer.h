#pragma once

#include "widgets/ZyScrollLayer.h"

// A scroll layer whose items run to the right; it moves left to show later ones.
class ZyHScrollLayer : public ZyScrollLayer {
  public:
    static ZyHScrollLayer* create();

    bool isHScrollbox() const override { return true; }
    float getItemScrollPosition(int index) override;
};
