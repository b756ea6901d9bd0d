// The game as the mission benchmarks start it: the root's classes bound with the neighbours given,
// the shipped clips, and the root started and run to the safehouse (66 ticks).
#pragma once

#include <memory>

#include "backends/headless/host/headless_host.h"
#include "runtime/library/library.h"
#include "shell/classes/register_classes.h"
#include "shell/game_root.h"
#include "shell/neighbours/neighbours.h"

namespace halvane_bench {

inline std::shared_ptr<const rt::Library> boundGameLibrary(const shell::Neighbours& neighbours) {
    shell::registerClasses(neighbours);
    return rt::Library::loadDirectory(HALVANE_SOURCE_DIR "/assets/clips").library;
}

struct StartedGame {
    explicit StartedGame(const shell::Neighbours& neighbours)
        : library(boundGameLibrary(neighbours)),
          host(rt::HeadlessOptions{}, library),
          root(dynamic_cast<shell::GameRoot&>(host.start(shell::GameRoot::kSymbol))) {
        host.tick(66);
    }

    std::shared_ptr<const rt::Library> library;
    rt::HeadlessHost host;
    shell::GameRoot& root;
};

}  // namespace halvane_bench
