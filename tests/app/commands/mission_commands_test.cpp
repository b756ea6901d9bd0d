// The runner's aiming, firing and waiting lines on the real game in the test scene: the camera
// reaches what it is aimed at through the platform's own pointer, a shot runs to its arrival, a
// wait stops when the field reads the value or the time is up, and bad lines change nothing.
#include "app/commands/mission_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands/root_field_commands.h"
#include "backends/headless/host/headless_host.h"
#include "mission/scene_side.h"
#include "mission/scope.h"
#include "runtime/stage/class_registry.h"
#include "shell/classes/game_classes.h"
#include "shell/game_root.h"
#include "tests/shell/game_root_fixture.h"

namespace app {
namespace {

// A first start through its popups, then the test scene with no distance and no wind.
constexpr const char* kToTheMission =
    "frames 60\nclick root.genericPopup1.genericPopupContent.done_btn\nframes 20\n"
    "click root.genericPopup1.genericPopupContent.confirm_btn\nframes 20\n"
    "set missionLabel \"test_mission\"\nset missionDistance 0\nset missionWind 0\ngoto Missions loadMission\n";

class MissionCommandsTest : public ::testing::TestWithParam<const char*> {
protected:
    MissionCommandsTest() {
        shell::registerGameClasses();
        rt::HeadlessOptions o;
        o.manufacturer = GetParam();
        host = std::make_unique<rt::HeadlessHost>(o, shell::testing::gameLibrary());
        host->start(shell::GameRoot::kSymbol);
        runner = std::make_unique<rt::ScriptRunner>(*host, out);
        shell::addRootFieldCommands(*runner);
        addMissionCommands(*runner);
    }
    ~MissionCommandsTest() override {
        runner.reset();
        host.reset();
        rt::ClassRegistry::remove(shell::GameRoot::kSymbol);
        shell::unregisterGameClasses();
    }

    // The lines printed, each parsed; the run's status.
    std::vector<nlohmann::json> run(const std::string& script, int* status = nullptr) {
        out.str("");
        err.str("");
        std::istringstream in(script);
        const int rc = runner->run(in, err);
        if (status) *status = rc;
        else EXPECT_EQ(rc, 0) << err.str();
        std::vector<nlohmann::json> lines;
        std::istringstream printed(out.str());
        for (std::string line; std::getline(printed, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    shell::GameRoot& root() { return dynamic_cast<shell::GameRoot&>(*host->root()); }
    rt::DisplayObject& cam() { return *mission::findVcam(root()); }
    rt::Point stageCentreOf(const std::string& path) {
        const rt::Rect b = runner->resolve(path).bounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }

    std::unique_ptr<rt::HeadlessHost> host;
    std::ostringstream out, err;
    std::unique_ptr<rt::ScriptRunner> runner;
};

constexpr const char* kT1Head = "root.scene_holder.mission_holder.T1.s.s2.head.h";

TEST_P(MissionCommandsTest, AimBringsTheObjectOrThePointToTheScopesCentre) {
    run(kToTheMission);
    auto lines = run(std::string("aim ") + kT1Head + "\nframes 1\n");
    ASSERT_EQ(lines.size(), 1u);
    const rt::Point head = stageCentreOf(kT1Head);
    EXPECT_NEAR(head.x, host->stage().stageWidth() / 2, 0.01);
    EXPECT_NEAR(head.y, host->stage().stageHeight() / 2, 0.01);
    // Printed to a thousandth.
    EXPECT_NEAR(lines[0]["aim"]["x"].get<double>(), cam().x(), 5e-4);
    EXPECT_NEAR(lines[0]["aim"]["y"].get<double>(), cam().y(), 5e-4);

    // Far points take several strokes at this zoom; the holder's rectangle clamps them.
    const struct {
        const char* line;
        double x, y;
    } points[] = {{"aim 300 -200", 300, -200}, {"aim -2000 900", -568, 320}, {"aim 568 -320", 568, -320}};
    for (const auto& p : points) {
        lines = run(std::string(p.line) + "\n");
        ASSERT_EQ(lines.size(), 1u) << p.line;
        EXPECT_NEAR(lines[0]["aim"]["x"].get<double>(), p.x, 1e-6) << p.line;
        EXPECT_NEAR(lines[0]["aim"]["y"].get<double>(), p.y, 1e-6) << p.line;
    }
    auto* view = dynamic_cast<mission::SceneHolder*>(cam().parent());
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->dragging());  // every stroke let go
}

TEST_P(MissionCommandsTest, ShootRunsUntilTheBulletArrivesAndRefusesInTheDelay) {
    run(kToTheMission);
    auto lines = run(std::string("aim ") + kT1Head + "\nshoot\nshoot\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["shoot"], (nlohmann::json{{"fired", true}, {"bID", 1}, {"shotsHit", 1}}));
    // The press, then the flight of bulletTravelTime (0.1 s at distance 0): five ticks.
    EXPECT_EQ(lines[1]["tick"].get<int>() - lines[0]["tick"].get<int>(), 1 + 5);
    auto* bullet = mission::findMissionHolder(root())->getChildByName("bullet1");
    ASSERT_TRUE(bullet);
    EXPECT_FALSE(bullet->visible());
    EXPECT_EQ(root().shotsFired, 1);
    // The fire delay still runs: the press does nothing and the clock moves one tick.
    EXPECT_EQ(lines[2]["shoot"], (nlohmann::json{{"fired", false}, {"bID", 1}, {"shotsHit", 1}}));
    EXPECT_EQ(lines[2]["tick"].get<int>() - lines[1]["tick"].get<int>(), 1);
    EXPECT_EQ(root().shotsFired, 1);
}

TEST_P(MissionCommandsTest, UntilStopsAtTheValueOrAtItsLimit) {
    run(kToTheMission);
    auto lines = run("until isFiring false\naim 0 -200\nshoot\nuntil isFiring false\nuntil missionResult \"success\" 100\n");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], (nlohmann::json{{"t", lines[0]["t"]}, {"tick", lines[0]["tick"]}, {"until", "isFiring"},
                                        {"value", false}, {"reached", true}, {"ms", 0}}));
    // The rest of the rifle's fire delay, after the shot's own six ticks.
    EXPECT_EQ(lines[3]["reached"], true);
    EXPECT_NEAR(lines[3]["ms"].get<double>() + 120, root().fireRateValue * 1000, rt::Runtime::kTickMs);
    EXPECT_EQ(lines[4]["reached"], false);
    EXPECT_EQ(lines[4]["value"], nullptr);
    EXPECT_EQ(lines[4]["ms"], 100);
    EXPECT_EQ(lines[4]["tick"].get<int>() - lines[3]["tick"].get<int>(), 5);
}

TEST_P(MissionCommandsTest, BadLinesStopTheRunAndChangeNothing) {
    run(kToTheMission);
    const double x = cam().x(), y = cam().y();
    const uint64_t tick = host->runtime().tickCount();
    const std::pair<const char*, const char*> bad[] = {
        {"aim\n", "usage: aim PATH | aim X Y"},
        {"aim 1 2 3\n", "usage: aim PATH | aim X Y"},
        {"aim 10 north\n", "not a number: north"},
        {"aim root.scene_holder.nobody\n", "no object nobody"},
        {"shoot now\n", "shoot takes 0 argument(s)"},
        {"until nosuchfield 1\n", "no root field nosuchfield"},
        {"until isFiring {oops\n", "not a JSON value"},
        {"until isFiring false soon\n", "not a count: soon"},
        {"until isFiring\n", "usage: until NAME JSON [MAX]"},
    };
    for (auto [script, message] : bad) {
        int status = 0;
        run(script, &status);
        EXPECT_EQ(status, 2) << script;
        EXPECT_NE(err.str().find(message), std::string::npos) << script << " said " << err.str();
    }
    EXPECT_EQ(cam().x(), x);
    EXPECT_EQ(cam().y(), y);
    EXPECT_EQ(root().shotsFired, 0);
    EXPECT_EQ(host->runtime().tickCount(), tick);
}

TEST_P(MissionCommandsTest, AimAndShootNeedTheMission) {
    run("frames 5\n");
    int status = 0;
    run("aim 0 0\n", &status);
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.str().find("aim: no camera on the stage"), std::string::npos) << err.str();
    run("shoot\n", &status);
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.str().find("shoot: fire_btn is not on the stage"), std::string::npos) << err.str();
}

// The desktop drags and fires with the mouse, a phone with touch 1.
INSTANTIATE_TEST_SUITE_P(Platforms, MissionCommandsTest, ::testing::Values("Desktop Linux", "iOS"));

}  // namespace
}  // namespace app
