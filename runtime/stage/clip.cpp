// The timeline: frame entry, children by placement, keys, frame scripts in the order the game
// relies on, and timeline sounds.
#include "runtime/stage/clip.h"

#include <algorithm>
#include <unordered_map>

#include "runtime/core/errors.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/shape.h"
#include "runtime/stage/stage.h"
#include "runtime/stage/text_field.h"

namespace rt {

namespace {
// Runs a clip's timeline, keeping children, keys, scripts and sounds in step with the playhead.
// Both advance() and a jump to another frame go through enterFrame(), and runScripts() follows
// once the frame is complete. A jump made inside a frame script moves the playhead at once but
// leaves the target's script to the runScripts() loop already running. New symbol children wait in
// pendingChildren_ and run their first scripts after their parent's own.
const SceneDef kDefaultScene{"Scene 1", 1, 1};

double lerp(double a, double b, double t) { return a + (b - a) * t; }
}  // namespace

Clip::Clip() {
    if (Runtime::exists()) bornTick_ = Runtime::current().tickCount();
}

Clip::~Clip() {
    for (auto& [i, ch] : streams_)
        if (ch) ch->stop();
}

// Puts the clip on frame 1 without running scripts or sounds, which wait for
// runFirstFrameScripts() or a jump. def_ is a bare pointer, so def must outlive the clip; holding
// library_ ensures that when def belongs to it.
void Clip::bindSymbol(std::shared_ptr<const Library> library, const SymbolDef& def) {
    library_ = std::move(library);
    def_ = &def;
    frame_ = 1;
    playing_ = true;
    updateChildren(1);
    applyKeys(1);
    if (std::find(def.stops.begin(), def.stops.end(), 1) != def.stops.end()) playing_ = false;
}

const SceneDef& Clip::currentScene() const {
    if (!def_ || def_->scenes.empty()) return kDefaultScene;
    for (auto& s : def_->scenes)
        if (frame_ >= s.first && frame_ < s.first + s.count) return s;
    return def_->scenes.back();
}

// frame_ counts over the whole symbol, this result within the scene: in a scene that starts at 11,
// frame_ 13 gives 3.
int Clip::currentFrame() const { return frame_ - currentScene().first + 1; }

// Finds the nearest label at or before the playhead without leaving the scene: with labels on 1
// and 10, frame 12 gives the one on 10.
std::string Clip::currentLabel() const {
    if (!def_) return {};
    const SceneDef& sc = currentScene();
    int best = 0;
    std::string label;
    for (auto& [name, f] : def_->labels) {
        if (f >= sc.first && f <= frame_ && f > best) {
            best = f;
            label = name;
        }
    }
    return label;
}

std::string Clip::currentFrameLabel() const {
    if (!def_) return {};
    for (auto& [name, f] : def_->labels)
        if (f == frame_) return name;
    return {};
}

bool Clip::hasLabel(std::string_view label) const { return def_ && def_->labels.count(label) > 0; }

// Numbers are clamped into the scene, not refused: in a scene of 10 frames starting at 21, frame
// 99 becomes 30 and frame 0 becomes 21. An unknown scene throws.
int Clip::resolveFrame(int frame, std::string_view scene) const {
    const SceneDef* sc = &currentScene();
    if (!scene.empty()) {
        sc = nullptr;
        if (def_)
            for (auto& s : def_->scenes)
                if (s.name == scene) sc = &s;
        if (!sc) throw ScriptError("unknown scene " + std::string(scene));
    }
    return sc->first + std::clamp(frame, 1, sc->count) - 1;
}

// Labels already hold whole-symbol frames, so nothing is added or clamped. Without a scene the
// label may lie in any of them; with one, a label outside it throws.
int Clip::resolveLabel(std::string_view label, std::string_view scene) const {
    auto it = def_ ? def_->labels.find(label) : decltype(def_->labels.end()){};
    if (!def_ || it == def_->labels.end())
        throw ScriptError("unknown label " + std::string(label) + " in " + (def_ ? def_->name : name()));
    if (!scene.empty()) {
        const SceneDef* sc = nullptr;
        for (auto& s : def_->scenes)
            if (s.name == scene) sc = &s;
        if (!sc) throw ScriptError("unknown scene " + std::string(scene));
        if (it->second < sc->first || it->second >= sc->first + sc->count)
            throw ScriptError("label " + std::string(label) + " is not in scene " + std::string(scene));
    }
    return it->second;
}

void Clip::play() {
    playing_ = true;
    syncSounds(false);
}

void Clip::stop() {
    playing_ = false;
    syncSounds(false);
}

void Clip::gotoAndPlay(int frame, std::string_view scene) { jump(resolveFrame(frame, scene), true); }
void Clip::gotoAndPlay(std::string_view label, std::string_view scene) { jump(resolveLabel(label, scene), true); }
void Clip::gotoAndStop(int frame, std::string_view scene) { jump(resolveFrame(frame, scene), false); }
void Clip::gotoAndStop(std::string_view label, std::string_view scene) { jump(resolveLabel(label, scene), false); }
// Both steps stop the clip and cross scene borders, since they work on whole-symbol frames. At
// either end the playhead stays and the clip still stops.
void Clip::nextFrame() { jump(std::min(frame_ + 1, totalFrames()), false); }
void Clip::prevFrame() { jump(std::max(frame_ - 1, 1), false); }

void Clip::setFrameScript(int frame, Script script) {
    // Classes set their scripts in their constructors, before the symbol is bound: no upper clamp.
    frame = std::max(frame, 1);
    if (script) scripts_[frame] = std::move(script);
    else scripts_.erase(frame);
}

// The label is looked up at once, so this throws before a symbol is bound, for instance in a
// class's constructor.
void Clip::setFrameScript(std::string_view label, Script script) {
    setFrameScript(resolveLabel(label, {}), std::move(script));
}

const Clip::Script* Clip::scriptFor(int frame) const {
    auto it = scripts_.find(frame);
    return it == scripts_.end() ? nullptr : &it->second;
}

// playing_ is set before the frame is entered, so a stop on the target frame wins over
// gotoAndPlay(). A jump to the current frame changes only the play state; its script does not run
// again.
void Clip::jump(int target, bool play) {
    playing_ = play;
    if (target == frame_) {
        syncSounds(false);
        return;
    }
    enterFrame(target);
    if (scriptDepth_ > 0) {
        pendingScript_ = target;  // runs when the running script returns; the last request wins
        return;
    }
    runScripts();
}

// The order matters: keys need the new children in place, and sounds need playing_ as the frame's
// stop leaves it, or a stream would start on a stopped frame.
void Clip::enterFrame(int target) {
    frame_ = target;
    updateChildren(target);
    applyKeys(target);
    if (def_ && std::find(def_->stops.begin(), def_->stops.end(), target) != def_->stops.end()) playing_ = false;
    syncSounds(true);
}

// Runs the frame's script, then the script of the frame it jumped to, until one makes no jump. If
// the script on 1 jumps to 5 and then to 8, only the script on 8 follows. Children come last, so
// they see the frame the clip settled on.
void Clip::runScripts() {
    firstRun_ = true;
    // A script may drop the last outside reference to this clip, and the loop still uses its
    // members afterwards.
    auto keep = std::static_pointer_cast<Clip>(weak_from_this().lock());  // alive for the call
    int f = frame_;
    while (true) {
        pendingScript_ = 0;
        if (const Script* s = scriptFor(f)) {
            Script run = *s;  // the script may replace itself
            ++scriptDepth_;
            guarded("frame script", run);
            --scriptDepth_;
        }
        if (pendingScript_ == 0) break;
        f = pendingScript_;
    }
    runPendingChildren();
}

void Clip::runPendingChildren() {
    // Taken into a local list because a child's script may jump this clip and queue more children
    // during the loop. The parent check skips children removed in the meantime.
    auto pending = std::move(pendingChildren_);
    pendingChildren_.clear();
    for (auto& w : pending) {
        auto c = w.lock();
        if (c && c->parent() == this) c->runFirstFrameScripts();
    }
}

// A clip that has already run its scripts only passes the call on to its waiting children, so the
// first frame is not played twice.
void Clip::runFirstFrameScripts() {
    if (firstRun_) {
        runPendingChildren();
        return;
    }
    syncSounds(true);
    runScripts();
}

void Clip::advance(uint64_t tick) {
    // A clip does not move in the tick it was made, nor before its first scripts have run;
    // otherwise it could leave frame 1 before that frame's script was heard.
    if (!playing_ || !firstRun_ || bornTick_ == tick) return;
    int next = frame_ >= totalFrames() ? 1 : frame_ + 1;
    // A one-frame clip wraps onto its own frame; returning here keeps its script from running on
    // every tick.
    if (next == frame_) return;
    enterFrame(next);
    runScripts();
}

// Children are tracked by placement index, so a child whose span covers both the old and the new
// frame stays the same object and keeps its state.
void Clip::updateChildren(int f) {
    if (!def_) return;
    const auto& pls = def_->placements;
    // Leaving placements go first, so their removal events come before any new script.
    for (auto it = placed_.begin(); it != placed_.end();) {
        const Placement& pl = pls[it->first];
        auto obj = it->second.lock();
        bool active = f >= pl.from && f <= pl.to;
        if (!obj || obj->parent() != this || !active) {
            // A placement removed by code stays away until the playhead leaves its span.
            if (obj && obj->parent() != this && active) {
                ++it;
                continue;
            }
            it = placed_.erase(it);
            if (obj && obj->parent() == this) removeChild(*obj);
            continue;
        }
        ++it;
    }
    bool arrivals = false;
    for (size_t i = 0; i < pls.size() && !arrivals; ++i)
        arrivals = f >= pls[i].from && f <= pls[i].to && !placed_.count(i);
    if (!arrivals) return;
    // Lets the depth search below tell timeline children from those added by code, which have no
    // entry here.
    std::unordered_map<const DisplayObject*, size_t> index;
    for (auto& [i, w] : placed_)
        if (auto o = w.lock()) index[o.get()] = i;
    for (size_t i = 0; i < pls.size(); ++i) {
        const Placement& pl = pls[i];
        if (f < pl.from || f > pl.to || placed_.count(i)) continue;
        std::shared_ptr<DisplayObject> obj;
        switch (pl.kind) {
            case Placement::Kind::Symbol: {
                const SymbolDef* sd = library_->find(pl.symbol);
                if (!sd) throw ScriptError("unknown symbol " + pl.symbol);
                auto clip = instantiateSymbol(library_, *sd);
                // Only queued here: the child's scripts wait until this clip's own script has run.
                pendingChildren_.push_back(clip);
                obj = clip;
                break;
            }
            case Placement::Kind::Shape:
                // This shared_ptr points at the placement's shape but shares ownership of the
                // library, so the definition cannot go while the pointer is held.
                obj = std::make_shared<Shape>(std::shared_ptr<const ShapeDef>(library_, &pl.shape));
                break;
            case Placement::Kind::Text:
                obj = std::make_shared<TextField>(pl.text);
                break;
        }
        obj->setName(pl.name);
        obj->setVisible(pl.visible);
        // Depth: below the first timeline child of a later placement, else above the last earlier one.
        int at = -1, lastLower = -1;
        // With children of placements 0 and 3 present, placement 2 takes the position of 3 and
        // moves it up, while placement 5 goes right after 3. With no timeline children the new one
        // goes in at 0.
        for (int c = 0; c < numChildren(); ++c) {
            auto found = index.find(getChildAt(c));
            if (found == index.end()) continue;
            if (found->second > i) {
                at = c;
                break;
            }
            lastLower = c;
        }
        if (at < 0) at = lastLower + 1;
        placed_[i] = obj;
        index[obj.get()] = i;
        // Every placement needs at least one key, as front() on an empty list is undefined. The
        // key is applied before insertion, so the child joins already in position.
        const PlacementKey& k = pl.keys.front();
        obj->applyTimelineKey(k.x, k.y, k.scaleX, k.scaleY, k.rotation, k.alpha);
        obj->applyTimelineColor(k.color);
        insertChildInternal(std::move(obj), at);
    }
}

// Blends from the last key at or before f towards the next one. With x 0 on frame 1 and x 100 on
// frame 11, frame 6 gives 5 / 10 = 0.5, hence x 50 if the ease leaves 0.5 as it is. Past the last
// key b stays a and t stays 0, so the last values hold.
void Clip::applyKeys(int f) {
    if (!def_) return;
    for (auto& [i, w] : placed_) {
        auto obj = w.lock();
        if (!obj || obj->parent() != this) continue;
        const Placement& pl = def_->placements[i];
        if (pl.keys.size() < 2) continue;  // a single key was applied at creation
        size_t k = 0;
        while (k + 1 < pl.keys.size() && pl.keys[k + 1].frame <= f) ++k;
        const PlacementKey& a = pl.keys[k];
        double t = 0;
        const PlacementKey* b = &a;
        if (k + 1 < pl.keys.size()) {
            b = &pl.keys[k + 1];
            t = applyEase(a.ease, static_cast<double>(f - a.frame) / (b->frame - a.frame));
        }
        if (!obj->keysStopped())
            obj->applyTimelineKey(lerp(a.x, b->x, t), lerp(a.y, b->y, t), lerp(a.scaleX, b->scaleX, t),
                                  lerp(a.scaleY, b->scaleY, t), lerp(a.rotation, b->rotation, t),
                                  lerp(a.alpha, b->alpha, t));
        // Tested apart from keysStopped(), so a child can lose its position keys and still follow
        // the timeline's colour, or the reverse.
        if (!obj->colorByCode()) {
            ColorTransform c;
            const ColorTransform &ca = a.color, &cb = b->color;
            c.redMultiplier = lerp(ca.redMultiplier, cb.redMultiplier, t);
            c.greenMultiplier = lerp(ca.greenMultiplier, cb.greenMultiplier, t);
            c.blueMultiplier = lerp(ca.blueMultiplier, cb.blueMultiplier, t);
            c.alphaMultiplier = lerp(ca.alphaMultiplier, cb.alphaMultiplier, t);
            c.redOffset = lerp(ca.redOffset, cb.redOffset, t);
            c.greenOffset = lerp(ca.greenOffset, cb.greenOffset, t);
            c.blueOffset = lerp(ca.blueOffset, cb.blueOffset, t);
            c.alphaOffset = lerp(ca.alphaOffset, cb.alphaOffset, t);
            obj->applyTimelineColor(c);
        }
    }
}

void Clip::onChildRemoved(DisplayObject&) {}

// Only an entered frame starts sounds, while any call may stop a stream. After stop() and play() a
// stream therefore stays silent until the next frame entered within its span. Other sounds start
// on their exact frame and are not tracked, so leaving that frame or stopping the clip does not
// cut them off.
void Clip::syncSounds(bool entered) {
    if (!def_ || def_->sounds.empty() || !Runtime::exists()) return;
    Audio* audio = Runtime::current().services().audio;
    if (!audio) return;
    bool here = onStage();
    for (size_t i = 0; i < def_->sounds.size(); ++i) {
        const TimelineSound& s = def_->sounds[i];
        if (!s.stream) {
            if (entered && here && frame_ == s.frame) audio->play(s.path, s.plays, s.volume);
            continue;
        }
        bool should = here && playing_ && frame_ >= s.frame && frame_ <= s.to;
        auto it = streams_.find(i);
        if (should && it == streams_.end() && entered) streams_[i] = audio->play(s.path, s.plays, s.volume);
        if (!should && it != streams_.end()) {
            it->second->stop();
            streams_.erase(it);
        }
    }
}

// playing_ is left alone, so the next frame entered within a stream's span can start it again.
void Clip::stopStreams() {
    for (auto& [i, ch] : streams_)
        if (ch) ch->stop();
    streams_.clear();
}

// An unregistered class name, or a factory that returns null, falls back to a plain Clip. The
// object is fully constructed before bindSymbol(), so scripts its constructor sets by frame number
// are in place when the symbol arrives.
std::shared_ptr<Clip> instantiateSymbol(const std::shared_ptr<const Library>& library, const SymbolDef& def) {
    std::shared_ptr<Clip> clip;
    if (!def.className.empty()) {
        if (const ClassRegistry::Factory* f = ClassRegistry::find(def.className)) clip = (*f)();
    }
    if (!clip) clip = std::make_shared<Clip>();
    clip->bindSymbol(library, def);
    return clip;
}

}  // namespace rt
