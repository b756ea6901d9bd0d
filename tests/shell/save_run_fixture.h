// Runs of the game on one fake disk that outlives them: each run is a new host and a new root, as
// the next launch of the app is, so what one run saves the next one loads; and the store read or
// written apart from any root, for tests that look at the file or plant one of their own.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "backends/headless/host/headless_host.h"
#include "tests/shell/game_root_fixture.h"
#include "runtime/stage/class_registry.h"
#include "runtime/save/save_file.h"
#include "runtime/save/value_codec.h"
#include "shell/game_root.h"
#include "shell/save_load.h"

namespace rt {
// Failed comparisons print values as the store writes them.
inline void PrintTo(const Value& v, std::ostream* os) { *os << encodeValue(v).text; }
}  // namespace rt

namespace shell::testing {

// The start-up as frames: after this many ticks step N has run for every N up to the number.
inline constexpr int kThroughStep57 = 56;   // the load and the language, not yet the repairs
inline constexpr int kToSafehouse = 66;     // the whole start-up

class SaveRunTest : public ::testing::Test {
protected:
    void TearDown() override {
        host.reset();
        rt::ClassRegistry::remove(GameRoot::kSymbol);
    }

    // The next launch on the disk (the last one ended; nothing it wrote is lost), played for
    // `ticks` ticks. Root may be a GameRoot that watches its own steps.
    template <class Root = GameRoot>
    Root& run(int ticks = kToSafehouse, std::string deviceLanguage = "en") {
        host.reset();
        disk->restart();
        if (onLaunch) onLaunch(*disk);
        rt::ClassRegistry::add(GameRoot::kSymbol, [] { return std::make_shared<Root>(); });
        rt::HeadlessOptions options;
        options.files = disk;
        options.language = std::move(deviceLanguage);
        host = std::make_unique<rt::HeadlessHost>(options, gameLibrary());
        auto& root = dynamic_cast<Root&>(host->start(GameRoot::kSymbol));
        // A first start halts for the language popup at step 56. Its DONE plays on at "cont" at
        // once, which stands for the next tick, so each step runs on the tick of a returning run.
        for (int i = 0; i < ticks; ++i) {
            host->tick();
            if (root.startupHalt() == StartupHalt::HaltedForLanguage && i + 1 < ticks) {
                root.resumeStartup("cont");
                ++i;
            }
        }
        return root;
    }

    // The store as the next run would find it, read apart from any root.
    std::optional<rt::Record> storedKeys() {
        rt::SaveFile file(*disk, rt::kHeadlessSaveFolder, SaveLoad::kStoreName, [] { return std::int64_t{0}; });
        return file.load();
    }
    // Puts these keys on the disk as the store's one good file.
    void writeStore(const rt::Record& keys) {
        rt::SaveFile file(*disk, rt::kHeadlessSaveFolder, SaveLoad::kStoreName, [] { return std::int64_t{0}; });
        ASSERT_TRUE(file.save(keys)) << file.lastError();
        disk->restart();
    }

    DiagCapture diag;
    // Runs at each launch once the disk has restarted: the moment to plant a fault for that run.
    std::function<void(rt::FakeFileSystem&)> onLaunch;
    std::shared_ptr<rt::FakeFileSystem> disk = std::make_shared<rt::FakeFileSystem>();
    std::unique_ptr<rt::HeadlessHost> host;
};

}  // namespace shell::testing
