// The hub's tutorial dispatch, run at every entry to scene "Game": until the first contract is won
// the game goes straight into it, and after the first two wins the city-map and rifle-shop guides
// open on the hub's guide holder.
#pragma once

namespace shell {
class GameRoot;
}

namespace story {

// The first rule that holds: the first contract not won yet starts it at once (no board, no
// energy); won, with the city-map guide not done, that guide shows; the second contract won too and
// the rifle-shop guide not shown, its flag is set and it shows; otherwise nothing.
void checkTutorialGuides(shell::GameRoot& root);

}  // namespace story
