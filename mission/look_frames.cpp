// Look ids to frames.
#include "mission/look_frames.h"

#include <charconv>

#include "runtime/core/errors.h"
#include "runtime/stage/clip.h"
#include "shell/services/build_settings.h"

namespace mission {

// Turns a look id into a frame number and stops a picture set on that frame. A label of the set
// wins over a number, and an id that gives neither falls back to frame 1.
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
    // The whole text must be the number: on a set of 12 frames "12" gives 12, while "12a", "0",
    // "13" and an empty id fall through to 1.
    if (ec == std::errc() && end == id.data() + id.size() && n >= 1 && n <= set.totalFrames()) return n;
    return 1;
}

void dressPicture(rt::Clip* set, const std::string& id, std::string_view what) {
    if (!set) return;
    const int frame = lookFrame(*set, id);
    set->gotoAndStop(frame);
    if (shell::build::kDevMode && frame == 1 && set->currentFrameLabel() != id)
        rt::DiagLog::write("look: " + std::string(what) + " \"" + id + "\" names no frame");
}

}  // namespace mission
