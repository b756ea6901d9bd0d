// The rows of dealer 0's last eleven contracts: the metal band, the café, the restaurant, the
// billboard, the diving pool, the motor garage, the helipad, the second office, the train station,
// the fair stall and the two vandals. Each target is marked "target"; everyone else keeps "witness",
// but for the stall's girl and shooter, who must live and count as neither.
#include "scenes/dealer0/dealer0_later_scenes.h"

#include <memory>
#include <string>
#include <utility>

#include "runtime/stage/clip.h"
#include "scenes/mission_holder.h"
#include "scenes/routines.h"
#include "shell/game_root.h"

namespace scenes::dealer0 {

namespace {

constexpr const char* kStreet = "Amb_Alleyway";

SceneRow sceneOf(std::string label, std::string ambience = kStreet) {
    SceneRow row;
    row.label = std::move(label);
    row.ambience = std::move(ambience);
    return row;
}

// The board shows "TARGET" with the target's hat and face.
void boardShowsLooks(SceneRow& row, std::string hat, std::string face) {
    row.objective = "generic";
    row.hat = std::move(hat);
    row.face = std::move(face);
}

// One person pacing between two points at one height: a walk at each of `times` (ms after the
// ignition), to x1 first, then x2, x1 ...
void walksBetween(SceneRow& row, const std::string& name, const std::vector<int>& times, double x1, double x2,
                  double y, const std::string& finishIdle) {
    bool toFirst = true;
    for (int ms : times) {
        row.sequence.push_back(walkAt(ms, name, toFirst ? x1 : x2, y, finishIdle));
        toFirst = !toFirst;
    }
}

SceneRow metalConcert() {
    SceneRow row = sceneOf("metalConcert_mission");
    row.people = {editorPlaced("T1", "target_bandGuitarist_all").as("target"),
                  editorPlaced("T2", "target_bandDrummer_all").as("target"),
                  editorPlaced("T3", "target_bandBass_all").as("target")};
    // Only an accident wins: the guitarist's burning sets off the pillar that burns the other two.
    row.winning = {success({deadByAccident("T1"), deadByAccident("T2"), deadByAccident("T3")}),
                   failIfAny({dead("T1"), escaped("T1")}), failIfAny({dead("T2"), escaped("T2")}),
                   failIfAny({dead("T3"), escaped("T3")})};
    // The flame pillar waits unseen on its first frame until the guitarist's burning plays it.
    row.ready = [](MissionHolder& h) {
        if (auto* pillar = h.child<rt::Clip>("flames2")) {
            pillar->setVisible(false);
            pillar->gotoAndStop(1);
        } else if (auto* root = h.root()) {
            root->log("no flames2 on metalConcert_mission");
        }
    };
    return row;
}

SceneRow cafe() {
    SceneRow row = sceneOf("caf\u00e9_mission");
    boardShowsLooks(row, "basker", "bigStash");
    row.people = {generic("T1", -455, 77, 0.5, "idle1", "raggar", "default"),
                  generic("T2", -251, 54, 0.5, "idle1", "basker", "bigStash").as("target"),
                  generic("T3", 310, 85, 0.5, "idle2", "none", "stubble")};
    row.winning = killOrLose("T2");
    // The busker paces the terrace, 7.84 s each way; nothing is scheduled after 100 s.
    row.sequence = {walkAt(10, "T2", 337, 54, "idle1"), walkAt(3000, "T1", 600, 77, "idle2")};
    walksBetween(row, "T2", {10000, 20000, 30000, 40000, 50000, 60000, 70000, 80000, 90000, 100000}, -251,
                 337, 54, "idle1");
    return row;
}

SceneRow restaurant() {
    SceneRow row = sceneOf("restaurant_mission");
    auto diner = [](std::string name, double x, double y, std::string hat, std::string face) {
        return generic(std::move(name), x, y, 0.25, "sitting", std::move(hat), std::move(face))
            .dies("sittingDeath");
    };
    row.people = {generic("T1", -511, 121, 0.28, "idle1", "tophat", "default").fleesTo(600, 165),
                  diner("T2", -38, 100, "basker", "bigStash"),
                  diner("T3", 114, 101, "shortBrown", "salesman").as("target"),
                  // His date sits across the table from him.
                  diner("T4", 140, 100, "redhair", "girlBasic").facesLeft(),
                  diner("T5", 255, 100, "salesman", "agentGlasses"),
                  diner("T6", 297, 100, "slickGrey", "bushyBrow").facesLeft(),
                  generic("T7", 392, 142, 0.28, "leanWall", "none", "stubble")};
    row.winning = killOrLose("T3");
    row.sequence = {walkAt(3000, "T1", 600, 165, "idle2")};
    return row;
}

SceneRow billboard() {
    SceneRow row = sceneOf("billboard_mission");
    row.people = {editorPlaced("T1", "target_thugspraypaint_all").as("target")};
    row.winning = killOrLose("T1");
    return row;
}

SceneRow swimjump() {
    SceneRow row = sceneOf("swimjump_mission", "Amb_Birds");
    row.people = {editorPlaced("T4", "target_swimdiver_all").as("target"),
                  generic("T5", 17, 179, 0.19, "idle3", "spikey", "concerned"),
                  generic("T6", 48, 179, 0.19, "talking", "blondeWavy", "blondeGoatee"),
                  // The three judges at their table by the pool.
                  editorPlaced("T1", "target_divingjudge_all"), editorPlaced("T2", "target_divingjudge_all"),
                  editorPlaced("T3", "target_divingjudge_all")};
    row.winning = killOrLose("T4");
    // A step to the left turns him towards the man he talks to.
    row.sequence = {walkAt(10, "T6", 47, 179, "talking")};
    return row;
}

SceneRow motorGarage() {
    SceneRow row = sceneOf("motorGarage_mission");
    boardShowsLooks(row, "blondebackcap", "default");
    row.people = {
        generic("T1", -223, 147, 0.3, "idle1", "blondebackcap", "default").flees("left").as("target"),
        generic("T2", 260, 174, 0.33, "talking", "none", "default"),
        generic("T3", 344, 176, 0.3, "coffeetalking", "none", "stubble").facesLeft()};
    // The two mechanics are bystanders whose deaths still lose, unless the target is dead already.
    row.winning = killOrLose("T1");
    row.winning.push_back(failIfAny({dead("T2")}));
    row.winning.push_back(failIfAny({dead("T3")}));
    // The second walk turns him back half way (about x 114) and takes him to the wall.
    row.sequence = {walkAt(2500, "T1", 131, 167, "idle1"), walkAt(10000, "T1", -394, 141, "leanWall")};
    return row;
}

// The helipad's time limit, armed by the scene step itself beside the sequence, in the next slot.
constexpr int kHelipadTimeLimitMs = 40000;
constexpr int kHelipadTimeLimitSlot = 4;

void armTimeLimit(MissionHolder& h) {
    shell::GameRoot* root = h.root();
    rt::Owner* scope = h.scope();
    if (!root || !scope) return;
    std::weak_ptr<rt::DisplayObject> weak = h.weak_from_this();
    const int32_t id = scope->setTimeout(
        [weak] {
            auto holder = std::static_pointer_cast<MissionHolder>(weak.lock());
            if (holder && holder->root() && holder->scope()) timeLimitCheck(*holder);
        },
        kHelipadTimeLimitMs);
    root->myTimeout4 = rt::Value(static_cast<double>(id));
    h.sceneTrace.push_back("myTimeout" + std::to_string(kHelipadTimeLimitSlot) + " " +
                           std::to_string(kHelipadTimeLimitMs) + " ms timeLimitCheck");
}

SceneRow helipad() {
    SceneRow row = sceneOf("helipad_mission");
    boardShowsLooks(row, "blondeWavy", "hans");
    row.people = {generic("T1", 488, 16, 0.25, "idle1", "blondeWavy", "hans").as("target"),
                  generic("T2", 68, 14, 0.25, "smoking", "agentBlack", "agentGlasses").flees("right"),
                  generic("T3", -18, 23, 0.26, "idle2", "none", "agentGlasses").flees("right")};
    row.winning = killOrLose("T1");
    row.sequence = {walkAt(10000, "T1", 122, 16, "talking"), walkAt(25000, "T1", -95, 16, "smartphone"),
                    walkAt(38000, "T1", -326, 10, "idle2")};
    row.ready = armTimeLimit;
    return row;
}

SceneRow office2() {
    SceneRow row = sceneOf("office2_mission");
    boardShowsLooks(row, "pedoHair", "pedoGlasses");
    // Nobody runs here: startled, everyone ducks where he stands.
    row.people = {generic("T1", -266, 24, 0.25, "onPhone", "blackSplit", "default").reacts("reactDuck1"),
                  generic("T2", 120, 24, 0.25, "coffeetalking", "pedoHair", "pedoGlasses")
                      .reacts("reactDuck1")
                      .as("target"),
                  generic("T3", 174, 24, 0.25, "talking", "ponyBrown", "girlBasic").reacts("reactDuck1"),
                  generic("T4", 327, 239, 0.25, "leanWall", "none", "default").reacts("reactDuck1")};
    row.winning = killOrLose("T2");
    row.sequence = {walkAt(10, "T3", 173, 24, "talking")};
    return row;
}

SceneRow trainstation() {
    SceneRow row = sceneOf("trainstation_mission");
    boardShowsLooks(row, "ponyBrown", "girlBasic");
    // Everyone on the platform runs right, towards the exit.
    auto traveller = [](std::string name, double x, double y, double scale, std::string idle, std::string hat,
                        std::string face) {
        return generic(std::move(name), x, y, scale, std::move(idle), std::move(hat), std::move(face))
            .flees("right");
    };
    row.people = {traveller("T1", -197, 77, 0.22, "onPhone", "raggar", "default"),
                  traveller("T2", -147, 79, 0.21, "talking", "blondeWavy", "pedoGlasses"),
                  traveller("T3", -116, 77, 0.22, "coffeetalking", "none", "smilingStash"),
                  traveller("T4", 60, 79, 0.21, "standingnewspaper", "ponyBrown", "girlBasic").as("target"),
                  traveller("T5", 294, 77, 0.22, "waiting", "tophat", "redStash"),
                  traveller("T6", 600, 77, 0.22, "coffeetalking", "blondebackcap", "blondeGoatee")};
    row.winning = killOrLose("T4");
    row.sequence = {walkAt(10, "T3", -117, 77, "smoking"), walkAt(10, "T6", 7, 75, "smartphone")};
    return row;
}

SceneRow tivoli() {
    SceneRow row = sceneOf("tivoli_mission", "");
    // The stall's girl and shooter must live; they have no role, so their deaths show no popup.
    row.people = {editorPlaced("T1", "target_carnivalgirl_ALL").as(""),
                  editorPlaced("T2", "target_carnivalshooter_ALL").as(""),
                  editorPlaced("T3", "target_carnivalcan_all").as("target"),
                  editorPlaced("T4", "target_carnivalcan_all").as("target"),
                  editorPlaced("T5", "target_carnivalcan_all").as("target")};
    // The ways to lose come first: all cans down while one of the two got away still loses.
    row.winning = {failIfAny({dead("T1"), dead("T2")}), failIfAny({escaped("T1"), escaped("T2")}),
                   success({dead("T3"), dead("T4"), dead("T5")})};
    return row;
}

SceneRow graffiti() {
    SceneRow row = sceneOf("graffiti_mission");
    row.people = {generic("T1", 20, 136, 0.4, "spraying", "raggar", "stubble").as("target"),
                  generic("T2", 350, 136, 0.4, "idle2", "blondeWavy", "scruffy").as("target")};
    row.winning = {success({dead("T1"), dead("T2")}), failIfAny({escaped("T1"), escaped("T2")})};
    // The second vandal sprays his way along the wall and back; nothing is scheduled after 75 s.
    row.sequence = {walkAt(10, "T2", 129, 136, "spraying")};
    walksBetween(row, "T2", {6000, 15000, 25000, 35000, 45000, 55000, 65000, 75000}, -80, 129, 136,
                 "spraying");
    return row;
}

}  // namespace

std::vector<SceneRow> dealer0LaterScenes() {
    return {metalConcert(), cafe(),    restaurant(),   billboard(), swimjump(), motorGarage(),
            helipad(),      office2(), trainstation(), tivoli(),    graffiti()};
}

}  // namespace scenes::dealer0
