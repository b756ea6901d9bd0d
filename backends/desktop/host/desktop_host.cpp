// Start-up, the event pump and the loops: the real one, paced by vsync and fed by the accumulator,
// the --frames one that ticks and draws as fast as it can for tests, and a script's frames.
#include "backends/desktop/host/desktop_host.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "backends/desktop/display_check.h"
#include "backends/desktop/host/leak_check.h"
#include "backends/desktop/host/window_script_host.h"
#include "backends/desktop/screenshot.h"

namespace rt::desktop {

// Brings up SDL, the fonts, the window, the renderer and the services in open(), then builds a
// runtime on them in start() and hands it to a loop. Every loop polls SDL's events first, turning
// them into input and tasks posted to the runtime, then ticks, then draws. A script's pointer
// input takes the same road, as SDL events pushed for the next poll. The runtime lives only as
// long as start() runs, while the host's members outlast it and are taken down in a fixed order by
// the destructor.
static_assert(Runtime::kStageWidth == kStageWidth && Runtime::kStageHeight == kStageHeight,
              "the letterbox and the runtime must agree on the stage");

namespace {

void fail(const std::string& what) { std::fprintf(stderr, "halvane: %s\n", what.c_str()); }

// Matched case by case instead of cast, so the two enums need not list their kinds in the same
// order.
PointerInput toInput(const PointerAction& a) {
    PointerInput in;
    switch (a.kind) {
        case PointerAction::Kind::Press: in.kind = PointerInput::Kind::Press; break;
        case PointerAction::Kind::Move: in.kind = PointerInput::Kind::Move; break;
        case PointerAction::Kind::Release: in.kind = PointerInput::Kind::Release; break;
        case PointerAction::Kind::TouchBegin: in.kind = PointerInput::Kind::TouchBegin; break;
        case PointerAction::Kind::TouchMove: in.kind = PointerInput::Kind::TouchMove; break;
        case PointerAction::Kind::TouchEnd: in.kind = PointerInput::Kind::TouchEnd; break;
    }
    in.x = a.x;
    in.y = a.y;
    in.touchId = a.touchId;
    return in;
}

// The performance counter is mixed in so that two starts at the same clock reading are still
// unlikely to share a seed.
uint64_t seedFromClock() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^ SDL_GetPerformanceCounter();
}

}  // namespace

DesktopHost::DesktopHost(HostOptions options) : options_(std::move(options)), random_(seedFromClock()) {}

DesktopHost::~DesktopHost() {
    // Textures before their renderer, the renderer before its window, and SDL last.
    stageRenderer_.reset();
    metrics_.reset();
    audio_.reset();
    if (checkLeaksAtClose_) checkLeaksBeforeSystemTeardown();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // metrics_ and stageRenderer_ were built on a reference to these fonts, so the fonts can only
    // go after both. They must also close before SDL_Quit().
    fonts_.reset();
    if (sdlStarted_) SDL_Quit();
    // Only the temporary folder made in open() is removed; one named by the options leaves
    // scriptSaveDir_ empty and stays. The error code keeps a failed removal from throwing out of
    // the destructor.
    if (!scriptSaveDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(scriptSaveDir_, ec);
    }
}

std::string assetsDirFor(const HostOptions& options) {
    if (!options.assetsDir.empty()) return options.assetsDir;
    // An installed game carries its assets beside the program; a build runs from the source tree.
    if (char* base = SDL_GetBasePath()) {
        // SDL_GetBasePath() ends its path with a separator, so none is added here. The string
        // belongs to the caller, hence the SDL_free().
        std::string beside = std::string(base) + "assets";
        SDL_free(base);
        if (std::filesystem::is_directory(beside + "/fonts")) return beside;
    }
#ifdef HALVANE_SOURCE_DIR
    return std::string(HALVANE_SOURCE_DIR) + "/assets";
#else
    return "assets";
#endif
}

std::string gameDirFor(const HostOptions& options) {
    std::filesystem::path assets(assetsDirFor(options));
    // A trailing slash leaves the path without a filename, and parent_path() would then only strip
    // the slash. With this step "/opt/game/assets/" and "/opt/game/assets" both give "/opt/game";
    // a bare "assets" gives an empty string.
    if (!assets.has_filename()) assets = assets.parent_path();
    return assets.parent_path().string();
}

// Each step relies on the ones before it, and a failure returns at once. Whatever was already made
// stays in the members, where the destructor finds and releases it.
int DesktopHost::open() {
    // Touches arrive as touches; SDL's mouse copies of them would press everything twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Asked before SDL starts too: its probing of absent displays prints lines of its own.
    if (auto missing = missingDisplay(currentDisplayEnvironment(nullptr))) {
        fail(*missing);
        return kExitSdlFailed;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fail(std::string("SDL did not start: ") + SDL_GetError());
        return kExitSdlFailed;
    }
    // Set before the second display check, so that SDL is shut down even when that check ends the
    // start.
    sdlStarted_ = true;
    if (auto missing = missingDisplay(currentDisplayEnvironment(SDL_GetCurrentVideoDriver()))) {
        fail(*missing);
        return kExitSdlFailed;
    }

    const std::string assets = assetsDirFor(options_);
    std::string error;
    fonts_ = FontSet::load(assets + "/fonts", error);
    if (!fonts_) {
        fail(error);
        return kExitNoGame;
    }

    window_ = SDL_CreateWindow("Halvane 4", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.window.width,
                               options_.window.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        fail(std::string("no window: ") + SDL_GetError());
        return kExitSdlFailed;
    }
    auto facts = SdlDevice::probe(window_, options_.screen);
    if (!facts) {
        fail(std::string("no display: ") + SDL_GetError());
        return kExitSdlFailed;
    }
    device_ = std::make_unique<SdlDevice>(std::move(*facts));
    if (options_.epochMs) device_->startClockAt(*options_.epochMs);

    // --frames and scripts run unpaced: a frame is shown without waiting for the display.
    const bool paced = !options_.frames && options_.script.empty();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (paced ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer_) {
        std::fprintf(stderr, "halvane: no accelerated renderer (%s), drawing in software\n", SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        fail(std::string("no renderer: ") + SDL_GetError());
        return kExitSdlFailed;
    }
    SDL_RendererInfo info;
    // Asking for vsync does not mean getting it, and the software fallback does not ask, so the
    // renderer's own flags decide. When this is false, runWindow() sleeps to pace itself.
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    stageRenderer_ = std::make_unique<StageRenderer>(renderer_, *fonts_);

    if (!options_.saveDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.saveDir, ec);
        saveDir_ = options_.saveDir;
    } else if (!options_.script.empty()) {
        // A script starts on an empty disk, as headless, and never on the player's own save.
        std::string folder = (std::filesystem::temp_directory_path() / "halvane-script-XXXXXX").string();
        // mkdtemp() makes the folder and replaces the X's in place, so folder then holds the real
        // name. It is kept twice: once as the place to save, once as the mark for removal.
        if (mkdtemp(folder.data())) {
            saveDir_ = scriptSaveDir_ = folder;
        } else {
            fail("no folder for the script's save: " + folder);
            return kExitSdlFailed;
        }
    } else if (char* pref = SDL_GetPrefPath("Quenmar", "Halvane4")) {
        saveDir_ = pref;
        SDL_free(pref);
    } else {
        std::fprintf(stderr, "halvane: no folder for the save (%s); progress will not be kept\n", SDL_GetError());
    }

    // Sounds are named from the game folder, the one that holds assets/.
    audio_ = std::make_unique<SdlAudio>(gameDirFor(options_));
    // Films are named from the same folder.
    animations_ = std::make_unique<FileAnimations>(gameDirFor(options_));
    metrics_ = std::make_unique<TtfTextMetrics>(*fonts_);
    return kExitOk;
}

// These are plain pointers to the host's members, so the host must outlive any runtime made with
// them. Call it after open(); until then the members behind unique_ptr are null.
Services DesktopHost::services() {
    Services s;
    s.audio = audio_.get();
    s.device = device_.get();
    s.links = &links_;
    s.web = &web_;
    s.animations = animations_.get();
    s.textMetrics = metrics_.get();
    s.random = &random_;
    // Without a folder there is nowhere to save: the game runs and keeps nothing.
    if (!saveDir_.empty()) {
        s.files = &files_;
        s.saveFolder = saveDir_;
    }
    return s;
}

int DesktopHost::run(std::shared_ptr<const Library> library, const Setup& setup) {
    return start(std::move(library), setup, [this](Runtime& runtime) {
        // Whether a count was given picks the loop, not its value: a count of 0 still goes to
        // runFrames(), which returns without a tick.
        return options_.frames ? runFrames(runtime, *options_.frames) : runWindow(runtime);
    });
}

int DesktopHost::runScript(std::shared_ptr<const Library> library, const Setup& setup, const Script& script) {
    return start(std::move(library), setup, [&](Runtime& runtime) {
        WindowScriptHost host(*this, runtime);
        return script(host);
    });
}

int DesktopHost::start(std::shared_ptr<const Library> library, const Setup& setup,
                       const std::function<int(Runtime&)>& loop) {
    Runtime runtime(services(), std::move(library));
    // Web replies come in the host-event phase of the tick after the network has them.
    web_.attach({[&runtime] { return runtime.nowMs(); },
                 [&runtime](std::function<void()> task) { runtime.postTask(std::move(task)); }});
    // The web and the films are tied to the runtime before setup runs, so a game may already ask
    // for either while it is being put on the stage.
    if (animations_) animations_->attach(runtime.loop());
    // Declared after runtime and therefore destroyed before it: web_ and animations_ belong to the
    // host and were given ways into this runtime, which they must drop while it still exists. As a
    // destructor it covers every way out, including a setup that throws.
    struct Detach {
        CurlWeb& web;
        FileAnimations* animations;
        ~Detach() {
            web.detach();
            if (animations) animations->detach();
        }
    } detach{web_, animations_.get()};
    try {
        if (setup) setup(runtime);
    } catch (const std::exception& e) {
        fail(std::string("the game did not start: ") + e.what());
        return kExitNoGame;
    }
    // Posted after setup, so listeners that setup added are there to hear the links. Each task
    // holds its own copy of the URL.
    for (const std::string& url : options_.links) {
        runtime.postTask([&runtime, url] { runtime.appEvents().invoke({url}); });
    }
    return loop(runtime);
}

void DesktopHost::handle(const SDL_Event& event, Runtime& runtime) {
    // The game is not called from inside the event pump; the change is posted as a task for the
    // runtime to run. Any other action posts nothing.
    auto post = [&](AppLifecycle::Action action) {
        if (action == AppLifecycle::Action::Activate) runtime.postTask([&runtime] { runtime.appEvents().activate(); });
        if (action == AppLifecycle::Action::Deactivate) runtime.postTask([&runtime] { runtime.appEvents().deactivate(); });
    };
    if (event.type == SDL_QUIT) {
        post(lifecycle_.closeRequested());
        return;
    }
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.windowID != SDL_GetWindowID(window_)) return;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: post(lifecycle_.focusGained()); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: post(lifecycle_.focusLost()); break;
            // Closing the last window makes SDL send SDL_QUIT as well, so closeRequested() can be
            // reached twice for one close.
            case SDL_WINDOWEVENT_CLOSE: post(lifecycle_.closeRequested()); break;
            case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
            default: break;
        }
        return;
    }
    int w = 0, h = 0;
    // This size is in window coordinates, the unit of SDL's mouse events; a high-DPI output can
    // have more pixels. Reading it for each event means a resize needs no handling of its own.
    SDL_GetWindowSize(window_, &w, &h);
    if (auto action = pointers_.map(event, stageRenderer_->letterboxFor(w, h))) runtime.post(toInput(*action));
}

// Stops short of presenting, so that a caller can still read the finished picture back from the
// renderer.
void DesktopHost::drawFrame(const Runtime& runtime) {
    runtime.draw(drawList_);
    stageRenderer_->draw(drawList_);
}

int DesktopHost::runWindow(Runtime& runtime) {
    const double microsPerCount = 1e6 / static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    SDL_Event event;
    while (true) {
        while (SDL_PollEvent(&event)) handle(event, runtime);

        const Uint64 now = SDL_GetPerformanceCounter();
        // A counter of 10,000,000 a second gives 0.1 microseconds per count, so 166,670 counts
        // make 16,667 microseconds.
        const auto elapsed = static_cast<int64_t>(static_cast<double>(now - last) * microsPerCount);
        last = now;
        // The number of ticks follows real time, not frames. At 60 frames a second a pass brings
        // about 16,667 microseconds, less than a 20 ms tick, so some passes run no tick and draw
        // the same state again.
        for (int n = accumulator_.advance(elapsed); n > 0; --n) runtime.tick();
        if (lifecycle_.quitting()) {
            runtime.tick();  // the game hears its deactivation before the window goes
            return kExitOk;
        }

        // Only the drawing is skipped: ticks go on while minimised. The null event leaves whatever
        // arrives in the queue for the poll at the top of the loop.
        if (minimised_) {
            // Nothing to draw and no vsync to wait on: sleep until something happens or a tick is due.
            SDL_WaitEventTimeout(nullptr, static_cast<int>(TickAccumulator::kTickMicros / 1000));
            continue;
        }
        drawFrame(runtime);
        SDL_RenderPresent(renderer_);
        if (!vsync_) {
            // Without vsync a frame would spin the processor; about 60 a second is plenty.
            const double frameMicros = static_cast<double>(SDL_GetPerformanceCounter() - now) * microsPerCount;
            // The time since now includes the ticks and the drawing, so only the rest is slept: a
            // pass of 5,400 microseconds leaves 10.6 ms, cut to 10.
            if (frameMicros < 16'000) SDL_Delay(static_cast<Uint32>((16'000 - frameMicros) / 1000));
        }
    }
}

// One tick per frame whatever the clock says, so the same count always means the same number of
// ticks unless the window is closed first.
int DesktopHost::runFrames(Runtime& runtime, int frames) {
    SDL_Event event;
    for (int i = 0; i < frames; ++i) {
        while (SDL_PollEvent(&event)) handle(event, runtime);
        runtime.tick();
        if (lifecycle_.quitting()) return kExitOk;
        drawFrame(runtime);
        // Taken between drawing and presenting, because SDL leaves the back buffer's contents
        // undefined after SDL_RenderPresent().
        if (i + 1 == frames && !options_.screenshot.empty()) {
            std::string error;
            if (!saveScreenshot(renderer_, options_.screenshot, error)) {
                fail(error);
                return kExitScreenshotFailed;
            }
        }
        SDL_RenderPresent(renderer_);
    }
    return kExitOk;
}

bool DesktopHost::scriptFrame(Runtime& runtime) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, runtime);
    // Exactly one tick per call, so a script can count frames as game time. Input pushed since the
    // last call has just been polled above.
    runtime.tick();
    if (lifecycle_.quitting()) {
        runtime.tick();  // the game hears its deactivation before the window goes
        return false;
    }
    drawFrame(runtime);
    SDL_RenderPresent(renderer_);
    return true;
}

void DesktopHost::sendPointer(const PointerInput& input) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // The reverse of the mapping in handle(): the stage point becomes a window point here, and the
    // letterbox turns it back when the event is polled.
    const Point at = stageRenderer_->letterboxFor(w, h).stageToWindow({input.x, input.y});
    SDL_Event e{};
    using K = PointerInput::Kind;
    if (input.kind == K::Press || input.kind == K::Release) {
        e.type = input.kind == K::Press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(window_);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = input.kind == K::Press ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        // SDL's mouse events hold whole window coordinates, so the point is rounded, 100.6 to 101.
        // The stage point that comes back can therefore differ a little from the one asked for.
        e.button.x = static_cast<Sint32>(std::lround(at.x));
        e.button.y = static_cast<Sint32>(std::lround(at.y));
    } else if (input.kind == K::Move) {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window_);
        // SDL's motion events carry the buttons held, so a drag needs the left button's mask and a
        // hover needs none.
        e.motion.state = pointers_.mouseDown() ? SDL_BUTTON_LMASK : 0;
        e.motion.x = static_cast<Sint32>(std::lround(at.x));
        e.motion.y = static_cast<Sint32>(std::lround(at.y));
    } else {
        e.type = input.kind == K::TouchBegin ? SDL_FINGERDOWN : input.kind == K::TouchMove ? SDL_FINGERMOTION : SDL_FINGERUP;
        e.tfinger.windowID = SDL_GetWindowID(window_);
        e.tfinger.fingerId = input.touchId;
        // Finger events hold fractions of the window instead of coordinates: 320 in a window 1280
        // wide is 0.25. The test keeps a zero size from being divided by.
        e.tfinger.x = w > 0 ? static_cast<float>(at.x / w) : 0;
        e.tfinger.y = h > 0 ? static_cast<float>(at.y / h) : 0;
    }
    // The event is copied into SDL's queue and nothing happens yet; it takes effect when the next
    // frame polls.
    SDL_PushEvent(&e);
}

// Draws afresh, since the frame last shown can no longer be read back reliably. No tick runs, so
// taking a picture does not move the game on, and the frame is presented even if the file could
// not be written.
bool DesktopHost::screenshot(const Runtime& runtime, const std::string& path, std::string& error) {
    drawFrame(runtime);
    const bool ok = saveScreenshot(renderer_, path, error);
    SDL_RenderPresent(renderer_);
    return ok;
}

// The host is local, so its destructor, leak check included, runs before the exit code reaches the
// caller, also when open() fails.
int runDesktop(const HostOptions& options, std::shared_ptr<const Library> library, const DesktopHost::Setup& setup) {
    DesktopHost host(options);
    host.checkLeaksAtClose();
    if (int code = host.open(); code != kExitOk) return code;
    return host.run(std::move(library), setup);
}

}  // namespace rt::desktop
