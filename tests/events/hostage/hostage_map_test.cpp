// The hostage pins on the real city map, on the virtual clock: which pin shows and from which frame,
// the countdown the map's tick writes each second, an event that opens or closes during a visit,
// and that every way off the map leaves no tick behind.
#include <gtest/gtest.h>

#include <functional>

#include "runtime/stage/runtime.h"
#include "shell/services/build_settings.h"
#include "tests/events/hostage/hostage_fixture.h"

namespace events::hostage::testing {
namespace {

class HostageMapTest : public HostageTest {
protected:
    // Runs the clock a tick at a time until `holds` or `msLimit` have passed; whether it held.
    bool within(double msLimit, const std::function<bool()>& holds) {
        for (double t = 0; t <= msLimit; t += rt::Runtime::kTickMs) {
            if (holds()) return true;
            host->tick();
        }
        return holds();
    }
};

TEST_F(HostageMapTest, NoEventOpensAtThreeWinsOrFewerInTenThousandClockSeconds) {
    HubRoot& r = atSafehouse();
    r.totalProgress = 3;
    // Every draw the clock might make would open an event.
    for (int i = 0; i < 20000; ++i) random().force(0.0015);
    const double stamp = r.serverTimeStamp;
    host->runtime().scheduler().advanceBy(10'000'000);
    EXPECT_EQ(r.serverTimeStamp, stamp + 10000) << "the clock ran each second";
    EXPECT_FALSE(r.hostageMissionActive);
    r.totalProgress = 4;
    host->runtime().scheduler().advanceBy(1000);
    EXPECT_TRUE(r.hostageMissionActive) << "at four wins the same draw opens one";
}

TEST_F(HostageMapTest, AnOpenEventShowsOnlyItsPinFromFrameTwoWithItsCountdownEachSecond) {
    for (int32_t id : {1, 2}) {
        SCOPED_TRACE(id);
        atSafehouse();
        root().totalProgress = 4;
        openEvent(id);
        root().goCity();
        ASSERT_EQ(root().currentLabel(), "worldMap");
        const int32_t other = 3 - id;
        EXPECT_TRUE(shows(id));
        EXPECT_EQ(pin(id).currentFrame(), 2);
        EXPECT_FALSE(shows(other)) << "the layout's hidden pin is left as it stands";
        EXPECT_EQ(pin(other).currentFrame(), 1);
        EXPECT_EQ(pinText(id), "5m 0s");
        EXPECT_TRUE(within(1000, [&] { return pinText(id) == "4m 59s"; }));
        EXPECT_TRUE(within(1000, [&] { return pinText(id) == "4m 58s"; }));
        EXPECT_EQ(pinText(other), "") << "the other pin is never written";
    }
}

TEST_F(HostageMapTest, AnEventOpenedDuringTheVisitIsCountedAtOnceButShownAtTheNextEntry) {
    HubRoot& r = onMap(4);
    EXPECT_FALSE(shows(1));
    EXPECT_FALSE(shows(2));
    openEvent(1);
    EXPECT_TRUE(within(1000, [&] { return pinText(1) == "4m 59s"; }));
    EXPECT_FALSE(shows(1));
    tapOn(child("btn_safehouse"));
    ASSERT_EQ(r.currentLabel(), "safehouse");
    r.goCity();
    EXPECT_TRUE(shows(1));
    EXPECT_EQ(pin(1).currentFrame(), 2);
}

TEST_F(HostageMapTest, AnEventThatRunsOutDuringTheVisitIsHiddenWithinASecond) {
    HubRoot& r = atSafehouse();
    r.totalProgress = 4;
    openEvent(2);
    r.hostageCurrentTime = 3;
    r.goCity();
    ASSERT_TRUE(shows(2));
    ASSERT_TRUE(within(4000, [&] { return !r.hostageMissionActive; }));
    EXPECT_TRUE(within(1000, [&] { return !shows(2); }));
    EXPECT_EQ(pin(2).currentFrame(), 1);
    EXPECT_FALSE(shows(1));
}

TEST_F(HostageMapTest, TimeAwayThatLeavesExactlyNoSecondsKeepsTheEventOpenUntilTheNextClockSecond) {
    HubRoot& r = atSafehouse();
    r.totalProgress = 4;
    openEvent(1);
    r.hostageCurrentTime = 40;
    r.timeAway = 40;
    r.hostageMissionAwayComp();
    EXPECT_TRUE(r.hostageMissionActive);
    EXPECT_EQ(r.hostageCurrentTime, 0);
    r.goCity();
    EXPECT_TRUE(shows(1));
    EXPECT_TRUE(within(1000, [&] { return !r.hostageMissionActive; }));
    EXPECT_TRUE(within(1000, [&] { return !shows(1); }));
    // A second more away than left closes it at once.
    openEvent(2);
    r.timeAway = 301;
    r.hostageMissionAwayComp();
    EXPECT_FALSE(r.hostageMissionActive);
}

TEST_F(HostageMapTest, APinTheMapDoesNotShowIsNeitherShownHiddenNorWritten) {
    HubRoot& r = onMap(4);
    rt::Clip& taken = pin(2);
    const std::shared_ptr<rt::DisplayObject> keep = taken.shared_from_this();
    r.removeChild(taken);
    openEvent(2);
    realEvents->updateHostageUI(r);
    r.hub().map_ticker(r);
    EXPECT_FALSE(taken.visible());
    EXPECT_EQ(taken.currentFrame(), 1);
    EXPECT_EQ(text(taken, "time_txt"), "");
    r.clearHostage();
    taken.setVisible(true);
    realEvents->updateHostageUI(r);
    EXPECT_TRUE(taken.visible());
    EXPECT_FALSE(shows(1)) << "the pin still placed is hidden";
}

TEST_F(HostageMapTest, EitherPinSetsUpTheOpenEventsSceneOnTheUrgentPage) {
    for (int32_t tapped : {1, 2}) {
        SCOPED_TRACE(tapped);
        HubRoot& r = atSafehouse();
        r.totalProgress = 10;
        r.randomPercentageCut = 1.0;
        openEvent(2);
        r.goCity();
        r.sounds.clear();
        clickPin(tapped);
        EXPECT_EQ(r.missionLabel, "hostage_mission2");
        EXPECT_EQ(r.sounds, std::vector<std::string>{"generalButtonTap"});
        EXPECT_EQ(board().currentFrameLabel(), "opportunity_board");
        EXPECT_EQ(boardText("mNumber_txt"), "URGENT");
        EXPECT_EQ(boardText("mshort_txt"), "HOSTAGE SITUATION");
        EXPECT_EQ(boardText("mdescription_txt"), r.getString("l158"));
        EXPECT_EQ(boardText("xp_txt"), "150 XP");
        EXPECT_EQ(boardText("coins_txt"), "1500");
        EXPECT_EQ(boardText("mEnergyCost_txt"), "2");
        const rt::DisplayObject& title = *board().getChildByName("mshort_txt");
        EXPECT_DOUBLE_EQ(board().getChildByName("mdescription_txt")->y(), title.y() + title.height());
        // 25 m on the starter rifle's stats, the warnings as the board reckons them.
        EXPECT_EQ(clip(board(), "ic_warning_distance").currentFrameLabel(), std::string(hub::warningState(r.powerDifficultyPercent)));
        EXPECT_GT(r.powerDifficultyPercent, 0);
        ms(600);
        EXPECT_DOUBLE_EQ(board().x(), hub::board::kOpenX) << "the board slid in";
    }
}

// Every way off the map ends its tick: once the safehouse's own one-shots have run, the scheduler
// holds what it held before the entry, and the pin's countdown is never written again.
TEST_F(HostageMapTest, EveryWayOffTheMapLeavesNoTickBehind) {
    const std::vector<std::string> ways = {"safehouse button", "start", "link"};
    for (const std::string& way : ways) {
        SCOPED_TRACE(way);
        HubRoot& r = atSafehouse();
        r.totalProgress = 4;
        openEvent(2);
        // The safehouse's own one-shots done with, on both sides of the visit.
        ms(5000);
        const size_t before = pending();
        r.goCity();
        EXPECT_GT(pending(), before);
        auto* field = dynamic_cast<rt::TextField*>(pin(2).getChildByName("time_txt"));
        ASSERT_TRUE(field);
        const std::shared_ptr<rt::DisplayObject> keep = field->shared_from_this();  // past its frame
        if (way == "safehouse button") {
            tapOn(child("btn_safehouse"));
            EXPECT_EQ(r.currentLabel(), "safehouse");
        } else if (way == "start") {
            shell::economy::setEnergy(r, 5, "test");
            clickPin(2);
            ms(600);  // the board slid in
            tapOn(clip(board(), "startMission_btn"));
            EXPECT_EQ(r.currentLabel(), "loadMission");
        } else {
            host->runtime().appEvents().invoke({std::string(shell::build::kDeepLinkScheme) + "scene=Game?frame=safehouse"});
            host->tick(2);
            EXPECT_EQ(r.currentLabel(), "safehouse");
        }
        EXPECT_EQ(r.map_ticker_interval, 0u);
        field->setText("left");
        ms(10000);
        EXPECT_EQ(pending(), before);
        EXPECT_EQ(field->text(), "left");
        EXPECT_TRUE(r.hostageMissionActive || way == "start");
    }
}

}  // namespace
}  // namespace events::hostage::testing
