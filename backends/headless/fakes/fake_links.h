// The headless link opener: nothing leaves the machine; the addresses the game tried are kept so a
// test can check where a button would have sent the player.
#pragma once

#include <string>
#include <vector>

#include "runtime/services/links.h"

namespace rt {

class FakeLinks : public Links {
public:
    bool open(const std::string& url) override;

    const std::vector<std::string>& opened() const { return opened_; }
    const std::vector<std::string>& refused() const { return refused_; }

private:
    std::vector<std::string> opened_;
    std::vector<std::string> refused_;
};

}  // namespace rt
