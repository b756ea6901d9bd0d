// The root's ways between its screens and out of the game: the rifle shop, the city map, the shop,
// the settings, the debug menu, the safehouse, and the build's web pages. The screens' own
// clean-ups and way back are the hub neighbour's, which navigation calls.
#pragma once

#include <string_view>

namespace shell {

class GameRoot;

namespace safehouse {
// The maker's contact page; empty in a build that offers none.
inline constexpr const char* kContactLink = "https://quenmar.com/contact";
}  // namespace safehouse

// Opens an address setting of the build in the browser; an empty one opens nothing.
void openLinkSetting(GameRoot& root, std::string_view url);

}  // namespace shell
