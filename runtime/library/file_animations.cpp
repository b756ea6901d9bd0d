// A load is the library's file reader on one file; its faults become the failure's one line.
#include "runtime/library/file_animations.h"

#include "runtime/library/library.h"

namespace rt {

AnimationLoad FileAnimations::read(const std::string& path) {
    LoadResult loaded = Library::loadFiles({gameFolder_ + "/" + path});
    if (loaded.ok()) return {loaded.library, {}};
    // The first fault names the file and the place; the count says how many more there are.
    std::string failure = loaded.errors.empty() ? path + ": not loaded" : loaded.errors.front();
    if (loaded.errors.size() > 1) failure += " (and " + std::to_string(loaded.errors.size() - 1) + " more)";
    return {nullptr, failure};
}

}  // namespace rt
