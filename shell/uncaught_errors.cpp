// What happens to an error nothing caught, once start-up has registered the handler: the timers
// made since the last sweep go, a line tells engineers where the game was, and play goes on.
// Before that an error only reaches the diagnostic log. Also the empty hooks of analytics, crash
// reports and leaderboards that the game calls at their places.
#include <string>

#include "runtime/core/errors.h"
#include "shell/game_root.h"

namespace shell {

void GameRoot::handleUncaughtErrors(const rt::AppEvents::Event& event) {
    (void)event;
    clearAllIntervals();
    // Engineers only: nothing is shown, sent or stored, and errorTag keeps the last log line.
    rt::DiagLog::write("Scene: " + currentScene().name + " | Frame: " + std::to_string(currentFrame()) +
                       " | errorTag: " + errorTag.value_or(""));
}

void GameRoot::throwException() { throw rt::ScriptError("null object reference (the debug menu's test error)"); }

void GameRoot::createLeaderBoardObject(const std::string& id, const std::string& GameCenterBoardID,
                                       const std::string& GoogleGamesBoardID) {
    if (!leaderBoardsIDObjectArray) leaderBoardsIDObjectArray = rt::List{};
    leaderBoardsIDObjectArray->push_back(rt::Record{{"id", rt::List{rt::Value(id)}},
                                                    {"GameCenterBoardID", rt::List{rt::Value(GameCenterBoardID)}},
                                                    {"GoogleGamesBoardID", rt::List{rt::Value(GoogleGamesBoardID)}}});
}

void GameRoot::createGameServices() {}
void GameRoot::setup_firebase() {}
void GameRoot::firebase_crashEvent() {}

}  // namespace shell
