/*
 * Reads a picture through the engine, wraps its pixels in an SDL surface and gives that to the
 * window.
 */
#include "WindowIcon.h"

#include <SDL.h>

#include "engine/Image.h"
#include "engine/Log.h"

namespace desktop {

bool setWindowIcon(SDL_Window* window, const std::string& pngPath) {
    engine::Image* icon = engine::Image::create();
    if (!icon || !icon->initWithImageFile(pngPath)) {
        engine::logError(engine::kLogTag, "%s: cannot read %s", "setWindowIcon", pngPath.c_str());
        return false;
    }
    // The surface borrows the image's pixels, four bytes each, without copying them, so the image
    // must outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon->getData(), icon->getWidth(), icon->getHeight(), 32,
                                           icon->getWidth() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        engine::logError(engine::kLogTag, "%s: %s", "setWindowIcon", SDL_GetError());
        return false;
    }
    SDL_SetWindowIcon(window, surface);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace desktop
