// What the shell asks of the mission flow: the code of the mission, title-card and results frames of
// the root's timeline, and the operations the shell's popups and screens call. Every operation does
// nothing here (a developer build logs it once); the mission flow fills them in its own class.
#pragma once

#include <string>

#include "shell/neighbours/not_filled.h"

namespace shell {

class GameRoot;

class SnipingServices {
public:
    virtual ~SnipingServices() = default;

    // Frames of the root's timeline. The root has stopped on each before it calls in.
    virtual void loadMission(GameRoot&) { notFilled("SnipingServices::loadMission"); }       // "loadMission" of "Missions": the mission set-up
    virtual void titleCard(GameRoot&) { notFilled("SnipingServices::titleCard"); }         // frame 1 of "SpecMissions"; 1000 ms later it jumps to missionLabel
    virtual void resultsScreen(GameRoot&) { notFilled("SnipingServices::resultsScreen"); }     // frame 1 of "Results"

    // Whether the mission holder has a scene for the label; the board and the retry ask before
    // they take energy.
    virtual bool hasMissionScene(GameRoot&, const std::string& /*label*/) { return false; }

    // The mission HUD.
    virtual void setUI(GameRoot&) { notFilled("SnipingServices::setUI"); }
    virtual void powerup_spotterFunc(GameRoot&) { notFilled("SnipingServices::powerup_spotterFunc"); }
    virtual void powerup_breathFunc(GameRoot&) { notFilled("SnipingServices::powerup_breathFunc"); }
    virtual void powerup_powerFunc(GameRoot&) { notFilled("SnipingServices::powerup_powerFunc"); }
    virtual void powerup_ui_update(GameRoot&) { notFilled("SnipingServices::powerup_ui_update"); }
    // The bullseye marker shown or hidden as aimBullseyeAssist says (the wind and distance guides).
    virtual void setBullseyeAssist(GameRoot&) { notFilled("SnipingServices::setBullseyeAssist"); }

    // The results screen.
    virtual void giveWinnings(GameRoot&) { notFilled("SnipingServices::giveWinnings"); }
    virtual void givePenalties(GameRoot&) { notFilled("SnipingServices::givePenalties"); }
    virtual void doubleRewards(GameRoot&) { notFilled("SnipingServices::doubleRewards"); }
    virtual void tripleRewards(GameRoot&) { notFilled("SnipingServices::tripleRewards"); }
    virtual void tripleRewardAttempt(GameRoot&) { notFilled("SnipingServices::tripleRewardAttempt"); }
    virtual void calcMissionScore(GameRoot&) { notFilled("SnipingServices::calcMissionScore"); }
    virtual void addHomeButton(GameRoot&) { notFilled("SnipingServices::addHomeButton"); }
    virtual void replayMission(GameRoot&) { notFilled("SnipingServices::replayMission"); }

    // Clean-ups; each ends with the root's timer sweep.
    virtual void cleanUpMission_total(GameRoot&) { notFilled("SnipingServices::cleanUpMission_total"); }
    virtual void cleanUpResultScreen(GameRoot&) { notFilled("SnipingServices::cleanUpResultScreen"); }
};

}  // namespace shell
