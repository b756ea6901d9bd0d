// The runner's store lines on the game as the app starts it: a script buys a gold pack and reads
// the gold and the kind shown, and nothing the runner prints holds the key.
#include "app/commands/billing_commands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "backends/headless/host/headless_host.h"
#include "backends/script/script_runner.h"
#include "shell/classes/register_classes.h"
#include "tests/shell/game_root_fixture.h"
#include "app/commands/root_field_commands.h"
#include "shell/classes/shell_screens.h"
#include "shell/store/store_popups.h"

namespace shell::testing {
namespace {

// Runs one purchase from script to popup on a headless host, then searches the whole printed
// output for secrets. The script first sets up the store's answer and the returning player's
// flags, then buys, then reads back the results, so the checks depend on the order of the printed
// lines.
class BillingCommandsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The test's host is a local and is already destroyed when these registrations are
        // removed.
        rt::ClassRegistry::remove(GameRoot::kSymbol);
        unregisterStoreClasses();
        unregisterShellScreens();
    }
};

TEST_F(BillingCommandsTest, AScriptBuysAGoldPackAndPrintsTheGoldAndTheKind) {
    // Must come before host.start, which looks up the root by its symbol.
    registerClasses();
    rt::HeadlessHost host({}, gameLibrary());
    host.start(GameRoot::kSymbol);
    std::ostringstream out, err;
    rt::ScriptRunner runner(host, out);
    addRootFieldCommands(runner);
    addBillingCommands(runner);
    // The outcome is set before the buy line that uses it. The frame waits, the products and
    // outcome lines, the buy and the # line print nothing, which leaves eight printed lines.
    std::istringstream script(
        "frames 45\n"
        "billing key\n"
        "billing products\n"
        "billing outcome com.quenmar.hlv.pileofbars purchased\n"
        "# a returning player: no language popup, no terms prompt\n"
        "set languageChosen true\n"
        "set termsAndppAccepted true\n"
        "frames 25\n"
        "buy com.quenmar.hlv.pileofbars\n"
        "frames 3\n"
        "field gold\n"
        "field popupContent\n"
        "billing calls\n"
        "field GOOGLE_PLAY_INAPP_BILLING_KEY\n"
        "fields\n");
    ASSERT_EQ(runner.run(script, err), 0) << err.str();

    std::istringstream lines(out.str());
    std::string line;
    std::vector<nlohmann::json> printed;
    while (std::getline(lines, line)) printed.push_back(nlohmann::json::parse(line));
    // key, the two sets, gold, kind, calls, the key field, fields
    ASSERT_EQ(printed.size(), 8u) << out.str().substr(0, 2000);
    // Index 3 is the gold: the key line is 0 and the two sets are 1 and 2.
    EXPECT_EQ(printed[3]["value"], 110);
    EXPECT_EQ(printed[4]["value"], "bought_gold");
    // One purchase and one consume show that the pack was bought once and used up once.
    EXPECT_EQ(printed[5]["billing"]["purchase"], 1);
    EXPECT_EQ(printed[5]["billing"]["consume"], 1);
    EXPECT_EQ(printed[6]["value"], "(hidden)");

    auto& root = dynamic_cast<GameRoot&>(*host.root());
    const std::string key = root.GOOGLE_PLAY_INAPP_BILLING_KEY.value_or("");
    // Makes sure there is a real key to search for; a missing one would fail here instead of
    // weakening the next check.
    ASSERT_GT(key.size(), 300u);
    // The first 64 characters are enough, since printing the full key would also print them.
    EXPECT_EQ(out.str().find(key.substr(0, 64)), std::string::npos);
    EXPECT_EQ(out.str().find("headless-token"), std::string::npos);

    std::istringstream bad("billing outcome com.quenmar.hlv.goldbars later\n");
    // An unknown outcome word ends the run with status 2.
    EXPECT_EQ(runner.run(bad, err), 2);
}

}  // namespace
}  // namespace shell::testing
