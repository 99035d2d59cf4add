#pragma once

#include <SDL.h>

#include <map>

namespace desktop {

class EngineInput;
class PadPointer;

// Turns game controllers and the keyboard's arrows and space bar into the mitten
// pointer's moves and presses: the left stick or the d-pad (or the arrows) move
// it, A (or space) presses, B is the back key. Mouse and finger events hide the
// pointer and go on to the game.
class PadInput {
  public:
    PadInput(PadPointer& pointer, EngineInput& input) : pointer_(pointer), input_(input) {}
    ~PadInput();
    PadInput(const PadInput&) = delete;
    PadInput& operator=(const PadInput&) = delete;

    // True when the event was the pointer's and nobody else should see it.
    bool handle(const SDL_Event& event);

  private:
    void handleController(const SDL_Event& event);
    bool handleKey(const SDL_KeyboardEvent& key);
    void updateVelocity();

    PadPointer& pointer_;
    EngineInput& input_;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    // Held directions from each source, combined.
    float stickX_ = 0;
    float stickY_ = 0;
    int padX_ = 0;
    int padY_ = 0;
    int arrowX_ = 0;
    int arrowY_ = 0;
    bool spaceDown_ = false;
    bool buttonDown_ = false;
};

}  // namespace desktop
