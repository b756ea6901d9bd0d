// The equipped rifle's stats as they follow from its part levels, equipping, the display names in
// the loaded language, and the clamps that keep a bad id or level from reading outside a list.
#include <gtest/gtest.h>

#include <cmath>

#include "records_test_support.h"
#include "shell/records/root_weapons.h"

namespace shell {
namespace {

// The six stats calcWeaponStats fills in on the root, gathered so that a test can compare them in
// one go.
struct Stats {
    int32_t power, stability;
    double maxZoom, firerate;
    int32_t recoil;
    double magSize;
    // Compares member by member and exactly, doubles included; the expected values are whole
    // numbers, which a double holds exactly.
    bool operator==(const Stats&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Stats& s) {
    return os << s.power << "/" << s.stability << "/" << s.maxZoom << "/" << s.firerate << "/" << s.recoil
              << "/" << s.magSize;
}

// The order here must follow the members of Stats, since the braces fill them by position.
Stats statsOf(const RootState& root) {
    return {root.wpn_power,    root.wpn_stability, root.wpn_maxZoom,
            root.wpn_firerate, root.wpn_recoil,    root.wpn_magSize};
}

class WeaponStats : public ::testing::Test {
protected:
    // Runs before each test on a root of its own. It leaves the stats at the new-game defaults,
    // because nothing here calls calcWeaponStats.
    void SetUp() override {
        testing::setNewGameDefaults(root);
        startupStep45(root);
    }
    Weapon& rifle(size_t id) { return testing::rifle(root, id); }

    RootState root;
};

TEST_F(WeaponStats, ANewGameShowsItsDefaultsUntilTheFirstComputation) {
    EXPECT_EQ(statsOf(root), (Stats{200, 100, 100, 20, 200, 5}));
    calcWeaponStats(root);
    EXPECT_EQ(statsOf(root), (Stats{5, 4, 4, 100, 10, 1}));
}

TEST_F(WeaponStats, EachPartDrivesItsOwnStats) {
    struct Case {
        const char* part;
        // Names the level to raise, so one loop can serve all four parts.
        int32_t Weapon::*level;
        Stats expected;
    };
    const Case cases[] = {
        {"frame", &Weapon::frame_lvl, {60, 4, 4, 70, 10, 1}},   // power and fire rate
        {"stock", &Weapon::stock_lvl, {5, 60, 4, 100, 60, 1}},  // stability and recoil
        {"scope", &Weapon::scope_lvl, {5, 4, 60, 100, 10, 1}},  // maximum zoom
        {"mag", &Weapon::mag_lvl, {5, 4, 4, 100, 10, 5}},       // magazine
    };
    for (const Case& c : cases) {
        Weapon& huntsman = rifle(0);
        // The cases share one rifle, so the levels go back to 1 first; otherwise the part raised
        // by the case before would still count.
        huntsman.stock_lvl = huntsman.frame_lvl = huntsman.scope_lvl = huntsman.mag_lvl = 1;
        huntsman.*c.level = 4;
        calcWeaponStats(root);
        EXPECT_EQ(statsOf(root), c.expected) << c.part << " alone at level 4";
    }
}

TEST_F(WeaponStats, UpgradesCountTheLevelsAboveOne) {
    EXPECT_EQ(getCurrentWeaponUpgradesNumber(root), 0);
    Weapon& huntsman = rifle(0);
    huntsman.stock_lvl = huntsman.frame_lvl = huntsman.scope_lvl = huntsman.mag_lvl = 4;
    // Four parts at level 4 count 4 - 1 = 3 each, 12 in all. With the frame at level 2 it is 3 + 1
    // + 3 + 3 = 10.
    EXPECT_EQ(getCurrentWeaponUpgradesNumber(root), 12);
    huntsman.frame_lvl = 2;
    EXPECT_EQ(getCurrentWeaponUpgradesNumber(root), 10);
}

TEST_F(WeaponStats, EquippingLeavesExactlyOneRifleEquippedAndUsesItsStats) {
    // The levels are raised before equipping, so the stats below also show that equipWeapon
    // computes them itself.
    rifle(3).frame_lvl = 2;
    rifle(3).mag_lvl = 3;
    equipWeapon(root, 3);
    int equipped = 0;
    for (const auto& w : *root.wpnObjectArray) equipped += w->equipped ? 1 : 0;
    EXPECT_EQ(equipped, 1);
    EXPECT_TRUE(rifle(3).equipped);
    EXPECT_EQ(root.wpnInArrayEquippedID, 3);
    EXPECT_EQ(statsOf(root), (Stats{140, 100, 85, 50, 45, 12}));
    EXPECT_EQ(getCurrentWeaponString(root), "The Russian");
}

TEST_F(WeaponStats, AnIdOrLevelOutOfRangeIsClampedAndReported) {
    testing::DiagCapture diag;
    // The eleven rifles have ids 0 to 10, so 11 is one past the end.
    root.wpnInArrayEquippedID = 11;
    calcWeaponStats(root);
    EXPECT_EQ(statsOf(root), (Stats{2600, 1600, 1600, 80, 1800, 5})) << "rifle 10 at level 1";
    EXPECT_EQ(root.wpnInArrayEquippedID, 11) << "the clamp reads within the list; it mends nothing";

    // One level too high and one too low. The id is still 11, so rifle 10 is read again, and stock
    // level 0 gives 1600, the same stability as level 1 gave above.
    rifle(10).scope_lvl = 5;
    rifle(10).stock_lvl = 0;
    calcWeaponStats(root);
    EXPECT_EQ(root.wpn_maxZoom, 15000);
    EXPECT_EQ(root.wpn_stability, 1600);

    // Here the clamped id is stored: -1 becomes 0 on the root, whereas calcWeaponStats left the 11
    // in place.
    equipWeapon(root, -1);
    EXPECT_EQ(root.wpnInArrayEquippedID, 0);
    EXPECT_TRUE(rifle(0).equipped);
    EXPECT_FALSE(rifle(10).equipped);
    EXPECT_GE(diag.lines.size(), 4u) << "every clamp leaves a line";
}

TEST(WeaponStatsWithoutRifles, NothingIsWrittenOrRead) {
    RootState root;
    testing::setNewGameDefaults(root);
    testing::DiagCapture diag;
    calcWeaponStats(root);
    // Step 45 has not run, so the root has no rifle list; the stats must stay at the defaults.
    equipWeapon(root, 0);
    EXPECT_EQ(statsOf(root), (Stats{200, 100, 100, 20, 200, 5}));
    EXPECT_EQ(getCurrentWeaponString(root), "");
    EXPECT_FALSE(diag.lines.empty());
}

TEST_F(WeaponStats, DisplayNamesComeFromTheLoadedTable) {
    const testing::StringListRef table = testing::standInTable();
    updateWpnObjectNames(root, testing::lookupIn(table));
    // Rifles 0 to 9 use the entries 371 to 380 in a row; rifle 10 stands apart with entry 499.
    for (size_t id = 0; id < 10; ++id) EXPECT_EQ(rifle(id).visualName, "#" + std::to_string(371 + id));
    EXPECT_EQ(rifle(10).visualName, "#499");
    EXPECT_EQ(rifle(10).name, "Amendment II");

    // A table that ends early has no entry for the later keys.
    const testing::StringListRef shortTable = testing::standInTable("#", 376);
    // 376 entries end at number 375, which is rifle 4's (371 + 4). Rifle 5 asks for 376 and reads
    // "null", and the name it got from the full table is not kept.
    updateWpnObjectNames(root, testing::lookupIn(shortTable));
    EXPECT_EQ(rifle(4).visualName, "#375");
    EXPECT_EQ(rifle(5).visualName, "null");
    EXPECT_EQ(rifle(10).visualName, "null");
}

}  // namespace
}  // namespace shell
