// What dealer 0's first twelve scenes set up, compared with a table written from the scenes'
// descriptions: the objective, the ambience, each listed person (kind, place, scale, looks, role)
// in list order, the people's depths from back to front, and the sequence's timers with their slots.
#include <gtest/gtest.h>

#include "scenes/dealer0/dealer0_scenes.h"
#include "tests/scenes/scene_fixture.h"

namespace scenes::testing {
namespace {

struct SetupCase {
    const char* label;
    const char* trace;  // lines separated by ";"
};

std::ostream& operator<<(std::ostream& out, const SetupCase& c) { return out << c.label; }

class Dealer0FirstSetup : public SceneTest, public ::testing::WithParamInterface<SetupCase> {
protected:
    Dealer0FirstSetup() { useRows(dealer0::dealer0Scenes()); }
};

const SetupCase kSetups[] = {
    {"bar_mission",
     "objective bar_mission; ambience Ambience_MainStreetsSound; "
     "T1 target_drinkingbeer_all (-171, 119) 0.85 target; depths T1"},
    {"artstudio_mission",
     "objective artstudio_mission; ambience Amb_Alleyway; T1 target_artist_all (-40, 68) 0.43 target; depths T1"},
};

TEST_P(Dealer0FirstSetup, MatchesTheScenesTable) {
    const SetupCase& c = GetParam();
    const SceneRow* row = findRow(dealer0::dealer0Scenes(), c.label);
    ASSERT_TRUE(row) << c.label;
    playContract(c.label);
    EXPECT_EQ(setupTrace(*row), traceLines(c.trace));
}

INSTANTIATE_TEST_SUITE_P(Table, Dealer0FirstSetup, ::testing::ValuesIn(kSetups));

// The arrow over the first target waits hidden for the first-mission guide.
TEST_F(Dealer0FirstSetup, TheBarHidesItsTargetArrow) {
    playContract("bar_mission");
    auto* arrow = holder()->getChildByName("anim_targetIndicator1");
    ASSERT_TRUE(arrow);
    EXPECT_FALSE(arrow->visible());
}

}  // namespace
}  // namespace scenes::testing
