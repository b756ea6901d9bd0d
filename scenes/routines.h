// The mission holder's scripted routines: the garbage truck's drives, the time limit, the airfield's
// firefight, the golf ball, the kite, the drone, the lawnmower and the silo's fire-button kill. Their
// timers go into the root's slots myTimeout1-14, their tweens and listeners into the mission's scope,
// so the mission's clean-up cancels all of them (D20).
#pragma once

namespace scenes {

class MissionHolder;

// The garbage truck ("garbageTruck_mission").
void startTweens(MissionHolder& holder);
void startIdleAnim(MissionHolder& holder);
void truckDriveFinish(MissionHolder& holder);
void targetEscaped(MissionHolder& holder);
// When the holder leaves the stage (before its scope is cleared): both drives stopped and dropped.
void CleanUpGarbageTruckMission(MissionHolder& holder);
// The time limit ("helipad_mission").
void timeLimitCheck(MissionHolder& holder);
// The airfield's kills ("airfield_mission").
void killRightAway1(MissionHolder& holder);
void killRightAway2(MissionHolder& holder);
void killOne(MissionHolder& holder);
void killTwo(MissionHolder& holder);
// The golf ball's stroke ("golfCourse_mission").
void hitGolfBall(MissionHolder& holder);
// The kite ("spydrone1_mission"), on the holder's targetMc.
void kiteMoveDown(MissionHolder& holder);
void kiteMoveUp(MissionHolder& holder);
// The lawnmower's end ("lawnmowing_mission").
void lawnmowerComplete(MissionHolder& holder);
// The silo ("indostrySilo_mission"): the fire button's first click, and the kill 10 s later.
void addKillStart(MissionHolder& holder);
void killCop1(MissionHolder& holder);
// The drone ("spydrone2_mission"), on the holder's targetMc.
void droneMove(MissionHolder& holder);
void droneMove2(MissionHolder& holder);
void droneMove3(MissionHolder& holder);
void droneMoveDown(MissionHolder& holder);
void droneMoveUp(MissionHolder& holder);

}  // namespace scenes
