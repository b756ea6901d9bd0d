// The hub screens as far as the shell draws them, until the hub's own screens take their place: the
// safehouse's arrival (its lists of flying icons, the daily bonus that is due, its buttons), a back
// button to the safehouse on the city map and in the rifle shop, and a profile with a back button.
#pragma once

#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"
#include "shell/neighbours/hub_services.h"

namespace shell {

class HubStandIn : public HubServices {
public:
    // The entry step of scene "Game": the tutorial check, then the cutscene trigger (neither when
    // the build skips them); then the timeline plays on into "safehouse".
    void gameEntry(GameRoot& root) override;
    void safehouse(GameRoot& root) override;
    void worldMap(GameRoot& root) override;
    void weapons(GameRoot& root) override;
    // The back buttons' way: the screen's own listeners end, then the jump.
    void goSafehouse(GameRoot& root) override;
    void cleanUpSafehouse(GameRoot& root) override;

private:
    // Wires the back button of the screen shown; its clean-up goes with the jump.
    void backToSafehouse(GameRoot& root);
    rt::Owner screen_;
};

// The safehouse arrival's part that the shell owns, in the order of the arrival: new lists for the
// flying icons, the holiday offer, the daily-bonus popup while a bonus is due, then the buttons.
void safehouseArrival(GameRoot& root);

// The profile screen "screen_profile": closed on frame 1, open on its frame "profile".
class ProfileStandIn : public rt::Clip {
public:
    static constexpr const char* kClass = "screen_profile";
    ProfileStandIn();

private:
    rt::Owner own_;
};

void registerHubStandInClasses();

}  // namespace shell
