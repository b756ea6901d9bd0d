// The holder's set-up, its film and its answers. The film never plays by itself: the holder steps
// it one frame in the enter-frame phase of each tick in which the holder itself moves on (or while
// only the film plays), so after every tick both stand on the same frame, whatever the frame's
// steps halted or jumped. Jumps inside a frame's steps land after the list has run (the runtime's
// rule for a clip's own scripts); a tap's jump runs the landing frame before it returns.
#include "events/infiltration/infiltration_holder.h"

#include <set>

#include "events/infiltration/load_check.h"
#include "events/infiltration/mission_files.h"
#include "runtime/core/errors.h"
#include "runtime/core/value.h"
#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "shell/economy/economy.h"
#include "shell/game_root.h"
#include "shell/sound/sound.h"
#include "shell/ui/popup_widgets.h"

namespace events::infiltration {

namespace {

// Indexed by the button number that the track's operations pass: 0 is btn1 and answers with go1, 1
// is btn2 and answers with go2.
constexpr const char* kButtons[] = {"btn1", "btn2"};
constexpr const char* kTap = "generalButtonTap";

// This may be null, so both callers test it before they use it.
rt::Audio* audio() { return rt::Runtime::current().services().audio; }

// A platform that is not set gives false, and listen() then waits for a touch instead of a mouse
// press. The test is a substring search, so "Windows 10" passes too.
bool windowsDesktop(const shell::GameRoot& root) {
    return root.platform && root.platform->find("Windows") != std::string::npos;
}

// The film of a loaded library: its symbol of the film's name, or its one symbol.
const rt::SymbolDef* filmSymbol(const rt::Library& library) {
    // The name wins. Without it a library of exactly one symbol still leaves no choice to make,
    // while none or several give null, which onComplete() turns into a failed load.
    if (const rt::SymbolDef* def = library.find(kFilmSymbol)) return def;
    return library.size() == 1 ? &*library.begin() : nullptr;
}

}  // namespace

holder_spec_mission_infiltration::holder_spec_mission_infiltration() {
    // Frame 1 is the one script set here. Those of the track's and the cues' frames wait for
    // start(), since the frames to bind are not known before the files are read.
    setFrameScript(1, [this] { setUp(); });
    // Whatever the mission started ends with its screen (D20): the root leaving its frame, home,
    // the results or a failed load.
    addEventListener(rt::events::kRemovedFromStage, "infiltrationOwner", [this](rt::Event& e) {
        // A removal event whose target is another object must not end the mission.
        if (e.target != this) return;
        // Clearing the owner drops the listeners, timers and load it holds; the token and the
        // handle are reset with it so that they no longer stand for work that is gone.
        own_.clear();
        load_ = 0;
        loadLimit_.reset();
        moviePlaying_ = false;
    });
}

shell::GameRoot* holder_spec_mission_infiltration::gameRoot() {
    // The static_cast holds because root_ is filled only below, from a pointer the dynamic_cast
    // has proved. Being weak, the kept pointer spares the next search without keeping the root
    // alive. A null result means no such root was found, and callers have to test for it.
    if (auto r = root_.lock()) return static_cast<shell::GameRoot*>(r.get());
    auto* root = dynamic_cast<shell::GameRoot*>(this->root());
    if (root) root_ = root->weak_from_this();
    return root;
}

void holder_spec_mission_infiltration::setUp() {
    shell::GameRoot* root = gameRoot();
    if (!root) {
        stop();
        return;
    }
    // Nothing moves until film, track and cues stand ready.
    stop();
    moviePlaying_ = false;
    tempTargetsKilled = tempWitnessesKilled = tempShotsFired = tempShotsHit = 0;
    infiltration_checkpoint.reset();
    shoot_quorin_elevator = shoot_quorin = false;
    otherFlags_.clear();
    // Both buttons start without a listener and out of sight, whatever an earlier pass through
    // this frame left on them.
    for (int b = 0; b < 2; ++b) {
        detach(b);
        hide(b);
    }
    MissionFiles& files = missionFiles(*root);
    track_ = files.track;
    cues_ = files.cues;
    movie = root->infiltration_movie;
    // The listener is there from the start, but stepFilm() returns at once while moviePlaying_ is
    // false, and start() is what sets it after the load.
    own_.listen(*this, rt::events::kEnterFrame, "film", [this](rt::Event&) { stepFilm(); });
    if (files.error.empty()) loadInfiltrationFilm();
    // Until the track sets an answer, a tap on either button lets the holder play on and leaves
    // the film's flag as it is.
    go1 = [this] { play(); };
    go2 = [this] { play(); };
    // Ids the root already has are skipped, so coming back to the mission does not create its
    // sounds a second time.
    std::set<std::string> have = soundIdsIn(*root);
    for (std::string_view stem : soundStems()) {
        const std::string id = soundIdOf(stem);
        if (!have.count(id)) createSoundObject(std::string(stem) + ".mp3", id);
    }
    // Three cases: faulty files end in the notice, a film still loading leaves the music to
    // onComplete(), and a film found on the root has already been started, so its music begins
    // here.
    if (!files.error.empty()) loadFailed(files.error);
    else if (!loading_) playMusic(kMusicId, kMusicLoops);
}

void holder_spec_mission_infiltration::loadInfiltrationFilm() {
    shell::GameRoot* root = gameRoot();
    if (!root) return;
    // onComplete() sets the flag and the clip together once checkMission() has passed, so the path
    // with a film already on the root does not check it again.
    if (!root->infiltration_mission_loaded || !root->infiltration_movie) {
        loading_ = true;
        if (rt::Clip* look = shell::widgets::clipIn(this, "loading_mc")) {
            look->setVisible(true);
            look->gotoAndStop("loading");
        }
        const std::string path = missionFiles(*root).filmPath;
        load_ = own_.loadAnimations(path, [this](const rt::AnimationLoad& load) { onComplete(load); });
        // Load and limit race, and whichever comes first calls the other off: onComplete() cancels
        // the limit, and the limit cancels the load before it reports the failure, so a late film
        // cannot start a mission that already shows its notice.
        loadLimit_ = own_.after(kLoadLimitMs, [this] {
            own_.cancelAnimations(load_);
            load_ = 0;
            // The "10 s" repeats kLoadLimitMs (10000 ms) by hand and has to change with it.
            loadFailed(missionFiles(*gameRoot()).filmPath + ": not loaded in 10 s");
        });
        return;
    }
    movie = root->infiltration_movie;
    start();
}

// The film reaches the root only after the load succeeded, a symbol was found and checkMission()
// had no fault. A failure at one of these goes through loadFailed() and leaves the root's flag and
// clip untouched, so a later visit loads again.
void holder_spec_mission_infiltration::onComplete(const rt::AnimationLoad& load) {
    load_ = 0;
    if (loadLimit_) loadLimit_->cancel();
    shell::GameRoot* root = gameRoot();
    if (!root) return;
    const MissionFiles& files = missionFiles(*root);
    if (!load.ok()) {
        // A failure text that already names the film's path is used as it stands; any other gets
        // the path put in front, so the logged line names the file either way.
        const bool named = load.failure.find(files.filmPath) != std::string::npos;
        return loadFailed(named ? load.failure : files.filmPath + ": " + load.failure);
    }
    const rt::SymbolDef* def = filmSymbol(*load.library);
    if (!def) return loadFailed(files.filmPath + ": no film in it");
    // Keeps what follows the last slash: "a/b/film" gives "film". With no slash, find_last_of
    // returns npos, and adding 1 wraps to 0, so the whole path stays.
    const std::string file = files.filmPath.substr(files.filmPath.find_last_of('/') + 1);
    const std::string fault = checkMission(*def, *track_, *cues_, soundStems(), files.counts, file);
    if (!fault.empty()) return loadFailed(fault);
    movie = rt::instantiateSymbol(load.library, *def);
    root->infiltration_movie = movie;
    root->infiltration_mission_loaded = true;
    start();
    playMusic(kMusicId, kMusicLoops);
}

// Track, film and cues from frame 1, together.
void holder_spec_mission_infiltration::start() {
    loading_ = false;
    if (rt::Clip* look = shell::widgets::clipIn(this, "loading_mc")) look->setVisible(false);
    // The scripts are bound once for each holder; runFrame() looks up the steps and cues when a
    // frame is entered. The set merges the two maps, so a frame with both steps and cues gets one
    // script.
    if (!scriptsSet_) {
        scriptsSet_ = true;
        std::set<int> frames;
        for (const auto& [f, steps] : track_->steps) frames.insert(f);
        for (const auto& [f, ids] : cues_->frames) frames.insert(f);
        // Frame 1 belongs to setUp(), so steps or cues listed for it would not run through
        // runFrame().
        frames.erase(1);
        for (int f : frames) setFrameScript(f, [this, f] { runFrame(f); });
    }
    showFilm();
    movie->gotoAndStop(1);
    moviePlaying_ = true;
    play();
}

// The film is stopped first because the holder moves it by gotoAndStop, never by its own play.
// Without an anim_holder the mission still runs and the film is still stepped, just not shown.
void holder_spec_mission_infiltration::showFilm() {
    rt::Clip* holder = shell::widgets::clipIn(this, "anim_holder");
    if (!movie) return;
    movie->stop();
    if (holder) holder->addChild(movie);
    else rt::DiagLog::write("infiltration: no anim_holder to show the film in");
}

// moviePlaying_ decides here, not the holder's state: after halt(), which stops the holder alone,
// the film keeps moving while the holder waits for an answer.
void holder_spec_mission_infiltration::stepFilm() {
    if (!moviePlaying_ || !movie) return;
    // A holder made in this tick does not move on yet; the film waits with it.
    if (isPlaying() && bornTick() == rt::Runtime::current().tickCount()) return;
    // The film rests on its last frame instead of wrapping round: of 100 frames, 99 goes to 100
    // and 100 stays.
    if (movie->currentFrame() < movie->totalFrames()) movie->gotoAndStop(movie->currentFrame() + 1);
}

// The state is settled before the look is touched. With notice_ set, runFrame() ignores frames
// even when loading_mc or the root is missing and the method returns without showing a notice.
void holder_spec_mission_infiltration::loadFailed(const std::string& why) {
    rt::DiagLog::write("infiltration: " + why);
    loading_ = false;
    notice_ = true;
    stop();
    moviePlaying_ = false;
    stopAllSounds();
    rt::Clip* look = shell::widgets::clipIn(this, "loading_mc");
    shell::GameRoot* root = gameRoot();
    if (!look || !root) return;
    look->setVisible(true);
    look->gotoAndStop("notice");
    if (rt::TextField* text = shell::widgets::textIn(look, "notice_txt")) text->setText(kLoadNotice);
    if (rt::Clip* ok = shell::widgets::clipIn(look, "ok_btn"))
        own_.listen(*ok, rt::events::kClick, "notice", [this](rt::Event&) { closeNotice(); });
}

void holder_spec_mission_infiltration::closeNotice() {
    auto keep = weak_from_this().lock();
    shell::GameRoot* root = gameRoot();
    if (!root) return;
    // Clearing first takes the OK button's listener away, so a second tap cannot give the energy
    // back twice.
    own_.clear();
    root->playSound(kTap);
    shell::economy::earnEnergy(*root, root->missionEnergy, "infiltration not loaded");
    stopAllSounds();
    root->gotoAndPlay(1, "Game");
}

// Steps run before cues, so a step that stops all sounds does not silence the cues of its own
// frame. While the film loads or the notice shows, frames do nothing.
void holder_spec_mission_infiltration::runFrame(int frame) {
    if (loading_ || notice_ || !track_ || !cues_) return;
    auto steps = track_->steps.find(frame);
    if (steps != track_->steps.end()) runSteps(steps->second, *this);
    auto ids = cues_->frames.find(frame);
    if (ids != cues_->frames.end())
        for (const std::string& id : ids->second) playSound(id);
}

void holder_spec_mission_infiltration::stopMovie() { moviePlaying_ = false; }
void holder_spec_mission_infiltration::playMovie() { moviePlaying_ = movie != nullptr; }

// A label the film lacks is logged and the film goes on from where it stands, so the mission
// continues with the picture out of place. The flag is set either way, so a jump also ends an
// earlier stop of the film.
void holder_spec_mission_infiltration::filmTo(const std::string& label) {
    if (!movie) return;
    if (movie->hasLabel(label)) movie->gotoAndStop(label);
    else rt::DiagLog::write("infiltration: the film has no label \"" + label + "\"");
    moviePlaying_ = true;
}

void holder_spec_mission_infiltration::haltBoth() {
    stop();
    stopMovie();
}

void holder_spec_mission_infiltration::resumeBoth() {
    play();
    playMovie();
}

// The film goes first. In a tap, the holder's jump runs the landing frame before it returns, and a
// haltBoth() there must have the last word; with the order turned round, filmTo() would set
// moviePlaying_ again after it.
void holder_spec_mission_infiltration::jumpBoth(const std::string& label) {
    filmTo(label);
    gotoAndPlay(label);
}

rt::Clip* holder_spec_mission_infiltration::button(int b) { return shell::widgets::clipIn(this, kButtons[b]); }

// An icon the button does not have is logged, and the button still shows with the face it had, so
// the player can answer.
void holder_spec_mission_infiltration::showIcon(int b, const std::string& icon) {
    rt::Clip* btn = button(b);
    if (!btn) return;
    btn->setVisible(true);
    if (rt::Clip* face = shell::widgets::clipIn(btn, "button_symbol")) {
        if (face->hasLabel(icon)) face->gotoAndStop(icon);
        else rt::DiagLog::write("infiltration: no icon \"" + icon + "\"");
    }
}

// Detaching first keeps one listener on a button, and attached_ remembers its type for the
// removal. The tap reads go1 or go2 when it comes, so an answer set after the listener still
// counts.
void holder_spec_mission_infiltration::attach(int b, const char* type) {
    rt::Clip* btn = button(b);
    if (!btn) return;
    detach(b);
    attached_[static_cast<size_t>(b)] = type;
    own_.listen(*btn, type, "answer", [this, b](rt::Event&) {
        if (b == 0) go1_click();
        else go2_click();
    });
}

// The reference lets the last line empty the slot itself. A second call finds null and does
// nothing, and the slot is emptied even if the button is no longer there.
void holder_spec_mission_infiltration::detach(int b) {
    const char*& type = attached_[static_cast<size_t>(b)];
    if (!type) return;
    if (rt::Clip* btn = button(b)) own_.unlisten(*btn, type, "answer");
    type = nullptr;
}

// A press becomes a mouse-down on Windows and a touch elsewhere, or when there is no root to ask.
void holder_spec_mission_infiltration::listen(int b, bool press) {
    shell::GameRoot* root = gameRoot();
    if (!press) return attach(b, rt::events::kClick);
    attach(b, root && windowsDesktop(*root) ? rt::events::kMouseDown : rt::events::kTouchBegin);
}

void holder_spec_mission_infiltration::unlisten(int b) {
    const char* type = attached_[static_cast<size_t>(b)];
    // This compares pointers, not text, so attached_ has to hold the rt::events constants
    // themselves. At frame 4700 a press on button 0 goes through removeListener1_4638(), at 6500
    // through removeListener1_6465(); all four end in detach().
    if (type && type != rt::events::kClick) {
        // A window's press listener goes through that window's own removal (window 3 opens at 6465).
        const bool third = currentFrame() >= 6465;
        if (b == 0) third ? removeListener1_6465() : removeListener1_4638();
        else third ? removeListener2_6465() : removeListener2_4638();
        return;
    }
    detach(b);
}

void holder_spec_mission_infiltration::hide(int b) {
    if (rt::Clip* btn = button(b)) btn->setVisible(false);
}

// A missing button counts as hidden, so a condition on it does not wait for something the player
// cannot see.
bool holder_spec_mission_infiltration::hidden(int b) const {
    rt::DisplayObject* btn = getChildByName(kButtons[b]);
    return !btn || !btn->visible();
}

void holder_spec_mission_infiltration::setAnswer(int b, const std::vector<Step>& steps) {
    // The list lives in the track, which the holder keeps.
    std::function<void()> run = [this, list = &steps] { runSteps(*list, *this); };
    if (b == 0) go1 = std::move(run);
    else go2 = std::move(run);
}

void holder_spec_mission_infiltration::answer(int b) {
    auto keep = weak_from_this().lock();  // an answer may take the holder off the stage
    playSound(kTap);
    std::function<void()> go = b == 0 ? go1 : go2;  // the answer may replace itself
    if (go) go();
}

void holder_spec_mission_infiltration::go1_click() { answer(0); }
void holder_spec_mission_infiltration::go2_click() { answer(1); }

void holder_spec_mission_infiltration::add(Counter counter, int32_t n) {
    switch (counter) {
        case Counter::Targets: addTargetKilled(n); break;
        case Counter::Witnesses: addWitnessesKilled(n); break;
        case Counter::ShotsFired: addShotsFired(n); break;
        case Counter::ShotsHit: addShotsHit(n); break;
    }
}

// The counters only grow, and in whole steps of the track, so no sum nears the int's bounds; the
// store still goes through the one checked conversion (D18).
void holder_spec_mission_infiltration::addTargetKilled(int32_t nr) {
    tempTargetsKilled = rt::toInt32(static_cast<double>(tempTargetsKilled) + nr);
}
void holder_spec_mission_infiltration::addWitnessesKilled(int32_t nr) {
    tempWitnessesKilled = rt::toInt32(static_cast<double>(tempWitnessesKilled) + nr);
}
void holder_spec_mission_infiltration::addShotsFired(int32_t nr) {
    tempShotsFired = rt::toInt32(static_cast<double>(tempShotsFired) + nr);
}
void holder_spec_mission_infiltration::addShotsHit(int32_t nr) {
    tempShotsHit = rt::toInt32(static_cast<double>(tempShotsHit) + nr);
}

void holder_spec_mission_infiltration::setFlag(const std::string& name, bool on) {
    if (name == "shoot_quorin_elevator") shoot_quorin_elevator = on;
    else if (name == "shoot_quorin") shoot_quorin = on;
    else otherFlags_[name] = on;
}

// A flag that was never set reads as false, and asking for it does not add it to the map.
bool holder_spec_mission_infiltration::flag(const std::string& name) const {
    if (name == "shoot_quorin_elevator") return shoot_quorin_elevator;
    if (name == "shoot_quorin") return shoot_quorin;
    auto it = otherFlags_.find(name);
    return it != otherFlags_.end() && it->second;
}

// An empty label leaves the last checkpoint standing, so retry() still has a place to return to.
void holder_spec_mission_infiltration::updateCheckpoint() {
    const std::string label = currentLabel();
    if (!label.empty()) infiltration_checkpoint = label;
}

void holder_spec_mission_infiltration::failMission() {
    stopMovie();
    if (rt::Clip* fade = shell::widgets::clipIn(this, "fadeout_mc")) fade->play();
    // The timer is the owner's, so leaving the stage during the 500 ms fade drops the jump. The
    // holder itself is not stopped here; missionSucceeded() leaves the film running as well.
    specMissionCleanUp = own_.setTimeout([this] { gotoFailScreen(); }, kFadeMs);
}

void holder_spec_mission_infiltration::missionSucceeded() {
    if (rt::Clip* fade = shell::widgets::clipIn(this, "fadeout_mc")) fade->play();
    specMissionCleanUp = own_.setTimeout([this] { gotoSuccessScreen(); }, kFadeMs);
}

// The fail screen stands still and waits for retry or home, while the success part plays on from
// its label.
void holder_spec_mission_infiltration::gotoFailScreen() { gotoAndStop("fail_infiltration"); }
void holder_spec_mission_infiltration::gotoSuccessScreen() { gotoAndPlay("success_infiltration"); }

// These are additions to the root's totals, so each call counts again: with 3 targets killed, two
// calls would add 6.
void holder_spec_mission_infiltration::stats_calc_infiltration() {
    shell::GameRoot* root = gameRoot();
    if (!root) return;
    root->targetsKilled = rt::toInt32(static_cast<double>(root->targetsKilled) + tempTargetsKilled);
    root->shotsFired = rt::toInt32(static_cast<double>(root->shotsFired) + tempShotsFired);
    root->shotsHit = rt::toInt32(static_cast<double>(root->shotsHit) + tempShotsHit);
    root->witnessesKilled = rt::toInt32(static_cast<double>(root->witnessesKilled) + tempWitnessesKilled);
}

void holder_spec_mission_infiltration::createSoundObject(const std::string& fileName, const std::string& soundID,
                                                          const std::string& dir) {
    if (shell::GameRoot* root = gameRoot()) shell::createSoundObject(*root, fileName, soundID, dir);
}

void holder_spec_mission_infiltration::playSound(const std::string& soundID) {
    if (shell::GameRoot* root = gameRoot()) root->playSound(soundID);
}

void holder_spec_mission_infiltration::playMusic(const std::string& soundID, int32_t loopNr) {
    shell::GameRoot* root = gameRoot();
    if (root && audio()) shell::playMusic(*root, *audio(), soundID, loopNr);
}

void holder_spec_mission_infiltration::stopAllSounds() {
    shell::GameRoot* root = gameRoot();
    if (root && audio()) shell::stopAllSounds(*root, *audio());
}

void holder_spec_mission_infiltration::listenFailScreen() {
    if (rt::Clip* again = shell::widgets::clipIn(this, "replay_btn"))
        own_.listen(*again, rt::events::kClick, "retry", [this](rt::Event&) { retry(); });
    if (rt::Clip* home = shell::widgets::clipIn(this, "goHome_btn"))
        own_.listen(*home, rt::events::kClick, "home", [this](rt::Event&) { goHome_from_specMission(); });
}

// Type and key must match those in listenFailScreen(), or the listeners would stay on the buttons.
void holder_spec_mission_infiltration::cleanUpSpecMissionFailScreen() {
    if (rt::Clip* again = shell::widgets::clipIn(this, "replay_btn")) own_.unlisten(*again, rt::events::kClick, "retry");
    if (rt::Clip* home = shell::widgets::clipIn(this, "goHome_btn")) own_.unlisten(*home, rt::events::kClick, "home");
}

shell::GameRoot* holder_spec_mission_infiltration::tapped(const char* tag) {
    shell::GameRoot* root = gameRoot();
    if (!root) return nullptr;
    root->setCrashTags(tag);
    playSound(kTap);
    return root;
}

void holder_spec_mission_infiltration::retry() {
    auto keep = weak_from_this().lock();
    shell::GameRoot* root = tapped("retry_infiltration");
    if (!root) return;
    // The checkpoint is tested before any energy is spent, so a retry with nowhere to go costs
    // nothing.
    if (!infiltration_checkpoint || !hasLabel(*infiltration_checkpoint)) {
        rt::DiagLog::write("infiltration: a retry with no checkpoint to return to");
        return;
    }
    if (!shell::economy::spendEnergy(*root, 1, "infiltration retry")) {
        root->genericPopup("noEnergyMessage", 0);
        return;
    }
    // The buttons lose their listeners only once the retry is paid for; after the popup for
    // missing energy, both still work.
    cleanUpSpecMissionFailScreen();
    // A copy, because the landing frame may set a new checkpoint while the jump is still using the
    // label. As in jumpBoth(), the film moves first.
    const std::string label = *infiltration_checkpoint;
    filmTo(label);
    gotoAndPlay(label);
}

void holder_spec_mission_infiltration::goHome_from_specMission() {
    // Sending the root to another frame may release the holder while this method is still running;
    // this pointer keeps it until the return.
    auto keep = weak_from_this().lock();
    shell::GameRoot* root = tapped("goHome_from_specMission");
    if (!root) return;
    cleanUpSpecMissionFailScreen();
    // Home stops the mission's sounds, as every other way out of a mission does.
    stopAllSounds();
    root->gotoAndPlay(1, "Game");
}

void holder_spec_mission_infiltration::setResult(const std::string& result) {
    if (shell::GameRoot* root = gameRoot()) root->missionResult = result;
}

void holder_spec_mission_infiltration::toResults() {
    if (shell::GameRoot* root = gameRoot()) root->gotoAndPlay(1, "Results");
}

void registerInfiltrationHolder() {
    rt::ClassRegistry::add<holder_spec_mission_infiltration>(holder_spec_mission_infiltration::kClass);
}
void unregisterInfiltrationHolder() { rt::ClassRegistry::remove(holder_spec_mission_infiltration::kClass); }

}  // namespace events::infiltration
