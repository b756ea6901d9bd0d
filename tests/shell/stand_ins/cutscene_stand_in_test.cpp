// The cutscene stand-in: a fresh game's intro can be skipped back into the game, and the skip
// answers once.
#include <gtest/gtest.h>

#include <memory>

#include "tests/shell/popup_test_support.h"
#include "shell/stand_ins/cutscene_stand_in.h"
#include "tests/shell/hub_double.h"

namespace shell::testing {
namespace {

struct StandInStory : RecordingStory {
    using RecordingStory::RecordingStory;
    void initiateCutscene(GameRoot& root) override {
        RecordingStory::initiateCutscene(root);
        standIn.initiateCutscene(root);
    }
    void skipCutscene(GameRoot& root) override { standIn.skipCutscene(root); }
    CutsceneStandIn standIn;
};

class CutsceneStandInTest : public PopupTest {
protected:
    CutsceneStandInTest() { story = std::make_shared<StandInStory>(rec); }
    // A returning player who has not seen the intro yet: the first entry to "Game" plays it.
    PopupRoot& atIntro() {
        PopupRoot& root = startPopupRoot({}, {}, std::make_shared<HubDouble>());
        host->tick(66);
        EXPECT_EQ(root.currentLabel(), "cutscene_intro");
        return root;
    }
};

TEST_F(CutsceneStandInTest, TheSkipButtonLeavesTheIntroForTheSafehouseAndAnswersOnce) {
    PopupRoot& root = atIntro();
    rt::DisplayObject* skip = root.getChildByName("btn_skip");
    ASSERT_NE(skip, nullptr);
    auto kept = skip->shared_from_this();
    click(skip);
    host->tick(2);
    EXPECT_EQ(root.currentLabel(), "safehouse");
    EXPECT_EQ(root.events.back(), "cinematic/skip/cutscene_intro");
    // The intro is marked as played, so the entry it went back through shows no cutscene again,
    // and the old button no longer answers.
    EXPECT_FALSE(kept->hasEventListener(rt::events::kClick));
}

}  // namespace
}  // namespace shell::testing
