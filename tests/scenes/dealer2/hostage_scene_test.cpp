// The first hostage scene: its set-up (the pair behind the foreground strip, the captor behind the
// hostage), the looks drawn for each of the pair on every entry and kept in every state, and the
// contract: the captor killed outright, killed inside the execution's 0.54 s, or too late.
#include <gtest/gtest.h>

#include "scenes/dealer2/hostage1_scene.h"
#include "shell/sound/looks.h"
#include "tests/scenes/dealer2/dealer2_fixture.h"

namespace scenes::dealer2::testing {
namespace {

class HostageScene : public Dealer2Test {
protected:
    // The look a forced pair of draws (face, then hat) gives on this root.
    shell::LookRecord lookOf(double face, double hat) {
        rt::Random r(1);
        r.force({face, hat});
        return shell::getRandomLooks(root(), r);
    }
    // Whether the character shows the look on its current state's figure.
    void expectShows(const std::string& name, const shell::LookRecord& look) {
        auto* hat = clip(name + ".s.hat");
        auto* face = clip(name + ".s.face");
        ASSERT_TRUE(hat && face) << name << " " << label(name);
        EXPECT_EQ(hat->currentFrame(), look.hat) << name << " " << label(name);
        EXPECT_EQ(face->currentFrame(), look.face) << name << " " << label(name);
    }
    int pistolShots() {
        int n = 0;
        for (const ActTraceEntry& e : holder()->actTrace) n += e.act.find("PistolShot") != std::string::npos;
        return n;
    }
};

TEST_F(HostageScene, SetsUpThePairBehindTheStripWithTheCaptorBehindTheHostage) {
    playScene("hostage_mission1");
    EXPECT_EQ(root().missionObjectiveInfoID, std::optional<std::string>("hostage_mission"));
    EXPECT_EQ(root().health, 0);
    EXPECT_FALSE(root().getChildByName("healthbar_mc")->visible());
    const char* order[] = {"backdrop", "policeCar", "T1", "T2", "FG_line"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(holder()->getChildAt(i)->name(), order[i]) << i;
    EXPECT_EQ(names(), (std::vector<std::string>{"T1", "T2"}));
    const struct {
        const char* name;
        const char* cls;
        double x, y;
        const char* role;
    } pair[] = {{"T1", "target_captor_all", -8, 154, "target"}, {"T2", "target_hostage_all", 2, 153, "innocent"}};
    for (auto p : pair) {
        auto* c = character(p.name);
        ASSERT_TRUE(c) << p.name;
        EXPECT_EQ(c->kind().className, p.cls);
        EXPECT_DOUBLE_EQ(c->x(), p.x);
        EXPECT_DOUBLE_EQ(c->y(), p.y);
        EXPECT_DOUBLE_EQ(c->scaleX(), 0.4);
        auto rec = mission::findTarget(root(), p.name, "test");
        ASSERT_TRUE(rec);
        EXPECT_EQ(rec->targetType, p.role);
        EXPECT_FALSE(rec->isGeneric);
    }
    EXPECT_TRUE(holder()->sceneTrace.empty());
    // The police car's lights flash on its roof.
    EXPECT_TRUE(clip("policeCar.lights"));
}

TEST_F(HostageScene, EachOfThePairWearsItsOwnDrawInEveryStateAndEachEntryDrawsAgain) {
    playScene("hostage_mission1");
    // Each of the pair shows the look drawn for it.
    ASSERT_TRUE(holder()->perpLooks && holder()->hostageLooks);
    expectShows("T1", *holder()->perpLooks);
    expectShows("T2", *holder()->hostageLooks);

    // The pair dressed again on forced draws: the captor's draw first, then the hostage's.
    const shell::LookRecord captor = lookOf(0.1, 0.9), hostage = lookOf(0.7, 0.3);
    ASSERT_FALSE(captor.hat == hostage.hat && captor.face == hostage.face);
    random().force({0.1, 0.9, 0.7, 0.3});
    dressHostagePair(*holder());
    EXPECT_EQ(holder()->perpLooks->face, captor.face);
    EXPECT_EQ(holder()->perpLooks->hat, captor.hat);
    EXPECT_EQ(holder()->hostageLooks->face, hostage.face);
    EXPECT_EQ(holder()->hostageLooks->hat, hostage.hat);
    EXPECT_EQ(holder()->perpMC.lock().get(), character("T1"));
    EXPECT_EQ(holder()->hostageMC.lock().get(), character("T2"));
    for (const char* state : {"idle", "react", "death"}) {
        character("T1")->gotoAndStop(state);
        expectShows("T1", captor);
    }
    for (const char* state : {"idle", "react", "death", "death2"}) {
        character("T2")->gotoAndStop(state);
        expectShows("T2", hostage);
    }

    // A new entry draws again; every draw the same, both wear the same look.
    forceDraws(0.4, 200);
    replay();
    const shell::LookRecord same = lookOf(0.4, 0.4);
    ASSERT_TRUE(holder()->perpLooks && holder()->hostageLooks);
    EXPECT_EQ(holder()->perpLooks->hat, same.hat);
    EXPECT_EQ(holder()->perpLooks->face, same.face);
    expectShows("T1", same);
    expectShows("T2", same);
    EXPECT_EQ(holder()->perpMC.lock().get(), character("T1"));
}

TEST_F(HostageScene, AMissingOneOfThePairDrawsNothingForIt) {
    playScene("hostage_mission1");
    holder()->removeChild(*character("T2"));
    const size_t before = random().forcedLeft();
    random().force({0.1, 0.9, 0.7, 0.3});
    dressHostagePair(*holder());
    EXPECT_TRUE(holder()->perpLooks);
    EXPECT_FALSE(holder()->hostageLooks);
    EXPECT_TRUE(holder()->hostageMC.expired());
    EXPECT_EQ(random().forcedLeft(), before + 2) << "one draw of two values, for the captor only";
}

TEST_F(HostageScene, ContractTable) {
    // The captor killed by the first shot.
    playScene("hostage_mission1");
    shootHeadAt(1000, "T1");
    EXPECT_EQ(pistolShots(), 0);
    expectResultAt(4000, "success");
    EXPECT_EQ(pistolShots(), 0);

    // A miss sends the captor to the execution; killed inside its 0.54 s, the hostage lives.
    playScene("hostage_mission1");
    missAt(1000);
    shootHeadAt(1500, "T1");
    at(1520);
    EXPECT_NE(label("T2"), "react");
    at(1560);
    EXPECT_EQ(label("T2"), "react");
    expectResultAt(4500, "success");
    EXPECT_FALSE(dead("T2"));

    // Too late: the hostage dies, and so does the contract.
    playScene("hostage_mission1");
    missAt(1000);
    shootHeadAt(1600, "T1");
    expectDiesAt(1620, "T2");
    expectResultAt(4600, "fail");

    // The hostage shot: lost; the startled captor's execution stops short of its shot.
    playScene("hostage_mission1");
    shootHeadAt(1000, "T2");
    expectResultAt(4000, "fail");
    EXPECT_EQ(pistolShots(), 0);

    // No shot: the scene waits.
    playScene("hostage_mission1");
    at(60000);
    EXPECT_EQ(outcome(), std::nullopt);
}

}  // namespace
}  // namespace scenes::dealer2::testing
