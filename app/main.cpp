// The game's entry point: the window, or with `--headless` the scenario runner on the virtual
// clock, with the game's own lines (app/commands/game_lines.h: root fields: field NAME, fields, values
// NAME..., set NAME JSON; the start-up halt: halt, resume LABEL; popup, mission D N, hosts, stored
// ...; the fake phone store: billing ..., buy ID, restore). Exit codes: backends/desktop/host_options.h.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/desktop_main.h"
#include "app/commands/game_lines.h"
#include "app/script_file.h"
#include "backends/desktop/host_options.h"
#include "backends/headless/host/launched_script.h"
#include "hub/hub.h"
#include "mission/mission_services.h"
#include "mission/scope.h"
#include "mission/results_clips.h"
#include "scenes/scene_classes.h"
#include "scenes/scene_steps.h"
#include "runtime/services/screen_size.h"
#include "shell/classes/register_classes.h"
#include "shell/game_root.h"
#include "shell/services/build_settings.h"
#if HALVANE_DEVELOPER_BUILD
#include "shell/developer/debug_menu.h"
#endif

namespace {

struct Args {
    bool headless = false;
    std::string script;  // empty: standard input
    std::string library = "assets/clips";
    std::string root = "GameRoot";
    rt::HeadlessOptions host;
};

int usage(const char* why) {
    std::fprintf(stderr,
                 "halvane: %s\n"
                 "usage: halvane --headless [--script FILE] [--library DIR] [--root SYMBOL] [--seed N]\n"
                 "               [--language CODE] [--platform TEXT] [--epoch MS] [--screen WxH]\n",
                 why);
    return rt::desktop::kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    // Static registration would be dropped by the linker, so the game's classes are bound here.
    scenes::registerSceneClasses();
    mission::registerScopeClasses();
    mission::registerResultsClasses();
    shell::Neighbours neighbours;
    hub::registerHubClasses();
    neighbours.sniping = std::make_shared<mission::MissionServices>(scenes::sceneCatalogue());
    neighbours.hub = std::make_shared<hub::Hub>();
    shell::registerClasses(neighbours);
#if HALVANE_DEVELOPER_BUILD
    shell::registerDebugMenu();
#endif
    bool headless = false;
    for (int i = 1; i < argc; ++i) headless = headless || std::strcmp(argv[i], "--headless") == 0;
    if (!headless) return runWindowed(argc, argv);

    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string k = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (k == "--headless") {
            a.headless = true;
            continue;
        }
        const char* v = value();
        if (!v) return usage(("missing value for " + k).c_str());
        try {
            if (k == "--script") a.script = v;
            else if (k == "--library") a.library = v;
            else if (k == "--root") a.root = v;
            else if (k == "--seed") a.host.seed = std::stoull(v);
            else if (k == "--language") a.host.language = v;
            else if (k == "--platform") a.host.manufacturer = v;
            else if (k == "--epoch") a.host.epochMs = std::stoll(v);
            else if (k == "--screen") {
                const std::optional<rt::ScreenSize> size = rt::parseScreenSize(v);
                if (!size) return usage(("--screen takes WxH, each from 1 to 99999: " + std::string(v)).c_str());
                a.host.screenWidth = size->width;
                a.host.screenHeight = size->height;
            } else return usage(("unknown option " + k).c_str());
        } catch (const std::exception&) {
            return usage(("bad value for " + k).c_str());
        }
    }

    std::ifstream file;
    if (!a.script.empty() && !openScript(a.script, file)) return rt::desktop::kExitBadScript;
    auto loaded = rt::Library::loadDirectories(shell::build::clipFolders(a.library));
    if (!loaded.ok()) {
        for (auto& e : loaded.errors) std::cerr << e << '\n';
        return rt::desktop::kExitNoGame;
    }
    std::unique_ptr<rt::LaunchedScript> script;
    try {
        // The runner launches the game itself, so a script can launch it again (`restart`).
        script = std::make_unique<rt::LaunchedScript>(rt::LaunchedScript::Launch{a.host, loaded.library, a.root}, std::cout);
    } catch (const std::exception& e) {
        std::cerr << "halvane: " << e.what() << '\n';
        return rt::desktop::kExitNoGame;
    }
    addGameLines(script->runner());
    return script->runner().run(a.script.empty() ? std::cin : file, std::cerr);
}
