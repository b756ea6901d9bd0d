// Writing what the renderer shows to an image file, for the smoke test and bug reports.
#pragma once

#include <SDL.h>

#include <string>

namespace rt::desktop {

// Reads the whole render output and writes it: BMP for a ".bmp" name (any case), PNG otherwise.
// On failure returns false with the reason in error.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& error);

}  // namespace rt::desktop
