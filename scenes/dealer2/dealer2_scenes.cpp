// The rows of dealer 2's contracts: five scenes against armed men, four of which put the player under
// fire (health and the guards' accuracy set by the row), and the airfield, where the two sides fight
// each other on a script while the player picks off the left side.
#include "scenes/dealer2/dealer2_scenes.h"

#include <string>
#include <utility>

#include "mission/hit_test.h"
#include "mission/mission_end.h"
#include "mission/mission_setup.h"
#include "scenes/dealer2/hostage1_scene.h"
#include "scenes/mission_holder.h"
#include "scenes/routines.h"
#include "shell/game_root.h"

namespace scenes::dealer2 {

ScenePerson guard(std::string name, double x, double y, double scale, std::string hat, std::string face,
                  std::string reaction, std::string weapon) {
    ScenePerson p = generic(std::move(name), x, y, scale, "guardIdle", std::move(hat), std::move(face));
    p.walks("guardWalk").dies("guardDeathStanding").reacts(std::move(reaction)).armed(std::move(weapon));
    return p;
}

namespace {

// The whole scene startled as by a shot: the airfield's firefight begins.
void startleEveryone(MissionHolder& holder) {
    if (holder.setup()) holder.setup()->hits().reactionsOnShot(*holder.root());
}

void startResultCheck(MissionHolder& holder) {
    if (holder.setup()) holder.setup()->end().startResultCheck(*holder.root());
}

// A row with its label and ambience; the board shows the objective of the label itself.
SceneRow row(std::string label, std::string ambience) {
    SceneRow r;
    r.label = std::move(label);
    r.ambience = std::move(ambience);
    return r;
}

SceneRow airfield() {
    SceneRow r = row("airfield_mission", "Amb_Alleyway");
    const char* left = "reactShootSideways";
    const char* crouchSide = "reactShootCrouchSide";
    r.people = {
        guard("T1", -335, 97, 0.2, "none", "default", left, "ak47").as("target"),
        guard("T2", -143, 90, 0.2, "none", "gangsta", crouchSide, "ak47").as("target"),
        guard("T3", -103, 83, 0.2, "none", "convict", left, "ak47").as("target"),
        generic("T4", -5, 83, 0.2, "idle1", "blackSplit", "evil").flees("left").as("target"),
        generic("T5", 38, 83, 0.2, "talking", "tophat", "hans").dies("guardDeathStanding").flees("right").as("ally"),
        guard("T6", 165, 83, 0.2, "none", "agentGlasses", left, "ar15").facesLeft().as("ally"),
        guard("T7", 265, 105, 0.2, "none", "agentGlasses", crouchSide, "ar15").facesLeft().as("ally"),
        guard("T8", 77, 89, 0.2, "none", "agentGlasses", left, "ar15").facesLeft().as("ally"),
        guard("T9", -181, 99, 0.22, "none", "default", left, "ak47").as("target"),
    };
    // Losing an ally outranks a cleared left side at the same check.
    r.winning = {failIfAny({dead("T6"), dead("T7"), dead("T5")}), success({dead("T1"), dead("T2"), dead("T3"), dead("T9")})};
    // The scripted kills stand for the firefight's outcome: the left side must fall before 21 s.
    r.sequence = {
        walkAt(10, "T5", 37, 83, "talking"),
        walkAt(10, "T6", 164, 83, "guardIdle"),
        walkAt(10, "T7", 264, 105, "guardIdle"),
        walkAt(10, "T8", 62, 89, "guardIdle"),
        callAt(10000, "reactionsOnShot", startleEveryone),
        callAt(11680, "killRightAway1", killRightAway1),
        callAt(12500, "killRightAway2", killRightAway2),
        callAt(21000, "killOne", killOne),
        callAt(25000, "killTwo", killTwo),
        callAt(25000, "startResultCheck", startResultCheck),
    };
    return r;
}

SceneRow guardHeli() {
    SceneRow r = row("guardHeli_mission", "Amb_Factory");
    r.health = 10;
    r.guardAccuracy = 50;
    r.people = {
        guard("T1", -335, -51, 0.13, "mohawkRed", "faceclothRed", "reactShootCrouchAtPlayer", "ak47").as("target"),
        guard("T2", 102, 45, 0.17, "none", "dustMask", "reactShootCrouchAtPlayer", "ak47").as("target"),
        guard("T3", -140, 158, 0.21, "none", "convict", "reactShootAtPlayer", "ak47").as("target"),
        guard("T4", 338, 183, 0.23, "none", "oneEye", "reactShootAtPlayer", "ak47").facesLeft().as("target"),
    };
    // Here the last guard down wins even when the player's health ran out before the same check.
    r.winning = {success({dead("T1"), dead("T2"), dead("T3"), dead("T4")}), failIfAny({noHealthLeft()})};
    r.sequence = {
        walkAt(2000, "T3", 257, 182, "guardIdle"),   walkAt(5000, "T2", 165, 45, "guardIdle"),
        walkAt(12000, "T2", 70, 45, "guardIdle"),    walkAt(20000, "T3", -140, 158, "guardIdle"),
        walkAt(22000, "T2", 165, 45, "guardIdle"),   walkAt(32000, "T2", 70, 45, "guardIdle"),
        walkAt(35000, "T3", 257, 182, "guardIdle"),  walkAt(50000, "T3", -140, 158, "guardIdle"),
    };
    return r;
}

SceneRow indostrySilo() {
    SceneRow r = row("indostrySilo_mission", "Amb_Alleyway");
    r.health = 10;
    r.guardAccuracy = 100;
    r.people = {
        guard("T1", -380, 10, 0.19, "dreads", "faceclothBlue", "reactShootCrouchSide", "ak47").as("target"),
        generic("T2", -330, 0, 0.16, "leanWall", "dreadsShort", "stern").flees("left").as("target"),
        guard("T3", -289, -10, 0.15, "none", "dustMask", "reactShootAtPlayer", "ak47").as("target"),
        guard("T4", -145, -20, 0.12, "none", "convict", "reactShootCrouchAtPlayer", "ak47").as("target"),
        generic("T5", -108, 12, 0.2, "talking", "mohawkRed", "gangsta").flees("left").as("target"),
        generic("T6", -50, 15, 0.21, "idle3", "agentBlack", "stern").facesLeft().flees("right").as("ally"),
        guard("T7", 348, 63, 0.23, "raggar", "bigStash", "reactShootSideways", "ar15").facesLeft().as("ally"),
        guard("T8", 507, 32, 0.21, "spikedBlack", "agentGlasses", "reactShootCrouchSide", "ar15").facesLeft().as("ally"),
    };
    r.winning = {failIfAny({noHealthLeft(), escaped("T5"), dead("T6"), dead("T7"), dead("T8")}),
                 success({dead("T1"), dead("T3"), dead("T4"), dead("T5")})};
    // The first click on the fire button gives the player 10 s to kill T1 before the ally T7 falls
    // (killCop1, in myTimeout1).
    r.ready = addKillStart;
    return r;
}

SceneRow lighthouse() {
    SceneRow r = row("lighthouse_mission", "Amb_WaterFront");
    r.health = 10;
    r.guardAccuracy = 70;
    r.people = {
        guard("T1", -448, 20, 0.14, "mohawkRed", "faceclothRed", "reactShootAtPlayer", "ak47").facesLeft().as("target"),
        guard("T2", -132, -102, 0.15, "none", "dustMask", "reactShootAtPlayer", "ak47").facesLeft().as("target"),
        guard("T3", 37, 31, 0.14, "none", "convict", "reactShootCrouchAtPlayer", "ak47").as("target"),
        guard("T4", 308, 128, 0.15, "none", "oneEye", "reactShootCrouchAtPlayer", "ak47").facesLeft().as("target"),
        guard("T5", 408, 134, 0.15, "none", "oneEye", "reactShootAtPlayer", "ak47").as("target"),
    };
    r.winning = {failIfAny({noHealthLeft()}),
                 success({dead("T1"), dead("T2"), dead("T3"), dead("T4"), dead("T5")})};
    r.sequence = {walkAt(5000, "T4", 153, 128, "guardIdle"), walkAt(12000, "T4", 308, 128, "guardIdle"),
                  walkAt(22000, "T4", 153, 128, "guardIdle"), walkAt(32000, "T4", 308, 128, "guardIdle")};
    return r;
}

SceneRow shipyard() {
    SceneRow r = row("shipyard_mission", "Amb_Factory");
    r.health = 10;
    r.guardAccuracy = 70;
    r.people = {
        guard("T1", -208, 233, 0.12, "slickGrey", "faceclothRed", "reactShootCrouchAtPlayer", "ak47").as("target"),
        guard("T2", -166, 234, 0.12, "none", "dustMask", "reactShootAtPlayer", "ak47").facesLeft().as("target"),
        guard("T3", 56, -65, 0.12, "basker", "faceclothRed", "reactShootCrouchAtPlayer", "ak47").facesLeft().as("target"),
        generic("T4", 274, 232, 0.12, "talking", "hardHat", "bushyBrow").flees("right"),
        guard("T5", 308, 229, 0.12, "none", "oneEye", "reactShootAtPlayer", "ak47").facesLeft().as("target"),
        guard("T6", 330, -65, 0.12, "none", "faceclothBlue", "reactShootAtPlayer", "ak47").as("target"),
        generic("T7", 536, 234, 0.12, "leanWall", "hardHat", "stern").facesLeft(),
    };
    r.winning = {failIfAny({noHealthLeft()}),
                 success({dead("T1"), dead("T2"), dead("T3"), dead("T5"), dead("T6")})};
    // The two on the upper deck trade places every 15 s; each new pair of walks takes over the pair
    // under way just before it ends.
    r.sequence = {
        walkAt(5000, "T3", 330, -65, "guardIdle"),  walkAt(5000, "T6", 56, -65, "guardIdle"),
        walkAt(12000, "T2", 230, 234, "guardIdle"), walkAt(20000, "T3", 56, -65, "guardIdle"),
        walkAt(20000, "T6", 330, -65, "guardIdle"), walkAt(35000, "T3", 330, -65, "guardIdle"),
        walkAt(35000, "T6", 56, -65, "guardIdle"),  walkAt(50000, "T3", 56, -65, "guardIdle"),
        walkAt(50000, "T6", 330, -65, "guardIdle"),
    };
    return r;
}

}  // namespace

const std::vector<SceneRow>& dealer2Scenes() {
    static const std::vector<SceneRow> rows = {airfield(), guardHeli(), indostrySilo(), lighthouse(), shipyard(),
                                               hostageSceneOne()};
    return rows;
}

}  // namespace scenes::dealer2
