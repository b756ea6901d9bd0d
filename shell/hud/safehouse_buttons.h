// The safehouse's buttons (city view, rifle shop, rankings, settings and, in developer builds, the
// debug menu) and the entries that the player bar, popups and links share: the shop, the settings
// and the debug menu. The handlers are the root's; this header holds what they are laid out with.
#pragma once

#include <string_view>

namespace shell {

class GameRoot;

namespace safehouse {
// How far the buttons move right in the tall layout, whose background is wider.
inline constexpr double kTallShiftX = 52;
// The maker's contact page; empty in a build that offers none.
inline constexpr const char* kContactLink = "https://quenmar.com/contact";
}  // namespace safehouse

// Opens an address setting of the build in the browser; an empty one opens nothing.
void openLinkSetting(GameRoot& root, std::string_view url);

}  // namespace shell
