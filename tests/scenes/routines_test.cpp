// The holder's routines on fixture holders: the garbage truck and its man, the time limit, the
// airfield's kills, the golf ball, the silo's fire button, the kite, the drone and the mower; and
// that nothing of theirs or of the characters runs on once the holder has left (D20).
#include <gtest/gtest.h>

#include "scenes/routines.h"
#include "tests/scenes/characters/character_fixture.h"

namespace scenes::testing {
namespace {

// Runs the timed routines of a mission holder on small set-ups and checks them just before and
// just after the moment they should act. A test builds its scene through enterWith() or a
// temporary scene step, starts the routine directly, by a timer or as the end of a tween, then
// advances the clock. Timers and several of the tweens belong to the holder's scope, which is what
// the last test relies on when the holder leaves. The garbage truck tests share one set-up and
// differ in the routine frame at which the man is shot or left alone.
class Routines : public CharacterTest {
protected:
    // The garbage-truck fixture: truck, bags and the garbage man drawn; the drive starts at once.
    void garbageTruck() {
        start();
        addSceneStep("test_garbageTruck", [](MissionHolder& h) {
            h.travelTime = 5;
            // The order decides the outcome: isDead2 is tested first and wins, while a plain
            // isDead or an escape loses. Without a record for T1 the result stays unset.
            h.checkWinningConditionFn = [&h] {
                auto r = mission::findTarget(*h.root(), "T1", "test");
                if (!r) return;
                if (r->isDead2) h.root()->missionResult = "success";
                else if (r->isDead || r->isEscaped) h.root()->missionResult = "fail";
            };
            h.startSequenceFn = [&h] { startTweens(h); };
            h.missionIgniteHandler();
        });
        enter("test_garbageTruck");
        removeSceneStep("test_garbageTruck");
        ASSERT_TRUE(holder());
        mission::editTarget(root(), "T1", "test", [](mission::TargetRecord& r) { r.targetType = "target"; });
        // The sequence starts with the ignition's steps; the man's drive ends 5 s on.
        ms(5000);
    }
    // The frame the garbage man's routine shows.
    int routineFrame() { return clip("T1.s") ? clip("T1.s")->currentFrame() : 0; }
    // Steps one 20 ms tick at a time so that the wanted frame is not overshot by much, and gives
    // up once T1 leaves idle, since a dead man's routine would not reach it.
    void toRoutineFrame(int frame) {
        while (routineFrame() < frame && label("T1") == "idle") ms(20);
    }
    // People of the airfield and the silo: generic guards placed by name.
    static void people(MissionHolder& h, std::initializer_list<const char*> names) {
        // They may share one spot because the routines here are judged by who is dead, not by
        // place. The function is static so that set-up lambdas without a capture can call it.
        for (const char* n : names)
            h.placeTarget(n, 0, 0, 0.3, -1, "guardIdle", "none", "default", "default", "reactShootSideways",
                          "guardWalk");
    }
    bool dead(const char* name) { return record(name).isDead; }
};

TEST_F(Routines, TheGarbageManShotAtRoutineFrame300FallsIntoTheTruckAndWins) {
    garbageTruck();
    EXPECT_NEAR(clip("T1")->x(), -79.3, 1e-6);
    EXPECT_TRUE(clip("T1.s")->isPlaying());
    toRoutineFrame(300);
    // The death is already chosen before the shot: the routine keeps deathLabel up to date, and
    // the shot then plays that label.
    EXPECT_EQ(root().deathLabel.value_or(""), "death2");
    shoot("T1", "h");
    EXPECT_EQ(label("T1"), "death2");
    EXPECT_TRUE(record("T1").isDead2);
    ms(1000);
    EXPECT_GE(clip("truck.s_truck")->currentFrame(), 23);  // grinding
    ms(8000);
    EXPECT_EQ(root().missionResult, "success");
}

TEST_F(Routines, TheGarbageManShotAtRoutineFrame100DiesAndLoses) {
    garbageTruck();
    // At this frame the shot gives death3 and isDead without isDead2, so the winning condition
    // falls through to its losing branch.
    toRoutineFrame(100);
    shoot("T1", "h");
    EXPECT_EQ(label("T1"), "death3");
    EXPECT_TRUE(record("T1").isDead);
    EXPECT_FALSE(record("T1").isDead2);
    ms(5000);
    EXPECT_EQ(root().missionResult, "fail");
}

TEST_F(Routines, LeftAloneTheTruckDrivesOffWithHimAfterFrame1019AndHeEscapes) {
    garbageTruck();
    toRoutineFrame(1019);
    EXPECT_FALSE(clip("T1.s")->isPlaying());
    EXPECT_FALSE(record("T1").isEscaped);
    // The drive off lasts travelTime, 5 s: at 4980 ms he has not escaped, at 5020 ms he has. By
    // then T1 has gone from -79.3 to 833.9.
    ms(4980);
    EXPECT_FALSE(record("T1").isEscaped);
    ms(40);
    EXPECT_TRUE(record("T1").isEscaped);
    EXPECT_NEAR(clip("T1")->x(), 833.9, 1e-6);
    EXPECT_NEAR(clip("truck")->x(), 0, 1e-6);
}

TEST_F(Routines, TheTrucksBagLandingPlaysOnlyAtTheTopBagsFrame26) {
    garbageTruck();
    toRoutineFrame(216);
    EXPECT_EQ(clip("truck.s_truck")->currentFrame(), 1);
    // 24 ticks of 20 ms bring the top bag to frame 26, and on that tick the truck's clip steps
    // from frame 1 to 2.
    ms(24 * 20);
    EXPECT_EQ(clip("trashbag_top")->currentFrame(), 26);
    EXPECT_EQ(clip("truck.s_truck")->currentFrame(), 2);
    EXPECT_EQ(clip("truck.s_truck")->currentFrameLabel(), "trashbag_land");
}

TEST_F(Routines, PoliceLightsStartOnTheFrameTheirDrawNames) {
    const std::pair<double, int> draws[] = {{0, 1}, {0.2, 1}, {0.4, 2}, {0.6, 3}, {0.8, 4}};
    enterWith([](MissionHolder&) {});
    for (auto [draw, frame] : draws) {
        // The draw must be forced before the prop is added, because the frame is checked with no
        // tick in between. Draws of 0 and 0.2 share frame 1.
        random().force(draw);
        rt::Clip* lights = addProp(*holder(), "anim_policeLights", "lights");
        EXPECT_EQ(lights->currentFrame(), frame) << draw;
        holder()->removeChild(*lights);
    }
}

TEST_F(Routines, TheHelipadsTimeLimitMarksTheTargetEscapedAt40Seconds) {
    enterWith([](MissionHolder& h) {
        people(h, {"T1"});
        h.root()->myTimeout1 = h.scope()->setTimeout([&h] { timeLimitCheck(h); }, 40000);
    });
    ms(39980);
    EXPECT_FALSE(record("T1").isEscaped);
    ms(40);
    EXPECT_TRUE(record("T1").isEscaped);
}

struct AirfieldCase {
    const char* playerKills;  // killed before the routines run
    bool t8, t9, t6, t7;      // dead after 26 s
};

class Airfield : public Routines, public ::testing::WithParamInterface<AirfieldCase> {};

TEST_P(Airfield, EachKillHappensOnlyWhileSomeoneOfTheKillingSideLives) {
    enterWith([](MissionHolder& h) {
        people(h, {"T1", "T2", "T3", "T6", "T7", "T8", "T9"});
        rt::Owner& scope = *h.scope();
        shell::GameRoot& r = *h.root();
        // The four timers fire at 11.68, 12.5, 21 and 25 s, so the 26 s run below passes the last
        // of them.
        r.myTimeout2 = scope.setTimeout([&h] { killRightAway1(h); }, 11680);
        r.myTimeout3 = scope.setTimeout([&h] { killRightAway2(h); }, 12500);
        r.myTimeout4 = scope.setTimeout([&h] { killOne(h); }, 21000);
        r.myTimeout5 = scope.setTimeout([&h] { killTwo(h); }, 25000);
    });
    const AirfieldCase& c = GetParam();
    // The kills come before the clock moves, so the first timer already finds these people dead.
    // Names are found as substrings of the list.
    for (const char* n : {"T1", "T2", "T3"})
        if (std::string(c.playerKills).find(n) != std::string::npos) holder()->killTarget(n);
    ms(26000);
    EXPECT_EQ(dead("T8"), c.t8);
    EXPECT_EQ(dead("T9"), c.t9);
    EXPECT_EQ(dead("T6"), c.t6);
    EXPECT_EQ(dead("T7"), c.t7);
}

// One survivor is enough: with T1 and T2 dead, T3 alone leaves the same four deaths as the
// untouched row. With T1 to T3 dead, T9 still dies but T8, T6 and T7 live.
INSTANTIATE_TEST_SUITE_P(Kills, Airfield,
                         ::testing::Values(AirfieldCase{"", true, true, true, true},
                                           AirfieldCase{"T1 T2 T3", false, true, false, false},
                                           AirfieldCase{"T1 T2", true, true, true, true}));

TEST_F(Routines, TheGolfBallChangesSideAtEachOfItsFiveTimesAndNoSixth) {
    start();
    addSceneStep("test_golf", [](MissionHolder& h) {
        h.golfBallSide = "leftSide";
        int slot = 1;
        for (double at : {3100, 17400, 31700, 46300, 60600}) {
            const int32_t id = h.scope()->setTimeout([&h] { hitGolfBall(h); }, at);
            // Just the first id is kept on the root; the other four timers are held by the scope.
            if (slot++ == 1) h.root()->myTimeout1 = id;
        }
        h.checkWinningConditionFn = [] {};
        h.missionIgniteHandler();
    });
    enter("test_golf");
    removeSceneStep("test_golf");
    const std::pair<double, const char*> strokes[] = {
        {3100, "rightSide"}, {17400, "leftSide"}, {31700, "rightSide"}, {46300, "leftSide"}, {60600, "rightSide"}};
    double t = 0;
    for (auto [at, side] : strokes) {
        // Stops one tick short of the stroke, where the side must still be the old one; the next
        // 20 ms must flip it. For the second stroke that is 17400 - 3100 - 20 = 14280 ms.
        ms(at - t - 20);
        EXPECT_NE(holder()->golfBallSide, side) << at;
        ms(20);
        EXPECT_EQ(holder()->golfBallSide, side) << at;
        EXPECT_EQ(clip("golfBall_mc")->currentLabel(), std::string(side) == "rightSide" ? "goRight" : "goLeft");
        t = at;
    }
    // Five strokes from leftSide end on rightSide, so a sixth would show as leftSide.
    ms(60000);
    EXPECT_EQ(holder()->golfBallSide, "rightSide");
}

TEST_F(Routines, TheSilosT7Dies10SecondsAfterTheFirstPressAndLaterPressesAddNothing) {
    enterWith([](MissionHolder& h) {
        people(h, {"T1", "T7"});
        addKillStart(h);
    });
    auto* fire = root().getChildByName("fire_btn");
    ASSERT_TRUE(fire);
    rt::Event click{rt::events::kClick};
    fire->dispatchEvent(click);
    ms(5000);
    rt::Event again{rt::events::kClick};
    // If this press restarted the delay, T7 would die at 15 s; the checks at 9.98 and 10.02 s hold
    // it to the first press.
    fire->dispatchEvent(again);
    ms(4980);
    EXPECT_FALSE(dead("T7"));
    ms(40);
    EXPECT_TRUE(dead("T7"));
}

TEST_F(Routines, TheKiteBobsFiftyEveryThreeSeconds) {
    enterWith([](MissionHolder& h) {
        h.placeNoGenTarget("T1", "target_spykite_all", 0, 100, 0.5, -1);
        // A weak reference, so it does not keep the kite alive. The first leg takes y from 100 to
        // 50 and the next one back to 100.
        h.targetMc = h.getChildByName("T1")->weak_from_this();
        kiteMoveDown(h);
    });
    ms(3000);
    EXPECT_NEAR(clip("T1")->y(), 50, 1e-6);
    ms(3000);
    EXPECT_NEAR(clip("T1")->y(), 100, 1e-6);
    ms(3000);
    EXPECT_NEAR(clip("T1")->y(), 50, 1e-6);
}

TEST_F(Routines, TheDroneStandsAtMinus96Minus30After12Seconds) {
    enterWith([](MissionHolder& h) {
        h.placeNoGenTarget("T1", "target_drone_all", 200, 0, 0.5, -1);
        h.targetMc = h.getChildByName("T1")->weak_from_this();
        auto target = h.getChildByName("T1")->shared_from_this();
        // This 3 s leg hands over to droneMove when it ends, which leaves 9 s of the 12 for the
        // rest of the path.
        h.targetTween = h.scope()->track(rt::Runtime::current().tweens().to(
            target, 3, {{"y", 80}}, {.ease = rt::Ease::QuadInOut, .onComplete = [&h] { droneMove(h); }}));
    });
    ms(12000);
    EXPECT_NEAR(clip("T1")->x(), -96, 1e-6);
    EXPECT_NEAR(clip("T1")->y(), -30, 1e-6);
}

TEST_F(Routines, TheMowerReaches650At36SecondsAndEscapes) {
    enterWith([](MissionHolder& h) {
        h.placeNoGenTarget("T1", "target_lawnmover_all", -600, 0, 0.5, -1);
        auto mower = h.getChildByName("T1")->shared_from_this();
        // 1250 units in 36 s at an even pace; the escape is marked by the tween's end, not by a
        // position check.
        h.targetTween = h.scope()->track(rt::Runtime::current().tweens().to(
            mower, 36, {{"x", 650}}, {.ease = rt::Ease::Linear, .onComplete = [&h] { lawnmowerComplete(h); }}));
    });
    ms(35980);
    EXPECT_FALSE(record("T1").isEscaped);
    ms(40);
    EXPECT_NEAR(clip("T1")->x(), 650, 1e-6);
    EXPECT_TRUE(record("T1").isEscaped);
}

TEST_F(Routines, NothingOfTheCharactersOrRoutinesRunsOnceTheHolderHasLeft) {
    garbageTruck();
    toRoutineFrame(100);
    // Sharing ownership keeps the holder alive after it leaves the root, so its trace, scope and
    // tween can still be read.
    auto kept = std::static_pointer_cast<MissionHolder>(holder()->shared_from_this());
    rt::Owner* scope = kept->scope();
    // Something must be owned now, or the count of 0 at the end would prove nothing.
    ASSERT_GT(scope->ownedCount(), 0u);
    root().gotoAndPlay(1, "Results");
    const size_t acts = kept->actTrace.size();
    ms(10000);
    EXPECT_EQ(kept->actTrace.size(), acts);
    EXPECT_EQ(host->runtime().propertyTweens().playingCount(), 0u);
    EXPECT_EQ(scope->ownedCount(), 0u);
    EXPECT_FALSE(kept->truckTween);
}

}  // namespace
}  // namespace scenes::testing
