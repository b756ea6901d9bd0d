// The results' bonus draw opens the chests: from the third won contract on, the parts chest or the
// full-rifle chest shows with its contents drawn; before it, none.
#include <gtest/gtest.h>

#include "events/chests/chest_popup.h"
#include "scenes/people_moves.h"
#include "shell/popup_content.h"
#include "shell/popup_holder.h"
#include "tests/mission/mission_fixture.h"

namespace events::testing {
namespace {

class ResultsChestTest : public mission::testing::MissionTest {
protected:
    ResultsChestTest() {
        shell::registerPopupClasses();
        registerChestPopups();
    }
    ~ResultsChestTest() override { unregisterChestPopups(); }

    // Wins the test contract with the bonus draw forced, and waits for the results' offers.
    std::string winWith(double draw, int32_t progressBefore) {
        start();
        root().totalProgress = progressBefore;
        enter("test_mission");
        scenes::killTarget(*holder(), "T1");
        setup->end().checkResults(root());
        random().force(draw);
        ms(1500);
        auto* chest = dynamic_cast<shell::BonusPopupHolder*>(root().getChildByName("bonusPopup_mc"));
        shell::PopupContent* content = chest ? chest->content() : nullptr;
        return content ? content->currentFrameLabel() : "";
    }
};

TEST_F(ResultsChestTest, TheThirdWonContractOpensTheDrawnChest) {
    struct Case {
        double draw;
        int32_t progressBefore;
        const char* shown;
    } cases[] = {{0.07, 2, kPartsChest}, {0.03, 2, kFullChest}, {0.07, 1, ""}, {0.03, 1, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(winWith(c.draw, c.progressBefore), c.shown) << c.draw << " after " << c.progressBefore;
        EXPECT_EQ(root().totalProgress, c.progressBefore + 1);
        EXPECT_EQ(shownChestDrop().has_value(), *c.shown != '\0') << c.draw;
    }
}

}  // namespace
}  // namespace events::testing
