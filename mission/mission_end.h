// How a running contract ends: the periodic check of the scene's winning condition, the count, the
// fade and the 500 ms to the results, and the mission's clean-up in its fixed order (the scene's
// timer slots and the hit popups first, then the controls, the timers, the tweens, the sweep).
#pragma once

#include <string>
#include <vector>

namespace shell {
class GameRoot;
}

namespace mission {

class MissionSetup;

class MissionEnd {
public:
    virtual ~MissionEnd() = default;

    // Each set-up starts a new contract: nothing checks until something starts the check, and the
    // end may run again (once per contract).
    void begin(MissionSetup& setup);

    // Restarts the repeating check with the current period; the first check comes a whole period on.
    // After the end has run it does nothing until the next set-up.
    virtual void startResultCheck(shell::GameRoot& root);
    // The period of the checks started from now on: frames at the game's frame rate, cut to whole ms.
    virtual void adjustResultsTime(shell::GameRoot& root, double frames);
    // One check: the scene decides; a result ends the contract.
    void checkResults(shell::GameRoot& root);
    // Counts the kills, stops the check, fades out and leaves 500 ms later; once per contract.
    void missionTerminator(shell::GameRoot& root);
    // Cleans up, silences, and enters "Results".
    void leaveMission(shell::GameRoot& root);
    // The mission's clean-up in its eight steps, then the mission's scope cleared.
    void cleanUpMission_total(shell::GameRoot& root);
    // The scene's timer slots cancelled in order, then the hit popups taken off.
    void cleanUpMain(shell::GameRoot& root);

    // The rifle's and the scope's own clean-ups: the firing's controls and timers, the zoom
    // slider's hold and its per-frame step, and the hit popups (off the root, the list dropped until
    // the next set-up). Virtual so that tests can trace them.
    virtual void cleanUpControls(shell::GameRoot& root);
    virtual void removeZoomHandler(shell::GameRoot& root);
    virtual void removehitpopups(shell::GameRoot& root);

    bool ended() const { return ended_; }

    // What the end did, in order: "startResultCheck", "adjustResultsTime 150", the clean-up's
    // steps ("cleanUpControls", "cancel myTimeout3", ...); each set-up empties it.
    std::vector<std::string> calls;

private:
    MissionSetup* setup_ = nullptr;
    bool ended_ = false;
};

}  // namespace mission
