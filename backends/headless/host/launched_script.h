// A scenario runner on a headless game it launched itself, so that `restart` can kill the app and
// launch it again on the same disk, phone store and device clock (headless_host.h has the line).
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/host/headless_host.h"
#include "backends/script/script_runner.h"

namespace rt {

class LaunchedScript {
public:
    struct Launch {
        HeadlessOptions options;
        std::shared_ptr<const Library> library;
        std::string rootSymbol;
    };

    // Makes the host and starts the root (which may throw, as HeadlessHost::start does).
    LaunchedScript(Launch launch, std::ostream& out);
    LaunchedScript(const LaunchedScript&) = delete;
    LaunchedScript& operator=(const LaunchedScript&) = delete;

    ScriptRunner& runner() { return runner_; }
    HeadlessHost& host() { return *host_; }

private:
    void restart(const std::vector<std::string>& words);

    Launch launch_;
    std::unique_ptr<HeadlessHost> host_;
    ScriptRunner runner_;
};

}  // namespace rt
