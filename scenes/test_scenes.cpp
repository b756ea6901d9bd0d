// The test scene's step.
#include "scenes/test_scenes.h"

#include "mission/mission_setup.h"
#include "mission/target_records.h"
#include "scenes/mission_holder.h"
#include "scenes/people_moves.h"
#include "scenes/scene_steps.h"
#include "shell/game_root.h"

namespace scenes {

namespace {

// Either kind of death counts here, whereas the scene table tests isDead and isDead2 as separate
// facts.
bool dead(const mission::TargetRecord& r) { return r.isDead || r.isDead2; }

void setRole(shell::GameRoot& root, const char* name, const char* role, const char* runDirection = nullptr,
             bool generic = true) {
    mission::editTarget(root, name, "test_mission", [&](mission::TargetRecord& r) {
        r.targetType = role;
        r.isGeneric = generic;
        // Without a direction the record keeps the one it has; role and generic mark are always
        // written.
        if (runDirection) r.runDirection = runDirection;
    });
}

}  // namespace

void testMissionScene(MissionHolder& holder) {
    shell::GameRoot& root = *holder.root();
    root.missionObjectiveInfoID = "generic";
    root.target_looksIDObject = rt::Record{{"hat", "17"}, {"face", "5"}};
    root.playSound("Amb_Birds");

    const double scale = 0.5;
    holder.placeTarget("T1", 0, 0, scale, -1, "idle1", "17", "5", "default", "reactDefault", "walkDefault", 0, 0,
                       "left");
    holder.placeTarget("T2", -200, 40, scale, -1, "idle3", "tophat", "bigStash", "default", "reactDefault",
                       "walkDefault");
    // The false after "right" is escapeOnReactComplete, so T3, the ally, differs from T1 and T2,
    // which keep the default.
    holder.placeTarget("T3", 200, 0, scale, -1, "guardIdle", "helmet", "agentGlasses", "default",
                       "reactShootSideways", "guardWalk", 0, 0, "right", false, "none", "ak47");
    holder.placeNoGenTarget("T4", "test_character", -400, 0, scale, 2);

    std::weak_ptr<rt::DisplayObject> weakRoot = root.weak_from_this();
    // The wrapper holds the root weakly and locks it for the length of the call, so the functions
    // below can take a plain reference. They do nothing once the root is gone.
    auto onRoot = [weakRoot](auto fn) {
        return [weakRoot, fn] {
            if (auto r = std::static_pointer_cast<shell::GameRoot>(weakRoot.lock())) fn(*r);
        };
    };
    holder.checkWinningConditionFn = onRoot([](shell::GameRoot& r) {
        auto t1 = mission::findTarget(r, "T1", "test_mission");
        auto t3 = mission::findTarget(r, "T3", "test_mission");
        // Until both records exist no result is set, so a check that comes too early decides
        // nothing.
        if (!t1 || !t3) return;
        // The order sets the priority: a dead T3 loses even if T1 is dead too, and T1's death
        // counts before his escape, so a T1 with both marks still wins.
        if (dead(*t3)) r.missionResult = "fail";
        else if (dead(*t1)) r.missionResult = "success";
        else if (t1->isEscaped) r.missionResult = "fail";
    });
    holder.setGenericTargetStatesFn = onRoot([](shell::GameRoot& r) {
        setRole(r, "T1", "target", "left");
        setRole(r, "T2", "witness");
        setRole(r, "T3", "ally");
    });
    std::weak_ptr<rt::DisplayObject> weakHolder = holder.weak_from_this();
    holder.startSequenceFn = [&holder, weakHolder] {
        // The weak pointer is tested first because the plain reference may be used only while the
        // holder exists.
        if (weakHolder.expired() || !holder.scope()) return;
        shell::GameRoot& r = *holder.root();
        rt::Owner& scope = *holder.scope();
        // T2 sets off almost at once and ends at x 400, inside kEscapeBound (700).
        r.myTimeout1 = scope.setTimeout(moveTarget_timeout(holder, "T2", 400, 50, "walk", "idle2"), 10);
        // T1 stands still for 20 s, then walks to x 800, past the bound of 700, so his move ends
        // outside the scene.
        r.myTimeout2 = scope.setTimeout(moveTarget_timeout(holder, "T1", 800, 0, "walk", "idle1"), 20000);
        mission::MissionSetup* setup = holder.setup();
        // The last check comes 10 s after T1 sets off. If he is marked escaped by then and both he
        // and T3 live, it gives "fail".
        r.myTimeout3 = scope.setTimeout(
            [weakHolder, setup] {
                // The setup is a plain pointer, so it is used only after the holder has been
                // locked and still has a root.
                auto h = std::static_pointer_cast<MissionHolder>(weakHolder.lock());
                if (h && h->root() && setup) setup->end().startResultCheck(*h->root());
            },
            30000);
    };
    holder.missionIgniteHandler();
}

void testCharactersScene(MissionHolder& holder) {
    shell::GameRoot& root = *holder.root();
    root.missionObjectiveInfoID = "generic";
    // Placed first, the drinker registers while the list is still empty; the band registers after.
    holder.placeNoGenTarget("T4", "target_drinkingbeer_all", 420, -10, 0.5, -1);
    // The pillar is optional: without it the scene plays on.
    if (auto* pillar = holder.child<rt::Clip>("flames2")) {
        pillar->setVisible(false);
        pillar->gotoAndStop(1);
    }
    std::weak_ptr<rt::DisplayObject> weakRoot = root.weak_from_this();
    holder.checkWinningConditionFn = [weakRoot] {
        auto r = std::static_pointer_cast<shell::GameRoot>(weakRoot.lock());
        if (!r) return;
        int burnt = 0;
        for (const char* name : {"T1", "T2", "T3"}) {
            auto t = mission::findTarget(*r, name, "test_characters");
            // One missing record ends the check without a result, so the count below stands for
            // all three people.
            if (!t) return;
            // One person with isDead set loses at once, even if the others have isDead2. With T1
            // burnt and T2 plainly dead, the loop stops at T2 with "fail".
            if (t->isDead) {
                r->missionResult = "fail";
                return;
            }
            burnt += t->isDead2 ? 1 : 0;
        }
        // Only three deaths recorded in isDead2 alone win; with two burnt and one alive the result
        // stays open.
        if (burnt == 3) r->missionResult = "success";
    };
    // The three are marked as not generic, and no run direction is given, so their records keep
    // theirs.
    holder.setGenericTargetStatesFn = [weakRoot] {
        if (auto r = std::static_pointer_cast<shell::GameRoot>(weakRoot.lock()))
            for (const char* name : {"T1", "T2", "T3"})
                setRole(*r, name, "target", nullptr, false);
    };
    holder.startSequenceFn = [] {};
    holder.missionIgniteHandler();
}

void testGalleryScene(MissionHolder& holder) {
    holder.root()->missionObjectiveInfoID = "generic";
    // This scene sets no result of its own, so checks leave missionResult alone.
    holder.checkWinningConditionFn = [] {};
    holder.startSequenceFn = [] {};
    holder.missionIgniteHandler();
}

void testGuardsScene(MissionHolder& holder) {
    shell::GameRoot& root = *holder.root();
    root.missionObjectiveInfoID = "generic";
    // Both values are set before the guards are placed.
    root.health = 10;
    root.guardAccuracy = 100;
    const double scale = 0.5;
    holder.placeTarget("T1", -150, 0, scale, -1, "guardIdle", "helmet", "agentGlasses", "default",
                       "reactShootAtPlayer", "guardWalk", 0, 0, "right", false, "none", "ak47");
    holder.placeTarget("T2", 150, 0, scale, -1, "guardIdle", "helmet", "bigStash", "default",
                       "reactShootCrouchAtPlayer", "guardWalk", 0, 0, "left", false, "none", "ar15");
    std::weak_ptr<rt::DisplayObject> weakRoot = root.weak_from_this();
    holder.checkWinningConditionFn = [weakRoot] {
        auto r = std::static_pointer_cast<shell::GameRoot>(weakRoot.lock());
        if (!r) return;
        // Health is tested before the guards, so a player at 0 loses even if both guards are dead
        // by then.
        if (r->health <= 0) {
            r->missionResult = "fail";
            return;
        }
        auto t1 = mission::findTarget(*r, "T1", "test_guards");
        auto t2 = mission::findTarget(*r, "T2", "test_guards");
        // Both records must exist and both guards be dead, in either way; one guard left keeps the
        // scene open.
        if (t1 && t2 && dead(*t1) && dead(*t2)) r->missionResult = "success";
    };
    // Both guards are marked as targets and generic; their run direction is left alone.
    holder.setGenericTargetStatesFn = [weakRoot] {
        if (auto r = std::static_pointer_cast<shell::GameRoot>(weakRoot.lock()))
            for (const char* name : {"T1", "T2"})
                mission::editTarget(*r, name, "test_guards", [](mission::TargetRecord& t) {
                    t.targetType = "target";
                    t.isGeneric = true;
                });
    };
    holder.missionIgniteHandler();
}

void registerTestScenes() {
    // The label must match a frame of the holder, or the catalogue reports no scene for it. The
    // first, second and fourth scenes also pass their label to the record lookups, so a renamed
    // label has to change there too.
    addSceneStep("test_mission", testMissionScene);
    addSceneStep("test_characters", testCharactersScene);
    addSceneStep("test_gallery", testGalleryScene);
    addSceneStep("test_guards", testGuardsScene);
}

}  // namespace scenes
