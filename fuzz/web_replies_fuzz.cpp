// The bodies of the time, weekday and game values answers (the input cut at each NUL), served by
// the web service to a returning player's start-up: whatever they hold, no error escapes a handler,
// the start-up ends (in the safehouse, or halted on a popup of its own), and the time the game
// takes from them is a real time.
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz/fuzz_support.h"
#include "shell/game_root.h"

namespace {

int loggedCount(fuzz::GameSession& s, const std::string& text) {
    s.line("logged " + text);
    return nlohmann::json::parse(s.printed().back())["count"].get<int>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> bodies = fuzz::parts(fuzz::bytes(data, size));
    bodies.resize(3);
    fuzz::GameSession s;
    // Game values are due on this launch.
    s.line("stored set downloadGameValuesTime 100000000");
    s.line("restart");
    s.line("hosts content.test time.test");
    rt::FakeWeb& web = s.host().web();
    const char* urls[] = {"https://time.test/time", "https://time.test/weekDay",
                          "https://content.test/liveData/gameData.txt"};
    for (int i = 0; i < 3; ++i) web.answer(urls[i], rt::FakeWeb::Answer::reply(200, bodies[static_cast<size_t>(i)], 0));
    s.line("frames 90");
    s.printed();

    fuzz::expect(loggedCount(s, "uncaught error") == 0 && loggedCount(s, "| errorTag:") == 0,
                 "an answer's handler threw");
    auto& root = dynamic_cast<shell::GameRoot&>(*s.host().root());
    fuzz::expect(root.currentScene().name == "Game" || root.startupHalt() != shell::StartupHalt::Running,
                 "the start-up did not end: scene " + root.currentScene().name + ", frame " +
                     std::to_string(root.currentFrame()));
    if (root.serverTimeKnown)
        fuzz::expect(std::isfinite(root.serverTimeStamp) && root.serverTimeStamp >= 0, "a time answer gave no real time");
    fuzz::expect(root.money >= 0 && root.gold >= 0, "an answer took the currencies below zero");
    return 0;
}
