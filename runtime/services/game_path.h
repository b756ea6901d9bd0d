// The one rule for a file the game names inside its own folder (a sound, a film): relative, "/"
// between folders and no ".." part, so no name can reach outside the game on any platform.
#pragma once

#include <string>
#include <string_view>

namespace rt {

// Why the path breaks the rule, or empty when it keeps it.
std::string gamePathFault(std::string_view path);

}  // namespace rt
