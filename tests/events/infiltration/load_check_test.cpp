// The load-time check on fixtures made from the mission's own files with one fault each: the check
// must name the file and frame of exactly that fault, and pass the files as shipped.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "events/infiltration/load_check.h"
#include "events/infiltration/mission_files.h"

namespace events::infiltration {
namespace {

// Runs the load-time check against copies of the shipped track and cues, paired with a film
// definition built from the track's labels, so no film file is needed. Each case takes a fresh
// copy, changes one thing and compares the whole message, where an empty one means the mission
// passes. A second test covers the reachability walk by itself, first on the shipped track and
// then on one small enough to trace by hand.
struct Files {
    ControlTrack track;
    SoundCues cues;
    rt::SymbolDef film;
};

Files shipped() {
    Files f;
    f.track = parseControlTrack(builtInTrackText()).track;
    f.cues = parseSoundCues(builtInCuesText()).cues;
    f.film.frames = 9742;
    // The fail and success labels belong to the holder's timeline alone; left on the film they
    // would be a fault themselves, as one of the cases shows.
    for (const auto& [label, frame] : f.track.labels)
        if (label != "fail_infiltration" && label != "success_infiltration") f.film.labels[label] = frame;
    return f;
}

// Makes a step with just its kind set and the other fields at their defaults, enough for steps
// that need no button, label or counter.
Step step(StepKind kind) {
    Step s;
    s.kind = kind;
    return s;
}

struct Broken {
    const char* name;
    std::function<void(Files&)> change;
    // The complete expected text, so a change of wording in the check has to be made here as well.
    const char* fault;
};

TEST(InfiltrationCheck, EachFaultOfFilmTrackOrCuesIsNamedByFileAndFrame) {
    // Some cases reach into the shipped track by position, such as the sixth step of frame 576 and
    // the fifth step inside it, so reordering those steps moves the target. The count cases rest
    // on frame 172 holding a single cue: erasing it leaves 485 of 486 frames, while adding a
    // second id keeps 486 frames but makes 495 cues instead of 494.
    const Broken cases[] = {
        {"as shipped", [](Files&) {}, ""},
        {"a moved label", [](Files& f) { f.film.labels["open_door"] = 3090; },
         "HLX_Infiltration_mission_onlyAnim.clips.json: frame 3089: \"open_door\" stands on frame 3090"},
        {"a missing label", [](Files& f) { f.film.labels.erase("final_jump"); },
         "HLX_Infiltration_mission_onlyAnim.clips.json: frame 9595: no label \"final_jump\""},
        {"9,739 frames", [](Files& f) { f.film.frames = 9739; },
         "HLX_Infiltration_mission_onlyAnim.clips.json: frame 9739: the film ends here, before frame 9740"},
        {"9,740 frames are enough", [](Files& f) { f.film.frames = 9740; }, ""},
        {"a label the track lacks", [](Files& f) { f.film.labels["roof"] = 12; },
         "HLX_Infiltration_mission_onlyAnim.clips.json: frame 12: \"roof\" is no branch label of the track"},
        {"the holder's own label on the film", [](Files& f) { f.film.labels["fail_infiltration"] = 9741; },
         "HLX_Infiltration_mission_onlyAnim.clips.json: frame 9741: \"fail_infiltration\" is no branch label of "
         "the track"},
        {"a jump to no label", [](Files& f) { f.track.steps[1299][0].text = "lab_entrance"; },
         "track.json: frame 1299: a jump to \"lab_entrance\", which no frame carries"},
        {"an answer's jump to no label", [](Files& f) { f.track.steps[576][5].steps[4].text = "shoot_2"; },
         "track.json: frame 576: a jump to \"shoot_2\", which no frame carries"},
        {"a cued id that is no stem", [](Files& f) { f.cues.frames[4614] = {"GRifleDrawnSnd"}; },
         "cues.json: frame 4614: \"GRifleDrawnSnd\" is no sound of the mission"},
        {"the unused hit cued", [](Files& f) { f.cues.frames[2854] = {"MeleeHit1Sound"}; },
         "cues.json: frame 2854: \"MeleeHit1Sound\" is never cued"},
        {"a cue frame lost", [](Files& f) { f.cues.frames.erase(172); }, "cues.json: 485 frames with cues, not 486"},
        {"a second id added", [](Files& f) { f.cues.frames[172].push_back("ZiplineLandSound"); },
         "cues.json: 495 cues, not 494"},
        {"steps on a cue frame", [](Files& f) { f.track.steps[172] = {step(StepKind::Checkpoint)}; },
         "track.json: frame 172: holds steps and cues"},
        {"a cue no play reaches",
         [](Files& f) {
             // A window that halts for good cuts off every stretch behind it.
             f.track.steps[4638] = {step(StepKind::Halt)};
             f.track.steps.erase(4750);
         },
         "cues.json: frame 4752: no play reaches it"},
    };
    for (const Broken& c : cases) {
        // Built anew for each case, so one case's fault can't leak into the next.
        Files f = shipped();
        c.change(f);
        EXPECT_EQ(checkMission(f.film, f.track, f.cues, soundStems()), c.fault) << c.name;
    }
}

TEST(InfiltrationCheck, PlayReachesEveryBranchButNotTheFramesBehindAHaltForGood) {
    const ControlTrack track = shipped().track;
    const std::vector<bool> reach = reachableFrames(track);
    // A label that play can't reach would be a dead branch, so each one must be marked.
    for (const auto& [label, frame] : track.labels) EXPECT_TRUE(reach[static_cast<size_t>(frame)]) << label;
    // A small track: a halt with no answer ends play; a prompt's answer goes on past it.
    const TrackLoad small = parseControlTrack(R"({"frames": 12, "labels": [{"label": "b", "frame": 10}], "track": [
        {"frame": 3, "steps": [{"do": "haltBoth"}, {"do": "answer", "button": "btn1", "steps": [{"do": "resumeBoth"}]}]},
        {"frame": 5, "steps": [{"do": "ifFlag", "flag": "f", "steps": [{"do": "jumpBoth", "label": "b"}]}]},
        {"frame": 7, "steps": [{"do": "halt"}]}]})");
    ASSERT_TRUE(small.ok()) << small.error;
    const std::vector<bool> r = reachableFrames(small.track);
    // Index 0 is no frame, hence 13 entries for 12 frames. The answer at 3 resumes play, and the
    // flag at 5 may be set or not, so both 6 and 10 are reached. The halt at 7 has no answer,
    // which leaves 8 and 9 dark, while 10 to 12 are lit through the jump to "b".
    const std::vector<bool> expected = {false, true, true, true, true, true, true, true, false, false, true, true, true};
    EXPECT_EQ(r, expected);
}

}  // namespace
}  // namespace events::infiltration
