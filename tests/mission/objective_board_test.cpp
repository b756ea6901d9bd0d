// The objective board: every id's text in two languages, the resting "TARGET", and the "generic"
// frame's hat and face from the scene's look ids (a look naming no frame shows frame 1).
#include <gtest/gtest.h>

#include "mission/objective_board.h"
#include "runtime/stage/text_field.h"
#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

class BoardTest : public MissionTest {
protected:
    ObjectiveBoard& board() { return *root().child<ObjectiveBoard>("ui_missionObjective"); }
    std::string text() { return board().child<rt::TextField>("txt1")->text(); }
    rt::Clip& picture(const char* name) { return *board().child<rt::Clip>(name); }
    // The board off its frame and back, as the HUD sends it, so the frame's step runs anew.
    void show(const std::string& id) {
        board().gotoAndStop(1);
        board().gotoAndStop(id);
    }
    void language(const char* lang) {
        root().language = lang;
        root().loadLang();
    }
    int frameOf(const char* set, const char* label) {
        return picture(set).symbol()->labels.at(label);
    }
};

TEST_F(BoardTest, EveryObjectiveIdWritesItsKeysTextInEachLanguage) {
    play("test_mission", 0, 0);
    for (const char* lang : {"en", "ja"}) {
        language(lang);
        for (const auto& t : objectiveTexts()) {
            const std::string id(t.id);
            ASSERT_TRUE(board().hasLabel(id)) << id;
            show(id);
            EXPECT_EQ(board().currentFrameLabel(), id);
            EXPECT_EQ(text(), root().getString(t.key)) << lang << " " << id;
            EXPECT_NE(text(), "null") << lang << " " << id;
        }
    }
    language("en");
    show("bar_mission");
    EXPECT_EQ(text(), "TARGET: The Man drinking beer");
    show("hostage_mission");
    EXPECT_EQ(text(), "OBJECTIVE: Save the hostage!");
    // Its resting frame waits with "TARGET".
    board().gotoAndStop(1);
    EXPECT_EQ(text(), "TARGET");
}

TEST_F(BoardTest, TheHudSendsTheBoardToTheScenesIdAndItsGenericFrameShowsTheTargetsLooks) {
    // The test scene names "generic" with hat "17" and face "5", frame numbers written as text.
    play("test_mission", 0, 0);
    EXPECT_EQ(board().currentFrameLabel(), "generic");
    EXPECT_EQ(text(), "TARGET");
    EXPECT_EQ(picture("hat").currentFrame(), 17);
    EXPECT_EQ(picture("face").currentFrame(), 5);
    // The pictures are inert: they hold their looks while time runs.
    ms(1000);
    EXPECT_EQ(picture("hat").currentFrame(), 17);
    EXPECT_EQ(picture("face").currentFrame(), 5);

    struct Case {
        const char* hat;
        const char* face;
        int hatFrame;   // 0: the frame the label names
        int faceFrame;
    };
    for (const Case& c : {Case{"basker", "bigStash", 0, 0}, Case{"none", "default", 1, 1},
                          Case{"nosuch", "", 1, 1}, Case{"999", "0", 1, 1}, Case{"17", "-3", 17, 1}}) {
        root().target_looksIDObject = rt::Record{{"hat", c.hat}, {"face", c.face}};
        show("generic");
        EXPECT_EQ(picture("hat").currentFrame(), c.hatFrame ? c.hatFrame : frameOf("hat", c.hat)) << c.hat;
        EXPECT_EQ(picture("face").currentFrame(), c.faceFrame ? c.faceFrame : frameOf("face", c.face)) << c.face;
    }
    // No looks at all reads as the set-up's "none" and "default".
    root().target_looksIDObject.reset();
    show("generic");
    EXPECT_EQ(picture("hat").currentFrame(), 1);
    EXPECT_EQ(picture("face").currentFrame(), 1);
}

TEST_F(BoardTest, ASceneWritingNoLooksShowsTheSetUpsDefaults) {
    // The guards' scene names "generic" and writes no looks; a last mission's looks are reset.
    play("test_guards", 0, 0, [](ProbeRoot& r) { r.target_looksIDObject = rt::Record{{"hat", "17"}, {"face", "5"}}; });
    EXPECT_EQ(board().currentFrameLabel(), "generic");
    EXPECT_EQ(picture("hat").currentFrame(), 1);
    EXPECT_EQ(picture("face").currentFrame(), 1);
}

}  // namespace
}  // namespace mission::testing
