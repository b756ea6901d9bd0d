// Dealer levels and missions: the doubling per level and its once-per-build guard, a language
// rebuild that keeps the numbers and leaves a held record valid, lookups that miss, and the board
// position text.
#include <gtest/gtest.h>

#include "records_test_support.h"
#include "shell/records/root_dealers.h"

namespace shell {
namespace {

// Measures how dealer levels scale mission numbers and what a language rebuild does to them. The
// fixture builds the records from a table whose texts carry their own index, such as "#357". Tests
// then set levels, call adjustDealerAttributes or the dealers directly, and compare snapshots of
// these four numbers. Order matters: records are built first and levels applied after, and a
// second application takes effect only after a rebuild. numberXXX is tested at the end without the
// fixture.
struct Numbers {
    int32_t distance, wind, xp, coins;
    bool operator==(const Numbers&) const = default;
};

// Lets a failed comparison print the four values in readable form.
std::ostream& operator<<(std::ostream& os, const Numbers& n) {
    return os << n.distance << "/" << n.wind << "/" << n.xp << "/" << n.coins;
}

// Takes just the fields a level scales. Energy, hard flag and texts are left out, so comparing
// snapshots says nothing about them.
Numbers numbersOf(const Mission& m) {
    return {m.missionDistance, m.missionWind, m.XPReward, m.coinsReward};
}

// Every mission's numbers, slot by slot, to compare whole builds.
std::vector<std::vector<Numbers>> allNumbers(const DealerHandler& dealers) {
    // Sized for all slots up front: one without missions keeps an empty list, and the index stays
    // equal to the slot number.
    std::vector<std::vector<Numbers>> out(DealerHandler::kSlotCount);
    for (int32_t slot = 0; slot < DealerHandler::kSlotCount; ++slot) {
        for (int32_t pos = 0; pos < dealers.getTotalMissions(slot); ++pos) {
            out[slot].push_back(numbersOf(*dealers.getMission(slot, pos)));
        }
    }
    return out;
}

class DealerMissions : public ::testing::Test {
protected:
    void SetUp() override {
        testing::setNewGameDefaults(root);
        startupStep45(root);
        buildLanguageRecords(root, tableA, testing::lookupIn(tableA));
    }
    // Follows the root's pointer on each call, so no test keeps a reference to the handler across
    // a rebuild. Valid only once SetUp has built the records.
    DealerHandler& dealers() { return *root.dealersObject; }

    RootState root;
    // The two tables differ in their prefix, so a text shows which build it came from: "#357" from
    // the first, "B357" from the second.
    const testing::StringListRef tableA = testing::standInTable("#");
    const testing::StringListRef tableB = testing::standInTable("B");
};

TEST_F(DealerMissions, LevelsDoubleEachDealerOncePerLevelAboveOne) {
    const auto base = allNumbers(dealers());
    testing::setDealerLevels(root, {1, 2, 3, 1, 1});
    adjustDealerAttributes(root);
    const auto levelled = allNumbers(dealers());
    // The factor doubles for each level above one, so levels 1, 2 and 3 give 1, 2 and 4.
    const int factor[] = {1, 2, 4, 1, 1};
    for (int32_t slot = 0; slot < DealerHandler::kSlotCount; ++slot) {
        // Fatal on purpose: the loop below indexes both lists with the same position.
        ASSERT_EQ(levelled[slot].size(), base[slot].size());
        for (size_t pos = 0; pos < base[slot].size(); ++pos) {
            const Numbers& b = base[slot][pos];
            const int f = factor[slot];
            EXPECT_EQ(levelled[slot][pos], (Numbers{b.distance * f, b.wind * f, b.xp * f, b.coins * f}))
                << "slot " << slot << " position " << pos;
        }
    }
}

TEST_F(DealerMissions, TheBoardsExamplesAtLevelsThreeAndTwo) {
    // Level 3 multiplies by 4, so the bar mission's 320 XP and 600 coins come from 80 and 150, and
    // its zeros stay zero. Level 2 doubles the other mission from 550, 15, 165 and 5400.
    testing::setDealerLevels(root, {3, 2, 1, 1, 1});
    adjustDealerAttributes(root);
    const Mission& bar = *dealers().getMission(0, 0);
    const Mission& thot = *dealers().getMission(1, 17);
    EXPECT_EQ(bar.missionLabel, "bar_mission");
    EXPECT_EQ(numbersOf(bar), (Numbers{0, 0, 320, 600}));
    EXPECT_EQ(thot.missionLabel, "thot_mission");
    EXPECT_EQ(numbersOf(thot), (Numbers{1100, 30, 330, 10800}));
    // Energy, hard flag, label and texts never follow the level.
    EXPECT_EQ(thot.missionEnergy, 1);
    EXPECT_FALSE(thot.hardMission);
    EXPECT_EQ(thot.missionTitle, "#357");
    EXPECT_EQ(thot.missionDescription, "#358");
    const Mission& cafe = *dealers().getMission(0, 13);
    EXPECT_TRUE(cafe.hardMission);
    EXPECT_EQ(cafe.missionEnergy, 1);
}

TEST_F(DealerMissions, LevelValuesOtherThanTwoOrThreeAndEntriesPastSlotFourDoNothing) {
    const auto base = allNumbers(dealers());
    // The text "2" must not count as the number 2, and 4 must not go on to a factor of 8. The two
    // 3s sit at indexes 5 and 6, past the last slot, and must not reach any dealer.
    root.dealer_levels = rt::List{0, 4, -2, "2", rt::Value(1.0), 3, 3};
    adjustDealerAttributes(root);
    EXPECT_EQ(allNumbers(dealers()), base);
}

TEST_F(DealerMissions, RaisingALevelDoublesAgainAtEachStep) {
    const Numbers bar = numbersOf(*dealers().getMission(0, 9));  // bbq: 10, 1, 145, 1500
    ASSERT_EQ(bar, (Numbers{10, 1, 145, 1500}));
    // Called directly, each call doubles the current numbers once, so two calls amount to level 3:
    // 10 becomes 20, then 40.
    dealers().updateMissionAttributes(0);
    EXPECT_EQ(numbersOf(*dealers().getMission(0, 9)), (Numbers{20, 2, 290, 3000}));
    dealers().updateMissionAttributes(0);
    EXPECT_EQ(numbersOf(*dealers().getMission(0, 9)), (Numbers{40, 4, 580, 6000}));
    // The wanted board's slot and slots that are not one hold nothing to double.
    dealers().updateMissionAttributes(3);
    dealers().updateMissionAttributes(9);
    dealers().updateMissionAttributes(-1);
}

TEST_F(DealerMissions, ASecondApplicationWithoutARebuildChangesNothing) {
    testing::setDealerLevels(root, {1, 2, 3, 1, 1});
    adjustDealerAttributes(root);
    const auto once = allNumbers(dealers());
    // Capturing starts after the first application, so the one line counted below comes from the
    // repeated call.
    testing::DiagCapture diag;
    adjustDealerAttributes(root);
    EXPECT_EQ(allNumbers(dealers()), once);
    EXPECT_EQ(diag.lines.size(), 1u);
    // The board's level-up goes straight to the dealer and is not held back by the guard.
    dealers().updateMissionAttributes(0);
    // Dealer 0 is at level 1 with 80 XP here, and the direct call doubles it to 160 although
    // adjustDealerAttributes has just declined.
    EXPECT_EQ(dealers().getMission(0, 0)->XPReward, 160);
}

TEST_F(DealerMissions, ALanguageRebuildKeepsTheNumbersAndTheHeldRecord) {
    testing::setDealerLevels(root, {1, 2, 1, 1, 1});
    adjustDealerAttributes(root);
    // The root shares ownership of this record. Once the rebuild drops the dealers' copy, the
    // root's pointer is the last one and alone keeps the old record alive.
    root.missionObject = dealers().getMission(1, 17);
    const Numbers before = numbersOf(*root.missionObject);
    ASSERT_EQ(before, (Numbers{1100, 30, 330, 10800}));
    const auto allBefore = allNumbers(dealers());

    // The settings' DONE: rebuild from the new table, then apply the levels again.
    buildLanguageRecords(root, tableB, testing::lookupIn(tableB));
    // The rebuild returns to the base numbers and lets levels be applied again. Without this call
    // the new record would read 550 where the held one reads 1100.
    adjustDealerAttributes(root);

    const std::shared_ptr<Mission> fresh = dealers().getMission(1, 17);
    EXPECT_NE(fresh, root.missionObject) << "a rebuild makes new records";
    EXPECT_EQ(fresh->missionTitle, "B357");
    EXPECT_EQ(allNumbers(dealers()), allBefore);
    EXPECT_EQ(testing::rifle(root, 0).visualName, "B371");
    // The record the board still holds is alive and reads what it read before.
    EXPECT_EQ(root.missionObject.use_count(), 1);
    EXPECT_EQ(root.missionObject->missionTitle, "#357");
    EXPECT_EQ(numbersOf(*root.missionObject), before);
}

TEST_F(DealerMissions, LookupsThatFindNothing) {
    EXPECT_EQ(dealers().getMission(3, 0), nullptr);
    // Slot 0 has 23 missions, so 22 is the last position that finds one and 23 the first that
    // misses.
    EXPECT_EQ(dealers().getMission(0, 23), nullptr);
    EXPECT_EQ(dealers().getMission(0, -1), nullptr);
    EXPECT_EQ(dealers().getMission(7, 0), nullptr);
    EXPECT_EQ(dealers().getMission(-1, 0), nullptr);
    EXPECT_NE(dealers().getMission(0, 22), nullptr);
    EXPECT_NE(dealers().getMission(4, 0), nullptr);
    EXPECT_EQ(dealers().getTotalMissions(5), 0);
    EXPECT_EQ(dealers().getTotalMissions(-1), 0);

    EXPECT_EQ(dealers().getString("l277"), "#277");
    // A miss gives the word "null" as text, not an empty string.
    EXPECT_EQ(dealers().getString("l501"), "null");
    // The number is 2^32 + 277, so cut down to 32 bits it would become 277 and find a real entry.
    EXPECT_EQ(dealers().getString("l4294967573"), "null") << "must not wrap onto entry 277";

    // A handler that has built nothing answers just like a failed lookup, so callers need no
    // separate check for it.
    DealerHandler unbuilt;
    EXPECT_EQ(unbuilt.getMission(0, 0), nullptr);
    EXPECT_EQ(unbuilt.getTotalMissions(0), 0);
    EXPECT_EQ(unbuilt.getString("l1"), "null");
}

TEST_F(DealerMissions, MissingEntriesGiveNullTexts) {
    // With 300 entries the last index is 299. A mission takes two neighbouring entries: position
    // 10 reads 297 and 298, while position 11 finds its title at 299 and nothing for its
    // description at 300.
    const testing::StringListRef shortTable = testing::standInTable("#", 300);
    dealers().createMissions(shortTable);
    EXPECT_EQ(dealers().getMission(0, 10)->missionTitle, "#297");
    EXPECT_EQ(dealers().getMission(0, 10)->missionDescription, "#298");
    EXPECT_EQ(dealers().getMission(0, 11)->missionTitle, "#299");
    EXPECT_EQ(dealers().getMission(0, 11)->missionDescription, "null");
    EXPECT_EQ(dealers().getMission(4, 0)->missionTitle, "null");

    // The root's own copy of the table builds the same texts.
    dealers().createMissions(rt::List{"#0", "#1"});
    EXPECT_EQ(dealers().getString("l1"), "#1");
    EXPECT_EQ(dealers().getMission(0, 0)->missionTitle, "null");
    // A null table is accepted and leaves each lookup without an entry, even l0, which the
    // two-entry list before it had.
    dealers().createMissions(nullptr);
    EXPECT_EQ(dealers().getString("l0"), "null");
}

TEST(NumberXXX, GivesThreeDigitsAndAnUnderscoreBelowAThousand) {
    // Numbers from 0 to 999 are padded with zeros to three digits. 1000, negative numbers and both
    // ends of the int32 range give an empty optional instead of a longer or signed text.
    const struct {
        int32_t n;
        std::optional<std::string> text;
    } cases[] = {{0, "000_"},   {7, "007_"}, {9, "009_"}, {10, "010_"},    {42, "042_"},
                 {999, "999_"}, {1000, {}},  {-1, {}},    {INT32_MAX, {}}, {INT32_MIN, {}}};
    for (const auto& c : cases) EXPECT_EQ(numberXXX(c.n), c.text) << c.n;
}

}  // namespace
}  // namespace shell
