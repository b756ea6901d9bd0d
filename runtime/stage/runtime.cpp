// The tick's five phases and the one runtime of the process.
#include "runtime/stage/runtime.h"

#include "runtime/core/errors.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/stage.h"

namespace rt {

namespace {
// Holds the pointer behind Runtime::current() and drives each tick in a fixed order. Input and
// tasks from outside are queued as closures and run inside tick(), after the due timers and before
// tweens, enter-frame listeners and timelines. Drawing only reads the stage, so it may happen any
// number of times between ticks.
Runtime* gCurrent = nullptr;
}

Runtime::Runtime(Services services, std::shared_ptr<const Library> library)
    : services_(services), library_(std::move(library)), scheduler_(), tweens_(), propertyTweens_() {
    if (gCurrent) throw std::logic_error("a runtime exists already");
    if (!library_) throw std::logic_error("a runtime needs a library");
    // Set only after both checks, because a constructor that throws runs no destructor to reset
    // the pointer.
    gCurrent = this;
    stage_ = std::make_shared<Stage>(kStageWidth, kStageHeight);
    appEvents_.installAsUncaughtHandler();
    if (!services_.animations) {
        noAnimations_ = std::make_unique<PostedAnimations>();
        noAnimations_->attach(loop());
        services_.animations = noAnimations_.get();
    }
}

AnimationLoop Runtime::loop() {
    return {[this] { return nowMs(); }, [this] { return tickCount(); },
            [this](std::function<void()> task) { postTask(std::move(task)); }};
}

Runtime::~Runtime() {
    // The tree goes first: clean-ups that run while it falls may still reach the runtime.
    stage_->removeChildren();
    stage_.reset();
    gCurrent = nullptr;
}

Runtime& Runtime::current() {
    if (!gCurrent) throw std::logic_error("no runtime");
    return *gCurrent;
}

bool Runtime::exists() { return gCurrent != nullptr; }

std::shared_ptr<Clip> Runtime::instantiate(std::string_view symbolName) {
    const SymbolDef* def = library_->find(symbolName);
    if (!def) throw ScriptError("unknown symbol " + std::string(symbolName));
    return instantiateSymbol(library_, *def);
}

void Runtime::post(PointerInput input) {
    // The input is copied into the task; its target is looked up when the task runs, against the
    // tree as it is then.
    hostEvents_.push_back([this, input] { stage_->handlePointer(input); });
}

void Runtime::postTask(std::function<void()> task) { hostEvents_.push_back(std::move(task)); }

void Runtime::tick() {
    ++ticks_;
    // Computed from the tick count rather than added up, so no rounding gathers: the third tick
    // sets the clock to 60 ms.
    scheduler_.advanceTo(static_cast<double>(ticks_) * kTickMs);
    // Events that arrive while these run wait for the next tick.
    std::deque<std::function<void()>> events;
    events.swap(hostEvents_);
    for (auto& e : events) guarded("host event", e);
    // Tweens count in seconds, so each tick moves them by 20 / 1000 = 0.02.
    tweens_.advance(kTickMs / 1000.0);
    propertyTweens_.advance(kTickMs / 1000.0);
    stage_->broadcastEnterFrame();
    stage_->advanceTimelines(ticks_);
}

void Runtime::draw(DrawList& out) const {
    out.clear();
    stage_->collectDraw(out, Matrix{}, ColorTransform{});
}

}  // namespace rt
