// The city map: the buttons the progress unlocks (the first time with a bounce and a mark), the
// second dealer's presentation, the helicopter and the stadium lights, the hostage tick and the
// clean-up on leaving.
#include "hub/city_map.h"
#include "tests/hub/hub_fixture.h"

namespace hub::testing {
namespace {

class CityMapTest : public HubTest {
protected:
    bool shown(const char* name) { return child(name).visible(); }
    bool marked(const char* name) { return clip(clip(root(), name), "utrop_mc").visible(); }
    // Goes through the real exit button, so the map's own leaving code runs before the second
    // entry. The label check keeps a tap that missed from looking like a return.
    void leaveAndComeBack() {
        tapOn(child("btn_safehouse"));
        EXPECT_EQ(root().currentLabel(), "safehouse");
        root().goCity();
    }
};

// The thresholds are 3 for wanted, 5 for the special dealer, 13 for dealer2 and 15 for dealer3;
// the rows at 2, 12 and 16 show that nothing changes in between or beyond. Each row starts on a
// new map, so one entry announces everything reached so far. The order is fixed and not that of
// the thresholds: at 13 dealer_shane comes before dealer_specOps.
TEST_F(CityMapTest, TheProgressUnlocksTheButtonsOnceEachWithABounceAndAMark) {
    struct Case {
        int32_t progress;
        bool wanted, dealer2, specOps, dealer3;
        std::vector<std::string> unlocked;  // in order
    } cases[] = {
        {2, false, false, false, false, {}},
        {3, true, false, false, false, {"dealer_wanted"}},
        {5, true, false, true, false, {"dealer_wanted", "dealer_specOps"}},
        {12, true, false, true, false, {"dealer_wanted", "dealer_specOps"}},
        {13, true, true, true, false, {"dealer_wanted", "dealer_shane", "dealer_specOps"}},
        {15, true, true, true, true, {"dealer_wanted", "dealer_shane", "dealer_specOps", "dealer_multikill"}},
        {16, true, true, true, true, {"dealer_wanted", "dealer_shane", "dealer_specOps", "dealer_multikill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        HubRoot& r = onMap(c.progress);
        EXPECT_TRUE(shown("dealer1_btn"));
        EXPECT_EQ(shown("wanted_btn"), c.wanted);
        EXPECT_EQ(shown("dealer2_btn"), c.dealer2);
        EXPECT_EQ(shown("specDealer_btn"), c.specOps);
        EXPECT_EQ(shown("dealer3_btn"), c.dealer3);
        std::vector<std::string> unlocked;
        // The prefix is 35 characters long with its trailing space, so the substring is the bare
        // dealer name. Changing the event's text means changing this number too.
        for (const std::string& e : r.events)
            if (e.rfind("event progress new_dealer_unlocked ", 0) == 0) unlocked.push_back(e.substr(35));
        EXPECT_EQ(unlocked, c.unlocked);
        EXPECT_EQ(r.wantedPresentation, c.wanted);
        EXPECT_EQ(r.dealer2presentation, c.dealer2);
        EXPECT_EQ(r.dealer4presentation, c.specOps);
        EXPECT_EQ(r.dealer3presentation, c.dealer3);
        if (c.wanted) {
            EXPECT_TRUE(marked("wanted_btn"));
            // No time has passed since the entry, so the button is still at the half size from
            // which the bounce grows; 600 ms later it is back at full size.
            EXPECT_DOUBLE_EQ(child("wanted_btn").scaleX(), 0.5);  // the bounce starts
            ms(600);
            EXPECT_DOUBLE_EQ(child("wanted_btn").scaleX(), 1);
        }
        // The next entry shows them plainly.
        r.events.clear();
        leaveAndComeBack();
        EXPECT_TRUE(r.events.empty() || r.events.front().find("new_dealer_unlocked") == std::string::npos);
        if (c.wanted) {
            EXPECT_TRUE(shown("wanted_btn"));
            EXPECT_FALSE(marked("wanted_btn"));
        }
    }
}

TEST_F(CityMapTest, TheSecondDealerIsPresentedOnItsFirstTapInTheVisitThatUnlocksItOnly) {
    onMap(13);
    tapOn(child("dealer2_btn"));
    EXPECT_EQ(clip(root(), "screen_tutorial").currentFrameLabel(), "dealer2Presentation");
    EXPECT_EQ(root().dealerID, 1);  // the press opened the board as well

    // A new map at the same progress. Here the visit that unlocks the dealer ends before the tap,
    // and that uses up the presentation: on the next visit the tutorial clip stays on frame 1.
    onMap(13);
    leaveAndComeBack();  // the unlocking visit left without a tap
    tapOn(child("dealer2_btn"));
    EXPECT_EQ(clip(root(), "screen_tutorial").currentFrame(), 1);
}

// The flight draw is inclusive at one half: 0.50 flies and 0.51 does not. The height draw sets y,
// from 160 at 0 up to 699 at 0.9999. The leading 0.9 in the forced draws keeps the stadium lights
// off.
TEST_F(CityMapTest, TheHelicopterFliesOnHalfTheDrawsOneAtATime) {
    struct Case {
        double draw, height;
        bool flies;
        double y;
    } cases[] = {{0.50, 0, true, 160}, {0.51, 0, false, 0}, {0.2, 0.9999, true, 699}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        HubRoot& r = atSafehouse();
        forceMapDraws(0.9, c.draw, c.height);
        r.goCity();
        EXPECT_EQ(r.heliActive, c.flies);
        // Without a flight there is no position to check, so the y of 0 in that row is not an
        // expected value.
        if (!c.flies) continue;
        EXPECT_DOUBLE_EQ(child("heli_mc").y(), c.y);
        EXPECT_DOUBLE_EQ(child("heli_mc").x(), city::kHeliStartX);
        // A second entry while it flies starts no other flight.
        forceMapDraws(0.9, 0);
        hub->worldMap(r);
        // Twenty seconds are enough for the whole crossing, after which the active flag is cleared
        // and another flight becomes possible.
        ms(20000);
        EXPECT_NEAR(child("heli_mc").x(), 1286, 1e-6);
        EXPECT_FALSE(r.heliActive);
    }
}

TEST_F(CityMapTest, TheStadiumLightsStartOnceARun) {
    HubRoot& r = atSafehouse();
    // The lights need a draw of at most 0.30, so 0.31 leaves them dark. That miss does not use up
    // the run's one start, as the next entry with 0.30 still lights them. The draw of 0.0 at the
    // third entry would be enough as well, but the lights have already had their start by then.
    forceMapDraws(0.31, 0.9);
    r.goCity();
    EXPECT_FALSE(r.stadiumFlashesActive);
    EXPECT_EQ(clip(r, "stadium_flashes").currentFrame(), 1);
    tapOn(child("btn_safehouse"));
    forceMapDraws(0.30, 0.9);
    r.goCity();
    EXPECT_TRUE(r.stadiumFlashesActive);
    EXPECT_TRUE(clip(r, "stadium_flashes").isPlaying());
    tapOn(child("btn_safehouse"));
    forceMapDraws(0.0, 0.9);
    r.goCity();
    EXPECT_EQ(clip(r, "stadium_flashes").currentFrame(), 1) << "not again in this run";
}

TEST_F(CityMapTest, LeavingEndsEveryListenerAndTimerAndReentryBindsOnce) {
    HubRoot& r = atSafehouse();
    // Both draws succeed, so the helicopter and the lights are running and the exit has as much as
    // possible to clean up.
    forceMapDraws(0.0, 0.0);
    r.goCity();
    EXPECT_GT(hub->cityMap(root()).ownedCount(), 0u);
    EXPECT_NE(r.map_ticker_interval, 0u);
    tapOn(child("btn_safehouse"));
    EXPECT_EQ(hub->cityMap(root()).ownedCount(), 0u);
    EXPECT_EQ(r.map_ticker_interval, 0u);
    EXPECT_FALSE(r.heliActive);

    r.goCity();
    hub->worldMap(r);  // the entry once more: each key stays one listener
    r.sounds.clear();
    // A second listener on the button would play the tap sound twice, so a single entry in sounds
    // shows that entering the map again replaced the old binding.
    tapOn(child("dealer1_btn"));
    EXPECT_EQ(r.sounds, std::vector<std::string>{"generalButtonTap"});
}

TEST_F(CityMapTest, TheHostageTickShowsAnOpenEventsTimeFromTheFirstMoment) {
    HubRoot& r = atSafehouse();
    r.hostageMissionActive = true;
    r.hostageMissionID = 2;
    r.hostageCurrentTime = 125;
    // Cleared before the entry, so that the counts below start from zero at goCity.
    rec.lines.clear();
    r.goCity();
    EXPECT_EQ(text(clip(r, "btn_opMission2"), "time_txt"), r.getTimeString(125));
    EXPECT_EQ(rec.count("68:updateHostageUI"), 1u);  // the entry's own call

    // The tick goes on updating once a second after the event has closed, which is what lets the
    // display follow the change.
    r.hostageMissionActive = false;
    ms(1000);
    EXPECT_EQ(rec.count("68:updateHostageUI"), 2u);  // the tick's
    // The test shows the button itself, so the tap does not depend on what the last update left
    // visible.
    child("btn_opMission2").setVisible(true);
    tapOn(child("btn_opMission2"));
    EXPECT_EQ(rec.count("68:goHostageMission"), 1u);
    tapOn(child("shootingRange_btn"));
    EXPECT_EQ(rec.count("68:goRange"), 1u);
}

// The hub keeps one map per root. The first run ends while its map still owns listeners and
// timers; the new root must start with none, and leaving its map must clear only its own.
TEST_F(CityMapTest, EachRootKeepsItsOwnMapSoAHubSharedByARestartTouchesNothingOfTheLast) {
    onMap(3);  // left without its clean-up: the run ends on the map
    EXPECT_GT(hub->cityMap(root()).ownedCount(), 0u);
    HubRoot& next = atSafehouse();  // the same hub, a new runtime and root
    EXPECT_EQ(hub->cityMap(next).ownedCount(), 0u);
    next.goCity();
    tapOn(child("btn_safehouse"));
    EXPECT_EQ(hub->cityMap(next).ownedCount(), 0u);
    EXPECT_EQ(next.currentLabel(), "safehouse");
}

}  // namespace
}  // namespace hub::testing
