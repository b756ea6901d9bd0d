// Render output to PNG or BMP.
#include "backends/desktop/screenshot.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>

namespace rt::desktop {

namespace {
// Saves the renderer's current output by reading it into a 32-bit surface, making every pixel
// opaque and passing the surface to the BMP or PNG writer. The file name's ending alone picks the
// format. A failure fills error and returns false; once the surface exists, success and failure
// both reach the one free at the end.
bool hasBmpExtension(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    // Taken as unsigned char because tolower is undefined for negative values, which a plain char
    // can hold in a non-ASCII name.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".bmp";
}
}  // namespace

bool saveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = std::string("no render output: ") + SDL_GetError();
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (!ok) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
    } else {
        // The frame is opaque; alpha left over in an off-screen target would show as holes.
        for (int y = 0; y < h; ++y) {
            // Rows lie pitch bytes apart, which can be more than w * 4, so the row's start is
            // found in bytes before the cast.
            auto* row = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(shot->pixels) + y * shot->pitch);
            for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
        }
        ok = (hasBmpExtension(path) ? SDL_SaveBMP(shot, path.c_str()) : IMG_SavePNG(shot, path.c_str())) == 0;
        if (!ok) error = "cannot write " + path + ": " + SDL_GetError();
    }
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace rt::desktop
