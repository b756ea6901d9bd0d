// The mission board's wanted and range pages: the drawn contract with its target's head, and the
// range page whose go button starts nothing.
#pragma once

namespace shell {
class GameRoot;
}

namespace events::wanted {

// The board on "wanted_board", headed with the wanted count, the target's hat and face, and the
// selected mission's title, description and rewards. Without a drawn target the head stays as it was.
void updateWantedMissionUI(shell::GameRoot& root);
// The range button: the map's buttons to rest, this one selected, the board in on "shootingRange".
void goRange(shell::GameRoot& root);

}  // namespace events::wanted
