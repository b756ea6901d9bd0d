// Checking a path of the game folder part by part.
#include "runtime/services/game_path.h"

#include <algorithm>

namespace rt {

// Splits the path at each "/" and names the first rule it breaks; only a whole ".." part is
// refused, so "a/..b" passes and "a/../b" fails.
std::string gamePathFault(std::string_view path) {
    if (path.empty()) return "is empty";
    if (path.front() == '/') return "must be relative to the game folder";
    if (path.find('\\') != std::string_view::npos) return "must use / between folders";
    size_t start = 0;
    while (start <= path.size()) {
        // With no further "/", find gives npos and min turns it into the end of the path.
        size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return "must not step out of the game folder with ..";
        start = end + 1;
    }
    return {};
}

}  // namespace rt
