// What each of dealer 2's scenes sets up, read back from the running scene: the people (place, scale,
// poses, looks, weapon, facing, role and flight side, in registration and depth order), the player's
// health and the guards' accuracy, and the timers with their ms and slots. The tables are written
// from the scenes' descriptions, not from the rows.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "tests/scenes/dealer2/dealer2_fixture.h"

namespace scenes::dealer2::testing {
namespace {

// "NAME (X, Y) SCALE IDLE HAT FACE DEATH REACT WALK FACING WEAPON ROLE RUN"
struct SetupCase {
    // The name playScene enters the contract by, and the trace text that tells which scene a
    // failed check belongs to.
    const char* label;
    // Compared with the root's own values once the scene has ignited. The health does double duty:
    // the test also derives the health bar's visibility from it, so a row with 0 expects a hidden
    // bar.
    int health, accuracy;
    // One line per person, compared as whole text, so spacing and number format count. The order
    // carries meaning twice: it is the expected registration order and the expected order from
    // back to front. The text before the first space is taken as the name.
    std::vector<std::string> people;
    // The scene's full timer trace in order, so an empty list expects a scene that sets no timers.
    // Entry N is also taken to use slot myTimeoutN, which means the entries must run from
    // myTimeout1 without gaps.
    std::vector<std::string> timers;  // "myTimeoutN MS ms WHAT"
};

// A dash as the last word means that the record has no flight side. A person's place in the list
// matters more than the number in the name: a new person must go where the scene registers them,
// because that position is checked against both the name list and the drawing order.
const SetupCase kCases[] = {
    {"airfield_mission", 0, 20,
     {"T1 (-335, 97) 0.2 guardIdle none default guardDeathStanding reactShootSideways guardWalk right ak47 target -",
      "T2 (-143, 90) 0.2 guardIdle none gangsta guardDeathStanding reactShootCrouchSide guardWalk right ak47 target -",
      "T3 (-103, 83) 0.2 guardIdle none convict guardDeathStanding reactShootSideways guardWalk right ak47 target -",
      "T4 (-5, 83) 0.2 idle1 blackSplit evil default reactDefault walkDefault right none target left",
      "T5 (38, 83) 0.2 talking tophat hans guardDeathStanding reactDefault walkDefault right none ally right",
      "T6 (165, 83) 0.2 guardIdle none agentGlasses guardDeathStanding reactShootSideways guardWalk left ar15 ally -",
      "T7 (265, 105) 0.2 guardIdle none agentGlasses guardDeathStanding reactShootCrouchSide guardWalk left ar15 ally -",
      "T8 (77, 89) 0.2 guardIdle none agentGlasses guardDeathStanding reactShootSideways guardWalk left ar15 ally -",
      "T9 (-181, 99) 0.22 guardIdle none default guardDeathStanding reactShootSideways guardWalk right ak47 target -"},
     {"myTimeout1 10 ms walk T5 (37, 83) talking", "myTimeout2 10 ms walk T6 (164, 83) guardIdle",
      "myTimeout3 10 ms walk T7 (264, 105) guardIdle", "myTimeout4 10 ms walk T8 (62, 89) guardIdle",
      "myTimeout5 10000 ms reactionsOnShot", "myTimeout6 11680 ms killRightAway1", "myTimeout7 12500 ms killRightAway2",
      "myTimeout8 21000 ms killOne", "myTimeout9 25000 ms killTwo", "myTimeout10 25000 ms startResultCheck"}},
    {"guardHeli_mission", 10, 50,
     {"T1 (-335, -51) 0.13 guardIdle mohawkRed faceclothRed guardDeathStanding reactShootCrouchAtPlayer guardWalk right ak47 target -",
      "T2 (102, 45) 0.17 guardIdle none dustMask guardDeathStanding reactShootCrouchAtPlayer guardWalk right ak47 target -",
      "T3 (-140, 158) 0.21 guardIdle none convict guardDeathStanding reactShootAtPlayer guardWalk right ak47 target -",
      "T4 (338, 183) 0.23 guardIdle none oneEye guardDeathStanding reactShootAtPlayer guardWalk left ak47 target -"},
     {"myTimeout1 2000 ms walk T3 (257, 182) guardIdle", "myTimeout2 5000 ms walk T2 (165, 45) guardIdle",
      "myTimeout3 12000 ms walk T2 (70, 45) guardIdle", "myTimeout4 20000 ms walk T3 (-140, 158) guardIdle",
      "myTimeout5 22000 ms walk T2 (165, 45) guardIdle", "myTimeout6 32000 ms walk T2 (70, 45) guardIdle",
      "myTimeout7 35000 ms walk T3 (257, 182) guardIdle", "myTimeout8 50000 ms walk T3 (-140, 158) guardIdle"}},
    {"indostrySilo_mission", 10, 100,
     {"T1 (-380, 10) 0.19 guardIdle dreads faceclothBlue guardDeathStanding reactShootCrouchSide guardWalk right ak47 target -",
      "T2 (-330, 0) 0.16 leanWall dreadsShort stern default reactDefault walkDefault right none target left",
      "T3 (-289, -10) 0.15 guardIdle none dustMask guardDeathStanding reactShootAtPlayer guardWalk right ak47 target -",
      "T4 (-145, -20) 0.12 guardIdle none convict guardDeathStanding reactShootCrouchAtPlayer guardWalk right ak47 target -",
      "T5 (-108, 12) 0.2 talking mohawkRed gangsta default reactDefault walkDefault right none target left",
      "T6 (-50, 15) 0.21 idle3 agentBlack stern default reactDefault walkDefault left none ally right",
      "T7 (348, 63) 0.23 guardIdle raggar bigStash guardDeathStanding reactShootSideways guardWalk left ar15 ally -",
      "T8 (507, 32) 0.21 guardIdle spikedBlack agentGlasses guardDeathStanding reactShootCrouchSide guardWalk left ar15 ally -"},
     {}},
    {"lighthouse_mission", 10, 70,
     {"T1 (-448, 20) 0.14 guardIdle mohawkRed faceclothRed guardDeathStanding reactShootAtPlayer guardWalk left ak47 target -",
      "T2 (-132, -102) 0.15 guardIdle none dustMask guardDeathStanding reactShootAtPlayer guardWalk left ak47 target -",
      "T3 (37, 31) 0.14 guardIdle none convict guardDeathStanding reactShootCrouchAtPlayer guardWalk right ak47 target -",
      "T4 (308, 128) 0.15 guardIdle none oneEye guardDeathStanding reactShootCrouchAtPlayer guardWalk left ak47 target -",
      "T5 (408, 134) 0.15 guardIdle none oneEye guardDeathStanding reactShootAtPlayer guardWalk right ak47 target -"},
     {"myTimeout1 5000 ms walk T4 (153, 128) guardIdle", "myTimeout2 12000 ms walk T4 (308, 128) guardIdle",
      "myTimeout3 22000 ms walk T4 (153, 128) guardIdle", "myTimeout4 32000 ms walk T4 (308, 128) guardIdle"}},
    {"shipyard_mission", 10, 70,
     {"T1 (-208, 233) 0.12 guardIdle slickGrey faceclothRed guardDeathStanding reactShootCrouchAtPlayer guardWalk right ak47 target -",
      "T2 (-166, 234) 0.12 guardIdle none dustMask guardDeathStanding reactShootAtPlayer guardWalk left ak47 target -",
      "T3 (56, -65) 0.12 guardIdle basker faceclothRed guardDeathStanding reactShootCrouchAtPlayer guardWalk left ak47 target -",
      "T4 (274, 232) 0.12 talking hardHat bushyBrow default reactDefault walkDefault right none witness right",
      "T5 (308, 229) 0.12 guardIdle none oneEye guardDeathStanding reactShootAtPlayer guardWalk left ak47 target -",
      "T6 (330, -65) 0.12 guardIdle none faceclothBlue guardDeathStanding reactShootAtPlayer guardWalk right ak47 target -",
      "T7 (536, 234) 0.12 leanWall hardHat stern default reactDefault walkDefault left none witness -"},
     {"myTimeout1 5000 ms walk T3 (330, -65) guardIdle", "myTimeout2 5000 ms walk T6 (56, -65) guardIdle",
      "myTimeout3 12000 ms walk T2 (230, 234) guardIdle", "myTimeout4 20000 ms walk T3 (56, -65) guardIdle",
      "myTimeout5 20000 ms walk T6 (330, -65) guardIdle", "myTimeout6 35000 ms walk T3 (330, -65) guardIdle",
      "myTimeout7 35000 ms walk T6 (56, -65) guardIdle", "myTimeout8 50000 ms walk T3 (56, -65) guardIdle",
      "myTimeout9 50000 ms walk T6 (330, -65) guardIdle"}},
};

// Gives coordinates and scales the short form used in the tables. Rounding to three decimals hides
// floating-point residue: 0.1300001 becomes 130.0001, rounds to 130 and prints as 0.13, while -335
// prints with no decimals. A difference smaller than half a thousandth can therefore pass
// unnoticed.
std::string number(double v) {
    std::ostringstream out;
    out << std::round(v * 1000) / 1000;
    return out.str();
}

class SetupTable : public Dealer2Test {
protected:
    // Rebuilds a table line from the running scene, joining what the person's clip shows, the ids
    // the person holds and what the mission record says. A person who isn't there gives a short
    // "missing" line, so the list comparison can report it beside the others.
    std::string personLine(const std::string& name) {
        auto* p = person(name);
        if (!p) return name + " missing";
        // The idle pose is read from the frame label the state clip actually stands on, not from a
        // stored id, so a pose that was asked for but not shown makes the line differ.
        auto* state = p->stateClip();
        // Role and flight side live in the mission record rather than on the person, so both have
        // to be looked up by name.
        auto rec = mission::findTarget(root(), name, "test");
        std::ostringstream out;
        // The scale comes from scaleY because scaleX also carries the facing: a person at 0.2 who
        // looks left has a negative scaleX. A missing state clip or record prints a question mark,
        // which matches no table line, so the gap shows up as a failed comparison.
        out << name << " (" << number(p->x()) << ", " << number(p->y()) << ") " << number(std::abs(p->scaleY())) << " "
            << (state ? state->currentFrameLabel() : "?") << " " << p->hatID << " " << p->faceID << " " << p->deathID
            << " " << p->reactID << " " << p->walkID << " " << (p->scaleX() < 0 ? "left" : "right") << " " << p->wpnID
            << " " << (rec ? rec->targetType : "?") << " "
            << (rec && !rec->runDirection.empty() ? rec->runDirection : "-");
        return out.str();
    }
};

// Everything is read straight after ignition without running the clock on, so people are still
// checked at their starting places and timers due as late as 50000 ms can be checked at no cost in
// time.
TEST_F(SetupTable, EachSceneSetsUpItsPeopleHealthAccuracyAndTimersAsDescribed) {
    for (const SetupCase& c : kCases) {
        SCOPED_TRACE(c.label);
        playScene(c.label);
        EXPECT_EQ(root().health, c.health);
        EXPECT_EQ(root().guardAccuracy, c.accuracy);
        // The health bar shows only where guards shoot at the player.
        auto* bar = root().getChildByName("healthbar_mc");
        // The bar is dereferenced on the next line, so the test has to stop here if there is none.
        ASSERT_TRUE(bar);
        // Airfield, with health 0, expects the bar hidden; the other four scenes, with health 10,
        // expect it shown.
        EXPECT_EQ(bar->visible(), c.health > 0);

        std::vector<std::string> expectedNames, lines;
        for (const std::string& line : c.people) {
            // "T1 (-335, 97) 0.2 guardIdle ..." is cut at its first space and gives "T1".
            const std::string name = line.substr(0, line.find(' '));
            expectedNames.push_back(name);
            // Only people named in the table get a line here, so somebody extra in the scene would
            // not show in this list. The comparison with names() further down catches that case.
            lines.push_back(personLine(name));
            auto rec = mission::findTarget(root(), name, "test");
            ASSERT_TRUE(rec) << name;
            // Table people must be marked generic in their records, unlike the hostage pair, whose
            // records must not be.
            EXPECT_TRUE(rec->isGeneric) << name;
        }
        // The lists are compared whole, so one failure prints everybody in the scene and not just
        // the first person who differs.
        EXPECT_EQ(lines, c.people);
        EXPECT_EQ(names(), expectedNames) << "registration order";
        // Drawn backdrop at the back, the people in front of the foreground strip in table order.
        EXPECT_EQ(holder()->getChildAt(0)->name(), "backdrop");
        // The foreground strip's index is the first lower bound. Each person must lie above the
        // bound and then becomes the next one, so T1 has to be above the strip, T2 above T1, and
        // so on. Other children may lie in between without failing the check.
        int last = holder()->getChildIndex(*holder()->getChildByName("FG_line"));
        for (const std::string& name : expectedNames) {
            const int at = holder()->getChildIndex(*person(name));
            EXPECT_GT(at, last) << name;
            last = at;
        }
        // The comparison covers the slot, the delay, the action and the order in which the timers
        // were set, and it fails on an extra timer as well as on a missing one.
        EXPECT_EQ(holder()->sceneTrace, c.timers);
        // The trace is only text, so this checks that the root's slots were really filled. Slots
        // past the end of the row are not looked at: lighthouse has four timers, so myTimeout5 and
        // later go unchecked.
        for (size_t i = 0; i < c.timers.size(); ++i) {
            // The slots are separate fields of the root, and this array makes them reachable by
            // index. Its ten entries fit the longest row, airfield's; a row with more timers needs
            // more entries here.
            const rt::Value* slots[] = {&root().myTimeout1, &root().myTimeout2, &root().myTimeout3, &root().myTimeout4,
                                        &root().myTimeout5, &root().myTimeout6, &root().myTimeout7, &root().myTimeout8,
                                        &root().myTimeout9, &root().myTimeout10};
            EXPECT_TRUE(slots[i]->isNumeric()) << "myTimeout" << i + 1;
        }
    }
}

}  // namespace
}  // namespace scenes::dealer2::testing
