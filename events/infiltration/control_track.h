// The infiltration mission's control track as data (assets/infiltration/track.json): its labels and,
// per frame, the ordered steps that run when play enters it. The code knows only the step kinds;
// what a frame does is the data's. `runSteps` hands each step to the holder's `TrackActions`.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace events::infiltration {

enum class StepKind {
    Halt,              // the holder stops; the film goes on
    HaltBoth,          // holder and film stop
    ResumeBoth,        // holder and film play on
    JumpBoth,          // holder and film to `text` (a label), playing
    ShowIcon,          // `button` shows icon `text`, and with it the button
    Listen,            // `button` hears its answer by click, or by press (`press`)
    Unlisten,          // `button` hears nothing
    Hide,              // `button` is hidden
    Add,               // `counter` grows by `n`
    SetFlag,           // flag `text` on
    ClearFlag,         // flag `text` off
    Checkpoint,        // the current label becomes the retry's
    Fail,              // the film stops, the fade plays, the fail screen follows
    Succeed,           // the fade plays, the success frame follows
    Answer,            // `button`'s answer becomes `steps`
    IfFlag,            // `steps` when flag `text` is on
    IfHidden,          // `steps` when every button of `buttons` is hidden
    ListenFailScreen,  // the fail screen's retry and home buttons hear their clicks
    StatsToRoot,       // the four counters go to the root's
    StopAllSounds,
    Result,            // the root's mission result becomes `text`
    ToResults,         // the root goes to the results screen
};

enum class Counter { Targets, Witnesses, ShotsFired, ShotsHit };

struct Step {
    StepKind kind = StepKind::Halt;
    int button = 0;  // 0 for btn1, 1 for btn2
    std::string text;
    Counter counter = Counter::Targets;
    int32_t n = 1;
    bool press = false;
    std::vector<int> buttons;
    std::vector<Step> steps;
};

struct ControlTrack {
    int frames = 0;
    std::map<std::string, int, std::less<>> labels;
    std::map<int, std::vector<Step>> steps;  // by frame

    // The label on the frame, or the nearest before it; empty when none.
    std::string labelAt(int frame) const;
};

struct TrackLoad {
    ControlTrack track;
    std::string error;  // "track.json: frame 576: ..." when the text is no track
    bool ok() const { return error.empty(); }
};

inline constexpr const char* kTrackFile = "track.json";

// Reads the text of a track file; every fault names the file and, where it has one, the frame.
TrackLoad parseControlTrack(std::string_view json, std::string_view fileName = kTrackFile);

// What the steps act on: the holder, its film, its buttons and the root.
class TrackActions {
public:
    virtual ~TrackActions() = default;
    virtual void halt() = 0;
    virtual void haltBoth() = 0;
    virtual void resumeBoth() = 0;
    virtual void jumpBoth(const std::string& label) = 0;
    virtual void showIcon(int button, const std::string& icon) = 0;
    virtual void listen(int button, bool press) = 0;
    virtual void unlisten(int button) = 0;
    virtual void hide(int button) = 0;
    virtual bool hidden(int button) const = 0;
    virtual void add(Counter counter, int32_t n) = 0;
    virtual void setFlag(const std::string& flag, bool on) = 0;
    virtual bool flag(const std::string& flag) const = 0;
    virtual void checkpoint() = 0;
    virtual void fail() = 0;
    virtual void succeed() = 0;
    virtual void setAnswer(int button, const std::vector<Step>& steps) = 0;
    virtual void listenFailScreen() = 0;
    virtual void statsToRoot() = 0;
    virtual void stopAllSounds() = 0;
    virtual void setResult(const std::string& result) = 0;
    virtual void toResults() = 0;
};

// Runs the steps in order. An answer keeps a reference to its list, which lives in the track.
void runSteps(const std::vector<Step>& steps, TrackActions& actions);

}  // namespace events::infiltration
