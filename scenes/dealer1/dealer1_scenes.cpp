// The rows of dealer 1's contracts, in the dealer's mission order, with the few hooks a single scene
// needs: the DJ's crowd, the golf ball, the kite, the mower, the drone and the mirrored mechanic.
#include "scenes/dealer1/dealer1_scenes.h"

#include <memory>

#include "runtime/core/errors.h"
#include "runtime/stage/runtime.h"
#include "runtime/tween/tweens.h"
#include "scenes/mission_holder.h"
#include "scenes/routines.h"
#include "shell/game_root.h"

namespace scenes::dealer1 {

namespace {

// ---- Hooks

// The club's crowd dances on from its eighth frame, whatever the editor left it on.
void crowdDancesOn(MissionHolder& holder) {
    // Without the crowd the scene still runs; only a log line tells of it.
    if (auto* crowd = holder.child<rt::Clip>("crowd2")) crowd->gotoAndPlay(8);
    else rt::DiagLog::write("dj_mission: no crowd2");
}

// The ball starts on the tee, so its first stroke goes right.
void golfReady(MissionHolder& holder) {
    // The side is kept on the holder because the strokes are separate timed calls that share it.
    holder.golfBallSide = "leftSide";
    holder.root()->log("startSequence fired off: BULLETHOLE IN ONE");
}

// The flying target the hovering routines move: the row's T1.
bool holdT1(MissionHolder& holder, const char* label) {
    // Looks T1 up by name, so the people must already be placed when a ready hook calls this.
    auto* t1 = holder.getChildByName("T1");
    if (!t1) {
        rt::DiagLog::write(std::string(label) + ": no T1 to fly");
        // Clears the old handle too, so stopFlying finds nothing to stop.
        holder.targetMc.reset();
        return false;
    }
    // A weak handle: the holder does not keep T1 alive, and whoever moves it has to lock it first.
    holder.targetMc = t1->weak_from_this();
    return true;
}

// The result is decided: the kite or the drone stops where it is.
void stopFlying(MissionHolder& holder) {
    // Relies on holdT1 having stored the target. If T1 is already gone the lock fails and there is
    // nothing to stop.
    if (auto target = holder.targetMc.lock()) rt::Runtime::current().tweens().killTweensOf(target.get());
}

// Only the first move is started here; without a T1 the kite's routines are not begun.
void kiteHovers(MissionHolder& holder) {
    if (holdT1(holder, "spydrone1_mission")) kiteMoveDown(holder);
}

// The mower crosses the lawn at one speed, alive or dead, and its end decides the contract.
constexpr double kMowerEndX = 650;
// From T1's start at x -507 to 650 is 1157 units, so 36 seconds make about 32 units a second.
// Moving either end without changing this changes his speed.
constexpr double kMowerSeconds = 36;

void mowerCrosses(MissionHolder& holder) {
    // holdT1 has to come first, since the tween below takes its target from targetMc. Without a T1
    // or a scope no tween starts, and so its completion never calls lawnmowerComplete.
    if (!holdT1(holder, "lawnmowing_mission") || !holder.scope()) return;
    // The tween can outlast the holder, so its callback holds a weak handle and does nothing once
    // the holder is gone.
    std::weak_ptr<rt::DisplayObject> weak = holder.weak_from_this();
    // Linear easing is what keeps the speed even; the tween is tracked by the holder's scope and
    // also kept in targetTween.
    holder.targetTween = holder.scope()->track(rt::Runtime::current().tweens().to(
        holder.targetMc.lock(), kMowerSeconds, {{"x", kMowerEndX}},
        {.ease = rt::Ease::Linear, .onComplete = [weak] {
             // The static cast holds because the weak handle was taken from a MissionHolder.
             if (auto h = std::static_pointer_cast<MissionHolder>(weak.lock())) lawnmowerComplete(*h);
         }}));
}

// Killing the mower man while he drives counts as a moving kill, without its popup.
void movingKill(MissionHolder& holder) { holder.root()->movingKillBonus += 1; }

// The drone climbs from below the terrace to y 80, then hovers by the holder's routines.
constexpr double kDroneClimbY = 80;

void droneClimbs(MissionHolder& holder) {
    // As with the mower, T1 must be held before the tween can lock it, and both T1 and the scope
    // are needed for the drone to fly at all.
    if (!holdT1(holder, "spydrone2_mission") || !holder.scope()) return;
    std::weak_ptr<rt::DisplayObject> weak = holder.weak_from_this();
    // T1 is placed at y 300, so the climb is 220 units in 3 seconds, slow at both ends and at y
    // 190 half way. Only y is tweened; x stays at -30 until droneMove takes over on completion.
    holder.targetTween = holder.scope()->track(rt::Runtime::current().tweens().to(
        holder.targetMc.lock(), 3, {{"y", kDroneClimbY}},
        {.ease = rt::Ease::QuadInOut, .onComplete = [weak] {
             if (auto h = std::static_pointer_cast<MissionHolder>(weak.lock())) droneMove(*h);
         }}));
}

// The mechanic works facing the other way in every state: the whole container is mirrored.
void mirrorMechanic(MissionHolder& holder) {
    // Flips the sign and keeps the size, so the row's 0.2 becomes -0.2. A second call would turn
    // him back, so it must run once for each placing.
    if (auto* t1 = holder.getChildByName("T1")) t1->setScaleX(-t1->scaleX());
    else rt::DiagLog::write("junkyard_mission: no T1 to mirror");
}

SequenceStep stroke(int ms) { return callAt(ms, "hitGolfBall", hitGolfBall); }

// ---- The rows

SceneRow taichi() {
    SceneRow r;
    r.label = "taichi_mission";
    r.ambience = "Amb_WaterFront";
    // He runs to a point of his own rather than to a side: 158 units left and 84 down from where
    // he stands.
    r.people = {generic("T1", -47, -64, 0.17, "taichi", "bikerBrown", "concerned")
                    .dies("taichiDeath")
                    .fleesTo(-205, 20)
                    .as("target")};
    r.winning = killOrLose("T1");
    return r;
}

SceneRow dj() {
    SceneRow r;
    r.label = "dj_mission";
    // The hat and face on the board repeat those of T1 below by hand; change one and the other
    // must follow, or the board shows a man who is not there.
    r.objective = "generic";
    r.hat = "none";
    r.face = "glassesDJ";
    r.people = {generic("T1", 14, 108, 0.45, "djIdle", "none", "glassesDJ").dies("djDeath").as("target")};
    r.winning = killOrLose("T1");
    // Passed as a plain function, so the row itself holds nothing of a single run.
    r.ready = crowdDancesOn;
    return r;
}

SceneRow circularSaw() {
    SceneRow r;
    r.label = "circularSaw_mission";
    r.ambience = "Amb_Birds";
    // T1 is a container with its own class, while T2 is a generic person built from a pose, a hat
    // and a face.
    r.people = {container("T1", "target_circularsaw_all", -114, 107, 0.4).as("target"),
                generic("T2", 57, 111, 0.38, "coffeetalking", "none", "smilingStash")
                    .facesLeft()
                    .noEscapeOnMoves()
                    .holds("cup")
                    .flees("right")};
    // The coffee drinker is a witness whose death also loses the contract.
    r.winning = {success({dead("T1")}), failIfAny({escaped("T1"), dead("T2")})};
    // From x 57 the drinker goes right to 292, then 8 seconds later back past his start to 14.
    r.sequence = {walkAt(5000, "T2", 292, 111, "coffeetalking"), walkAt(13000, "T2", 14, 111, "coffeetalking")};
    return r;
}

SceneRow golfCourse() {
    SceneRow r;
    r.label = "golfCourse_mission";
    r.ambience = "Amb_Birds";
    // He starts at x 25, one unit short of his first walk's end. Such short walks only turn him:
    // 25 to 26 and 20 to 26 go right, 245 to 244 goes left, so he faces the next stroke.
    r.people = {generic("T1", 25, 8, 0.2, "golfIdle", "none", "concerned")
                    .dies("golfDeath")
                    .fleesTo(-800, 65)
                    .noEscapeOnMoves()
                    .holds("golfclub")
                    .as("target"),
                generic("T2", 216, 0, 0.19, "waiting", "blondeWavy", "default").facesLeft().flees("right")};
    // The strokes have no part in winning; only what happens to T1 counts.
    r.winning = killOrLose("T1");
    // The ball flies at its times whatever T1 does; he walks to it after each stroke.
    r.sequence = {walkAt(10, "T1", 26, 8, "golfIdle"),     stroke(3100),
                  walkAt(7000, "T1", 245, 8, "golfIdle"),  walkAt(14300, "T1", 244, 8, "golfIdle"),
                  stroke(17400),                           walkAt(21300, "T1", 20, 8, "golfIdle"),
                  walkAt(28600, "T1", 26, 8, "golfIdle"),  stroke(31700),
                  walkAt(35900, "T1", 245, 8, "golfIdle"), walkAt(43200, "T1", 244, 8, "golfIdle"),
                  stroke(46300),                           walkAt(50200, "T1", 20, 8, "golfIdle"),
                  walkAt(57500, "T1", 26, 8, "golfIdle"),  stroke(60600)};
    // Sets the ball's side for the first stroke, which comes at 3.1 seconds.
    r.ready = golfReady;
    return r;
}

SceneRow windTurbine() {
    SceneRow r;
    r.label = "windTurbine_mission";
    r.ambience = "Amb_Alleyway";
    // The turbine's wing (turbine_holder.turbine_wing_h, drawn on the frame) shields his head.
    r.people = {container("T1", "target_engineerturbine_all", 18, -45, 0.1).as("target")};
    // With nobody else placed, only T1's fate decides the contract.
    r.winning = killOrLose("T1");
    return r;
}

SceneRow backdoorB() {
    SceneRow r;
    r.label = "backdoorB_mission";
    // These looks must match those of T1 below, who is the only person in the scene.
    r.objective = "generic";
    r.hat = "hotdog";
    r.face = "whiteBeard";
    r.ambience = "Amb_Alleyway";
    r.people = {generic("T1", -326, 38, 0.35, "idle1", "hotdog", "whiteBeard").as("target")};
    r.winning = killOrLose("T1");
    // The gaps are uneven: 12, 15, 15, 5, 15 and 15 seconds. The walk at 50 s follows the one at
    // 45 s closely, and after 80 s nothing more is scheduled, so his last walk is to x 195.
    r.sequence = {walkAt(3000, "T1", 195, 38, "idle2"),  walkAt(15000, "T1", -326, 38, "idle1"),
                  walkAt(30000, "T1", 195, 38, "idle1"), walkAt(45000, "T1", -326, 38, "idle1"),
                  walkAt(50000, "T1", 195, 38, "idle1"), walkAt(65000, "T1", -326, 38, "idle1"),
                  walkAt(80000, "T1", 195, 38, "idle1")};
    return r;
}

SceneRow spydrone1() {
    SceneRow r;
    r.label = "spydrone1_mission";
    r.ambience = "Amb_WaterFront";
    // The sunbather has the role "innocent", and her death is listed among the ways to lose below.
    r.people = {container("T1", "target_spykite_all", -113, -62, 1).as("target"),
                container("T2", "target_sunbather_all", 312, 156, 0.27).as("innocent")};
    // Both outcomes carry stopFlying, because the kite's tweens do not depend on the result; an
    // outcome added without it would leave them running.
    r.winning = {success({dead("T1")}, {}, stopFlying), failIfAny({escaped("T1"), dead("T2")}, stopFlying)};
    r.ready = kiteHovers;
    return r;
}

SceneRow lawnmowing() {
    SceneRow r;
    r.label = "lawnmowing_mission";
    r.ambience = "Amb_Birds";
    // T1's x is also where the mower's tween starts, so moving him changes the speed of the
    // crossing, which has a fixed time.
    r.people = {container("T1", "target_lawnmover_all", -507, 78, 0.15).as("target"),
                generic("T2", -404, 168, 0.25, "talking", "topbush", "default"),
                generic("T3", -350, 168, 0.25, "smartphone", "blueCapBack", "blondeGoatee").facesLeft()};
    // The hook hangs on the win alone, and neither outcome stops the tween, so the mower drives on
    // to its end after the man is dead.
    r.winning = {success({dead("T1")}, {}, movingKill), failIfAny({escaped("T1")})};
    r.ready = mowerCrosses;
    return r;
}

SceneRow balcony() {
    SceneRow r;
    r.label = "balcony_mission";
    r.ambience = "Amb_Alleyway";
    // A lone target with no sequence: he keeps his place, and his container's states do the rest.
    r.people = {container("T1", "target_balconycofee_all", -277, -1, 0.28).as("target")};
    r.winning = killOrLose("T1");
    return r;
}

SceneRow tightrope() {
    SceneRow r;
    r.label = "tightrope_mission";
    r.ambience = "Amb_Alleyway";
    // The onlookers flee away from the rope: the four on the left run left, and T6, alone on the
    // right and facing left towards T1, runs right.
    r.people = {container("T1", "target_tightrope_all", 43, -43, 0.12).as("target"),
                generic("T2", -538, -63, 0.12, "idle2", "sonic", "default").flees("left"),
                generic("T3", -486, -59, 0.12, "supporter", "blondeWavy", "blondeGoatee").flees("left"),
                generic("T4", -471, -63, 0.12, "supporter", "blondebackcap", "default").flees("left"),
                generic("T5", -449, -60, 0.12, "supporter", "messy", "default").flees("left"),
                generic("T6", 539, -82, 0.12, "supporter", "beatles", "drunk3").facesLeft().flees("right")};
    r.winning = killOrLose("T1");
    return r;
}

// One of the seven at tai chi on the courtyard: all fall the same way and run left.
ScenePerson taichiPlayer(std::string name, double x, double y, double scale, std::string hat, std::string face) {
    // The role is left to the caller, so that one player can be marked as the target and the rest
    // keep the default.
    return generic(std::move(name), x, y, scale, "taichi", std::move(hat), std::move(face))
        .dies("taichiDeath")
        .flees("left");
}

SceneRow morningGlory() {
    SceneRow r;
    r.label = "morningGlory_mission";
    // Seven people share one pose, so the board's hat and face are what tells T1 from the others.
    // No other player may wear this same pair, and it must match T1's below.
    r.objective = "generic";
    r.hat = "spikey";
    r.face = "pedoGlasses";
    r.ambience = "Amb_Birds";
    r.people = {taichiPlayer("T1", -195, 71, 0.16, "spikey", "pedoGlasses").as("target"),
                taichiPlayer("T2", -158, 56, 0.16, "bikerBrown", "concerned"),
                taichiPlayer("T3", -143, 73, 0.15, "redhair", "girlBasic"),
                taichiPlayer("T4", -118, 49, 0.15, "ponyBrown", "girlBasic"),
                taichiPlayer("T5", -103, 61, 0.16, "topbush", "concerned"),
                taichiPlayer("T6", -76, 54, 0.15, "shortBrown", "beardOrange"),
                taichiPlayer("T7", 9, 64, 0.15, "pedoHair", "smilingStash").facesLeft()};
    r.winning = killOrLose("T1");
    return r;
}

SceneRow gamerStreaming() {
    SceneRow r;
    r.label = "gamerStreaming_mission";
    r.ambience = "Amb_Alleyway";
    // Each bystander has his own answer to a scare: T2 runs right, T3 left, and T4 ducks where he
    // is.
    r.people = {container("T1", "target_gamer_all", 150, -101, 0.23).as("target"),
                generic("T2", 432, -10, 0.23, "onPhone", "ponyBrown", "concerned").flees("right"),
                generic("T3", -108, 198, 0.23, "leanWall", "tophat", "bigStash").facesLeft().flees("left"),
                generic("T4", 180, 135, 0.23, "idle1", "pedoHair", "smilingStash").reacts("reactDuck1")};
    r.winning = killOrLose("T1");
    // T4 starts at x 180 and paces between 280 and 130, with 7.5, 8 and 6 seconds between his
    // walks. After 24 s nothing is scheduled, so he ends at 130.
    r.sequence = {walkAt(2500, "T4", 280, 132, "idle1"), walkAt(10000, "T4", 130, 135, "idle1"),
                  walkAt(18000, "T4", 280, 132, "idle1"), walkAt(24000, "T4", 130, 135, "idle1")};
    return r;
}

SceneRow spydrone2() {
    SceneRow r;
    r.label = "spydrone2_mission";
    r.ambience = "Amb_WaterFront";
    // T1 starts at y 300, far below the height he climbs to; the climb's three seconds are
    // reckoned from here.
    r.people = {container("T1", "target_drone_all", -30, 300, 0.15).as("target"),
                container("T2", "target_sunbather_all", 312, 156, 0.27).as("innocent")};
    // Win or lose, the drone's tweens are killed, whether it is still climbing or already
    // hovering.
    r.winning = {success({dead("T1")}, {}, stopFlying), failIfAny({escaped("T1"), dead("T2")}, stopFlying)};
    r.ready = droneClimbs;
    return r;
}

SceneRow junkyard() {
    SceneRow r;
    r.label = "junkyard_mission";
    r.ambience = "Amb_Alleyway";
    // The scale is given as positive 0.2; the ready hook below turns it negative.
    r.people = {container("T1", "target_junkmechanic_all", -31, 69, 0.2).as("target")};
    r.winning = killOrLose("T1");
    r.ready = mirrorMechanic;
    return r;
}

SceneRow partyBoat() {
    SceneRow r;
    r.label = "partyBoat_mission";
    r.ambience = "Amb_WaterFront";
    // Placed in this order: the two passed-out guests first, behind the dancers.
    r.people = {container("T4", "target_passedout2_all", -222, -10, 0.16),
                container("T5", "target_passedout1_all", 366, 114, 0.16),
                generic("T1", -70, 104, 0.16, "djIdle", "headphones", "glassesDJ").dies("djDeath").reacts("reactDuck1"),
                generic("T2", 123, 125, 0.16, "dance1", "partyhat", "drunk1").reacts("reactDuck1").as("target"),
                generic("T3", 176, 117, 0.16, "dance2", "none", "drunk3").reacts("reactDuck1").facesLeft()};
    // The tests go by name, so the order in which the people are placed has no bearing on who must
    // die.
    r.winning = killOrLose("T2");
    return r;
}

SceneRow carSalesman() {
    SceneRow r;
    r.label = "carSalesman_mission";
    r.ambience = "Amb_Alleyway";
    // T1 and T2 move as a pair. T2 stops 43 units to the right of T1 both times, at -386 against
    // -429 and at 135 against 92, so a change to one man's walks needs the same change to the
    // other's.
    r.people = {generic("T1", -176, 148, 0.19, "talking", "salesman", "salesman").as("target"),
                generic("T2", -136, 146, 0.19, "idle1", "shortBrown", "concerned").facesLeft(),
                generic("T3", 115, 98, 0.16, "talking", "none", "stubble").flees("right"),
                generic("T4", 146, 98, 0.16, "coffeetalking", "none", "default").facesLeft().flees("right"),
                generic("T5", 284, 207, 0.22, "idle1", "tophat", "whiteBeard")};
    // Only the salesman decides the result; the deaths of the four others are not tested here.
    r.winning = killOrLose("T1");
    // T1's first walk is cut short by the one at 13.5 s; it names no pose of its own.
    r.sequence = {walkAt(10, "T5", 700, 207, "idle1"),     walkAt(5000, "T1", -429, 148, "talking"),
                  walkAt(5500, "T2", -386, 146, "idle1"),  walkAt(13500, "T1", -428, 148, "talking"),
                  walkAt(24000, "T1", 92, 148, "talking"), walkAt(27200, "T2", 135, 146, "idle1")};
    return r;
}

SceneRow model() {
    SceneRow r;
    r.label = "model_mission";
    r.ambience = "Amb_WaterFront";
    // The target is the third person, T3, so the winning test below names T3 and not T1 as in most
    // rows here.
    r.people = {container("T1", "target_photographer_all", 98, 178, 0.27),
                container("T2", "target_metalsheetguy_all", 194, 160, 0.27),
                container("T3", "target_model_all", 258, 165, 0.27).as("target")};
    r.winning = killOrLose("T3");
    return r;
}

SceneRow thot() {
    SceneRow r;
    r.label = "thot_mission";
    r.ambience = "Amb_Alleyway";
    // The bystanders run to points instead of sides, T3 and T5 to the same one. The two who sit
    // also name the sitting death, as the pose alone does not choose it.
    r.people = {container("T1", "target_instagram_all", 134, -27, 0.2).as("target"),
                generic("T2", -486, -185, 0.2, "leanWall", "blueCapBack", "scruffy")
                    .dies("fallForwardDeath")
                    .fleesTo(-650, -100),
                generic("T3", -226, -16, 0.2, "standingnewspaper", "tophat", "pedoGlasses").fleesTo(-685, 251).facesLeft(),
                generic("T4", -108, -8, 0.2, "idle1", "shortBrown", "default").fleesTo(750, 300),
                generic("T5", -28, -62, 0.2, "sitting", "ponyBrown", "girlBasic").dies("sittingDeath").fleesTo(-685, 251),
                generic("T6", 4, -61, 0.2, "sitting", "spikedBlack", "default")
                    .dies("sittingDeath")
                    .fleesTo(700, 260)
                    .facesLeft(),
                generic("T7", 325, 58, 0.2, "onPhone", "salesman", "concerned").fleesTo(682, 177).facesLeft()};
    r.winning = killOrLose("T1");
    // The walk ends at T4's own escape point, (750, 300), so walking or fleeing he heads the same
    // way.
    r.sequence = {walkAt(10, "T4", 750, 300, "idle1")};
    return r;
}

}  // namespace

const std::vector<SceneRow>& dealer1Scenes() {
    // Built on the first call and kept for the whole run, so callers may hold the reference. The
    // order here is the mission order, and the rows are shared and constant: what changes during a
    // mission lives on the holder.
    static const std::vector<SceneRow> rows = {taichi(),    dj(),        circularSaw(),  golfCourse(),
                                               windTurbine(), backdoorB(), spydrone1(),  lawnmowing(),
                                               balcony(),   tightrope(), morningGlory(), gamerStreaming(),
                                               spydrone2(), junkyard(),  partyBoat(),    carSalesman(),
                                               model(),     thot()};
    return rows;
}

}  // namespace scenes::dealer1
