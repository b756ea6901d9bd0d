// A shot on the test street: the refusals, the bullet's flight and arrival, the recoil, the hit
// table (head, object box, generic head, popups) and the reactions of everyone left alive.
#include <gtest/gtest.h>

#include <algorithm>

#include "mission/scope.h"
#include "runtime/stage/text_field.h"
#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

// Drives shots through a freshly entered test mission by two routes. The first three tests call
// fire_func and let time run, so the bullet leaves, flies and arrives by timer. The others size
// and place a bullet with bulletOver, or call the reactions directly, with no flight to wait for.
// Tests that need a clean mission part-way call SetUp again, because deaths, the hit count and
// reactions stay set once a shot has made them. Results are read from the root, the target
// records, the clips on stage and the calls recorded by setup->end().
class ShotTest : public MissionTest {
protected:
    void SetUp() override {
        start();
        root().soundOn = true;
        root().missionDistance = 0;
        root().missionWind = 0;
        enter("test_mission");
        ms(40);
        // Entering the mission may record calls of its own; dropping them lets a test compare the
        // list with exactly what the shot adds.
        setup->end().calls.clear();
    }
    rt::Container& holderC() { return *holder(); }
    // A bullet whose stage box covers the rect (or sits inside it when `inside`).
    rt::DisplayObject& bulletOver(rt::Rect r, bool inside = true) {
        auto b = rt::Runtime::current().instantiate("Bullet");
        holderC().addChild(b);
        const rt::Rect unit = b->bounds();
        // For a 20 by 10 rect the bullet becomes 5 wide when inside, half the shorter side, and 24
        // wide when covering, the longer side plus 4.
        const double want = inside ? std::min(r.width, r.height) * 0.5 : std::max(r.width, r.height) + 4;
        const double s = want / unit.width;
        // The box was measured at the bullet's present scale, so the factor multiplies that scale
        // instead of replacing it.
        b->setScaleX(s * b->scaleX());
        b->setScaleY(s * b->scaleY());
        // Measured again after scaling, since the box's centre can shift when the bullet's origin
        // is not at its middle. Both centres are then taken into the holder's coordinates, where x
        // and y are set, and the bullet moves by their difference.
        const rt::Rect now = b->bounds();
        rt::Point centre = holderC().globalToLocal({r.x + r.width / 2, r.y + r.height / 2});
        rt::Point at = holderC().globalToLocal({now.x + now.width / 2, now.y + now.height / 2});
        b->setX(b->x() + centre.x - at.x);
        b->setY(b->y() + centre.y - at.y);
        return *b;
    }
    // Finds a hit box below the person's "s" clip. "head" means the box "h" inside the pose,
    // s/s2/head/h, while another name is looked up directly under "s"; so "head" and "h" can be
    // two different boxes. Gives null when the person or "s" is missing.
    rt::DisplayObject* box(const std::string& name, const char* which) {
        auto* p = holderC().child<rt::Container>(name);
        auto* s = p ? p->child<rt::Container>("s") : nullptr;
        if (!s) return nullptr;
        if (std::string(which) == "head")
            if (auto* pose = s->child<rt::Container>("s2"))
                if (auto* head = pose->child<rt::Container>("head")) return head->getChildByName("h");
        return s->getChildByName(which);
    }
    rt::Rect boxRect(const std::string& name, const char* which) {
        rt::DisplayObject* b = box(name, which);
        EXPECT_TRUE(b) << name << " " << which;
        // A missing box fails the test but does not end it, so a tiny rect far off the stage is
        // handed back for the caller to go on with.
        return b ? b->bounds() : rt::Rect{-999, -999, 1, 1};
    }
    // Plays of the sound id's files (a prefix counts every id that starts with it).
    int soundsOf(const std::string& id) {
        // The leading slash makes the later comparison match a whole file name: "/a.mp3" is not
        // found at the end of "x/ba.mp3". A file listed in two matching rows counts twice for one
        // play.
        std::vector<std::string> files;
        for (const rt::Value& row : *root().soundArray)
            if (row["soundID"].isText() && row["soundID"].asText().rfind(id, 0) == 0)
                for (auto& [k, v] : row.asRecord())
                    if (v.isText() && v.asText().find(".mp3") != std::string::npos) files.push_back("/" + v.asText());
        int n = 0;
        for (auto& p : host->audio().playsMade())
            for (auto& f : files) n += p.path.size() >= f.size() && p.path.compare(p.path.size() - f.size(), f.size(), f) == 0;
        return n;
    }
    std::string label(const std::string& name) {
        auto* c = holderC().child<rt::Clip>(name);
        return c ? c->currentFrameLabel() : "";
    }
    // The hit test must come first: reactionsOnShot passes over the dead, so whoever this bullet
    // kills has to be marked before it runs.
    void shoot(rt::DisplayObject& bullet) {
        setup->hits().hitTestBullet(root(), bullet);
        setup->hits().reactionsOnShot(root());
    }
};

TEST_F(ShotTest, AShotSoundsFliesAndArrivesAndAPressInTheDelayOrEmptyDoesNothing) {
    auto& r = root();
    // Taken before firing, because the recoil moves both the camera's scale and the holder's y at
    // once. The bullet starts at the camera's place in holder coordinates, hence camY - holderY
    // below.
    const double camX = findVcam(r)->x(), camY = findVcam(r)->y(), holderY = holderC().y();
    r.wpn_magSize = 5;
    r.currentAmmo = 5;
    const int mag = 5;
    setup->firing().fire_func(r);
    EXPECT_EQ(soundsOf("rifleShotSound" + std::to_string(r.wpnInArrayEquippedID)), 1);
    EXPECT_EQ(r.bID, 1u);
    EXPECT_EQ(r.currentAmmo, mag - 1);
    EXPECT_EQ(r.child<rt::TextField>("ammo_txt")->text(), "4/5");
    EXPECT_TRUE(r.getChildByName("reload_btn")->visible());
    auto* bullet = holderC().getChildByName("bullet1");
    ASSERT_TRUE(bullet);
    EXPECT_DOUBLE_EQ(bullet->x(), camX);
    EXPECT_DOUBLE_EQ(bullet->y(), camY - holderY);
    EXPECT_EQ(bullet->alpha(), 0);

    // In the delay: no sound, no bullet, no round.
    setup->firing().fire_func(r);
    EXPECT_EQ(r.bID, 1u);
    EXPECT_EQ(r.currentAmmo, mag - 1);
    // Without the weapon's number the prefix covers the shot sound of every rifle, so a sound from
    // another one would show up too.
    EXPECT_EQ(soundsOf("rifleShotSound"), 1);

    // Travel time and fire rate are in seconds and ms() takes milliseconds; the extra 20 carries
    // the clock past the moment of arrival.
    ms(r.bulletTravelTime * 1000 + 20);
    EXPECT_NEAR(bullet->scaleX(), 0.1, 1e-9);
    EXPECT_FALSE(bullet->visible());
    EXPECT_EQ(setup->end().calls.back(), "startResultCheck");
    ms(r.fireRateValue * 1000);
    EXPECT_FALSE(r.isFiring);

    // The delay has just been seen to end, so the empty magazine is the only thing left to refuse
    // this shot.
    r.currentAmmo = 0;
    setup->firing().fire_func(r);
    EXPECT_EQ(r.bID, 1u);
    EXPECT_EQ(soundsOf("rifleShotSound"), 1);
}

TEST_F(ShotTest, TwoBulletsInFlightArriveByTheirOwnTimersAndLandOffByTheWindAndDrop) {
    auto& r = root();
    r.currentAmmo = 5;
    // The delay of 0.1 s is over when the second shot comes at 200 ms, while the first bullet,
    // with 1 s to fly, is still in the air.
    r.fireRateValue = 0.1;
    r.bulletTravelTime = 1;
    r.windCompXValue = 80;
    r.distanceCompYValue = 56;
    const double x0 = findVcam(r)->x(), y0 = findVcam(r)->y() - holderC().y();
    setup->firing().fire_func(r);
    ms(200);
    setup->firing().fire_func(r);
    ASSERT_EQ(r.bID, 2u);
    // The clock stands at 1100 ms: the first bullet landed at 1000, the second is due at 1200. The
    // next 300 ms take it to 1400, past both.
    ms(900);
    EXPECT_EQ(std::count(setup->end().calls.begin(), setup->end().calls.end(), "startResultCheck"), 1);
    auto* first = holderC().getChildByName("bullet1");
    // The landing point is the camera's position at the shot plus the wind's 80 across and the
    // drop's 56 down.
    EXPECT_NEAR(first->x(), x0 + 80, 1e-6);
    EXPECT_NEAR(first->y(), y0 + 56, 1e-6);
    ms(300);
    EXPECT_EQ(std::count(setup->end().calls.begin(), setup->end().calls.end(), "startResultCheck"), 2);
}

TEST_F(ShotTest, TheRecoilKicksTheCameraTheSceneAndTheMarkersAndEasesBack) {
    auto& r = root();
    auto* cam = findVcam(r);
    auto* sceneHolder = r.child<rt::Container>("scene_holder");
    const double c = cam->scaleX(), y = holderC().y();
    const double set4 = sceneHolder->getChildByName("container4_markers")->scaleX();
    setup->firing().fire_func(r);
    // The camera's scale is multiplied by the recoil strength, while the first three marker sets
    // are compared with the strength itself. The fourth set must keep its scale.
    EXPECT_NEAR(cam->scaleX(), c * r.recoilStrengthValue, 1e-9);
    EXPECT_NEAR(holderC().y(), y + r.recoilYPush, 1e-9);
    for (const char* set : {"container1_markers", "container2_markers", "container3_markers"})
        EXPECT_NEAR(sceneHolder->getChildByName(set)->scaleX(), r.recoilStrengthValue, 1e-9) << set;
    EXPECT_EQ(sceneHolder->getChildByName("container4_markers")->scaleX(), set4);
    EXPECT_EQ(r.child<rt::Container>("reticle_holder")->child<rt::Clip>("flash_fx")->currentFrame(), 2);
    // Camera, holder and flash are all back at their starting values once the fire delay has run
    // out, so the next shot starts from rest.
    ms(r.fireRateValue * 1000 + 20);
    EXPECT_NEAR(cam->scaleX(), c, 1e-9);
    EXPECT_NEAR(cam->scaleY(), c, 1e-9);
    EXPECT_NEAR(holderC().y(), y, 1e-9);
    EXPECT_EQ(r.child<rt::Container>("reticle_holder")->child<rt::Clip>("flash_fx")->currentFrame(), 1);
}

TEST_F(ShotTest, HitTable) {
    // One row is one bullet. `dead` lists who ends with isDead, `dead2` who ends with isDead2, and
    // a person can be in both. `hits` counts boxes struck and `impacts` the impact sounds: T4's
    // head and object box together give 2 hits but 1 sound, since the object box makes none.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, const char*>> boxes;  // one bullet over all of them
        std::vector<std::string> dead, dead2;
        int hits, impacts;
        std::vector<std::string> calls;
        std::vector<std::string> popups;
        std::string t4Label;
    };
    const Case cases[] = {
        {"T1's head", {{"T1", "head"}}, {"T1"}, {}, 1, 1, {"startResultCheck"}, {}, "react"},
        {"T4's head", {{"T4", "h"}}, {"T4"}, {}, 1, 1, {"adjustResultsTime 250", "startResultCheck"}, {"WITNESS KILLED"}, "death"},
        {"T4's object box", {{"T4", "h2"}}, {}, {"T4"}, 1, 0, {"adjustResultsTime 150", "startResultCheck"}, {"WITNESS KILLED"}, "death2"},
        {"T4's head and object box", {{"T4", "h"}, {"T4", "h2"}}, {"T4"}, {"T4"}, 2, 1,
         {"adjustResultsTime 250", "adjustResultsTime 150", "startResultCheck"}, {"WITNESS KILLED", "WITNESS KILLED"}, "death2"},
        {"ally T3's head", {{"T3", "head"}}, {"T3"}, {}, 1, 1, {"startResultCheck"}, {}, "react"},
        {"a miss", {}, {}, {}, 0, 0, {"startResultCheck"}, {}, "react"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs living people and a zero hit count, so the mission is entered anew.
        SetUp();
        rt::Rect area{560, 20, 4, 4};  // an empty patch of sky
        if (!c.boxes.empty()) {
            area = boxRect(c.boxes[0].first, c.boxes[0].second);
            // Uniting the first box with itself changes nothing; with two boxes the area grows to
            // hold both.
            for (auto& [n, w] : c.boxes) area = area.united(boxRect(n, w));
        }
        const int before = soundsOf("impactSound");
        // A single box, or the empty patch, gets a bullet smaller than itself so that no neighbour
        // is touched. Two boxes need one that covers them both.
        shoot(bulletOver(area, c.boxes.size() <= 1));
        // All four people are checked in each row, so a bullet that also strikes a bystander fails
        // the test.
        for (const char* name : {"T1", "T2", "T3", "T4"}) {
            const bool shot = std::find(c.dead.begin(), c.dead.end(), name) != c.dead.end();
            const bool accident = std::find(c.dead2.begin(), c.dead2.end(), name) != c.dead2.end();
            EXPECT_EQ(record(name).isDead, shot) << name;
            EXPECT_EQ(record(name).isDead2, accident) << name;
        }
        EXPECT_EQ(root().shotsHit, c.hits);
        EXPECT_EQ(soundsOf("impactSound") - before, c.impacts);
        // The order counts too: time for the results is adjusted for each hit before the result
        // check starts.
        EXPECT_EQ(setup->end().calls, c.calls);
        std::vector<std::string> titles;
        for (auto& p : setup->hits().popups) titles.push_back(p.title);
        EXPECT_EQ(titles, c.popups);
        // "react" shows that T4 lived and noticed the shot; "death" or "death2" shows that the
        // reactions left a dead T4's animation alone.
        EXPECT_EQ(label("T4"), c.t4Label);
    }
}

TEST_F(ShotTest, AccidentDeadAreStillTestedShotDeadSkippedAndPopupsStackFiftyApart) {
    auto& r = root();
    // Only isDead2 is set, so the head shot that follows still has to register and set isDead as
    // well.
    editTarget(r, "T4", "test", [](TargetRecord& t) { t.isDead2 = true; });
    setup->hits().hitTestBullet(r, bulletOver(boxRect("T4", "h")));
    EXPECT_TRUE(record("T4").isDead);
    EXPECT_EQ(r.shotsHit, 1);
    setup->hits().hitTestBullet(r, bulletOver(boxRect("T1", "head")));
    // The same head again: T1 already has isDead, so the count stays at 2 instead of reaching 3.
    setup->hits().hitTestBullet(r, bulletOver(boxRect("T1", "head")));
    EXPECT_EQ(r.shotsHit, 2);

    // Two witnesses under one bullet, then a third popup.
    SetUp();
    for (const char* n : {"T1", "T3"}) editTarget(root(), n, "test", [](TargetRecord& t) { t.targetType = "witness"; });
    setup->hits().hitTestBullet(root(), bulletOver(boxRect("T1", "head").united(boxRect("T3", "head")), false));
    EXPECT_EQ(root().shotsHit, 2);
    // Fatal on failure, because the queue is indexed below.
    ASSERT_EQ(root().hitpopupQueue->size(), 2u);
    setup->hits().hitPopup(root(), "WITNESS KILLED", 500);
    const auto queue = root().hitpopupQueue;  // kept past the clean-up
    auto& q = *queue;
    // Each new popup starts 50 lower than the one before: 180, then 180 + 50, then 180 + 100.
    EXPECT_EQ(q[0]->y(), 180);
    EXPECT_EQ(q[1]->y(), 230);
    EXPECT_EQ(q[2]->y(), 280);
    // This popup came from the hit itself, not from the direct hitPopup call, so it also pins the
    // 500 given for a witness.
    EXPECT_EQ(q[0]->child<rt::TextField>("score_txt")->text(), "+500");
    ms(1000);
    // Each popup rises by 50 in the first second, which keeps the gaps: 180 to 130 and 280 to 230.
    // The first has faded out a second later.
    EXPECT_NEAR(q[0]->y(), 130, 1e-6);
    EXPECT_NEAR(q[2]->y(), 230, 1e-6);
    ms(1000);
    EXPECT_NEAR(q[0]->alpha(), 0, 1e-6);
    HitTest::removehitpopups(root());
    EXPECT_FALSE(q[0]->parent());
}

TEST_F(ShotTest, ReactionsTable) {
    // A reactX or reactY of 0 means none is set: the draw then picks the side, -800 or 800, and
    // the height stays. The third row draws 0.7, which alone would send T2 right, so ending at
    // -300 shows that its own value wins.
    struct Case {
        const char* what;
        double draw;
        int32_t reactX, reactY;
        double t2x, t2y;
    };
    const Case cases[] = {
        {"draw 0.3 flees left", 0.3, 0, 0, -800, 40},
        {"draw 0.7 flees right", 0.7, 0, 0, 800, 40},
        {"its own reactX", 0.7, -300, 0, -300, 40},
        {"its own reactY", 0.3, 0, 90, -800, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        auto* t2 = person("T2");
        t2->reactX = c.reactX;
        t2->reactY = c.reactY;
        const double t2y = t2->y();
        random().force({c.draw, c.draw, c.draw});  // T1, T2 and T3 each draw a side
        setup->hits().reactionsOnShot(root());
        // T3 (not a default reaction) stands where it is at once; its movement stops 10 ms on.
        EXPECT_EQ(label("T3"), "react");
        EXPECT_EQ(label("T4"), "react");
        ms(20);
        EXPECT_FALSE(rt::Runtime::current().tweens().isTweening(holderC().getChildByName("T3")));
        ms(5000);  // a run of up to 2000 scene pixels at scale 0.5
        EXPECT_NEAR(t2->x(), c.t2x, 1e-6);
        // Without a reactY the target height is the starting y cut to a whole number, so the start
        // is stored before the run.
        EXPECT_NEAR(t2->y(), c.reactY ? c.t2y : std::trunc(t2y), 1e-6);
        EXPECT_NEAR(person("T1")->x(), -800, 1e-6);  // "left" whatever the draw
        for (const char* n : {"T1", "T2", "T3", "T4"}) EXPECT_TRUE(record(n).isReacting) << n;
    }
    // Once a mission; the dead are skipped.
    SetUp();
    editTarget(root(), "T3", "test", [](TargetRecord& t) { t.isDead = true; });
    setup->hits().reactionsOnShot(root());
    EXPECT_FALSE(record("T3").isReacting);
    EXPECT_NE(label("T3"), "react");
    auto* t4 = holderC().child<rt::Clip>("T4");
    // Takes T4 off "react" by hand; were the second call to run the reactions again, the label
    // would change back.
    t4->gotoAndStop("idle");
    setup->hits().reactionsOnShot(root());
    EXPECT_EQ(label("T4"), "idle");
}

}  // namespace
}  // namespace mission::testing
