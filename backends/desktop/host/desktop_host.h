// The game in a window: SDL started, the shipped fonts read, a resizable high-DPI window with a
// vsync renderer (software when no accelerated one starts), the desktop services, and the loop that
// feeds the runtime fixed 20 ms ticks from real time and draws after them; or a scenario script
// that drives the same window tick by tick (window_script_host.h).
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "backends/desktop/app_lifecycle.h"
#include "backends/desktop/curl_web.h"
#include "backends/desktop/font_set.h"
#include "backends/desktop/host_options.h"
#include "backends/desktop/pointer_mapper.h"
#include "backends/desktop/sdl_audio.h"
#include "backends/desktop/sdl_device.h"
#include "backends/desktop/sdl_links.h"
#include "backends/desktop/stage_renderer.h"
#include "backends/desktop/tick_accumulator.h"
#include "backends/desktop/ttf_text_metrics.h"
#include "backends/script/script_host.h"
#include "runtime/core/random.h"
#include "runtime/library/file_animations.h"
#include "runtime/stage/runtime.h"
#include "runtime/save/posix_file_system.h"

namespace rt::desktop {

class DesktopHost {
public:
    using Setup = std::function<void(Runtime&)>;
    // Runs a script on the window's host and returns the exit code.
    using Script = std::function<int(ScriptHost&)>;

    explicit DesktopHost(HostOptions options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Starts everything up to the services. kExitOk, or the exit code with the reason written
    // to stderr: kExitSdlFailed (SDL, window, display), kExitNoGame (a font).
    int open();

    // After open(): where the save belongs (--save-dir, else the system's per-user folder; empty
    // when neither can be had), and the services a runtime is made with.
    const std::string& saveDir() const { return saveDir_; }
    Services services();
    const HostOptions& options() const { return options_; }
    // The app's own window: at close, look for leaks of ours before SDL and the system libraries
    // shut down (backends/desktop/host/leak_check.h). Tests that make several hosts leave it off.
    void checkLeaksAtClose() { checkLeaksAtClose_ = true; }
    SDL_Window* window() const { return window_; }

    // Makes the runtime on the library, lets `setup` put the game on its stage, hands it the deep
    // links of the command line, then runs frames until the window closes, or --frames of them.
    // Returns the process's exit code (kExitScreenshotFailed when the screenshot cannot be
    // written, kExitNoGame when setup throws).
    int run(std::shared_ptr<const Library> library, const Setup& setup);
    // The same start, then `script` drives the window through a WindowScriptHost until it returns.
    int runScript(std::shared_ptr<const Library> library, const Setup& setup, const Script& script);

    // For the script host. One tick, its events first, drawn and shown without waiting for the
    // display; false once the window has been closed (after the tick that tells the game).
    bool scriptFrame(Runtime& runtime);
    // Pointer input at a stage point, pushed as the SDL mouse or finger event that a player's hand
    // at that point of the window would make, so it goes through the letterbox and input mapping.
    void sendPointer(const PointerInput& input);
    // Draws the current frame and writes it (the whole output, bars included).
    bool screenshot(const Runtime& runtime, const std::string& path, std::string& error);

private:
    // Makes the runtime and runs setup and the links, then `loop`.
    int start(std::shared_ptr<const Library> library, const Setup& setup, const std::function<int(Runtime&)>& loop);
    int runWindow(Runtime& runtime);
    int runFrames(Runtime& runtime, int frames);
    void handle(const SDL_Event& event, Runtime& runtime);
    void drawFrame(const Runtime& runtime);

    HostOptions options_;
    bool sdlStarted_ = false;
    bool checkLeaksAtClose_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<StageRenderer> stageRenderer_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlDevice> device_;
    SdlLinks links_;
    CurlWeb web_;
    std::unique_ptr<FileAnimations> animations_;  // reads the game folder's clip files
    std::unique_ptr<TtfTextMetrics> metrics_;
    Random random_;
    std::string saveDir_;
    std::string scriptSaveDir_;  // the fresh folder a script saves into, removed at the end
    PosixFileSystem files_;

    PointerMapper pointers_;
    AppLifecycle lifecycle_;
    TickAccumulator accumulator_;
    bool minimised_ = false;
    DrawList drawList_;
};

// The folder of the shipped assets: --assets, else assets/ beside the program when it holds the
// fonts (an installed game), else the source tree's (a build). The game folder, from which the game
// names its files ("assets/sound/..."), is the one that holds it.
std::string assetsDirFor(const HostOptions& options);
std::string gameDirFor(const HostOptions& options);

// open() and run() in one, for an app's main().
int runDesktop(const HostOptions& options, std::shared_ptr<const Library> library, const DesktopHost::Setup& setup);

}  // namespace rt::desktop
