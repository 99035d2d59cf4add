#pragma once

namespace engine {

// Receives the device's hardware keys.
class KeypadDelegate {
  public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

}  // namespace engine
