// What the shell asks of the sniping and mission flow: the code of the mission, title-card, results
// and cutscene frames of the root's timeline, and the operations the shell's popups and screens call.
// Every operation does nothing here; the mission flow fills them in its own class.
#pragma once

#include <string>

namespace shell {

class GameRoot;

class SnipingServices {
public:
    virtual ~SnipingServices() = default;

    // Frames of the root's timeline. The root has stopped on each before it calls in.
    virtual void loadMission(GameRoot&) {}       // "loadMission" of "Missions": the mission set-up
    virtual void titleCard(GameRoot&) {}         // frame 1 of "SpecMissions"; 1000 ms later it jumps to missionLabel
    virtual void resultsScreen(GameRoot&) {}     // frame 1 of "Results"
    virtual void initiateCutscene(GameRoot&) {}  // "cutscene_intro", "cutscene_2", "cutscene_3"

    // Whether the mission holder has a scene for the label; the board and the retry ask before
    // they take energy.
    virtual bool hasMissionScene(GameRoot&, const std::string& /*label*/) { return false; }

    // The mission HUD.
    virtual void setUI(GameRoot&) {}
    virtual void powerup_spotterFunc(GameRoot&) {}
    virtual void powerup_breathFunc(GameRoot&) {}
    virtual void powerup_powerFunc(GameRoot&) {}
    virtual void powerup_ui_update(GameRoot&) {}

    // The results screen.
    virtual void giveWinnings(GameRoot&) {}
    virtual void givePenalties(GameRoot&) {}
    virtual void doubleRewards(GameRoot&) {}
    virtual void tripleRewards(GameRoot&) {}
    virtual void tripleRewardAttempt(GameRoot&) {}
    virtual void calcMissionScore(GameRoot&) {}
    virtual void addHomeButton(GameRoot&) {}
    virtual void replayMission(GameRoot&) {}

    // Clean-ups; each ends with the root's timer sweep.
    virtual void cleanUpMission_total(GameRoot&) {}
    virtual void cleanUpResultScreen(GameRoot&) {}

    // The cutscene player's skip button.
    virtual void skipCutscene(GameRoot&) {}
};

}  // namespace shell
