// The chains and the containers' edge cases on fixture scenes: the band's fire (and D29), the drinker
// calming down, the stall's credit, the execution's 0.54 s window, the garbage man's routine, the
// metal-sheet run, and a missing prop (D23).
#include <gtest/gtest.h>

#include "scenes/decorations.h"
#include "tests/scenes/characters/character_fixture.h"

namespace scenes::testing {
namespace {

// Plays small scenes on the fixture and reads how one person's or prop's state drives another's. A
// case opens the band's scene with band() or places its own people through enterWith, then sets
// things off with shoot (hit test, then everyone's reactions) or startle (reactions alone). From
// there ms() steps the clock, and the case reads clip labels for the pose on show and records for
// the outcome. Times are pinned in 20 ms ticks, often by a check one tick before the change and
// another on it, so the waits in a case add up and none can be altered alone.
class Chains : public CharacterTest {
protected:
    // Opens the ready-made scene instead of placing people: T1 is the guitarist, T2 the drummer,
    // T3 the bass and T4 the drinker.
    void band() {
        start();
        enter("test_characters");
        ASSERT_TRUE(holder());
    }
};

TEST_F(Chains, TheGuitaristsBurningBurnsTheBassAt064AndTheDrummerAt094Seconds) {
    band();
    EXPECT_EQ(names(), (std::vector<std::string>{"T4", "T1", "T2", "T3"}));
    EXPECT_FALSE(clip("flames2")->visible());
    shoot("T1", "h2");
    EXPECT_EQ(label("T1"), "death2");
    EXPECT_TRUE(clip("flames2")->visible());
    EXPECT_FALSE(clip("flames")->isPlaying());
    ms(620);
    EXPECT_NE(label("T3"), "death2");
    // 620 + 20 puts the bass at 640 ms; the 300 below brings the drummer to 940 ms.
    ms(20);
    EXPECT_EQ(label("T3"), "death2");
    EXPECT_NE(label("T2"), "death2");
    ms(300);
    EXPECT_EQ(label("T2"), "death2");
    for (const char* name : {"T1", "T2", "T3"}) EXPECT_TRUE(record(name).isDead2) << name;
    ms(2000);
    EXPECT_EQ(root().missionResult, "success");
}

// The real arrival lands inside a tick, before that tick's timelines move: the pillar must not move
// in that same tick, or the bass and the drummer burn 20 ms early.
TEST_F(Chains, TheBandsBurnsKeepTheirTimesWhenTheShotLandsInsideATick) {
    band();
    // A zero timeout fires while the next tick runs, so the shot comes from inside frames(1)
    // rather than between two ticks as in the other cases.
    rt::Runtime::current().scheduler().setTimeout([this] { shoot("T1", "h2"); }, 0);
    frames(1);
    ASSERT_EQ(label("T1"), "death2");
    // Waits are relative to the previous burn: 620 + 20 = 640 ms for T3, then 280 + 20 = 300 more,
    // 940 ms in all, for T2.
    for (auto [before, name] : {std::pair{620, "T3"}, std::pair{280, "T2"}}) {
        ms(before);
        EXPECT_NE(label(name), "death2") << name;
        ms(20);
        EXPECT_EQ(label(name), "death2") << name;
    }
}

TEST_F(Chains, ABandMemberShotInTheHeadStaysInHisDeathWhenThePillarComes) {
    band();
    // The hit test alone: his band mates are not startled, so the guitarist still stands.
    setup->hits().hitTestBullet(root(), bulletOn("T3", "h"));
    ASSERT_EQ(label("T3"), "death");
    ms(200);
    shoot("T1", "h2");
    ms(1000);
    EXPECT_EQ(label("T3"), "death");
    EXPECT_TRUE(record("T3").isDead);
    // The two deaths are recorded apart: isDead for the head shot, isDead2 for the fire. A pillar
    // that overwrote the first death would set both.
    EXPECT_FALSE(record("T3").isDead2);
    EXPECT_TRUE(record("T2").isDead2);
}

TEST_F(Chains, TheStartledDrinkerIsBackInIdleAfter326SecondsListedOnceAndUnstartled) {
    band();
    startle();
    ASSERT_EQ(label("T4"), "react");
    ms(3240);
    EXPECT_EQ(label("T4"), "react");
    ms(20);
    EXPECT_EQ(label("T4"), "idle");
    EXPECT_EQ(names(), (std::vector<std::string>{"T4", "T1", "T2", "T3"}));
    // The record keeps isReacting after he has calmed down, and that is why the second startle
    // passes him by and he stays in idle.
    EXPECT_TRUE(record("T4").isReacting);
    startle();
    EXPECT_EQ(label("T4"), "idle");
}

// Shared by both stall cases: T1 is the girl, T2 the shooter and T3 the can they answer to.
void stall(MissionHolder& h) {
    h.placeNoGenTarget("T1", "target_carnivalgirl_ALL", -200, 0, 0.5, -1);
    h.placeNoGenTarget("T2", "target_carnivalshooter_ALL", 0, 0, 0.5, -1);
    h.placeNoGenTarget("T3", "target_carnivalcan_all", 250, -100, 0.5, -1);
}

TEST_F(Chains, ACanHitMakesTheShooterShootAndTheGirlCheerThenBothStandAgain) {
    enterWith(stall);
    shoot("T3", "h");
    EXPECT_EQ(label("T3"), "death");
    // The shot's general reaction startles the girl first; the can's credit takes that back one
    // tick later, turning react into cheer and clearing isReacting on both.
    EXPECT_EQ(label("T1"), "react");
    ms(20);
    EXPECT_EQ(label("T2"), "shoot");
    EXPECT_EQ(label("T1"), "cheer");
    EXPECT_FALSE(record("T1").isReacting);
    EXPECT_FALSE(record("T2").isReacting);
    EXPECT_EQ(plays("Drop_Drinks_Can"), 1);
    ms(520);
    EXPECT_EQ(label("T2"), "idle");
    // Counted from the hit, the shooter stands again by 20 + 520 = 540 ms and the girl by 540 +
    // 880 = 1420 ms.
    ms(880);
    EXPECT_EQ(label("T1"), "idle");
}

TEST_F(Chains, AMissAtTheStallMakesBothFleeAndALaterCanHitLeavesThemFleeing) {
    enterWith(stall);
    startle();
    ms(100);
    EXPECT_TRUE(character("T2")->realReacting);
    // The order is what matters here: the pair is already fleeing when the can falls, so the
    // credit that would calm them must leave react in place until both have escaped.
    shoot("T3", "h");
    ms(40);
    EXPECT_EQ(label("T2"), "react");
    ms(1960);
    EXPECT_TRUE(record("T1").isEscaped);
    EXPECT_TRUE(record("T2").isEscaped);
}

struct WindowCase {
    // After the taker's reaction began, between ticks (a kill at 540 comes after that tick's frames,
    // so too late); < 0: never.
    double killAfterMs;
    bool hostageLives;
};

class Execution : public Chains, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(Execution, TheHostageLivesWhenTheTakerDiesWithin054Seconds) {
    enterWith([](MissionHolder& h) {
        h.placeNoGenTarget("T1", "target_captor_all", -100, 0, 0.5, -1);
        h.placeNoGenTarget("T2", "target_hostage_all", 100, 0, 0.5, -1);
    });
    startle();
    ASSERT_EQ(label("T1"), "react");
    ms(20);
    // The hostage shows death2 from the first tick even in the cases where he lives, so the pose
    // proves nothing yet; only isDead, read after the window, does.
    EXPECT_EQ(label("T2"), "death2");
    const WindowCase& c = GetParam();
    if (c.killAfterMs >= 0) {
        // One tick of the window is already spent above. For 520 this waits 500 more and the kill
        // still counts; for 540 it waits 520, and the tick that ends the window has run before the
        // shot.
        ms(c.killAfterMs - 20);
        shoot("T1", "h");
    }
    ms(3000);
    EXPECT_EQ(record("T2").isDead, !c.hostageLives);
    EXPECT_EQ(label("T2"), c.hostageLives ? "react" : "death2");
}

INSTANTIATE_TEST_SUITE_P(Window, Execution,
                         ::testing::Values(WindowCase{500, true}, WindowCase{520, true}, WindowCase{540, false},
                                           WindowCase{-1, false}));

TEST_F(Chains, AHostageAlreadyDeadStopsTheExecutionWithoutAShot) {
    enterWith([](MissionHolder& h) {
        h.placeNoGenTarget("T1", "target_captor_all", -100, 0, 0.5, -1);
        h.placeNoGenTarget("T2", "target_hostage_all", 100, 0, 0.5, -1);
    });
    shoot("T2", "h");
    ASSERT_TRUE(record("T2").isDead);
    ms(2000);
    EXPECT_EQ(label("T1"), "react");
    // After 2 s, or 100 ticks, the taker stands at frame 18 of his reaction, and the missing
    // pistol sound confirms that he never fired.
    EXPECT_EQ(clip("T1.s")->currentFrame(), 18);
    EXPECT_EQ(plays("PistolShotDistance"), 0);
}

TEST_F(Chains, TheScenesLookStaysOnTheTakerAndTheHostageInEveryState) {
    enterWith([](MissionHolder& h) {
        h.placeNoGenTarget("T1", "target_captor_all", -100, 0, 0.5, -1);
        h.placeNoGenTarget("T2", "target_hostage_all", 100, 0, 0.5, -1);
        for (const char* name : {"T1", "T2"}) {
            auto* c = dynamic_cast<CharacterContainer*>(h.getChildByName(name));
            c->hatID = "capTrucker";
            c->faceID = "stubble";
            // The IDs are set after the person is placed, so the look has to be applied again by
            // hand before ignition.
            c->appearanceUpdate();
        }
    });
    startle();
    // Two ticks bring both people out of the state they were dressed in, so the hats and faces
    // read below belong to the new state's clip.
    ms(40);
    for (const auto& [name, state] : {std::pair{"T1", "react"}, std::pair{"T2", "death2"}}) {
        ASSERT_EQ(label(name), state);
        EXPECT_EQ(clip(std::string(name) + ".s.hat")->currentFrameLabel(), "capTrucker") << name;
        EXPECT_EQ(clip(std::string(name) + ".s.face")->currentFrameLabel(), "stubble") << name;
    }
}

TEST_F(Chains, TheContestantsWearTheirOwnHatsAndFixedLooksShowOnEveryState) {
    enterWith([](MissionHolder& h) {
        for (const char* name : {"T1", "T2", "T3"})
            h.placeNoGenTarget(name, "target_eatingcontestant_all", 0, 0, 0.5, -1);
        h.placeNoGenTarget("T4", "target_model_all", 0, 0, 0.5, -1);
    });
    for (const char* name : {"T1", "T2", "T3"}) EXPECT_EQ(clip(std::string(name) + ".s.hat")->currentFrameLabel(), name);
    // Jumps straight to the death state without a shot, so that only the look is under test.
    clip("T4")->gotoAndStop("death");
    EXPECT_EQ(clip("T4.s.hat")->currentFrameLabel(), "windsweptBlonde");
    EXPECT_EQ(clip("T4.s.face")->currentFrameLabel(), "model1");
}

TEST_F(Chains, TheMetalSheetCarrierRunsOffAndIsEscapedFourSecondsLater) {
    enterWith([](MissionHolder& h) { h.placeNoGenTarget("T2", "target_metalsheetguy_all", 0, 0, 0.5, -1); });
    startle();
    ms(3980);
    // The bounds are one tick either side of 4 s: not yet at 3980 ms, done by 4020 ms.
    EXPECT_FALSE(record("T2").isEscaped);
    ms(40);
    EXPECT_TRUE(record("T2").isEscaped);
    EXPECT_NEAR(clip("T2.s")->x(), -3131, 1e-6);
}

TEST_F(Chains, AChainWithoutItsPropSkipsThatStepAndSaysSo) {
    enterWith([](MissionHolder& h) { h.placeNoGenTarget("T1", "target_bbqchef_all", 0, 0, 0.5, -1); });
    shoot("T1", "h2");
    EXPECT_EQ(label("T1"), "death2");
    EXPECT_TRUE(record("T1").isDead2);
    // A missing prop costs one diagnostic and that step alone; the chef's own death and its record
    // still go through.
    EXPECT_EQ(diag.countContaining("target_bbqchef_explode: no bbq"), 1u);
}

TEST_F(Chains, TheGrillsExplosionKillsTheFriendWithoutAShot) {
    enterWith([](MissionHolder& h) {
        h.placeNoGenTarget("T1", "target_bbqchef_all", 0, 0, 0.5, -1);
        h.placeNoGenTarget("T2", "target_bbqfriend_all", 200, 0, 0.5, -1);
        addProp(h, "target_barbecue", "bbq");
    });
    shoot("T1", "h2");
    // No time passes between the shot and these checks, so the friend must die within the same
    // call. His record shows isDead2 without isDead, as no bullet touched him.
    EXPECT_EQ(label("T2"), "death2");
    EXPECT_TRUE(record("T2").isDead2);
    EXPECT_FALSE(record("T2").isDead);
    EXPECT_EQ(plays("BBQ_Death"), 1);
}

TEST_F(Chains, TheBattersAccidentFiresSevenBallsTheLastAtFrame242) {
    enterWith([](MissionHolder& h) { h.placeNoGenTarget("T1", "target_baseballguy_all", 0, 0, 0.5, -1); });
    shoot("T1", "h2");
    ASSERT_EQ(label("T1"), "death2");
    EXPECT_FALSE(clip("T1.ballshooter")->getChildByName("ballshooter_shine")->visible());
    // A shot restarts the machine from "shoot": its frame falls back, or leaves its rest.
    int starts = 0;
    int last = 0;
    int before = clip("T1.ballshooter")->currentFrame();
    // The shot leaves the machine's count at frame 1, so f starts at 2 and frame 242 is 241 ticks
    // later, 4.82 s. Running on to 318 would catch an eighth ball.
    for (int f = 2; f <= 318; ++f) {
        ms(20);
        const int now = clip("T1.ballshooter")->currentFrame();
        // A fall from, say, 30 to 5 is a restart in mid-run, and 1 to 2 is a start from rest.
        // Resting at 1 or simply playing on counts as neither.
        if (now < before || (before == 1 && now != 1)) {
            ++starts;
            last = f;
        }
        before = now;
    }
    EXPECT_EQ(starts, 7);
    EXPECT_EQ(last, 242);
    EXPECT_TRUE(record("T1").isDead2);
}

}  // namespace
}  // namespace scenes::testing

namespace scenes::testing {
namespace {

TEST_F(Chains, ARepairmanWhoseHeadIsBehindTheWingCannotBeHitInTheHead) {
    enterWith([](MissionHolder& h) {
        // The hub 100 above his head: the wing sweeps over it on the way down. The turbine stands
        // before him, as his idle looks for it on its first frame.
        if (rt::Clip* turbine = addProp(h, "target_turbine_holder", "turbine_holder")) turbine->setY(93);
        h.placeNoGenTarget("T1", "target_engineerturbine_all", 0, 0, 0.5, -1);
    });
    // The handler runs before the frame's timelines move on, so it acts on the picture as it stood.
    int shielded = 0, open = 0;
    for (int f = 0; f < 150; ++f) {
        auto* head = clip("T1.s")->getChildByName("head");
        const bool behind = clip("turbine_holder")->getChildByName("turbine_wing_h")->hitTestObject(*head);
        // Overlap and head position are both read before the tick, because the handler works from
        // that picture; reading them afterwards would compare against a head that has moved on.
        const rt::Point was{head->x(), head->y()};
        ms(20);
        auto* h = clip("T1.s")->getChildByName("h");
        if (behind) {
            ++shielded;
            // While the wing covers the head, the hit box is parked at (2000, 1000), out of a
            // bullet's reach; otherwise it is put back on the head.
            EXPECT_EQ(h->x(), 2000);
            EXPECT_EQ(h->y(), 1000);
        } else {
            ++open;
            EXPECT_EQ(h->x(), was.x);
            EXPECT_EQ(h->y(), was.y);
        }
    }
    // Both branches must have been taken at least once, or the loop would pass without testing one
    // of them.
    EXPECT_GT(shielded, 0);
    EXPECT_GT(open, 0);
}

TEST_F(Chains, TheOfficeWorkerRegistersOnlyAsTheFirstOfHisScene) {
    enterWith([](MissionHolder& h) {
        h.placeNoGenTarget("T1", "target_officeworker_all", 0, 0, 0.5, -1);
        h.placeNoGenTarget("T2", "target_officeworker_all", 100, 0, 0.5, -1);
    });
    EXPECT_EQ(names(), std::vector<std::string>{"T1"});
    startle();
    ms(3120);
    EXPECT_EQ(label("T1"), "idle");
    // Coming back to idle must not list him a second time, nor let T2 in.
    EXPECT_EQ(names(), std::vector<std::string>{"T1"});
}

TEST_F(Chains, TheForegroundStripAsksForItsBitmapCache) {
    enterWith([](MissionHolder& h) { addProp(h, "FG_line", "fg"); });
    // The cast also checks that the symbol is built as its own class and not as a plain clip.
    auto* strip = dynamic_cast<FgLine*>(clip("fg"));
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->cacheAsBitmap);
    EXPECT_TRUE(strip->identityCacheMatrix);
}

}  // namespace
}  // namespace scenes::testing
