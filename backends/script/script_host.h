// What the scenario runner drives: the game's runtime and root, ticked 20 ms at a time, with pointer
// input in stage points. The headless host gives it on fakes and the virtual clock, the window host
// through SDL events and drawn frames; neither back end builds on the other, both build on this.
#pragma once

#include <string>

#include "runtime/stage/clip.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/stage.h"

namespace rt {

class HeadlessHost;
class ScriptRunner;

class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    virtual Runtime& runtime() = 0;
    Stage& stage() { return runtime().stage(); }
    // The game's root clip on the stage; null before it starts.
    virtual Clip* root() = 0;

    // Runs n ticks of Runtime::kTickMs. The window draws each one, without waiting for the display.
    virtual void tick(int n = 1) = 0;
    // Pointer input at a stage point, heard in the next tick: handed to the runtime (headless), or
    // sent as the player's mouse or finger through the window's own letterbox and input mapping.
    virtual void pointer(const PointerInput& input) = 0;

    // The host's own lines, added to every runner made on it; the runner refuses them on a host
    // that has none ("needs the headless host", "needs the window").
    virtual void addLines(ScriptRunner&) {}
    // The headless host, whose fakes answer the lines that script the world outside the game (web,
    // store, disk, device clock); null in the window.
    virtual HeadlessHost* headless() { return nullptr; }
};

}  // namespace rt
