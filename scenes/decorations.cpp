// The foreground strip's first frame.
#include "scenes/decorations.h"

#include "runtime/stage/class_registry.h"

namespace scenes {

// Both flags keep their false defaults through construction; they turn true when frame 1's script
// runs, so earlier readers see false.
FgLine::FgLine() {
    setFrameScript(1, [this] {
        cacheAsBitmap = true;
        identityCacheMatrix = true;
    });
}

void registerDecorations() { rt::ClassRegistry::add<FgLine>(FgLine::kClass); }
void unregisterDecorations() { rt::ClassRegistry::remove(FgLine::kClass); }

}  // namespace scenes
