// The window's side of a script: ticks, the root, and the screenshot line.
#include "backends/desktop/host/window_script_host.h"

#include <string>
#include <vector>

#include "backends/script/script_runner.h"

namespace rt::desktop {

// Plays a script through the desktop window: tick() draws one window frame per tick, and
// addLines() gives the runner a screenshot command. Trouble leaves as an exception: LineError for
// a closed window or a missing file name, HostFailure with its own exit code for an image that was
// not written.
static_assert(ScriptRunner::kExitBadLine == kExitBadScript, "the runner and the window share one exit table");

// Looked up afresh on each call, so no pointer is kept that a replaced root would leave dangling.
Clip* WindowScriptHost::root() {
    DisplayObject* root = runtime_.stage().getChildByName("root");
    return root ? root->asClip() : nullptr;
}

void WindowScriptHost::tick(int n) {
    for (int i = 0; i < n; ++i)
        if (!window_.scriptFrame(runtime_)) throw ScriptRunner::LineError("the window was closed");
}

void WindowScriptHost::addLines(ScriptRunner& runner) {
    runner.addCommand("screenshot", [this](ScriptRunner&, const std::vector<std::string>& w, const std::string& rest) {
        if (w.size() < 2) throw ScriptRunner::LineError("screenshot takes the file to write");
        std::string error;
        if (!window_.screenshot(runtime_, rest, error)) throw ScriptRunner::HostFailure(kExitScreenshotFailed, error);
    });
}

}  // namespace rt::desktop
