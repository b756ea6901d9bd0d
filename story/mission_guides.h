// The four in-mission guides (aim, zoom and fire; distance; wind; power-ups) and their holder
// `tutorial_missionGuide`, placed as `tutorial_guide_mission` on the mission frame: each guide's frame
// scripts show its instructions in the root's text box and listen beside the control they teach.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"
#include "shell/root_state/tutorial_guides_record.h"

namespace shell {
class GameRoot;
}

namespace story {

// What the four guides share. Every listener a guide attaches and the text box it shows are its own,
// so ending it (the holder's tutorialRemoved) leaves nothing of it on the stage. A step listens for
// touch-begin on "iOS" and "Android" and for mouse-down elsewhere, as the mission's controls do, and
// beside them: the press still does the control's own work.
class MissionGuide : public rt::Clip {
public:
    // The stage itself as a guide's control: a press anywhere.
    static constexpr std::string_view kStage = "stage";

    // Stops the guide, takes its text box away and detaches every listener it attached.
    void tutorialEnded();

protected:
    shell::GameRoot* game();
    // The text of the key slid in at the top of the screen.
    void textBox(std::string_view key);
    void removeTextBox();
    // The press on the control (a child of the root, or kStage) that takes the step; a control not
    // on the mission frame is written to the log and the guide waits on its step.
    void listenOn(std::string_view control, std::function<void()> step);
    void stopListening(std::string_view control);
    // A step taken: no more listening on its control, and on from the label.
    void takeStep(std::string_view control, const char* label);
    void markDone(std::optional<bool> shell::TutorialGuidesRecord::*flag);
    // The bullseye marker on for the rest of the mission.
    void showBullseye();

private:
    rt::DisplayObject* control(std::string_view name);

    rt::Owner own_;  // the steps' listeners
    bool boxShown_ = false;
};

// `anim_tutorialGuide_mission1`: aim by dragging (a press anywhere), zoom with the slider, fire. Each
// demonstration repeats from "replay1" or "replay2" until its press, after its text and listener.
class FirstMissionGuide : public MissionGuide {
public:
    static constexpr const char* kClass = "anim_tutorialGuide_mission1";
    // The frames of its labels ("replay1", "part2", "replay2", "part3", "finished"): a class sets its
    // scripts before its symbol, which holds the labels, is bound.
    static constexpr int kReplay1 = 14, kPart2 = 131, kReplay2 = 173, kPart3 = 272, kFinished = 315;
    FirstMissionGuide();
    void nextTut();   // the press on the stage: to the zoom step
    void nextTut2();  // the press on `zoom_holder`: to the fire step
    void nextTut3();  // the press on `fire_btn`: finished

private:
    void showTargetMarker(bool shown);
};

// `anim_tutorialGuide_distance1` and `anim_tutorialGuide_wind1`: two instructions, the bullseye marker
// switched on with the third, then the shot ends them; each sets its flag during the guide and again
// when it finishes.
class MarkerGuide : public MissionGuide {
public:
    void nextTut3();  // the press on `fire_btn`: finished

protected:
    MarkerGuide(std::optional<bool> shell::TutorialGuidesRecord::*flag, int finishedFrame);
    void markDone() { MissionGuide::markDone(flag_); }

private:
    std::optional<bool> shell::TutorialGuidesRecord::*flag_;
};

class DistanceGuide : public MarkerGuide {
public:
    static constexpr const char* kClass = "anim_tutorialGuide_distance1";
    static constexpr int kFinished = 519;
    DistanceGuide();
};

class WindGuide : public MarkerGuide {
public:
    static constexpr const char* kClass = "anim_tutorialGuide_wind1";
    static constexpr int kFinished = 689;
    WindGuide();
};

// `anim_tutorialGuide_powerups`: two instructions, then one free fill of the first power-up pressed.
class PowerUpGuide : public MissionGuide {
public:
    static constexpr const char* kClass = "anim_tutorialGuide_powerups";
    static constexpr std::string_view kButtons[] = {"btn_powerup_spotter", "btn_powerup_breath", "btn_powerup_power"};
    PowerUpGuide();
    // After the button's own use: that power-up's stock to its maximum, the buttons redrawn, the
    // pointers and the text away; the other two keep their stocks.
    void tryFreePowerUp(std::string_view button);
};

// The holder: frame 1 empty, one guide `t` on each of "mission1", "distance1", "wind1" and
// "powerUps". It takes no presses, so a pointer drawn over a control never covers it.
class MissionGuideHolder : public rt::Clip {
public:
    static constexpr const char* kClass = "tutorial_missionGuide";
    MissionGuideHolder();
    // The mission frame left: the guide shown stops and takes everything of its own away.
    void tutorialRemoved();

private:
    rt::Owner own_;  // its leaving the stage
};

void registerMissionGuides();
void unregisterMissionGuides();

}  // namespace story
