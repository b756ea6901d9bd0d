// The rifles and missions the handlers build, compared cell by cell with the golden tables transcribed
// apart from the game's own, then against sums worked out by hand from the balance sheet, so a slip
// in either transcription shows up.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "records_test_support.h"

namespace shell {
namespace {

using Row = std::map<std::string, std::string>;

// Cuts the text at each separator and keeps empty cells in the middle, so "a", tab, tab, "b" gives
// "a", "" and "b". An empty text gives no parts at all.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep)) parts.push_back(part);
    // getline reports no last cell after a closing separator, so it is added here: "a", tab, "b",
    // tab gives three cells, the last one empty. Without it a row whose last column is blank would
    // come out one cell short of the header.
    if (!text.empty() && text.back() == sep) parts.emplace_back();
    return parts;
}

// Lines starting with "#" are notes; the first other line names the columns.
std::vector<Row> readGolden(const std::string& file) {
    std::ifstream in(std::string(HALVANE_SOURCE_DIR) + "/tests/shell/golden/" + file);
    // A table that cannot be opened fails the test but does not stop it; the loop then reads
    // nothing and the caller gets an empty list.
    EXPECT_TRUE(in) << "cannot open " << file;
    std::vector<std::string> header;
    std::vector<Row> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells = split(line, '\t');
        // An empty header doubles as the sign that no column names have been read yet. A line that
        // gets this far is not empty, so split gives at least one cell and the header is filled
        // only once.
        if (header.empty()) {
            header = cells;
            continue;
        }
        EXPECT_EQ(cells.size(), header.size()) << file << ": " << line;
        Row row;
        // Stops at the shorter of the two. A short row lacks its last columns, so a later g.at()
        // on one of them throws instead of comparing a blank.
        for (size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
        rows.push_back(row);
    }
    return rows;
}

// Turns a fixed-size list into a vector, so lists of any length compare with a parsed cell and a
// wrong length fails as well as a wrong number.
template <size_t N>
std::vector<int32_t> entries(const std::array<int32_t, N>& list) {
    return {list.begin(), list.end()};
}

// Reads a cell such as "0/300/300/560" as {0, 300, 300, 560}. A piece that does not start with a
// number makes stoi throw, which fails the running test.
std::vector<int32_t> entries(const std::string& slashed) {
    std::vector<int32_t> out;
    for (const std::string& s : split(slashed, '/')) out.push_back(std::stoi(s));
    return out;
}

TEST(GoldenTables, RiflesMatchCellByCell) {
    const WeaponHandler handler;
    const std::vector<Row> golden = readGolden("rifles.tsv");
    ASSERT_EQ(golden.size(), 11u);
    // The loop below walks the golden rows only, so a rifle the table does not name would go
    // unnoticed without this comparison.
    ASSERT_EQ(handler.wpnsArray->size(), golden.size());
    for (const Row& g : golden) {
        // The id column picks the rifle, not the row's place in the table, so the rows may stand
        // in any order.
        const size_t id = std::stoul(g.at("id"));
        const Weapon& w = *handler.wpnsArray->at(id);
        SCOPED_TRACE("rifle " + g.at("id"));
        EXPECT_EQ(w.name, g.at("name"));
        EXPECT_EQ(w.visualName, "");
        EXPECT_EQ(w.price, std::stoi(g.at("price")));
        EXPECT_EQ(w.owned, g.at("owned") == "1");
        EXPECT_EQ(w.equipped, g.at("equipped") == "1");
        EXPECT_EQ(w.lockedFromBeginning, g.at("locked") == "1");
        // The golden table has no level columns: every part of a newly built rifle is expected at
        // level 1.
        EXPECT_EQ(std::vector<int32_t>({w.stock_lvl, w.frame_lvl, w.scope_lvl, w.mag_lvl}),
                  std::vector<int32_t>({1, 1, 1, 1}));
        EXPECT_EQ(entries(w.wpn_powerArray), entries(g.at("power")));
        EXPECT_EQ(entries(w.wpn_stabilityArray), entries(g.at("stability")));
        EXPECT_EQ(entries(w.wpn_maxZoomArray), entries(g.at("max_zoom")));
        EXPECT_EQ(entries(w.wpn_firerateArray), entries(g.at("fire_rate")));
        EXPECT_EQ(entries(w.wpn_recoilArray), entries(g.at("recoil")));
        EXPECT_EQ(entries(w.wpn_magSizeArray), entries(g.at("magazine")));
        EXPECT_EQ(entries(w.stockPrice), entries(g.at("stock_price")));
        EXPECT_EQ(entries(w.framePrice), entries(g.at("frame_price")));
        EXPECT_EQ(entries(w.scopePrice), entries(g.at("scope_price")));
        EXPECT_EQ(entries(w.magPrice), entries(g.at("mag_price")));
    }
}

TEST(GoldenTables, RifleDisplayNamesUseTheGoldenKeys) {
    RootState root;
    testing::setNewGameDefaults(root);
    startupStep45(root);
    const testing::StringListRef table = testing::standInTable();
    // Step 45 must have made the rifles before their names can be filled in.
    updateWpnObjectNames(root, testing::lookupIn(table));
    for (const Row& g : readGolden("rifles.tsv")) {
        const Weapon& w = testing::rifle(root, std::stoul(g.at("id")));
        EXPECT_EQ(w.visualName, lookupString(*table, g.at("display_key"))) << "rifle " << g.at("id");
        EXPECT_EQ(w.name, g.at("name")) << "a display name never renames the rifle";
    }
}

TEST(GoldenTables, MissionsMatchCellByCellInBuildOrder) {
    const testing::StringListRef table = testing::standInTable();
    DealerHandler handler;
    handler.createMissions(table);
    const std::vector<Row> golden = readGolden("missions.tsv");
    ASSERT_EQ(golden.size(), 47u);
    // Counts the rows seen so far in each slot. A slot not met yet starts at 0, so its first row
    // must be at position 0, the next at 1, and so on, even with rows of other slots in between.
    std::map<int32_t, int32_t> perSlot;
    for (size_t k = 0; k < golden.size(); ++k) {
        const Row& g = golden[k];
        const int32_t slot = std::stoi(g.at("slot"));
        const int32_t pos = std::stoi(g.at("pos"));
        SCOPED_TRACE("row " + std::to_string(k) + " " + g.at("label"));
        EXPECT_EQ(pos, perSlot[slot]++) << "rows of a slot come in position order";
        // The k-th row's texts are entries 277 + 2k and 278 + 2k.
        EXPECT_EQ(g.at("title_key"), "l" + std::to_string(277 + 2 * k));
        // For the last row, k = 46, the keys are l369 and l370, so the 47 missions take entries
        // 277 to 370 without a gap.
        EXPECT_EQ(g.at("description_key"), "l" + std::to_string(278 + 2 * k));
        const std::shared_ptr<Mission> m = handler.getMission(slot, pos);
        // Stops the test here, because the lines below dereference the mission.
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->missionTitle, lookupString(*table, g.at("title_key")));
        EXPECT_EQ(m->missionDescription, lookupString(*table, g.at("description_key")));
        EXPECT_EQ(m->missionLabel, g.at("label"));
        EXPECT_EQ(m->missionEnergy, std::stoi(g.at("energy")));
        EXPECT_EQ(m->missionDistance, std::stoi(g.at("distance")));
        EXPECT_EQ(m->missionWind, std::stoi(g.at("wind")));
        EXPECT_EQ(m->XPReward, std::stoi(g.at("xp")));
        EXPECT_EQ(m->coinsReward, std::stoi(g.at("coins")));
        EXPECT_EQ(m->hardMission, g.at("hard") == "1");
    }
    // After the loop perSlot holds the row count of each slot, so a mission the table does not
    // name shows up here. A slot without rows reads as 0.
    for (int32_t slot = 0; slot < DealerHandler::kSlotCount; ++slot) {
        EXPECT_EQ(handler.getTotalMissions(slot), perSlot[slot]) << "slot " << slot;
    }
}

// The sums of the balance sheet, worked out by hand from the printed tables.
TEST(GoldenTables, RifleSumsAgreeWithTheBalanceSheet) {
    const WeaponHandler handler;
    // Takes a pointer to a member, so lists of different lengths go through the same code. The
    // running total is 64-bit and is passed on from rifle to rifle.
    const auto sum = [&](auto member) {
        int64_t total = 0;
        for (const auto& w : *handler.wpnsArray) {
            const auto& list = (*w).*member;
            total = std::accumulate(list.begin(), list.end(), total);
        }
        return total;
    };
    EXPECT_EQ(sum(&Weapon::wpn_powerArray), 74761);
    EXPECT_EQ(sum(&Weapon::wpn_stabilityArray), 53030);
    EXPECT_EQ(sum(&Weapon::wpn_maxZoomArray), 57712);
    EXPECT_EQ(sum(&Weapon::wpn_firerateArray), 2800);
    EXPECT_EQ(sum(&Weapon::wpn_recoilArray), 50733);
    EXPECT_EQ(sum(&Weapon::wpn_magSizeArray), 394);
    EXPECT_EQ(sum(&Weapon::stockPrice), 591690);
    EXPECT_EQ(sum(&Weapon::framePrice), 857210);
    EXPECT_EQ(sum(&Weapon::scopePrice), 682030);
    EXPECT_EQ(sum(&Weapon::magPrice), 99600);
    int64_t prices = 0;
    for (const auto& w : *handler.wpnsArray) {
        prices += w->price;
        // Part levels start at 1, so entry 0 belongs to no level in any of the ten lists.
        EXPECT_EQ(w->wpn_powerArray[0] + w->wpn_stabilityArray[0] + w->wpn_maxZoomArray[0] +
                      w->wpn_firerateArray[0] + w->wpn_recoilArray[0] + w->wpn_magSizeArray[0] +
                      w->stockPrice[0] + w->framePrice[0] + w->scopePrice[0] + w->magPrice[0],
                  0)
            << w->name << ": entry 0 of every list is 0";
    }
    EXPECT_EQ(prices, 1068125);
    // Only the last two rifles come with their magazine at no level-1 price.
    for (size_t id = 0; id < handler.wpnsArray->size(); ++id) {
        // Compares two truth values, so it checks both ways: rifles 9 and 10 must have a 0 there
        // and the others must not.
        EXPECT_EQ((*handler.wpnsArray)[id]->magPrice[1] == 0, id == 9 || id == 10) << "rifle " << id;
    }
}

TEST(GoldenTables, ThePriceListsArePassedStockFirst) {
    const WeaponHandler handler;
    const Weapon& huntsman = *handler.wpnsArray->at(0);
    // Both lists hold four numbers, so passing them in the wrong order would still compile; only
    // the figures tell them apart.
    EXPECT_EQ(entries(huntsman.stockPrice), std::vector<int32_t>({0, 300, 300, 560}));
    EXPECT_EQ(entries(huntsman.framePrice), std::vector<int32_t>({0, 750, 325, 570}));
}

TEST(GoldenTables, MissionSumsAgreeWithTheBalanceSheet) {
    DealerHandler handler;
    handler.createMissions(testing::standInTable());
    // The five counts add up to 47, the number of golden rows; slot 3 has no missions.
    EXPECT_EQ(std::vector<int32_t>({handler.getTotalMissions(0), handler.getTotalMissions(1),
                                    handler.getTotalMissions(2), handler.getTotalMissions(3),
                                    handler.getTotalMissions(4)}),
              std::vector<int32_t>({23, 18, 5, 0, 1}));
    int64_t energy = 0, distance = 0, wind = 0, xp = 0, coins = 0;
    std::vector<std::string> hard;
    for (int32_t slot = 0; slot < DealerHandler::kSlotCount; ++slot) {
        for (int32_t pos = 0; pos < handler.getTotalMissions(slot); ++pos) {
            const Mission& m = *handler.getMission(slot, pos);
            energy += m.missionEnergy;
            distance += m.missionDistance;
            wind += m.missionWind;
            xp += m.XPReward;
            coins += m.coinsReward;
            if (m.hardMission) hard.push_back(m.missionLabel);
        }
    }
    EXPECT_EQ(energy, 53);
    EXPECT_EQ(distance, 5247);
    EXPECT_EQ(wind, 202);
    EXPECT_EQ(xp, 7290);
    EXPECT_EQ(coins, 131870);
    // The labels come in the order of the walk, by slot and then by position. A hex escape runs on
    // through any hex digits after it; here the underscore ends it.
    EXPECT_EQ(hard,
              std::vector<std::string>({"caf\xC3\xA9_mission", "helipad_mission", "taichi_mission",
                                        "backdoorB_mission", "morningGlory_mission", "carSalesman_mission"}));
    // The label is a frame label: the precomposed letter, byte for byte.
    EXPECT_EQ(handler.getMission(0, 13)->missionLabel, std::string("caf\xC3\xA9_mission"));
}

}  // namespace
}  // namespace shell
