// The game's entry point: the window, or with `--headless` the scenario runner on the virtual
// clock, with the game's own lines (root fields: field NAME, fields, values NAME..., set NAME JSON;
// the start-up halt: halt, resume LABEL; popup, mission D N, hosts, stored ...; the fake phone
// store: billing ..., buy ID, restore).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/desktop_main.h"
#include "backends/headless/host/headless_host.h"
#include "backends/headless/host/script_runner.h"
#include "runtime/services/screen_size.h"
#include "shell/billing_commands.h"
#include "shell/build_settings.h"
#include "shell/game_root.h"
#include "shell/root_field_commands.h"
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
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Static registration would be dropped by the linker, so the game's classes are bound here.
    shell::registerClasses();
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

    auto loaded = rt::Library::loadDirectories(shell::build::clipFolders(a.library));
    if (!loaded.ok()) {
        for (auto& e : loaded.errors) std::cerr << e << '\n';
        return 2;
    }
    std::unique_ptr<rt::ScriptRunner> runner;
    try {
        // The runner launches the game itself, so a script can launch it again (`restart`).
        runner = std::make_unique<rt::ScriptRunner>(rt::ScriptRunner::Launch{a.host, loaded.library, a.root}, std::cout);
    } catch (const std::exception& e) {
        std::cerr << "halvane: " << e.what() << '\n';
        return 2;
    }
    shell::addRootFieldCommands(*runner);
    shell::addBillingCommands(*runner);
    if (a.script.empty()) return runner->run(std::cin, std::cerr);
    std::ifstream in(a.script);
    // A folder opens, but reads as nothing at all.
    std::error_code noFolder;
    if (!in || std::filesystem::is_directory(a.script, noFolder)) {
        std::cerr << "halvane: cannot read " << a.script << (in ? " (a folder)" : "") << '\n';
        return 2;
    }
    return runner->run(in, std::cerr);
}
