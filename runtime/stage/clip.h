// A clip: a container with a timeline of frames, labels and scenes from a library symbol, frame
// scripts (per class, set in the class's constructor, or per instance), and timeline sounds.
//
// The timeline's contract:
//  - Entering a frame updates the children at once: placements that end are removed, new ones get
//    fresh instances, placements spanning both frames keep their instance and state.
//  - A jump made from outside the clip's own running frame script runs the target frame's script
//    before it returns, then the new children's first-frame scripts, parent first.
//  - A jump made inside the clip's own running frame script (directly or through calls) moves the
//    playhead and the children at once; the target's script runs when the running script returns,
//    and after several such jumps only the last target's script runs.
//  - A jump to the frame already shown runs nothing; it only sets play or stop. Frame numbers clamp
//    to the timeline and count within the named (or current) scene; an unknown label throws.
//  - A drawn child runs its first script after its parent's frame script; a clip made by code runs
//    it when first added to a parent.
//  - Each tick a playing clip on the stage advances one frame, wrapping to frame 1 after the last;
//    a clip made during a tick starts advancing on the next one. Off the stage it stands still.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/library/library.h"
#include "runtime/services/audio.h"
#include "runtime/stage/class_registry.h"
#include "runtime/stage/container.h"

namespace rt {

class Clip : public Container {
public:
    using Script = std::function<void()>;

    Clip();
    ~Clip() override;
    Clip* asClip() override { return this; }

    // Binds the clip to a symbol of the library and builds frame 1 (scripts wait for the first add).
    void bindSymbol(std::shared_ptr<const Library> library, const SymbolDef& def);
    const SymbolDef* symbol() const { return def_; }

    int currentFrame() const;   // within the current scene
    int timelineFrame() const { return frame_; }  // over the whole timeline
    int totalFrames() const { return def_ ? def_->frames : 1; }
    const SceneDef& currentScene() const;
    // The label of the current frame, or of the nearest labelled frame before it; "" when none.
    std::string currentLabel() const;
    // The label standing exactly on the current frame; "" when none.
    std::string currentFrameLabel() const;
    bool hasLabel(std::string_view label) const;
    bool isPlaying() const { return playing_; }

    void play();
    void stop();
    void gotoAndPlay(int frame, std::string_view scene = {});
    void gotoAndPlay(std::string_view label, std::string_view scene = {});
    void gotoAndStop(int frame, std::string_view scene = {});
    void gotoAndStop(std::string_view label, std::string_view scene = {});
    void gotoAndPlay(const char* label, std::string_view scene = {}) { gotoAndPlay(std::string_view(label), scene); }
    void gotoAndStop(const char* label, std::string_view scene = {}) { gotoAndStop(std::string_view(label), scene); }
    void nextFrame();
    void prevFrame();

    // Frame scripts, keyed by frame over the whole timeline (or by label). An instance script
    // replaces the class's script of that frame.
    void setFrameScript(int frame, Script script);
    void setFrameScript(std::string_view label, Script script);
    // Whether a frame script of this clip is running (then jumps of this clip are deferred).
    bool inOwnScript() const { return scriptDepth_ > 0; }

    // Internal: runs the first frame's script (and the drawn children's) once, at the first add.
    void runFirstFrameScripts();
    // Internal: one frame of the tick's timeline phase, for a playing clip on the stage.
    void advance(uint64_t tick);
    uint64_t bornTick() const { return bornTick_; }
    void stopStreams();

protected:
    void onChildRemoved(DisplayObject& child) override;

private:
    int resolveFrame(int frame, std::string_view scene) const;
    int resolveLabel(std::string_view label, std::string_view scene) const;
    void jump(int target, bool play);
    void enterFrame(int target);
    void runScripts();
    void runPendingChildren();
    void updateChildren(int frame);
    void applyKeys(int frame);
    void syncSounds(bool entered);
    const Script* scriptFor(int frame) const;

    std::shared_ptr<const Library> library_;
    const SymbolDef* def_ = nullptr;
    int frame_ = 1;
    bool playing_ = true;
    bool firstRun_ = false;
    int scriptDepth_ = 0;
    int pendingScript_ = 0;
    uint64_t bornTick_ = 0;
    std::map<int, Script> scripts_;
    // Timeline children by placement index.
    std::map<size_t, std::weak_ptr<DisplayObject>> placed_;
    // Drawn children made by frame entries whose first scripts have not run yet.
    std::vector<std::weak_ptr<Clip>> pendingChildren_;
    std::map<size_t, std::shared_ptr<SoundChannel>> streams_;
};

// A new clip of the symbol, of its linked class when one is registered, with frame 1 built.
std::shared_ptr<Clip> instantiateSymbol(const std::shared_ptr<const Library>& library, const SymbolDef& def);

}  // namespace rt
