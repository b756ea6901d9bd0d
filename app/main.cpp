// The game's entry point: the window, or with `--headless` the scenario runner on the virtual
// clock, with the game's own lines (root fields: field NAME, fields, values NAME..., set NAME JSON;
// the start-up halt: halt, resume LABEL; popup, mission D N, hosts, stored ...; the fake phone
// store: billing ..., buy ID, restore).
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/desktop_main.h"
#include "backends/headless/host/headless_host.h"
#include "backends/headless/host/script_runner.h"
#include "mission/mission_services.h"
#include "scenes/scene_classes.h"
#include "scenes/scene_steps.h"
#include "shell/billing_commands.h"
#include "shell/build_settings.h"
#include "shell/cutscene_stand_in.h"
#include "shell/game_root.h"
#include "shell/root_field_commands.h"
#if HALVANE_DEVELOPER_BUILD
#include "shell/developer/debug_menu.h"
#endif

namespace {

// The mission flow in the root's sniping slot. Until the cutscene calls move to their own
// neighbour, the shell's cutscene stand-in keeps serving them beside it.
class MissionWithCutscenes : public mission::MissionServices {
public:
    MissionWithCutscenes() : MissionServices(scenes::sceneCatalogue()) {}
    void initiateCutscene(shell::GameRoot& root) override { cutscenes_.initiateCutscene(root); }
    void skipCutscene(shell::GameRoot& root) override { cutscenes_.skipCutscene(root); }

private:
    shell::CutsceneStandIn cutscenes_;
};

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
    scenes::registerSceneClasses();
    shell::Neighbours neighbours;
    neighbours.sniping = std::make_shared<MissionWithCutscenes>();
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
                if (std::sscanf(v, "%dx%d", &a.host.screenWidth, &a.host.screenHeight) != 2)
                    return usage("--screen takes WxH");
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
    if (!in) {
        std::cerr << "halvane: cannot read " << a.script << '\n';
        return 2;
    }
    return runner->run(in, std::cerr);
}
