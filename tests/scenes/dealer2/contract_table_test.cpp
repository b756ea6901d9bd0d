// Dealer 2's contracts won and lost, headless on the default seed, times counted from the scene's
// ignition: the firefight on the airfield, the guards who shoot the player down, the silo's deadline
// after the first press of the fire button, and the order of the winning tests where health runs out
// in the same check as the last guard falls.
#include <gtest/gtest.h>

#include "tests/scenes/dealer2/dealer2_fixture.h"

namespace scenes::dealer2::testing {
namespace {

using Contract = Dealer2Test;

TEST_F(Contract, AirfieldWonWhenTheLeftSideFallsBeforeTheAlliesAndLostOtherwise) {
    playScene("airfield_mission");
    shootHeadAt(2000, "T1");
    shootHeadAt(3000, "T2");
    shootHeadAt(4000, "T3");
    expectDiesAt(12500, "T9");
    expectResultAt(14000, "success");
    EXPECT_FALSE(dead("T8"));
    EXPECT_FALSE(dead("T6"));
    EXPECT_FALSE(dead("T7"));

    // Nobody fires: the allies fall one by one and the first check loses.
    playScene("airfield_mission");
    expectDiesAt(11680, "T8");
    expectDiesAt(12500, "T9");
    expectDiesAt(21000, "T6");
    expectDiesAt(25000, "T7");
    expectResultAt(30000, "fail");
    EXPECT_EQ(root().health, 0);

    // The man the allies protect is shot.
    playScene("airfield_mission");
    shootHeadAt(1000, "T5");
    expectResultAt(6000, "fail");
}

TEST_F(Contract, GuardHeliTestsTheGuardsBeforeHealth) {
    playScene("guardHeli_mission");
    shootHeadAt(1000, "T1");
    shootHeadAt(1500, "T2");
    shootHeadAt(2000, "T3");
    shootHeadAt(2500, "T4");
    expectResultAt(7500, "success");
    EXPECT_EQ(root().health, 10) << "no guard lived to his first roll";

    playScene("guardHeli_mission");
    shootHeadAt(1000, "T1");
    shootHeadAt(1500, "T2");
    shootHeadAt(2000, "T3");
    shootHeadAt(2500, "T4");
    at(5000);
    root().health = 0;
    expectResultAt(7500, "success");
}

TEST_F(Contract, GuardHeliGuardsWhoLiveShootThePlayerDown) {
    playScene("guardHeli_mission");
    // Forced from the shot on, the standing guards' poses start on their first frame too.
    at(1000);
    forceDraws(0);
    miss();
    at(6020);
    EXPECT_EQ(root().health, 2) << "two rolls of each of the four by the 6.0 check";
    EXPECT_EQ(outcome(), std::nullopt);
    at(6520);
    EXPECT_EQ(root().health, 2);
    at(6580);
    EXPECT_EQ(root().health, 0) << "the standing guards' third rolls";
    rt::Event press{rt::events::kMouseDown};
    root().getChildByName("fire_btn")->dispatchEvent(press);
    EXPECT_EQ(setup->fired, 0) << "the rifle is unbound";
    expectResultAt(11000, "fail");
}

TEST_F(Contract, SiloLostByTheTalkersEscapeOrByTheAllyFallingTenSecondsAfterTheFirstPress) {
    playScene("indostrySilo_mission");
    missAt(1000);
    at(6200);
    EXPECT_FALSE(mission::findTarget(root(), "T5", "test")->isEscaped);
    at(6400);
    EXPECT_TRUE(mission::findTarget(root(), "T5", "test")->isEscaped) << "T5 runs 692 units at 130 a second";
    expectResultAt(11000, "fail");

    // The first click arms the deadline; the listener goes with it, so a later click moves nothing.
    playScene("indostrySilo_mission");
    at(1000);
    rt::Event click{rt::events::kClick};
    root().getChildByName("fire_btn")->dispatchEvent(click);
    EXPECT_TRUE(root().myTimeout1.isNumeric());
    shootHead("T5");
    at(3000);
    rt::Event again{rt::events::kClick};
    root().getChildByName("fire_btn")->dispatchEvent(again);
    expectDiesAt(11000, "T7");
    EXPECT_FALSE(dead("T1"));
    for (int i = 0; i < 300 && !outcome(); ++i) frames(1);
    EXPECT_EQ(outcome(), std::optional<std::string>("fail"));
    EXPECT_GT(root().health, 0) << "lost by the ally, not by the guards";
    EXPECT_LE(elapsed(), 11020);
}

TEST_F(Contract, SiloDeadlineStartsAtThePlayersFirstPressOfTheFireButtonByMouseOrTouch) {
    using K = rt::PointerInput::Kind;
    struct Case {
        const char* platform;
        K down, up;
    } cases[] = {{"Linux", K::Press, K::Release}, {"Android", K::TouchBegin, K::TouchEnd}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        playScene("indostrySilo_mission", c.platform);
        setup->fired = 0;
        const rt::Rect b = root().getChildByName("fire_btn")->bounds();
        auto press = [&] {
            host->runtime().post({c.down, b.x + b.width / 2, b.y + b.height / 2, 1});
            host->runtime().post({c.up, b.x + b.width / 2, b.y + b.height / 2, 1});
        };
        at(1000);
        press();
        at(1040);
        EXPECT_EQ(setup->fired, 1);
        EXPECT_TRUE(root().myTimeout1.isNumeric());
        at(4000);
        press();
        at(4040);
        EXPECT_EQ(setup->fired, 2) << "the rifle still fires";
        expectDiesAt(11000, "T7");
    }
}

TEST_F(Contract, SiloWonWhenTheCartelIsDownAndT2MayLive) {
    playScene("indostrySilo_mission");
    shootHeadAt(1000, "T1");
    shootHeadAt(1500, "T3");
    shootHeadAt(2000, "T4");
    shootHeadAt(2500, "T5");
    expectResultAt(7500, "success");
    EXPECT_FALSE(dead("T2"));
}

TEST_F(Contract, LighthouseAndShipyardTestHealthFirst) {
    struct Case {
        const char* label;
        std::vector<std::string> guards;
        bool healthGone;
        const char* want;
    } cases[] = {
        {"lighthouse_mission", {"T1", "T2", "T3", "T4", "T5"}, false, "success"},
        {"lighthouse_mission", {"T1", "T2", "T3", "T4", "T5"}, true, "fail"},
        {"shipyard_mission", {"T1", "T2", "T3", "T5", "T6"}, false, "success"},
        {"shipyard_mission", {"T1", "T2", "T3", "T5", "T6"}, true, "fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + (c.healthGone ? " health 0" : ""));
        playScene(c.label);
        double ms = 1000;
        for (const std::string& g : c.guards) {
            shootHeadAt(ms, g);
            ms += 300;
        }
        if (c.healthGone) {
            at(5000);
            root().health = 0;
        }
        expectResultAt(7200, c.want);
        if (std::string(c.label) == "shipyard_mission") {
            EXPECT_FALSE(dead("T4"));
            EXPECT_FALSE(dead("T7"));
        }
    }
}

TEST_F(Contract, ShipyardWorkerShotCountsAWitnessAndEndsNothing) {
    playScene("shipyard_mission");
    at(1000);
    forceDraws(0.99);
    shootHead("T4");
    ASSERT_FALSE(setup->hits().popups.empty());
    EXPECT_EQ(setup->hits().popups.front().title, "WITNESS KILLED");
    at(6020);
    EXPECT_EQ(outcome(), std::nullopt);
    at(11020);
    EXPECT_EQ(outcome(), std::nullopt);
    EXPECT_EQ(root().health, 10) << "every roll missed";
}

// The guards' fire in these scenes: a standing guard dead within 1.7 s of his reaction never rolls;
// one left alive rolls once a pass of his loop; at accuracy 100 every roll hits.
TEST_F(Contract, GuardsFireOnlyWhileTheyLive) {
    playScene("lighthouse_mission");
    at(1000);
    forceDraws(0);
    miss();
    at(2700);
    for (const char* g : {"T1", "T2", "T3", "T4", "T5"}) holder()->killTarget(g);
    at(10000);
    EXPECT_EQ(root().health, 10);

    playScene("indostrySilo_mission");
    holder()->killTarget("T4");
    at(1000);
    forceDraws(0);
    miss();
    // T3 stands and fires alone: his first roll 1.76 s after the shot, then one every 1.9 s.
    const struct {
        double ms;
        int health;
    } steps[] = {{2740, 10}, {2780, 9}, {4640, 9}, {4680, 8}, {6540, 8}, {6580, 7}};
    for (auto s : steps) {
        at(s.ms);
        EXPECT_EQ(root().health, s.health) << s.ms;
    }
}

}  // namespace
}  // namespace scenes::dealer2::testing
