// The entry step of scene "Game" and its cutscene trigger: which cutscene the first two dealers'
// progress calls for, that a cutscene plays once, that the intro wins over the first mission on a
// fresh game, that a record naming no cutscene frame is passed over, and that a build skipping the
// tutorials and cutscenes runs neither check.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "tests/shell/game_root_fixture.h"
#include "tests/shell/hub_double.h"

namespace shell::testing {
namespace {

// The story's tutorial dispatch as a fresh game meets it: until the first mission is won it asks for
// that mission.
struct TutorialStory : RecordingStory {
    using RecordingStory::RecordingStory;
    void checkTutorialGuides(GameRoot& root) override {
        rec.add("checkTutorialGuides");
        const bool firstMissionDone = root.tutorialGuides && root.tutorialGuides->firstMission.value_or(false);
        if (!firstMissionDone) root.gotoAndStop("loadMission", "Missions");
    }
};

rt::Value cutscene(const char* id, int32_t trigger, bool played) {
    return rt::Record{{"CutsceneID", id}, {"triggerNr", trigger}, {"alreadyPlayed", played}};
}

class GameEntryTest : public GameRootTest {
protected:
    GameEntryTest() {
        story = std::make_shared<TutorialStory>(rec);
        hub->onGameEntry = [this](GameRoot& root) { standIn.gameEntry(root); };
    }
    // A returning player on the last frame before scene "Game"; `setUp` gives the game its state,
    // then the first entry runs.
    ProbeRoot& enterGame(const std::function<void(GameRoot&)>& setUp) {
        ProbeRoot& root = start();
        host->tick(64);
        EXPECT_EQ(root.timelineFrame(), 65);
        setUp(root);
        host->tick(2);
        return root;
    }
    static void firstMissionWon(GameRoot& root) { root.setTutorialGuidesPlayed(true); }
    static bool played(const GameRoot& root, size_t i) {
        return (*root.cutscenes_mainStory)[i]["alreadyPlayed"] == rt::Value(true);
    }
    size_t cutscenesShown() const {
        size_t n = 0;
        for (const auto& l : rec.lines) n += l.find(":initiateCutscene") != std::string::npos;
        return n;
    }

    HubDouble standIn;
};

TEST_F(GameEntryTest, TheFirstTwoDealersProgressCallsEachDueCutsceneOnceAndTheLastDueOneShows) {
    struct Case {
        int32_t dealer0, dealer1, dealer2;
        bool before[3];
        const char* label;  // where the entry leaves the root
        bool after[3];
    } cases[] = {
        {12, 8, 0, {true, false, false}, "cutscene_2", {true, true, false}},
        {15, 0, 20, {true, false, false}, "safehouse", {true, false, false}},  // the third dealer does not count
        {19, 0, 0, {true, false, false}, "safehouse", {true, false, false}},
        {31, 0, 0, {true, false, false}, "cutscene_3", {true, true, true}},   // past 30 in one go
        {0, 0, 0, {false, false, false}, "cutscene_intro", {true, false, false}},
        {40, 0, 0, {false, false, false}, "cutscene_3", {true, true, true}},
        {25, 12, 0, {true, true, true}, "safehouse", {true, true, true}},      // each plays once per game
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dealer0) + ", " + std::to_string(c.dealer1) + ", " + std::to_string(c.dealer2));
        rec.lines.clear();
        ProbeRoot& root = enterGame([&c](GameRoot& r) {
            firstMissionWon(r);
            r.dprogressArray = rt::List{c.dealer0, c.dealer1, c.dealer2, 1, 0, 0};
            for (size_t i = 0; i < 3; ++i) (*r.cutscenes_mainStory)[i].asRecord()["alreadyPlayed"] = c.before[i];
        });
        EXPECT_EQ(root.currentLabel(), c.label);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(played(root, i), c.after[i]) << "record " << i;
        const bool shows = std::string(c.label) != "safehouse";
        EXPECT_EQ(cutscenesShown(), shows ? 1u : 0u);
        if (shows) {
            EXPECT_EQ(rec.count(std::to_string(root.timelineFrame()) + ":initiateCutscene"), 1u);
        }
    }
}

TEST_F(GameEntryTest, OnAFreshGameTheIntroWinsOverTheFirstMissionWhichStartsAtTheNextEntry) {
    ProbeRoot& root = enterGame([](GameRoot&) {});
    EXPECT_EQ(rec.count("66:checkTutorialGuides"), 1u);
    EXPECT_EQ(root.currentLabel(), "cutscene_intro");
    EXPECT_EQ(rec.count("78:initiateCutscene"), 1u);
    EXPECT_EQ(rec.count("71:loadMission"), 0u);
    host->tick(10);
    EXPECT_EQ(root.currentLabel(), "cutscene_intro");  // stopped there for the cutscene to play

    // The cutscene's end sends the game back into its scene "Game": now the first mission starts.
    rec.lines.clear();
    root.gotoAndPlay(1, "Game");
    EXPECT_EQ(root.currentLabel(), "loadMission");
    EXPECT_EQ(rec.lines, (Trace{"66:gameEntry", "66:checkTutorialGuides", "71:loadMission"}));
}

TEST_F(GameEntryTest, WithNothingDueTheEntryPlaysOnIntoTheSafehouseHoweverItWasEntered) {
    ProbeRoot& root = enterGame([](GameRoot& r) {
        firstMissionWon(r);
        (*r.cutscenes_mainStory)[0].asRecord()["alreadyPlayed"] = true;
    });
    EXPECT_EQ(root.currentLabel(), "safehouse");
    EXPECT_EQ(rec.count("67:safehouse"), 1u);
    // A return that stops on the entry frame still reaches the safehouse.
    root.gotoAndStop(1, "Game");
    host->tick(1);
    EXPECT_EQ(root.currentLabel(), "safehouse");
    EXPECT_EQ(rec.count("67:safehouse"), 2u);
}

TEST_F(GameEntryTest, ABuildThatSkipsTutorialsAndCutscenesRunsNeitherCheck) {
    ProbeRoot& root = enterGame([](GameRoot& r) { r.skipTutorialsAndCutscenes = true; });
    EXPECT_EQ(rec.count("66:checkTutorialGuides"), 0u);
    EXPECT_EQ(root.currentLabel(), "safehouse");
    EXPECT_FALSE(played(root, 0));  // the intro stays due for a build that plays it
    EXPECT_EQ(cutscenesShown(), 0u);
}

TEST_F(GameEntryTest, ARecordNamingNoCutsceneFrameIsPassedOver) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const rt::List bad{
        cutscene("no_such_frame", 0, false),
        cutscene("safehouse", 0, false),  // a frame, but not a cutscene's
        rt::Record{{"CutsceneID", 7}, {"triggerNr", 0}, {"alreadyPlayed", false}},
        rt::Record{{"triggerNr", 0}, {"alreadyPlayed", false}},
        rt::Value("cutscene_2"),
        rt::Record{{"CutsceneID", "cutscene_2"}, {"triggerNr", nan}, {"alreadyPlayed", false}},
        rt::Record{{"CutsceneID", "cutscene_2"}, {"triggerNr", "0"}, {"alreadyPlayed", false}},
    };
    ProbeRoot& root = enterGame([&bad](GameRoot& r) {
        firstMissionWon(r);
        r.cutscenes_mainStory = bad;
    });
    EXPECT_EQ(root.currentLabel(), "safehouse");
    EXPECT_EQ(*root.cutscenes_mainStory, bad);  // nothing marked
    EXPECT_EQ(cutscenesShown(), 0u);

    // A good record among them still plays.
    rec.lines.clear();
    root.cutscenes_mainStory->push_back(cutscene("cutscene_3", 0, false));
    root.gotoAndPlay(1, "Game");
    EXPECT_EQ(root.currentLabel(), "cutscene_3");
    EXPECT_EQ(rec.count("80:initiateCutscene"), 1u);
    EXPECT_EQ((*root.cutscenes_mainStory)[0], bad[0]);
}

}  // namespace
}  // namespace shell::testing
