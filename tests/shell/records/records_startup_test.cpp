// The records through the start-up: what step 45 leaves behind, what the scenario runner reads of
// it by field name, and the dealer levels going onto the missions built before the set-up step.
#include <gtest/gtest.h>

#include "records_test_support.h"
#include "shell/records/root_dealers.h"
#include "shell/root_state/root_fields.h"

namespace shell {
namespace {

TEST(RecordsStartup, Step45MakesAnEmptyDealerHandlerAndTheRiflesOnTheHandlersOwnList) {
    RootState root;
    testing::setNewGameDefaults(root);
    startupStep45(root);

    ASSERT_NE(root.dealersObject, nullptr);
    for (int32_t slot = 0; slot < DealerHandler::kSlotCount; ++slot) {
        EXPECT_EQ(root.dealersObject->getTotalMissions(slot), 0);
    }
    ASSERT_NE(root.weaponHandlerObject, nullptr);
    EXPECT_EQ(root.wpnObjectArray, root.weaponHandlerObject->wpnsArray) << "the same list, not a copy";
    EXPECT_EQ(root.wpnObjectArray->size(), 11u);

    // A rifle changed through the root is changed in the handler's list.
    testing::rifle(root, 4).owned = true;
    EXPECT_TRUE((*root.weaponHandlerObject->wpnsArray)[4]->owned);
}

TEST(RecordsStartup, TheScenarioRunnerReadsTheRifleFieldsByName) {
    RootState root;
    testing::setNewGameDefaults(root);
    startupStep45(root);
    equipWeapon(root, 2);
    EXPECT_EQ(getRootField(root, "wpnInArrayEquippedID"), rt::Value(2));
    EXPECT_EQ(getRootField(root, "wpn_power"), rt::Value(75));
    EXPECT_EQ(getRootField(root, "wpn_stability"), rt::Value(45));
    EXPECT_EQ(getRootField(root, "wpn_maxZoom"), rt::Value(65.0));
    EXPECT_EQ(getRootField(root, "wpn_firerate"), rt::Value(95.0));
    EXPECT_EQ(getRootField(root, "wpn_recoil"), rt::Value(25));
    EXPECT_EQ(getRootField(root, "wpn_magSize"), rt::Value(5.0));
    EXPECT_EQ(getRootField(root, "wpnObjectArray"), rt::Value("[list of 11 Weapon]"));
    EXPECT_EQ(getRootField(root, "dealersObject"), rt::Value("[object DealerHandler]"));
}

TEST(RecordsStartup, MissionsBuiltBeforeTheSetUpStepCarryTheSavedLevelsAfterIt) {
    RootState root;
    testing::setNewGameDefaults(root);
    startupStep45(root);
    testing::setDealerLevels(root, {1, 2, 3, 1, 1});  // as loaded from the save
    const testing::StringListRef table = testing::standInTable();
    buildLanguageRecords(root, table, testing::lookupIn(table));  // the language load
    ASSERT_TRUE(root._languageArray);
    ASSERT_EQ(root._languageArray->size(), 501u);
    EXPECT_EQ((*root._languageArray)[277], rt::Value("#277"));
    EXPECT_EQ(root.dealersObject->getMission(1, 17)->coinsReward, 5400) << "built at level 1";

    adjustDealerAttributes(root);  // the set-up step
    EXPECT_EQ(root.dealersObject->getMission(0, 0)->coinsReward, 150);
    EXPECT_EQ(root.dealersObject->getMission(1, 17)->coinsReward, 10800);
    EXPECT_EQ(root.dealersObject->getMission(2, 1)->XPReward, 1200);
    EXPECT_EQ(root.dealersObject->getMission(4, 0)->coinsReward, 1800);
}

}  // namespace
}  // namespace shell
