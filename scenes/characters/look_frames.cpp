// Look ids to frames.
#include "scenes/characters/look_frames.h"

#include <charconv>

#include "runtime/stage/clip.h"

namespace scenes {

int lookFrame(const rt::Clip& set, std::string_view id) {
    if (set.hasLabel(id)) {
        // A jump by label finds the frame; read it through the symbol's table.
        if (const auto* def = set.symbol()) {
            auto it = def->labels.find(id);
            if (it != def->labels.end()) return it->second;
        }
    }
    int n = 0;
    auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), n);
    if (ec == std::errc() && end == id.data() + id.size() && n >= 1 && n <= set.totalFrames()) return n;
    return 1;
}

}  // namespace scenes
