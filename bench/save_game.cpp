// The cost of the game's own save: `saveGame` on a played game (the rifle rows rebuilt, the 77 keys
// read from the root, encoded, checksummed and written through the whole protocol to the real disk
// in a temporary folder), and the same without the disk. Goals: the save under 5 ms, a quarter of
// one 20 ms frame; the encoding well under 1 ms. "goal_pct" gives each as a percentage of its goal.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backends/headless/host/headless_host.h"
#include "bench/bench_support.h"
#include "runtime/library/library.h"
#include "runtime/stage/class_registry.h"
#include "runtime/save/posix_file_system.h"
#include "runtime/save/save_format.h"
#include "shell/classes/register_classes.h"
#include "shell/game_root.h"
#include "shell/records/weapon_handler.h"
#include "shell/save_load.h"

namespace {

// One game through its start-up, then played far: every rifle owned and upgraded, every mission
// scored, the story and the tutorials seen.
class PlayedGame {
public:
    PlayedGame() {
        shell::registerClasses();
        auto loaded = rt::Library::loadDirectory(HALVANE_SOURCE_DIR "/assets/clips");
        host_ = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{}, loaded.library);
        root_ = &dynamic_cast<shell::GameRoot&>(host_->start(shell::GameRoot::kSymbol));
        host_->tick(66);
        for (auto& w : *root_->wpnObjectArray) {
            w->owned = true;
            w->stock_lvl = w->frame_lvl = w->scope_lvl = w->mag_lvl = 4;
        }
        rt::List scores;
        for (int m = 0; m < 47; ++m)
            scores.push_back(rt::Record{{"missionLabel", "d" + std::to_string(m % 4 + 1) + "_m" + std::to_string(m)},
                                        {"score", 10000 + m}});
        root_->missionsScoreArray = scores;
        root_->UUID = "4f1d7c2e-0b9a-4e55-8c1d-5e6f7a8b9c0d";
        root_->money = 1234567;
        root_->setTutorialGuidesPlayed(true);
    }
    ~PlayedGame() { rt::ClassRegistry::remove(shell::GameRoot::kSymbol); }
    shell::GameRoot& root() { return *root_; }

private:
    std::unique_ptr<rt::HeadlessHost> host_;
    shell::GameRoot* root_ = nullptr;
};

void BM_SaveGameEncoding(benchmark::State& state) {
    PlayedGame game;
    std::uint64_t generation = 1;
    std::size_t bytes = 0;
    halvane_bench::GoalClock clock;
    for (auto _ : state) {
        game.root().saveWeapons();
        rt::EncodedSave e = rt::encodeSave(shell::SaveLoad::kStoreName, generation++, shell::SaveLoad::keysOf(game.root()));
        bytes = e.bytes.size();
        benchmark::DoNotOptimize(e.bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    clock.report(state, "goal_pct", 0.001);
}
BENCHMARK(BM_SaveGameEncoding)->Unit(benchmark::kMicrosecond);

void BM_SaveGameToDisk(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "halvane-save-game-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        rt::PosixFileSystem fs;
        PlayedGame game;
        game.root().openSaveStore(fs, folder);
        halvane_bench::GoalClock clock;
        for (auto _ : state) {
            if (!game.root().saveGame()) {
                state.SkipWithError("the save failed");
                break;
            }
        }
        clock.report(state, "goal_pct", 0.005);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_SaveGameToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

HALVANE_BENCHMARK_MAIN();
