// The one route for money, read off the sources: outside shell/economy nothing assigns to, adds to,
// takes from, or steps `money`, `gold` or `energy`. Comments and texts are not code; the save's load
// and the runner's `set` write fields by name through the field registry, which this does not see.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <utility>

#include "tests/checks/source_files.h"

namespace checks {
namespace {

// Writes that are not the player's currencies, by file and the line's code.
const std::set<std::pair<std::string, std::string>>& notCurrencies() {
    static const std::set<std::pair<std::string, std::string>> table = {
        // The player bar's own snapshot of the bucks it counts up to.
        {"shell/hud/player_bar.h", "int32_t money = 0;"},
        {"shell/hud/player_bar.cpp", "money = root->money;"},
        // A chest's contents: the bucks it holds, paid through the economy by its grant.
        {"events/chests/chest_drop.h", "int32_t money = 0;"},
        {"events/chests/chest_drop.cpp", "drop.money = drawBetween(2000, 9999);"},
        {"events/chests/chest_drop.cpp", "drop.money += drawBetween(2000, 6999);"},
        {"events/chests/chest_drop.cpp", "drop.money = rt::toInt32(drawBetween(8000, 12999) + compensation);"},
    };
    return table;
}

std::string trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::vector<std::string> directWrites(const std::vector<SourceFile>& files) {
    static const std::regex write(
        R"re((^|[^\w])(money|gold|energy)\s*(\+=|-=|\*=|/=|%=|\+\+|--|=[^=])|(\+\+|--)\s*([\w\]\)]+\s*(\.|->)\s*)*(money|gold|energy)\b)re");
    std::vector<std::string> faults;
    for (const SourceFile& f : files) {
        if (f.folder == "shell/economy" || f.folder == "shell/root_state") continue;
        const std::string code = codeOnly(f.text);
        std::istringstream lines(code);
        std::string line;
        for (size_t n = 1; std::getline(lines, line); ++n) {
            if (!std::regex_search(line, write)) continue;
            if (notCurrencies().count({f.path, trimmed(line)})) continue;
            faults.push_back(f.path + ":" + std::to_string(n) + ": " + trimmed(line));
        }
    }
    return faults;
}

TEST(EconomyRoute, OnlyTheEconomyWritesBucksGoldAndEnergy) {
    const std::vector<SourceFile> files = sourceFiles();
    ASSERT_GT(files.size(), 100u) << "the sources were not found under " << kTop;
    for (const std::string& fault : directWrites(files))
        ADD_FAILURE() << fault << "  (bucks, gold and energy change through shell/economy/economy.h)";
}

// The check itself, on writes of every shape and on what only reads or only mentions them.
TEST(EconomyRoute, CatchesEveryShapeOfWriteAndNothingElse) {
    const std::vector<SourceFile> files = {
        {"shell/a.cpp", "shell",
         "root.gold -= price;\n"
         "money = 0;\n"
         "m.root.energy = rt::Value(3);\n"
         "++root->gold;\n"
         "r.money++;\n"
         "if (root.gold >= price && money <= 0 && energy != 1 && gold == 2) {}\n"
         "// gold = 5 in a comment\n"
         "log(\"money = 5\");\n"
         "moneyBeforeMission = money;\n"
         "goldPrice = 1; energyMax = 2;\n"},
    };
    const std::vector<std::string> faults = directWrites(files);
    ASSERT_EQ(faults.size(), 5u);
    EXPECT_EQ(faults[0], "shell/a.cpp:1: root.gold -= price;");
    EXPECT_EQ(faults[4], "shell/a.cpp:5: r.money++;");
}

}  // namespace
}  // namespace checks
