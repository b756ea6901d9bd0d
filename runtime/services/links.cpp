// The one rule on which addresses may leave the game.
#include "runtime/services/links.h"

namespace rt {

bool isOpenableLink(const std::string& url) {
    static constexpr std::string_view kScheme = "https://";
    return url.size() > kScheme.size() && url.compare(0, kScheme.size(), kScheme) == 0;
}

}  // namespace rt
