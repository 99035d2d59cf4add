#pragma once

#include "engine/Action.h"

// Waits a random time in [min, max] seconds, drawn anew each time it starts.
class ZyActionDelayTimeRandom : public engine::ActionInterval {
  public:
    static ZyActionDelayTimeRandom* create(float minSeconds, float maxSeconds);
    bool init(float minSeconds, float maxSeconds);
    ZyActionDelayTimeRandom* clone() const override;
    ZyActionDelayTimeRandom* reverse() const override { return clone(); }

    void startWithTarget(engine::Node* target) override;
    void update(float) override {}
    // min + a random step of 1/10000 s up to max.
    float getNewDuration() const;

  private:
    float min_ = 0;
    float max_ = 0;
};
