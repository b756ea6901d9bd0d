// The rows of dealer 1 as a whole: one row per label, and every row can decide its contract.
#include <gtest/gtest.h>

#include <set>

#include "scenes/dealer1/dealer1_scenes.h"

namespace scenes::dealer1 {
namespace {

TEST(Dealer1Rows, EachLabelHasOneRowThatCanDecideTheContract) {
    std::set<std::string> labels;
    for (const SceneRow& row : dealer1Scenes()) {
        EXPECT_TRUE(labels.insert(row.label).second) << row.label << " twice";
        EXPECT_FALSE(row.winning.empty()) << row.label;
        EXPECT_FALSE(row.people.empty()) << row.label;
    }
}

}  // namespace
}  // namespace scenes::dealer1
