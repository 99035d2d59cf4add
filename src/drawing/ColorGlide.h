#pragma once

#include <vector>

#include "engine/Color.h"

// A position in a cycle that glides through a palette: each colour blends towards the
// next over a number of steps, the last one towards the first.
class ColorGlide {
  public:
    using Palette = std::vector<engine::Color3B>;

    // At least one step per colour.
    void setSteps(int steps) { steps_ = steps < 1 ? 1 : steps; }
    int getSteps() const { return steps_; }
    int getIndex() const { return index_; }
    int getStep() const { return step_; }

    // One step on, into the next colour after the last step of this one.
    void advance(const Palette& palette);
    // Whole cycles of a step beyond the colour's steps move the colour on.
    void moveTo(const Palette& palette, int index, int step);
    // The colour at the position; white without a palette.
    engine::Color3B color(const Palette& palette) const;

  private:
    int index_ = 0;
    int step_ = 0;
    int steps_ = 1;
};
