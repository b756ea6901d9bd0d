// The chests' draw by forced draws (each field from its own draw, in order), its shares over many
// seeded draws, and the grant: levels, the rifle, bucks, the stocks' cut and the one save that
// makes the contents outlast the app.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "events/chests/chest_drop.h"
#include "tests/events/chests/chest_fixture.h"

namespace events::testing {
namespace {

// Tests the two halves of a chest separately: chestDrop_calculation, which turns random draws into
// a ChestDrop record, and givePart, which applies such a record to the player. Forced draws pin
// down single outcomes and their order, a seeded run checks the spread, and hand-filled records
// drive the grant without any draw. The order within a case matters: start() sets the root that
// own(), rifle() and the calls under test then work on.
class ChestDropTest : public ChestTest {};

TEST_F(ChestDropTest, APartsChestDrawsRiflePartBucksAndPowerUpInOrder) {
    struct Case {
        const char* what;
        std::initializer_list<int> owned;
        std::initializer_list<double> draws;  // rifle, part, bucks, power-up
        int32_t wpnID, partID, money, powerUpID;
    } cases[] = {
        {"only the first rifle", {0}, {0.99, 0, 0, 0}, 0, 1, 2000, 1},
        {"0 and 3, low", {0, 3}, {0.49, 0.25, 0.99999, 0.34}, 0, 2, 9999, 2},
        {"0 and 3, high", {0, 3}, {0.5, 0.5, 0, 0.999}, 3, 3, 2000, 3},
        {"the last part", {0}, {0, 0.999, 0, 0}, 0, 4, 2000, 1},
        {"rifle 10 owned is never chosen", {0, 10}, {0.99, 0, 0, 0}, 0, 1, 2000, 1},
        {"nothing owned", {}, {0.7, 0, 0, 0}, 0, 1, 2000, 1},
    };
    // A draw picks by share of the list: with rifles 0 and 3 owned, 0.49 x 2 falls on the first
    // and 0.5 x 2 on the second. Part 0.25 x 4 = 1 gives part 2, as ids start at 1, and bucks
    // 0.99999 give 2000 + 7999 = 9999. With nothing owned the rifle falls back to 0.
    for (const Case& c : cases) {
        start();
        own(c.owned);
        random().force(c.draws);
        ChestDrop d = chestDrop_calculation(root(), 4, "parts");
        EXPECT_EQ(d.wpnID, c.wpnID) << c.what;
        EXPECT_EQ(d.partID, c.partID) << c.what;
        EXPECT_EQ(d.partLevel, 4) << c.what;
        EXPECT_EQ(d.money, c.money) << c.what;
        EXPECT_EQ(d.powerUpID, c.powerUpID) << c.what;
        EXPECT_EQ(d.powerUpAmount, 20) << c.what;
        EXPECT_EQ(d.chestType, "parts") << c.what;
        EXPECT_FALSE(d.alreadyOwn) << c.what;
        EXPECT_EQ(d.wpnName, rifle(c.wpnID).name) << c.what;
        // None left over means all four forced draws were used.
        EXPECT_EQ(random().forcedLeft(), 0u) << c.what;
    }
    // The last case left no rifle owned, so this draw falls back to rifle 0, and 0.25 picks part
    // 2, the frame.
    random().force({0, 0.25, 0, 0});
    EXPECT_EQ(chestDrop_calculation(root(), 4, "parts").ic_id, "The Huntsman Frame");
}

TEST_F(ChestDropTest, APartAlreadyAtTheChestsLevelIsPaidOutInBucks) {
    start();
    own({0});
    // Part draw 0.5 picks part 3, the scope, so this is the level that decides whether the drop is
    // a duplicate.
    rifle(0).scope_lvl = 4;
    for (auto [bucks, extra, money] : {std::tuple{0.0, 0.0, 4000}, {0.99999, 0.99999, 16998}}) {
        // The fifth draw is the extra payment, taken only for a duplicate. At the lowest draws the
        // sum is 2000 + 2000, at the highest 9999 + 6999 = 16998.
        random().force({0, 0.5, bucks, 0, extra});
        ChestDrop d = chestDrop_calculation(root(), 4, "parts");
        EXPECT_TRUE(d.alreadyOwn);
        EXPECT_EQ(d.money, money);
        EXPECT_EQ(random().forcedLeft(), 0u);
    }
    rifle(0).scope_lvl = 3;  // below the chest's level: a new part, no extra draw
    random().force({0, 0.5, 0, 0, 0.5});
    EXPECT_FALSE(chestDrop_calculation(root(), 4, "parts").alreadyOwn);
    // The fifth forced value must still be waiting, which proves that a new part takes four draws.
    EXPECT_EQ(random().forcedLeft(), 1u);
}

TEST_F(ChestDropTest, AFullChestHoldsABetterRifleWithCompensationForTheCheapOnes) {
    struct Case {
        int best;
        double rifle;
        int32_t wpnID, money;  // bucks drawn at their lowest
    } cases[] = {
        {0, 0, 1, 8000 + 11975}, {0, 0.1, 2, 8000 + 6000}, {0, 0.999, 10, 8000}, {9, 0, 10, 8000},
        {9, 0.999, 10, 8000},    {10, 0, 10, 8000},        {10, 0.999, 10, 8000},
    };
    // The choice runs over the rifles above the best one owned: from 0 a draw of 0.1 x 10 lands on
    // the second, rifle 2, while from 9 only rifle 10 remains. Owning rifle 10 still yields 10.
    // Rifles 1 and 2 add 11975 and 6000 bucks to the lowest payment of 8000.
    for (const Case& c : cases) {
        start();
        own({0, c.best});
        random().force({c.rifle, 0, 0.999});
        ChestDrop d = chestDrop_calculation(root(), 4, "full");
        EXPECT_EQ(d.wpnID, c.wpnID) << "best " << c.best << " r " << c.rifle;
        EXPECT_EQ(d.money, c.money) << "best " << c.best << " r " << c.rifle;
        EXPECT_EQ(d.powerUpID, 3);
        EXPECT_EQ(d.powerUpAmount, 50);
        EXPECT_FALSE(d.partID);
        EXPECT_EQ(d.ic_id, "");
        EXPECT_EQ(d.wpnName, rifle(c.wpnID).name);
    }
}

TEST_F(ChestDropTest, AnUnknownTypeKeepsTheStartRecordAndGivesNothing) {
    start();
    const int32_t money = root().money;
    const uint64_t before = saves();
    ChestDrop d = chestDrop_calculation(root(), 4, "gold");
    EXPECT_EQ(d.chestType, "gold");
    // wpnID is tested for holding a value, not for being non-zero, so a drop of rifle 0 would fail
    // here.
    EXPECT_FALSE(d.wpnID || d.partID || d.partLevel || d.powerUpID || d.powerUpAmount);
    EXPECT_EQ(d.money, 0);
    givePart(root(), d);
    EXPECT_EQ(root().money, money);
    EXPECT_EQ(saves(), before);
    EXPECT_EQ(random().forcedLeft(), 0u);
}

TEST_F(ChestDropTest, SharesOverManySeededDraws) {
    start();
    constexpr int kDraws = 100000;
    // Expects equal shares, 1/n for n ids. The size check at the end catches an id outside the
    // list, which the loop alone would not notice.
    auto within = [](const std::map<int32_t, int>& counts, const std::vector<int32_t>& ids, const char* what) {
        for (int32_t id : ids) {
            auto it = counts.find(id);
            const double share = it == counts.end() ? 0 : static_cast<double>(it->second) / kDraws;
            EXPECT_NEAR(share, 1.0 / static_cast<double>(ids.size()), 0.01) << what << " " << id;
        }
        EXPECT_EQ(counts.size(), ids.size()) << what;
    };
    // A fixed seed makes the shares the same on each run. For a share of one half the standard
    // deviation over 100000 draws is about 0.0016, so the 0.01 margin is wide.
    random().reseed(35);
    own({0, 3});
    std::map<int32_t, int> rifles, parts, powerUps;
    int32_t low = 1 << 30, high = 0;
    for (int i = 0; i < kDraws; ++i) {
        ChestDrop d = chestDrop_calculation(root(), 4, "parts");
        ++rifles[*d.wpnID], ++parts[*d.partID], ++powerUps[*d.powerUpID];
        low = std::min(low, d.money), high = std::max(high, d.money);
    }
    within(rifles, {0, 3}, "parts chest rifle");
    within(parts, {1, 2, 3, 4}, "part");
    within(powerUps, {1, 2, 3}, "power-up");
    // Exact limits can be expected, as 8000 possible amounts over 100000 draws come up about
    // twelve times each.
    EXPECT_EQ(low, 2000);
    EXPECT_EQ(high, 9999);
    const std::pair<int, std::vector<int32_t>> fullCases[] = {{0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {5, {6, 7, 8, 9, 10}}};
    for (const auto& [best, ids] : fullCases) {
        own({0, best});
        std::map<int32_t, int> full;
        low = 1 << 30, high = 0;
        for (int i = 0; i < kDraws; ++i) {
            ChestDrop d = chestDrop_calculation(root(), 4, "full");
            ++full[*d.wpnID];
            // Rifles 1 and 2 carry compensation on top, which would push the highest amount past
            // the plain range of 8000 to 12999.
            if (*d.wpnID >= 3) low = std::min(low, d.money), high = std::max(high, d.money);
        }
        within(full, ids, best == 0 ? "full chest from 0" : "full chest from 5");
        EXPECT_EQ(low, 8000);
        EXPECT_EQ(high, 12999);
    }
}

TEST_F(ChestDropTest, TheGrantSetsThePartOrTheRiflePaysCutsTheStockAndSavesOnce) {
    struct Case {
        const char* what;
        int powerUpID;
        int32_t stock, amount, after;
    } stocks[] = {
        {"spotter 45 + 20", 1, 45, 20, 50}, {"power 50 + 50", 2, 50, 50, 50},
        {"breath 60 + 20 (loaded above)", 3, 60, 20, 50}, {"spotter 0 + 20", 1, 0, 20, 20},
    };
    for (const Case& c : stocks) {
        start();
        // Slot 0 is a null filler so that power-up ids 1 to 3 index directly. The addresses are
        // taken after start(), since that call sets the root anew.
        int32_t* stock[] = {nullptr, &root().spotter_ammo, &root().power_ammo, &root().breath_ammo};
        int32_t* max[] = {nullptr, &root().spotter_ammo_max, &root().power_ammo_max, &root().breath_ammo_max};
        *max[c.powerUpID] = 50;
        *stock[c.powerUpID] = c.stock;
        own({0, 3});
        ChestDrop d;
        d.chestType = "parts";
        d.wpnID = 3, d.partID = 2, d.partLevel = 4, d.money = 5000, d.powerUpID = c.powerUpID, d.powerUpAmount = c.amount;
        const int32_t money = root().money;
        const uint64_t before = saves();
        givePart(root(), d);
        // The sum is cut to the maximum of 50: 45 + 20 = 65 becomes 50, and a stock of 60, already
        // above it, comes down to 50 as well.
        EXPECT_EQ(*stock[c.powerUpID], c.after) << c.what;
        EXPECT_EQ(rifle(3).frame_lvl, 4) << c.what;
        EXPECT_EQ(root().money, money + 5000) << c.what;
        // Part, bucks and power-ups together must cost exactly one save.
        EXPECT_EQ(saves(), before + 1) << c.what;
    }
    // A full rifle is owned, not equipped, and what was paid is in the store for the next run.
    start();
    own({0});
    ChestDrop d;
    d.chestType = "full";
    d.wpnID = 7, d.money = 12000, d.powerUpID = 2, d.powerUpAmount = 50;
    const int32_t money = root().money;
    givePart(root(), d);
    EXPECT_TRUE(rifle(7).owned);
    EXPECT_FALSE(rifle(7).equipped);
    EXPECT_EQ(rifle(7).stock_lvl, 1);
    // Reads the record back from the store instead of the live root, so it fails if the grant
    // changed memory only.
    std::optional<rt::Record> stored = root().saveStore()->load();
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["money"].toNumber(), money + 12000);
    // Entry 7 is the rifle just won, and the first value of its list is the owned flag.
    EXPECT_EQ((*stored)["wpnSavesArray"].asList()[7].asList()[0], rt::Value(true));
}

TEST_F(ChestDropTest, ARifleOrPartOutOfRangeIsSkippedAndLoggedButItsBucksAndPowerUpsCount) {
    start();
    root().spotter_ammo = 0;
    root().spotter_ammo_max = 50;
    const int32_t money = root().money;
    // The first record has a bad rifle with a valid part, the second a valid rifle with a bad
    // part. Each still pays 100 bucks and 20 spotter rounds, hence 200 and 40 below.
    for (auto [wpnID, partID] : {std::pair{11, 1}, {0, 7}}) {
        ChestDrop d;
        d.chestType = "parts";
        d.wpnID = wpnID, d.partID = partID, d.partLevel = 4, d.money = 100, d.powerUpID = 1, d.powerUpAmount = 20;
        givePart(root(), d);
    }
    EXPECT_EQ(root().money, money + 200);
    EXPECT_EQ(root().spotter_ammo, 40);
    // Rifle 0 must not receive the part meant for rifle 11.
    EXPECT_EQ(rifle(0).stock_lvl, 1);
    EXPECT_EQ(diag.countContaining("chests: no rifle 11"), 1u);
    EXPECT_EQ(diag.countContaining("chests: no part 7"), 1u);
}

}  // namespace
}  // namespace events::testing
