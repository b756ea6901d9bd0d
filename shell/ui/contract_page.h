// The mission board's contract pages that the special missions fill (wanted, hostage): the selected
// mission's title, description and rewards, and the page's own captions, in the language of the moment.
#pragma once

#include <string_view>

#include "runtime/stage/clip.h"

namespace shell {
class GameRoot;
}

namespace shell::widgets {

// Writes the page the board shows; `rewardsCaption` is the page's instance for "REWARDS:". The
// description is placed right under a title of one line or more.
void writeContractPage(GameRoot& root, rt::Clip& board, std::string_view rewardsCaption);

}  // namespace shell::widgets
