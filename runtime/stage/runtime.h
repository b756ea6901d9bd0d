// The runtime: one stage, one virtual clock, and the five phases of a 20 ms tick. A back end (the
// desktop window or the headless host) owns the services, posts input and app events, and calls
// tick(); the game reaches the runtime through Runtime::current().
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/library/library.h"
#include "runtime/services/animations.h"
#include "runtime/services/app_events.h"
#include "runtime/services/audio.h"
#include "runtime/services/device.h"
#include "runtime/services/links.h"
#include "runtime/services/text_metrics.h"
#include "runtime/core/random.h"
#include "runtime/stage/draw_list.h"
#include "runtime/time/scheduler.h"
#include "runtime/tween/tweens.h"
#include "runtime/tween/property_tween.h"

namespace rt {

class Stage;
class Clip;
class FileSystem;
class Web;

// The platform's services; the back end owns them and outlives the runtime.
struct Services {
    Audio* audio = nullptr;
    Device* device = nullptr;
    Links* links = nullptr;
    const TextMetrics* textMetrics = nullptr;
    Random* random = nullptr;
    Web* web = nullptr;  // small texts from the game's servers; none: every request fails
    // Clip files read while the game runs (a mission's film); none: every load fails.
    Animations* animations = nullptr;
    class Billing* billing = nullptr;  // the phone store; none: in-app billing is not supported
    // Where the saved game lives: the file calls and the folder of the save files. No file system
    // (no folder to be had) means the game runs without keeping its progress.
    FileSystem* files = nullptr;
    std::string saveFolder;
};

// Pointer input in stage coordinates (the back end maps window pixels through its letterbox).
struct PointerInput {
    enum class Kind { Press, Move, Release, TouchBegin, TouchMove, TouchEnd };
    Kind kind = Kind::Press;
    double x = 0, y = 0;
    int touchId = 0;  // touches only
};

class Runtime {
public:
    static constexpr double kTickMs = 20;
    static constexpr int kStageWidth = 1136;
    static constexpr int kStageHeight = 640;

    Runtime(Services services, std::shared_ptr<const Library> library);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of this process; exactly one exists at a time.
    static Runtime& current();
    static bool exists();

    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() { return stage_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }
    PropertyTweens& propertyTweens() { return propertyTweens_; }
    AppEvents& appEvents() { return appEvents_; }
    const Services& services() const { return services_; }
    const Library& library() const { return *library_; }
    Random& random() { return *services_.random; }

    // A new clip of a library symbol, bound to its class when it has one; its frame-1 script runs
    // when it is first added to a parent. Throws ScriptError for an unknown symbol.
    std::shared_ptr<Clip> instantiate(std::string_view symbolName);

    // Host events, run in phase 2 of the next tick in order of arrival.
    void post(PointerInput input);
    void postTask(std::function<void()> task);

    // One 20 ms step: (1) timers due, (2) host events, (3) tweens, (4) enter-frame listeners,
    // (5) timelines.
    void tick();
    uint64_t tickCount() const { return ticks_; }
    double nowMs() const { return scheduler_.now(); }
    // The clock, tick count and host-event queue, as an animation loader is attached to them.
    AnimationLoop loop();

    // What the stage shows now, bottom first.
    void draw(DrawList& out) const;

private:
    Services services_;
    std::shared_ptr<const Library> library_;
    Scheduler scheduler_;
    Tweens tweens_;
    PropertyTweens propertyTweens_;
    AppEvents appEvents_;
    std::shared_ptr<Stage> stage_;
    std::deque<std::function<void()>> hostEvents_;
    uint64_t ticks_ = 0;
    // Stands in for a back end that gives no animation loader: its loads fail in a later tick.
    std::unique_ptr<PostedAnimations> noAnimations_;
};

}  // namespace rt
