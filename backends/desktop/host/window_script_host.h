// The scenario runner's host in the real window: each tick is drawn and shown without waiting for
// the display, pointer lines go in as SDL mouse and finger events through the window's letterbox
// and input mapping (so a click lands where the player's would), and its own line
//   screenshot FILE     writes the whole window, letterbox included: BMP for ".bmp", else PNG
// which fails the run with exit code 3 when the file cannot be written. The lines on the headless
// fakes are refused ("line N: web needs the headless host").
#pragma once

#include "backends/desktop/host/desktop_host.h"
#include "backends/script/script_host.h"

namespace rt::desktop {

class WindowScriptHost : public ScriptHost {
public:
    // The root is the clip the game's set-up put on the stage under the name "root".
    WindowScriptHost(DesktopHost& window, Runtime& runtime) : window_(window), runtime_(runtime) {}

    Runtime& runtime() override { return runtime_; }
    Clip* root() override;
    // Throws a LineError once the window has been closed.
    void tick(int n = 1) override;
    void pointer(const PointerInput& input) override { window_.sendPointer(input); }
    void addLines(ScriptRunner& runner) override;

private:
    DesktopHost& window_;
    Runtime& runtime_;
};

}  // namespace rt::desktop
