// The window loop end to end on SDL's dummy video driver (no display needed): SDL events pushed
// while the game runs must reach the stage and the app events as the game expects them.
#include "backends/desktop/host/desktop_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../scratch_dir.h"
#include "runtime/stage/stage.h"

namespace rt::desktop {
namespace {

// Runs the real window loop for a few frames and checks what it delivers. The fixture's run()
// opens a host and registers listeners that append one line of text to seen_ for each event they
// receive. An enter-frame listener performs the action scheduled for the current tick, which is
// how SDL events enter the queue in mid-run. Most tests give a map from tick to action, check the
// exit code, then compare seen_.
std::shared_ptr<const Library> emptyLibrary() {
    auto loaded = Library::loadText(R"({"symbols": [{"name": "Empty"}]})", "host_test.clips.json");
    EXPECT_TRUE(loaded.ok());
    return loaded.library;
}

class DesktopHostTest : public testing::Test {
protected:
    void SetUp() override {
        // SDL reads the driver names when its subsystems start, so they must be set before run()
        // opens the host.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // A frame limit ends the run without a quit event; tests that need another length change
        // it before run().
        options_.frames = 10;
        options_.saveDir = scratchDir("save").string();
    }

    // Runs the host; `at` pushes SDL events on the given ticks, from the game's own enter-frame.
    int run(std::map<uint64_t, std::function<void(SDL_Window*)>> at) {
        // The host takes its options here, so a test must finish editing options_ first. If open()
        // fails, its code is returned and no listener is ever registered, leaving seen_ empty.
        DesktopHost host(options_);
        int code = host.open();
        if (code != kExitOk) return code;
        return host.run(emptyLibrary(), [&](Runtime& rt) {
            Stage& stage = rt.stage();
            stage.setTouchPointMode(true);
            for (const char* type : {events::kMouseDown, events::kMouseUp, events::kTouchBegin, events::kTouchEnd}) {
                // Rounding to whole pixels lets positions be compared as text, such as
                // "touchBegin#4 568,320"; mouse events are expected with id 0.
                stage.addEventListener(type, "record", [this, type](Event& e) {
                    seen_.push_back(std::string(type) + "#" + std::to_string(e.touchId) + " " +
                                    std::to_string(std::lround(e.stageX)) + "," + std::to_string(std::lround(e.stageY)));
                });
            }
            using K = AppEvents::Kind;
            for (auto [kind, name] : {std::pair{K::Activate, "activate"}, std::pair{K::Deactivate, "deactivate"}}) {
                // The tick is read on delivery, not when the SDL event was pushed, so the text
                // shows the delay between the two.
                rt.appEvents().addListener(kind, "record", [this, &rt, name = std::string(name)](const AppEvents::Event&) {
                    seen_.push_back(name + " @" + std::to_string(rt.tickCount()));
                });
            }
            rt.appEvents().addListener(K::Invoke, "record", [this](const AppEvents::Event& e) {
                seen_.push_back("invoke " + (e.args.empty() ? std::string() : e.args[0]));
            });
            // The map is copied into the listener, while the host is captured by reference and
            // outlives the loop it is running. Ticks without an entry do nothing.
            stage.addEventListener(events::kEnterFrame, "script", [&rt, &host, at](Event&) {
                if (auto it = at.find(rt.tickCount()); it != at.end()) it->second(host.window());
            });
        });
    }

    HostOptions options_;
    std::vector<std::string> seen_;
};

SDL_Event windowEvent(SDL_Window* w, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(w);
    e.window.event = what;
    return e;
}

// A `which` of SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch; the default 0
// stands for an ordinary mouse.
SDL_Event button(SDL_Window* w, Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(w);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x, e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, not pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

// SDL copies the event into its queue, so the parameter's address need not outlive the call.
void push(SDL_Event e) { SDL_PushEvent(&e); }

TEST_F(DesktopHostTest, PointerInputReachesTheStageInStageCoordinates) {
    ASSERT_EQ(run({{2,
                    [](SDL_Window* w) {
                        push(button(w, SDL_MOUSEBUTTONDOWN, 100, 50));
                        push(button(w, SDL_MOUSEBUTTONUP, 110, 60));
                        push(button(w, SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));  // a touch's mouse copy
                        push(finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f));
                        push(finger(SDL_FINGERUP, 4, 0.25f, 0.5f));
                    }}}),
              kExitOk);
    auto has = [&](const std::string& s) { return std::find(seen_.begin(), seen_.end(), s) != seen_.end(); };
    EXPECT_TRUE(has("mouseDown#0 100,50"));
    EXPECT_TRUE(has("mouseUp#0 110,60"));
    // At the default 1136x640 window, 0.5 and 0.5 give 568,320, and 0.25 across gives 284.
    EXPECT_TRUE(has("touchBegin#4 568,320"));
    EXPECT_TRUE(has("touchEnd#4 284,320"));
    EXPECT_FALSE(has("mouseDown#0 5,5"));
}

TEST_F(DesktopHostTest, FocusChangesBecomeAppEventsInTheNextTick) {
    ASSERT_EQ(run({{2, [](SDL_Window* w) { push(windowEvent(w, SDL_WINDOWEVENT_FOCUS_GAINED)); }},
                   {3, [](SDL_Window* w) { push(windowEvent(w, SDL_WINDOWEVENT_FOCUS_LOST)); }},
                   {5, [](SDL_Window* w) { push(windowEvent(w, SDL_WINDOWEVENT_FOCUS_GAINED)); }}}),
              kExitOk);
    // The first gain is the launch's own; pushed during tick n, each arrives in tick n + 1.
    EXPECT_EQ(seen_, (std::vector<std::string>{"deactivate @4", "activate @6"}));
}

TEST_F(DesktopHostTest, ClosingDeactivatesThenQuitsAfterThatTick) {
    uint64_t lastTick = 0;
    // Far more frames than the test needs, so the run ending before tick 5 is due to the close and
    // not to the limit.
    options_.frames = 50;
    ASSERT_EQ(run({{3, [](SDL_Window* w) { push(windowEvent(w, SDL_WINDOWEVENT_CLOSE)); }},
                   {4, [&](SDL_Window*) { lastTick = 4; }},
                   {5, [&](SDL_Window*) { lastTick = 5; }}}),
              kExitOk);
    EXPECT_EQ(seen_, (std::vector<std::string>{"deactivate @4"}));
    // The close pushed in tick 3 is handled for tick 4, whose enter-frame still runs; the action
    // of tick 5 would have overwritten the 4.
    EXPECT_EQ(lastTick, 4u);
}

TEST_F(DesktopHostTest, DeepLinksOfTheCommandLineAreInvocations) {
    options_.links = {"https://example.org/a", "https://example.org/b"};
    ASSERT_EQ(run({}), kExitOk);
    EXPECT_EQ(seen_, (std::vector<std::string>{"invoke https://example.org/a", "invoke https://example.org/b"}));
}

TEST_F(DesktopHostTest, StartUpFailuresHaveTheirExitCodes) {
    // scratchDir creates the folder, so it exists but holds no game.
    options_.assetsDir = scratchDir("no_assets_here").string();
    EXPECT_EQ(run({}), kExitNoGame);

    // Cleared so that the missing game does not hide the screenshot failure.
    options_.assetsDir.clear();
    options_.screenshot = "/nonexistent-dir/shot.png";
    EXPECT_EQ(run({}), kExitScreenshotFailed);

    // The bad screenshot path is still set, but opening the host fails before any frame could be
    // saved.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    EXPECT_EQ(run({}), kExitSdlFailed);
}

TEST_F(DesktopHostTest, TheScreenshotIsOfTheLastFrame) {
    const std::string shot = (scratchDir("shots") / "host_shot.bmp").string();
    options_.screenshot = shot;
    options_.frames = 3;
    ASSERT_EQ(run({}), kExitOk);
    // An uncompressed 24-bit image has 1136 x 640 x 3 = 2,181,120 bytes of pixels, and the BMP
    // headers take the file above that.
    EXPECT_GT(std::filesystem::file_size(shot), 1136u * 640u * 3u);
}

}  // namespace
}  // namespace rt::desktop
