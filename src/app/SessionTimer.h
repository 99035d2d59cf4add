#pragma once

#include "engine/Ref.h"

// The target of the two one-shot session ticks, each 2.0 s after it is asked for.
class SessionTimer : public engine::Ref {
  public:
    static constexpr float kTickDelaySeconds = 2.0f;

    SessionTimer() = default;
    ~SessionTimer() override;

    void sessionStart();
    void sessionResume();

    void onSessionStartTimer(float dt);
    void onSessionResumeTimer(float dt);
};
