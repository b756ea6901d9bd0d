// The restart line: the device it launches on, and the new run handed to the same runner.
#include "backends/headless/host/launched_script.h"

#include "runtime/services/screen_size.h"

namespace rt {

namespace {

constexpr const char* kRestartUsage = "restart takes language=CODE, platform=TEXT, screen=WxH, billing=none|store: ";

// The next run finds what this one left on the disk and in the phone store.
LaunchedScript::Launch withOwnDiskAndStore(LaunchedScript::Launch launch) {
    if (!launch.options.files) launch.options.files = std::make_shared<FakeFileSystem>();
    if (!launch.options.billing) launch.options.billing = std::make_shared<ScriptedBilling>();
    return launch;
}

}  // namespace

LaunchedScript::LaunchedScript(Launch launch, std::ostream& out)
    : launch_(withOwnDiskAndStore(std::move(launch))),
      host_(std::make_unique<HeadlessHost>(launch_.options, launch_.library)),
      runner_(*host_, out) {
    runner_.addCommand("restart", [this](ScriptRunner&, const std::vector<std::string>& w, const std::string&) {
        restart(w);
    });
    host_->start(launch_.rootSymbol);
}

void LaunchedScript::restart(const std::vector<std::string>& words) {
    using LineError = ScriptRunner::LineError;
    HeadlessOptions next = launch_.options;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        const size_t eq = w.find('=');
        const std::string key = w.substr(0, eq), value = eq == std::string::npos ? "" : w.substr(eq + 1);
        if (eq == std::string::npos || value.empty()) throw LineError(std::string(kRestartUsage) + w);
        if (key == "language") next.language = value;
        else if (key == "platform") next.manufacturer = value;
        else if (key == "screen") {
            const std::optional<ScreenSize> size = parseScreenSize(value);
            if (!size) throw LineError("screen=WxH: " + value);
            next.screenWidth = size->width;
            next.screenHeight = size->height;
        } else if (key == "billing" && (value == "none" || value == "store")) {
            next.billing->setSupported(value == "store");
        } else {
            throw LineError(std::string(kRestartUsage) + w);
        }
    }
    // The device clock goes on from where the last run left it: a relaunch is never earlier.
    next.epochMs = host_->device().clockMs();
    host_.reset();
    next.files->restart();
    launch_.options = next;
    host_ = std::make_unique<HeadlessHost>(next, launch_.library);
    runner_.relaunchOn(*host_);
    try {
        host_->start(launch_.rootSymbol);
    } catch (const std::exception& e) {
        throw LineError(std::string("the root did not start: ") + e.what());
    }
}

}  // namespace rt
