// The returning player's disk is made once per process by playing the first start through the
// runner, as tests/scenarios/returning_player.script does.
#include "fuzz/fuzz_support.h"

#include "app/commands/game_lines.h"
#include "hub/hub.h"
#include "runtime/core/errors.h"
#include "shell/classes/register_classes.h"
#include "shell/game_root.h"
#include "shell/services/build_settings.h"

namespace fuzz {

// Everything runs inside the static's initialiser, so the classes are registered and the clips
// read once however many sessions are launched. Registration comes before loading. A load fault
// ends the process through `broken`, so a caller never receives a library that failed to load.
std::shared_ptr<const rt::Library> gameLibrary() {
    static const std::shared_ptr<const rt::Library> library = [] {
        hub::registerHubClasses();
        shell::Neighbours neighbours;
        neighbours.hub = std::make_shared<hub::Hub>();
        shell::registerClasses(neighbours);
        auto loaded = rt::Library::loadDirectories(shell::build::clipFolders(HALVANE_SOURCE_DIR "/assets/clips"));
        if (!loaded.ok()) broken("the shipped clips do not load: " + loaded.errors.front());
        return loaded.library;
    }();
    return library;
}

namespace {

// The game's diagnostic lines are not the fuzzer's output.
void quietLog() {
    static const bool done = [] {
        rt::DiagLog::setSink([](std::string_view) {});
        return true;
    }();
    (void)done;
}

// The game writes to the caller's `disk` through the shared pointer and prints to the caller's
// `out`, so `out` must outlive the returned script. The game's own lines are added before the
// script is handed back, ready for the first `runLine`.
std::unique_ptr<rt::LaunchedScript> launch(std::shared_ptr<rt::FakeFileSystem> disk, std::ostream& out) {
    rt::LaunchedScript::Launch launch;
    launch.options.files = std::move(disk);
    launch.library = gameLibrary();
    launch.rootSymbol = "GameRoot";
    auto script = std::make_unique<rt::LaunchedScript>(std::move(launch), out);
    addGameLines(script->runner());
    return script;
}

// Played through once, by the first session; later ones only copy the result. It stays const so
// that no session can alter the starting point of the next.
const rt::FakeFileSystem& returningPlayerDisk() {
    static const rt::FakeFileSystem disk = [] {
        auto files = std::make_shared<rt::FakeFileSystem>();
        std::ostringstream out;
        auto script = launch(files, out);
        // Past the intro and every tutorial guide too, so the next launch stops at the safehouse
        // rather than going into the first contract.
        for (const char* line :
             {"frames 60", "click root.genericPopup1.genericPopupContent.done_btn", "frames 20",
              "click root.genericPopup1.genericPopupContent.confirm_btn", "frames 10", "deactivate",
              R"(stored set cutscenes_mainStory [{"CutsceneID": "cutscene_intro", "triggerNr": 0, "alreadyPlayed": true}])",
              R"(stored set tutorialGuides {"firstCityMapVisit": true, "firstDistance": true, "firstMission": true, )"
              R"("firstWind": true, "powerUps": true, "secondCityMapVisit": true, "secondMissionCompleted": true})"})
            script->runner().runLine(line);
        // The game is shut down before its disk is restarted and copied, so nothing is still
        // running on the files when the snapshot is taken.
        script.reset();
        files->restart();
        return *files;
    }();
    return disk;
}

}  // namespace

// The log is silenced first because launching, and the first start behind `returningPlayerDisk`,
// already run the game.
GameSession::GameSession() {
    quietLog();
    script_ = launch(std::make_shared<rt::FakeFileSystem>(returningPlayerDisk()), out_);
}

GameSession::~GameSession() = default;

// Only for lines the target itself chooses. Fuzzed lines go straight to `runner()`, where the
// target can sort the exceptions.
void GameSession::line(const std::string& text) {
    try {
        script_->runner().runLine(text);
    } catch (const std::exception& e) {
        broken("the prelude line \"" + text + "\" failed: " + e.what());
    }
}

// Emptying `out_` is what makes the next call start afresh: after two printed lines the first call
// returns both and a second call returns none.
std::vector<std::string> GameSession::printed() {
    std::vector<std::string> lines;
    std::istringstream in(out_.str());
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    out_.str("");
    return lines;
}

}  // namespace fuzz
