// Links that open the app. A link may reach only what a player could reach by hand from a hub
// screen with nothing else open: the three hub screens, the settings, the shop and the offers that
// are running; anything else, or anything at an unsafe moment, is ignored.
#pragma once

#include <string>
#include <string_view>

namespace shell {

class GameRoot;

// The popup kinds a link may open now (the offers only while they run, off the desktop).
bool linkMayOpenPopup(GameRoot& root, std::string_view kind);
// Whether the game may act on a link now: the start-up done, no update required, a hub screen of
// "Game" and no popup open.
bool linkMayActNow(GameRoot& root);

}  // namespace shell
