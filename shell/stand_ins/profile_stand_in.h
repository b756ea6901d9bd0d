// The profile screen as far as the shell draws it, until its own screen takes its place: the four
// career figures and a back button.
#pragma once

#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"

namespace shell {

// The profile screen "screen_profile": closed on frame 1, open on its frame "profile".
class ProfileStandIn : public rt::Clip {
public:
    static constexpr const char* kClass = "screen_profile";
    ProfileStandIn();

private:
    rt::Owner own_;
};

void registerProfileStandInClass();

}  // namespace shell
