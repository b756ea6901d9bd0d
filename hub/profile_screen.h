// The profile screen `screen_profile`: the player's career statistics over the screen it is opened
// on (the hub's screens and the results), put away by its back button.
#pragma once

#include <cstdint>

#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"

namespace shell {
class GameRoot;
}

namespace hub {

// Hits of shots fired in whole percent, halves up; 0 while nothing was fired and never above 100
// (one bullet can hit several people, so hits can outnumber shots). 64-bit, so no count overflows.
int32_t accuracyPercent(int32_t fired, int32_t hits);

// Rests on its empty first frame; the frame "profile" shows the figures as they stand when shown.
class ProfileScreen : public rt::Clip {
public:
    static constexpr const char* kClass = "screen_profile";
    static constexpr int kProfileFrame = 2;  // labelled "profile"
    ProfileScreen();

    // The back button's click: the sound and the empty first frame.
    void backFromProfile();

private:
    void showStatistics(shell::GameRoot& root);
    rt::Owner own_;
};

void registerProfileClass();
void unregisterProfileClass();

}  // namespace hub
