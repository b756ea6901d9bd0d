// Opening a page outside the game. Only https addresses open; anything else is refused (false).
#pragma once

#include <string>

namespace rt {

class Links {
public:
    virtual ~Links() = default;
    virtual bool open(const std::string& url) = 0;
};

// True for an address that may be opened: "https://" followed by at least one character.
bool isOpenableLink(const std::string& url);

}  // namespace rt
