// Links through SDL_OpenURL, behind the game's one rule on which addresses may open.
#include "backends/desktop/sdl_links.h"

#include <SDL.h>

#include "runtime/core/errors.h"

namespace rt::desktop {

SdlLinks::SdlLinks() : opener_([](const char* url) { return SDL_OpenURL(url); }) {}

bool SdlLinks::open(const std::string& url) {
    if (!isOpenableLink(url)) {
        DiagLog::write("link refused (not https): " + url);
        return false;
    }
    if (opener_(url.c_str()) != 0) {
        DiagLog::write("link did not open: " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace rt::desktop
