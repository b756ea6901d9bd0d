// The runner's lines on root fields, run on the real root over the game's library: reading a
// default, storing by name with the int conversion, emptying, and the lines it refuses.
#include "app/commands/root_field_commands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "backends/headless/host/headless_host.h"
#include "backends/script/script_runner.h"
#include "shell/classes/register_classes.h"
#include "tests/shell/game_root_fixture.h"
#include "runtime/stage/class_registry.h"
#include "shell/root_state/root_fields.h"

namespace shell::testing {
namespace {

// Feeds short scripts to a runner on a started game and compares the parsed JSON lines, and in
// places the root's own members, with what was asked for. Each test gets a fresh host from the
// fixture, while several run calls within one test share the same root and its stored values.
class RootFieldCommandsTest : public ::testing::Test {
protected:
    RootFieldCommandsTest() {
        registerClasses();
        host.start(GameRoot::kSymbol);
        addRootFieldCommands(runner);
    }
    ~RootFieldCommandsTest() override { rt::ClassRegistry::remove(GameRoot::kSymbol); }

    // The lines the script printed, each parsed; the status of the run.
    std::vector<nlohmann::json> run(const std::string& script, int* status = nullptr) {
        // Only out is emptied, so a run returns just its own lines; err keeps growing until a test
        // clears it.
        out.str("");
        std::istringstream in(script);
        int rc = runner.run(in, err);
        // A caller that passes no status does not learn of a failed run here; those tests notice
        // through the number of lines.
        if (status) *status = rc;
        std::vector<nlohmann::json> lines;
        std::istringstream printed(out.str());
        // A printed line that is not JSON makes parse throw, which fails the test.
        for (std::string line; std::getline(printed, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    rt::HeadlessHost host{{}, gameLibrary()};
    std::ostringstream out, err;
    // Declared after host and out because it is built from both, and so is destroyed before them.
    rt::ScriptRunner runner{host, out};
};

TEST_F(RootFieldCommandsTest, FieldMoneyReadsTheNewPlayersBucks) {
    // The frames line prints nothing, so four field lines give four results, with money read on
    // both sides of the wait.
    auto lines = run("field money\nframes 45\nfield money\nfield adsHandler\nfield wpn_maxZoom\n");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["value"], 0);  // before the defaults step
    EXPECT_EQ(lines[1]["field"], "money");
    EXPECT_EQ(lines[1]["value"], 1200);
    // A field holding an object is printed as a text naming its class.
    EXPECT_EQ(lines[2]["value"], "[object AdsHandler]");
    EXPECT_EQ(lines[3]["value"], 100.0);
}

TEST_F(RootFieldCommandsTest, SetStoresByNameAndPrintsTheStoredValue) {
    // Five sets and one field make six lines, as each set answers with the value now stored.
    auto lines = run("frames 40\nset money 5000.9\nset gold -3\nset tutorialGuides {\"firstMission\": true}\n"
                     "set language null\nset energy 7\nfield zombieMode_difficulty\n");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0]["value"], 5000);  // an int cuts the fraction
    EXPECT_EQ(lines[1]["value"], -3);
    EXPECT_EQ(lines[2]["value"]["firstMission"], true);
    // The record was given only firstMission, so its other flags read as null, not false.
    EXPECT_TRUE(lines[2]["value"]["powerUps"].is_null());
    EXPECT_TRUE(lines[3]["value"].is_null());
    EXPECT_EQ(lines[4]["value"], 7);
    // JSON has no NaN number, so it is printed as a string.
    EXPECT_EQ(lines[5]["value"], "NaN");
    auto& root = dynamic_cast<GameRoot&>(*host.root());
    // Reads the members directly, which proves the sets reached the root and not just the
    // printout.
    EXPECT_EQ(root.money, 5000);
    EXPECT_FALSE(root.language);
}

TEST_F(RootFieldCommandsTest, FieldsListsEveryFieldWithItsKind) {
    auto lines = run("fields\n");
    ASSERT_EQ(lines.size(), 1u);
    const auto& all = lines[0]["fields"];
    // Compared with the field table itself, so adding a field does not break the test.
    EXPECT_EQ(all.size(), rootFields().size());
    EXPECT_EQ(all[0]["name"], "thisVersionNumber");
    EXPECT_EQ(all[0]["kind"], "text");
}

TEST_F(RootFieldCommandsTest, BadLinesStopTheRun) {
    // Each pair is a script and a part of the message it must cause: unknown names, a wrong kind,
    // broken JSON, a field that cannot be set and a missing argument.
    const std::pair<const char*, const char*> bad[] = {
        {"field nosuchfield\n", "no root field nosuchfield"},
        {"set nosuchfield 1\n", "no root field nosuchfield"},
        {"set gold \"lots\"\n", "wrong kind of value: gold"},
        {"set money {oops\n", "not a JSON value"},
        {"set adsHandler null\n", "not settable by name: adsHandler"},
        {"field\n", "usage: field NAME"},
    };
    for (auto [script, message] : bad) {
        // Without this, a message left by an earlier case could satisfy the search for a later
        // one.
        err.str("");
        int status = 0;
        run(script, &status);
        EXPECT_EQ(status, 2) << script;
        EXPECT_NE(err.str().find(message), std::string::npos) << script << " said " << err.str();
    }
}

}  // namespace
}  // namespace shell::testing
