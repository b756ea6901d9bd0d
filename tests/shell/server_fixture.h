// A launch with the game's two servers named and answered by the headless web service, stopped
// just before the set-up step so a test can stand in for what the save loaded.
#pragma once

#include <cmath>
#include <string>

#include "tests/shell/game_root_fixture.h"

namespace shell::testing {

inline constexpr const char* kTimeUrl = "https://time.test/time";
inline constexpr const char* kWeekdayUrl = "https://time.test/weekDay";
inline constexpr const char* kGameDataUrl = "https://content.test/liveData/gameData.txt";

// A headless device that reports this platform text.
inline rt::HeadlessOptions onPlatform(const char* manufacturer) {
    rt::HeadlessOptions o;
    o.manufacturer = manufacturer;
    return o;
}

class ServerTest : public GameRootTest {
protected:
    // Frame 57 has run; the next tick runs step 58. The weekday last played is "never".
    ProbeRoot& launchToSetUp(ProbeOptions options = {}, rt::HeadlessOptions hostOptions = {}) {
        ProbeRoot& root = start(options, hostOptions);
        root.serverHosts = {"content.test", "time.test"};
        host->tick(56);
        root._lastDayPlaying = 100;
        return root;
    }
    rt::FakeWeb& web() { return host->web(); }
    double deviceSeconds() { return std::round(static_cast<double>(host->device().clockMs()) / 1000.0); }
    // How often the game logged exactly this line.
    size_t logged(const std::string& line) const {
        size_t n = 0;
        for (const std::string& l : rec.lines) n += l.size() > line.size() + 4 && l.ends_with(":log " + line);
        return n;
    }
    // How many log lines begin so.
    size_t loggedStarting(const std::string& prefix) const {
        size_t n = 0;
        for (const std::string& l : rec.lines) n += l.find(":log " + prefix) != std::string::npos;
        return n;
    }
    size_t called(const std::string& what) const {
        size_t n = 0;
        for (const std::string& l : rec.lines) n += l.ends_with(":" + what);
        return n;
    }
    // The calls and log lines after the first `skip`, without their frame numbers.
    Trace since(size_t skip) const {
        Trace t;
        for (size_t i = skip; i < rec.lines.size(); ++i) t.push_back(rec.lines[i].substr(rec.lines[i].find(':') + 1));
        return t;
    }
};

}  // namespace shell::testing
