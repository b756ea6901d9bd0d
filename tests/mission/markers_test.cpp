// The aim marks: which markers a mission places and what they read, that they follow the camera, the
// bullseye, and the sets' fades by zoom.
#include <gtest/gtest.h>

#include "mission/markers.h"
#include "runtime/stage/text_field.h"
#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

// Each test gets a new root from play(), moves the camera or the zoom, calls the step that reacts
// to it, and reads the marker sets off the root.
class MarkersTest : public MissionTest {
protected:
    // Hides the inherited three-argument play(), so the call inside must name MissionTest or it
    // would not compile.
    void play(int wind, int distance) {
        MissionTest::play("test_mission", wind, distance);
        ms(40);
    }
    // The texts of the markers of one kind in a set, in the order placed.
    std::vector<std::string> texts(int set, const char* prefix) {
        // Looks up prefix0, prefix1 and so on and stops at the first missing name, so a gap would
        // cut the list short. A missing holder gives an empty list. Names must match whole, so
        // "marker" does not pick up "marker_dist0".
        std::vector<std::string> out;
        rt::Container* in = markerHolder(root(), set);
        for (int i = 0; in; ++i) {
            auto* m = in->child<rt::Container>(prefix + std::to_string(i));
            if (!m) break;
            out.push_back(m->child<rt::TextField>("txt")->text());
        }
        return out;
    }
    size_t placed() {
        return root().container1Array->size() + root().container2Array->size() + root().container3Array->size();
    }
    rt::DisplayObject& set(int n) { return *markerSet(root(), n); }
    rt::DisplayObject& cam() { return *findVcam(root()); }
    // Writes the zoom straight to the root and runs the fades once, so a test can jump between
    // zooms with no steps in between.
    void zoomTo(double scale) {
        root().scaleValue = scale;
        setup->markers().fadeMarkers(root());
    }
};

using Texts = std::vector<std::string>;

TEST_F(MarkersTest, WindOnlyPlacesEighteenWindMarkersAndTheyStillFollowTheCamera) {
    play(40, 0);
    EXPECT_EQ(placed(), 18u);
    // The three sets interleave: tens apart by 20 in sets 1 and 2, the fives in set 3. None has a
    // 0, and 3 sets of 6 make the 18.
    EXPECT_EQ(texts(1, "marker"), (Texts{"-60", "-40", "-20", "20", "40", "60"}));
    EXPECT_EQ(texts(2, "marker"), (Texts{"-50", "-30", "-10", "10", "30", "50"}));
    EXPECT_EQ(texts(3, "marker"), (Texts{"-25", "-15", "-5", "5", "15", "25"}));
    EXPECT_TRUE(texts(1, "marker_dist").empty());
    // A marker stands at its offset, and its number never takes the pointer.
    auto* m = markerHolder(root(), 1)->child<rt::Container>("marker0");
    // marker0 of set 1 reads -60 and stands at -120, two units for each one it reads.
    EXPECT_EQ(m->x(), -120);
    EXPECT_FALSE(m->getChildByName("txt")->mouseEnabled());

    cam().setX(100);
    cam().setY(-40);
    syncIndicatorsWhenMovingScope(root());
    // Set 4 must follow too, though placed() counts the markers of only three sets.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(set(n).x(), 100) << n;
        EXPECT_EQ(set(n).y(), -40) << n;
    }
}

TEST_F(MarkersTest, DistanceOnlyPlacesNineDropMarkersAndNeitherPlacesNoneAndNothingFollows) {
    play(0, 500);
    EXPECT_EQ(placed(), 9u);
    EXPECT_EQ(texts(1, "marker_dist"), (Texts{"200", "600", "1000", "1400"}));
    EXPECT_EQ(texts(2, "marker_dist"), (Texts{"400", "800", "1200"}));
    EXPECT_EQ(texts(3, "marker_dist"), (Texts{"100", "300"}));
    EXPECT_TRUE(texts(1, "marker").empty());

    play(0, 0);
    EXPECT_EQ(placed(), 0u);
    cam().setX(100);
    syncIndicatorsWhenMovingScope(root());
    // With neither wind nor distance the sets stay at 0 although the camera went to 100.
    EXPECT_EQ(set(1).x(), 0);
}

TEST_F(MarkersTest, TheBullseyeShowsAtTheLandingPointAtTheStartZoomThenAtTheZooms) {
    play(40, 500);
    auto* eye = root().child<rt::Container>("scene_holder")->getChildByName("indicator_bullseye");
    EXPECT_FALSE(eye->visible());
    cam().setX(30);
    root().aimBullseyeAssist = true;
    setup->setBullseyeAssist(root());
    EXPECT_TRUE(eye->visible());
    // The camera's 30 is added to the wind's offset. The camera's y was left alone, so the next
    // line expects the drop only.
    EXPECT_EQ(eye->x(), 30 + root().windCompXValue);
    EXPECT_EQ(eye->y(), root().distanceCompYValue);
    EXPECT_DOUBLE_EQ(eye->scaleX(), root().calcStartZoom);
    setup->zoomBGExecutor(root());
    EXPECT_DOUBLE_EQ(eye->scaleX(), root().scaleValue);
    // The markers keep their size on the screen: they take the zoom too.
    EXPECT_DOUBLE_EQ(markerHolder(root(), 1)->getChildByName("marker0")->scaleX(), root().scaleValue);
}

TEST_F(MarkersTest, TheFadeRowIsTheZoomInPercentCut) {
    // 0.199 gives 19, not 20: the percent is cut, never rounded up. 15, 20 and 36 are where the
    // fade table changes rows.
    const std::pair<double, int> cases[] = {{0.14, 14}, {0.15, 15}, {0.199, 19}, {0.2, 20}, {0.35, 35}, {0.36, 36}};
    for (auto [scale, p] : cases) EXPECT_EQ(fadePercent(scale), p) << scale;
}

TEST_F(MarkersTest, EachRowOfTheFadeTableActsOnItsSets) {
    struct Case {
        double scale;
        double set2, set3;  // after the fades, from both hidden
        double set2Shown, set3Shown;  // after the fades, from both shown
    } cases[] = {{0.14, 0, 0, 1, 1}, {0.15, 0, 1, 1, 1}, {0.19, 0, 1, 1, 1},
                 {0.20, 1, 0, 1, 0}, {0.35, 1, 0, 1, 0}, {0.36, 0, 0, 0, 0}};
    play(40, 500);
    for (const Case& c : cases) {
        // Both starts are needed to tell "left alone" from "faded out". At 0.14 a set ends as it
        // began, 0 or 1, so nothing touched it; at 0.36 it ends at 0 from either.
        for (bool shown : {false, true}) {
            set(2).setAlpha(shown);
            set(3).setAlpha(shown);
            zoomTo(c.scale);
            // Longer than the slowest fade, so no fade is still running when the next round sets
            // its alphas.
            ms(500);
            EXPECT_EQ(set(2).alpha(), shown ? c.set2Shown : c.set2) << c.scale << " from " << shown;
            EXPECT_EQ(set(3).alpha(), shown ? c.set3Shown : c.set3) << c.scale << " from " << shown;
            EXPECT_EQ(set(1).alpha(), 1);
        }
    }
}

TEST_F(MarkersTest, SetsFadeInOverFourTenthsAndOutOverEightHundredthsOfASecond) {
    play(40, 500);
    zoomTo(0.40);
    ms(200);
    ASSERT_EQ(set(2).alpha(), 0);
    zoomTo(0.30);
    // The fade takes its first step inside the call, before any time passes: 0.01 on the way in,
    // 0.99 on the way out.
    EXPECT_NEAR(set(2).alpha(), 0.01, 1e-9);
    ms(200);
    EXPECT_GT(set(2).alpha(), 0.1);
    EXPECT_LT(set(2).alpha(), 0.9);
    ms(200);
    EXPECT_EQ(set(2).alpha(), 1);
    zoomTo(0.40);
    EXPECT_NEAR(set(2).alpha(), 0.99, 1e-9);
    ms(80);
    EXPECT_EQ(set(2).alpha(), 0);
    EXPECT_TRUE(set(1).visible());
    EXPECT_EQ(set(1).alpha(), 1);
}

TEST_F(MarkersTest, AJumpPastTheRowsChangesNothingAndAReversalFinishesTheFirstFade) {
    play(40, 500);
    zoomTo(0.40);
    // From 40 to 14 percent no row between is visited, and the row at 14 acts on neither set, so
    // both stay hidden.
    zoomTo(0.14);
    ms(500);
    EXPECT_EQ(set(2).alpha(), 0);
    EXPECT_EQ(set(3).alpha(), 0);

    zoomTo(0.30);  // set 2 in
    ms(100);
    // The fade in has run 100 ms of its 400. The opposite fade is not queued either: set 2 ends
    // shown at a zoom that would hide it.
    zoomTo(0.40);  // mid-fade: left to finish
    ms(400);
    EXPECT_EQ(set(2).alpha(), 1);

    zoomTo(0.17);  // set 3 in, set 2 stays
    ms(400);
    EXPECT_EQ(set(3).alpha(), 1);
    EXPECT_EQ(set(2).alpha(), 1);
    zoomTo(0.25);  // set 3 out
    ms(100);
    EXPECT_EQ(set(3).alpha(), 0);
    for (double s : {0.05, 0.17, 0.25, 0.5}) {
        zoomTo(s);
        ms(500);
        EXPECT_EQ(set(1).alpha(), 1) << s;
        EXPECT_TRUE(set(1).visible()) << s;
    }
}

}  // namespace
}  // namespace mission::testing
