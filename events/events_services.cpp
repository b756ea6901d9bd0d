// Each entry hands the root's state and the runtime's random source to its events module.
#include "events/events_services.h"

#include "events/hostage/hostage_board.h"
#include "events/hostage/hostage_mission_data.h"
#include "events/hostage/hostage_pins.h"
#include "events/wanted/wanted_board.h"
#include "events/wanted/wanted_draw.h"
#include "events/wanted/wanted_mission_data.h"
#include "events/wanted/wanted_tables.h"
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"

namespace events {

namespace {
// Fetched anew on each call, so no entry keeps a reference to a runtime's random source between
// calls.
rt::Random& random() { return rt::Runtime::current().random(); }
}  // namespace

// The order matters: the array is stored before the backdrops are made on it, and the three single
// scene fields are filled last, from the array as makeBackdrops left it. Indexes 0 to 2 need at
// least three scenes in the table.
void Events::setWantedSceneTables(shell::GameRoot& root) {
    root.wantedScenesArray = wanted::buildWantedScenes();
    wanted::makeBackdrops(root.wantedScenesArray);
    const auto& scenes = *root.wantedScenesArray;
    root.wantedScene1 = scenes[0];
    root.wantedScene2 = scenes[1];
    root.wantedScene3 = scenes[2];
}

void Events::setupWantedTargets(shell::GameRoot& root) { wanted::setupWantedTargets(root, random()); }
void Events::generateLooksWantedMissions(shell::GameRoot& root) { wanted::generateLooksWantedMissions(root, random()); }
void Events::generateWantedDescription(shell::GameRoot& root) { wanted::generateWantedDescription(root, random()); }
void Events::randomizeRewards(shell::GameRoot& root) { wanted::randomizeRewards(root, random()); }
void Events::setupWantedMissionData(shell::GameRoot& root) { wanted::setupWantedMissionData(root, random()); }
void Events::updateWantedMissionUI(shell::GameRoot& root) { wanted::updateWantedMissionUI(root); }
void Events::goRange(shell::GameRoot& root) { wanted::goRange(root); }

// Takes no random source: the contract follows from the root's progress and cut alone. Ten wins at
// a cut of 1.0 give distance 25, wind 4, 1500 coins and 150 XP.
void Events::setupHostageMissionData(shell::GameRoot& root) { hostage::setupHostageMissionData(root); }
void Events::updateHostageUI(shell::GameRoot& root) { hostage::updateHostageUI(root); }
// Sets the contract up itself before writing the board, so callers need no setup call first.
void Events::goHostageMission(shell::GameRoot& root) { hostage::goHostageMission(root); }

}  // namespace events
