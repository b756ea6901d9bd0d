// The infiltration mission's holder (`holder_spec_mission_infiltration`, on the root's frame
// "infiltration_mission"): the set-up of its first frame, the film loaded once a run and kept on the
// root, the control track and the cues run as play enters their frames, the prompt buttons and their
// answers, the counters, checkpoints, failure with its retry and home, and the hand-over to the
// results. Until film, track and cues are loaded and checked it stands on frame 1 behind a loading
// look; a load that fails turns the look into a notice whose OK goes home with the energy back.
// Everything it starts is its owner's, cleared when it leaves the stage.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "events/infiltration/control_track.h"
#include "events/infiltration/sound_cues.h"
#include "runtime/services/animations.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"

namespace shell {
class GameRoot;
}

namespace events::infiltration {

inline constexpr const char* kLoadNotice = "The mission could not be loaded.";
inline constexpr double kLoadLimitMs = 10000;
inline constexpr double kFadeMs = 500;

class holder_spec_mission_infiltration : public rt::Clip, private TrackActions {
public:
    static constexpr const char* kClass = "holder_spec_mission_infiltration";
    holder_spec_mission_infiltration();

    // The operations the track and the screens call.
    void loadInfiltrationFilm();
    void onComplete(const rt::AnimationLoad& load);
    void stopMovie();
    void playMovie();
    void go1_click();
    void go2_click();
    void go1_touch() { go1_click(); }
    void go2_touch() { go2_click(); }
    // Windows 1 (4638) and 3 (6465) take their press listeners off through these.
    void removeListener1_4638() { detach(0); }
    void removeListener2_4638() { detach(1); }
    void removeListener1_6465() { detach(0); }
    void removeListener2_6465() { detach(1); }
    void addTargetKilled(int32_t nr = 1);
    void addWitnessesKilled(int32_t nr = 1);
    void addShotsFired(int32_t nr = 1);
    void addShotsHit(int32_t nr = 1);
    void updateCheckpoint();
    void failMission();
    void missionSucceeded();
    void gotoFailScreen();
    void gotoSuccessScreen();
    void stats_calc_infiltration();
    void createSoundObject(const std::string& fileName, const std::string& soundID, const std::string& dir = kSoundDir);
    void playSound(const std::string& soundID);
    void playMusic(const std::string& soundID, int32_t loopNr);
    void retry();
    void goHome_from_specMission();
    void cleanUpSpecMissionFailScreen();

    // The mission's fields.
    int32_t tempTargetsKilled = 0, tempWitnessesKilled = 0, tempShotsFired = 0, tempShotsHit = 0;
    std::optional<std::string> infiltration_checkpoint;
    std::shared_ptr<rt::Clip> movie;
    std::function<void()> go1, go2;
    int32_t specMissionCleanUp = 0;
    bool shoot_quorin_elevator = false, shoot_quorin = false;

    // For tests: whether the film moves on with the track, and whether the loading look or its
    // notice shows.
    bool moviePlaying() const { return moviePlaying_; }
    bool loading() const { return loading_; }
    bool noticeShown() const { return notice_; }
    const rt::Owner& owner() const { return own_; }

private:
    shell::GameRoot* gameRoot();
    void setUp();
    void runFrame(int frame);
    void start();
    void showFilm();
    void loadFailed(const std::string& why);
    void closeNotice();
    // A fail-screen button's first words: its crash tag and the tap.
    shell::GameRoot* tapped(const char* tag);
    void answer(int button);
    void attach(int button, const char* type);
    void detach(int button);
    rt::Clip* button(int b);
    void filmTo(const std::string& label);
    void stepFilm();

    // The track's steps.
    void halt() override { stop(); }
    void haltBoth() override;
    void resumeBoth() override;
    void jumpBoth(const std::string& label) override;
    void showIcon(int button, const std::string& icon) override;
    void listen(int button, bool press) override;
    void unlisten(int button) override;
    void hide(int button) override;
    bool hidden(int button) const override;
    void add(Counter counter, int32_t n) override;
    void setFlag(const std::string& flag, bool on) override;
    bool flag(const std::string& flag) const override;
    void checkpoint() override { updateCheckpoint(); }
    void fail() override { failMission(); }
    void succeed() override { missionSucceeded(); }
    void setAnswer(int button, const std::vector<Step>& steps) override;
    void listenFailScreen() override;
    void statsToRoot() override { stats_calc_infiltration(); }
    void stopAllSounds() override;
    void setResult(const std::string& result) override;
    void toResults() override;

    rt::Owner own_;
    std::weak_ptr<rt::DisplayObject> root_;
    std::shared_ptr<const ControlTrack> track_;
    std::shared_ptr<const SoundCues> cues_;
    std::array<const char*, 2> attached_ = {nullptr, nullptr};  // the listener type on each button
    std::map<std::string, bool, std::less<>> otherFlags_;
    rt::Animations::Token load_ = 0;
    std::optional<rt::Scheduler::Handle> loadLimit_;
    bool moviePlaying_ = false;
    bool loading_ = false;
    bool notice_ = false;
    bool scriptsSet_ = false;
};

void registerInfiltrationHolder();
void unregisterInfiltrationHolder();

}  // namespace events::infiltration
