// The runner's lines that play a mission the way the player does, with the platform's pointer (the
// mouse on the desktop, touch 1 on the phones, as the scope and the controls listen):
//   aim PATH | aim X Y  drags the camera from the stage centre until the aim point lies on the
//                       centre of the object at PATH, or on the scene holder's point (X, Y), clamped
//                       to the holder's rectangle; prints {"aim": {"x", "y"}}, the camera's place
//   shoot               presses and releases fire_btn, then runs the clock until that bullet has
//                       arrived; prints {"shoot": {"fired", "bID", "shotsHit"}}
// A bad line changes nothing: its words are all checked before the first input.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backends/script/script_runner.h"

namespace shell {
class GameRoot;
}

namespace app {

using MissionJson = nlohmann::ordered_json;

MissionJson aimLine(rt::ScriptRunner& runner, shell::GameRoot& root, const std::vector<std::string>& words);
MissionJson shootLine(rt::ScriptRunner& runner, shell::GameRoot& root, const std::vector<std::string>& words);

void addMissionCommands(rt::ScriptRunner& runner);

}  // namespace app
