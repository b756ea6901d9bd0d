// The rows of dealer 0 as a whole: one row per label, and every row can decide its contract.
#include <gtest/gtest.h>

#include <set>

#include "scenes/dealer0/dealer0_scenes.h"

namespace scenes::dealer0 {
namespace {

TEST(Dealer0Rows, EachLabelHasOneRowThatCanDecideTheContract) {
    std::set<std::string> labels;
    for (const SceneRow& row : dealer0Scenes()) {
        EXPECT_TRUE(labels.insert(row.label).second) << row.label << " twice";
        EXPECT_FALSE(row.winning.empty()) << row.label;
        EXPECT_FALSE(row.people.empty()) << row.label;
    }
}

}  // namespace
}  // namespace scenes::dealer0
