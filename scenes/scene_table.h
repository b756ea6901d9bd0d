// The contract scenes as data: one row per scene says who stands where, what wins and what loses,
// and what happens when; one interpreter plays any row through the holder's protocol (objective,
// ambience, people, the three functions, ignition). The dealers' folders hold only their rows and
// the few hooks a single scene needs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace scenes {

class MissionHolder;

// Something only one scene does (hide a prop, arm a time limit, stop a kite's tweens); it runs
// while the mission's scope lives.
using SceneHook = std::function<void(MissionHolder&)>;

// One person of a scene.
struct ScenePerson {
    enum class Kind {
        Container,  // made by the scene from its class (placeNoGenTarget)
        Editor,     // placed on the scene's frame in the clip data; registers itself
        Generic,    // a generic person made from look and pose ids (placeTarget)
    };
    Kind kind = Kind::Generic;
    std::string name;   // "T1" ...: instance name and record key
    std::string libID;  // Container: the class it is made of; Editor: the class the clip data must place
    double x = 0, y = 0, scale = 1;
    int depth = -1;  // child index; -1 in front of everything placed before it

    // A generic person's ids; the defaults are the generic person's own.
    std::string idle, hat, face;
    std::string death = "default";
    std::string react = "reactDefault";
    std::string walk = "walkDefault";
    int reactX = 0, reactY = 0;  // flight point; 0 is "not set"
    std::string direction = "right";
    bool escapeOnReactComplete = true;
    std::string objectID = "none";
    std::string wpnID = "none";

    // The role marking: its record's targetType ("target", "witness", "ally", "innocent" or "") and the
    // side it flees to ("left", "right"; "" leaves it to chance).
    std::string role = "witness";
    std::string runDirection;

    // Builders for the rows, so a table line reads like the scene's description.
    ScenePerson& dies(std::string deathID);
    ScenePerson& reacts(std::string reactID);
    ScenePerson& walks(std::string walkID);
    ScenePerson& fleesTo(int x, int y);
    ScenePerson& facesLeft();
    ScenePerson& flees(std::string side);  // run direction "left" or "right"
    ScenePerson& noEscapeOnMoves();
    ScenePerson& holds(std::string objectID);
    ScenePerson& armed(std::string wpnID);
    ScenePerson& as(std::string role);
    ScenePerson& at(int depth);
};

ScenePerson container(std::string name, std::string libID, double x, double y, double scale);
ScenePerson editorPlaced(std::string name, std::string libID);
ScenePerson generic(std::string name, double x, double y, double scale, std::string idle, std::string hat,
                    std::string face);

// One fact about a person's record, or about the player.
struct SceneFact {
    enum class Kind { Dead, DeadByAccident, Escaped, NoHealthLeft };
    Kind kind = Kind::Dead;
    std::string name;  // the person; empty for NoHealthLeft (health at 0 or below)
};

SceneFact dead(std::string name);
SceneFact deadByAccident(std::string name);
SceneFact escaped(std::string name);
SceneFact noHealthLeft();

// One test of a winning condition: it holds when all (or any) of its facts hold; the first test that
// holds at a result check names the result.
struct WinningTest {
    enum class Join { All, Any };
    Join join = Join::All;
    std::vector<SceneFact> facts;
    std::string result;  // "success" or "fail"
    std::string flag;    // a tutorial flag of tutorialGuides set with the result, or ""
    SceneHook then;      // run when the test holds, before the result is set (may be empty)
};

WinningTest success(std::vector<SceneFact> allOf, std::string flag = {}, SceneHook then = {});
WinningTest failIfAny(std::vector<SceneFact> anyOf, SceneHook then = {});
WinningTest successIfAny(std::vector<SceneFact> anyOf, SceneHook then = {});
WinningTest failIfAll(std::vector<SceneFact> allOf, SceneHook then = {});
// The contract most scenes have: won when the target dies (setting the flag, if any), lost once he
// counts as escaped.
std::vector<WinningTest> killOrLose(const std::string& target, std::string flag = {});

// One timed step of the sequence: a one-shot timer `ms` after ignition, its id kept in the root's
// myTimeoutN. Steps take slots 1, 2, ... in table order unless a row gives one.
struct SequenceStep {
    int ms = 0;
    std::string what;  // for the set-up trace: "walk T2 (337.000000, 54.000000) idle1", "timeLimitCheck"
    SceneHook act;
    int slot = 0;  // 1-14; 0: the next in table order
};

// A walk (moveTarget, mode "walk") ending on the idle pose finishIdle; where a scene names no pose
// for the arrival, the row gives the pose the walker stood in.
SequenceStep walkAt(int ms, std::string name, double x, double y, std::string finishIdle);
// A named routine of the holder (routines.h) or of the mission (startResultCheck, reactionsOnShot).
SequenceStep callAt(int ms, std::string what, SceneHook act);

struct SceneRow {
    std::string label;      // the mission label and the holder's frame label
    std::string objective;  // the board's frame: "" means the label itself; "generic" shows the looks
    std::string hat = "none", face = "default";  // the looks the "generic" board shows
    std::string ambience;                        // a sound id, or "" for none
    std::optional<int> health, guardAccuracy;    // only scenes with guards who shoot back
    std::vector<ScenePerson> people;
    std::vector<WinningTest> winning;
    std::vector<SequenceStep> sequence;
    SceneHook ready;  // the scene's own readying at its step, after the people and before ignition
};

// Plays the row on the holder: the scene step of the holder's protocol, ending with the ignition.
void playScene(MissionHolder& holder, const SceneRow& row);

// Registers each row as the scene step of its label (scene_steps.h: addSceneStep). The rows must outlive the game.
void registerSceneRows(const std::vector<SceneRow>& rows);

}  // namespace scenes
