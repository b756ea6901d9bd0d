// The headless back end: a runtime on the virtual clock with fakes of every service. Tests and the
// scenario runner use it; the same options and seed give the same run. Its own runner lines, which
// script the fakes (refused in the window):
//   suspend MS          time passes on the device clock while the app does not run
//   web reply|reply-once URL STATUS MS BODY   the address answers after MS ms; BODY is a JSON text
//   web fail URL MS | web silent URL          it fails after MS ms | it never answers (time-out)
//   web requests                              prints every request sent so far
//   links               the addresses the game opened and the ones refused
//   animation delay MS | animation fail | animation ok
//                       clip files loaded from now on come MS ms late | fail | load as they are
//   restart [language=CODE] [platform=TEXT] [screen=WxH] [billing=none|store]
//                       the app is killed and launched again on the same disk and phone store, the
//                       device clock going on; the device keeps what the last launch had unless told
//                       (billing=none: a device with no phone store). Only a runner that launched
//                       the game itself can restart it (launched_script.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backends/headless/fakes/fake_animations.h"
#include "backends/headless/fakes/fake_audio.h"
#include "backends/headless/fakes/fake_device.h"
#include "backends/headless/fakes/fake_links.h"
#include "backends/headless/fakes/fake_web.h"
#include "backends/headless/fakes/scripted_billing.h"
#include "backends/headless/fakes/fixed_text_metrics.h"
#include "backends/script/script_host.h"
#include "runtime/core/random.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/stage.h"
#include "runtime/save/fake_file_system.h"

namespace rt {

struct HeadlessOptions {
    std::string manufacturer = "Desktop Windows";  // the platform, as the device reports it
    int screenWidth = 1136, screenHeight = 640;
    std::string language = "en";
    int64_t epochMs = 1767225600000;  // 2026-01-01 00:00:00 UTC: the device clock at launch
    uint64_t seed = 1;
    // The disk the game saves to. Pass one in to keep it beyond the host: a second host on the
    // same disk is the game's next run. None: the host makes its own, which lives as long as it.
    std::shared_ptr<FakeFileSystem> files;
    // The phone store, likewise: pass one in for a purchase that outlives a run.
    std::shared_ptr<ScriptedBilling> billing;
    // The measure of text; none: the fixed rule. A test of the layout in the shipped fonts passes
    // the desktop's, which must outlive the host.
    const TextMetrics* textMetrics = nullptr;
    // The folder the animation loader reads the game's clip files from (the one holding assets/);
    // empty: the source tree the game was built from.
    std::string gameFolder;
};

// The folder of the save files on the headless disk.
inline constexpr const char* kHeadlessSaveFolder = "/save";

class HeadlessHost : public ScriptHost {
public:
    HeadlessHost(HeadlessOptions options, std::shared_ptr<const Library> library);
    ~HeadlessHost();

    Runtime& runtime() override { return *runtime_; }
    FakeAudio& audio() { return audio_; }
    FakeDevice& device() { return device_; }
    FakeLinks& links() { return links_; }
    FakeWeb& web() { return web_; }
    FakeAnimations& animations() { return animations_; }
    Random& random() { return random_; }
    FakeFileSystem& files() { return *files_; }
    ScriptedBilling& billing() { return *billing_; }

    // Makes the root clip of a symbol and puts it on the stage (its frame-1 script runs).
    Clip& start(const std::string& rootSymbol);
    Clip* root() override { return root_.get(); }

    void tick(int n = 1) override;
    void pointer(const PointerInput& input) override { runtime_->post(input); }
    // suspend, web, links and restart (refused: only a LaunchedScript can restart).
    void addLines(ScriptRunner& runner) override;
    HeadlessHost* headless() override { return this; }
    // Time passes on the device clock while the app does not run (a suspended phone).
    void suspend(int64_t ms) { suspendedMs_ += ms; device_.setEpochMs(options_.epochMs + suspendedMs_); }

private:
    HeadlessOptions options_;
    FakeAudio audio_;
    FakeDevice device_;
    FakeLinks links_;
    FakeWeb web_;  // outlives the runtime, whose queue may hold its poll
    FakeAnimations animations_;  // likewise
    FixedTextMetrics metrics_;
    Random random_;
    std::shared_ptr<FakeFileSystem> files_;
    std::shared_ptr<ScriptedBilling> billing_;
    std::unique_ptr<Runtime> runtime_;
    std::shared_ptr<Clip> root_;
    int64_t suspendedMs_ = 0;
};

}  // namespace rt
