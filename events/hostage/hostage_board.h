// The hostage pins' tap: the mission board slides in on its "URGENT" page with the rescue contract
// of the open event, whichever pin was tapped.
#pragma once

namespace shell {
class GameRoot;
}

namespace events::hostage {

// The board on "opportunity_board" with the selected mission's title, text and rewards.
void updateHostageMissionUI(shell::GameRoot& root);
// The pins' click: the map's buttons to rest, the contract set up and shown, the board in with its
// difficulty warnings.
void goHostageMission(shell::GameRoot& root);

}  // namespace events::hostage
