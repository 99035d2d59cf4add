#pragma once

#include <string>

struct SDL_Window;

namespace desktop {

// Gives the window the game's icon from a PNG file; false with a log line when
// the picture cannot be read (the window keeps the desktop's default icon).
bool setWindowIcon(SDL_Window* window, const std::string& pngPath);

}  // namespace desktop
