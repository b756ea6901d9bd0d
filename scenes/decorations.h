// The scenes' decorations with a step of their own. The foreground strip is this file's; the police
// lights (a random start and a loop from "loop") and the garbage truck's upper bag (its landing plays
// the truck's "trashbag_land") are rows of the characters' act table, as their steps are acts.
#pragma once

#include "runtime/stage/clip.h"

namespace scenes {

// `FG_line`: drawn from a cached bitmap, also while the scope scales it. The runtime draws every
// shape from its tessellation cache already, so the request is kept for a renderer that can use it.
class FgLine : public rt::Clip {
public:
    static constexpr const char* kClass = "FG_line";
    FgLine();

    bool cacheAsBitmap = false;
    bool identityCacheMatrix = false;
};

void registerDecorations();
void unregisterDecorations();

}  // namespace scenes
