// Opening a page in the system's browser. Only https addresses leave the game; the rest are
// refused and logged.
#pragma once

#include <functional>
#include <string>

#include "runtime/services/links.h"

namespace rt::desktop {

class SdlLinks : public Links {
public:
    // The opener returns 0 on success, as SDL_OpenURL does; replaced only in tests.
    using Opener = std::function<int(const char* url)>;
    SdlLinks();
    explicit SdlLinks(Opener opener) : opener_(std::move(opener)) {}

    bool open(const std::string& url) override;

private:
    Opener opener_;
};

}  // namespace rt::desktop
