#pragma once

#include "widgets/ZyScrollLayer.h"

// A scroll layer whose items run downwards from the top; it moves up to show later ones.
class ZyVScrollLayer : public ZyScrollLayer {
  public:
    ZyVScrollLayer();
    static ZyVScrollLayer* create();

    bool isHScrollbox() const override { return false; }
    float getItemScrollPosition(int index) override;
    void getPageItems(float page, int& first, int& last, float& offset) override;
};
