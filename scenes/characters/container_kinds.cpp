// The containers' table, transcribed once.
#include "scenes/characters/container_kinds.h"

#include <algorithm>
#include <vector>

namespace scenes {

namespace {

// Builds a kind with a fixed look, worn on frames 1 to `frames`. The row keeps views, not copies,
// so name, hat and face must be string literals or other text that lasts as long as the table.
ContainerKind look(std::string_view name, std::string_view hat, std::string_view face, int frames = 3) {
    ContainerKind k{name};
    k.hat = hat;
    k.face = face;
    k.lookFrames = frames;
    return k;
}

ContainerKind plain(std::string_view name) { return ContainerKind{name}; }

// Builds the table on the first call and never changes it afterwards. Containers and class
// factories hold references to its rows, so adding or removing a row later could move them and
// leave those references dangling.
const std::vector<ContainerKind>& kinds() {
    static const std::vector<ContainerKind> table = [] {
        std::vector<ContainerKind> t;
        ContainerKind drinker{"target_drinkingbeer_all"};
        drinker.onlyWhileListEmpty = true;
        t.push_back(drinker);
        t.push_back(plain("target_artist_all"));
        t.push_back(plain("target_jetpack_all"));
        ContainerKind worker{"target_officeworker_all"};
        worker.onlyWhileListEmpty = true;
        t.push_back(worker);
        ContainerKind batter{"target_baseballguy_all"};
        batter.hidesGlintOn4 = true;
        t.push_back(batter);
        // Has no hat or face of its own: the hat is picked by the container's instance name, so
        // the same kind can look different under each name.
        ContainerKind contestant{"target_eatingcontestant_all"};
        contestant.lookByName = true;
        t.push_back(contestant);
        t.push_back(plain("target_host_all"));
        t.push_back(plain("target_bbqchef_all"));
        t.push_back(plain("target_bbqfriend_all"));
        t.push_back(plain("target_boomguy_all"));
        t.push_back(plain("target_cowboy_all"));
        t.push_back(look("target_circularsaw_all", "capTrucker", "whiteBeard"));
        t.push_back(look("target_engineerturbine_all", "hardHat", "stubble"));
        t.push_back(plain("target_spykite_all"));
        t.push_back(plain("target_drone_all"));
        t.push_back(look("target_sunbather_all", "ponyBrown", "girlBasic"));
        t.push_back(look("target_lawnmover_all", "earmuffs", "pedoGlasses"));
        t.push_back(look("target_balconycofee_all", "none", "smilingStash"));
        t.push_back(look("target_tightrope_all", "none", "salesman"));
        t.push_back(look("target_gamer_all", "gamer", "gamer"));
        t.push_back(look("target_junkmechanic_all", "capTrucker", "stubble"));
        t.push_back(plain("target_passedout2_all"));
        t.push_back(plain("target_passedout1_all"));
        t.push_back(look("target_photographer_all", "dreadsShort", "concerned"));
        // Needs both parts: enterState dresses him on frame 2 before the run begins there, so he
        // leaves with his hat and face on.
        ContainerKind sheet = look("target_metalsheetguy_all", "spikedBlack", "default");
        sheet.metalSheetRun = true;
        t.push_back(sheet);
        t.push_back(look("target_model_all", "windsweptBlonde", "model1"));
        t.push_back(look("target_instagram_all", "ponyBlonde", "thot"));
        // Hat and face stay empty on purpose of the rule in firstFrame: a fixed look is tested
        // first and would be written over hatID and faceID there. Frames 2 and 3 apply whatever
        // the two fields then hold; frame 1 is left as drawn.
        ContainerKind captor{"target_captor_all"};
        captor.sceneLookFrom = 2;
        captor.sceneLookTo = 3;
        t.push_back(captor);
        // Works as the captor does, but the scene's look is also put back on frame 4.
        ContainerKind hostage{"target_hostage_all"};
        hostage.sceneLookFrom = 2;
        hostage.sceneLookTo = 4;
        t.push_back(hostage);
        t.push_back(plain("target_bandBass_all"));
        // The stall's two people pass 5 in place of the usual 3, so that the look is applied on
        // frames 4 and 5 too. Five is also the last frame for which a container sets a script, so
        // a larger number would add nothing.
        ContainerKind girl = look("target_carnivalgirl_ALL", "ponyBrown", "girlBasic", 5);
        girl.stall = true;
        t.push_back(girl);
        ContainerKind shooter = look("target_carnivalshooter_ALL", "sonic", "concerned", 5);
        shooter.stall = true;
        t.push_back(shooter);
        t.push_back(plain("target_carnivalcan_all"));
        // Frame 1 starts `s` at a whole frame below 200, frame 2 at one below 10, so judges who
        // share this kind need not move in step.
        ContainerKind judge{"target_divingjudge_all"};
        judge.judgeStart1 = 200;
        judge.judgeStart2 = 10;
        t.push_back(judge);
        t.push_back(look("target_hotdog_all", "hotdog", "default"));
        t.push_back(look("target_thugspraypaint_all", "none", "evil"));
        // The plain drawn kinds: they behave as the bass player.
        for (std::string_view name : {"target_garbageman_all", "target_bandGuitarist_all", "target_bandDrummer_all",
                                      "target_surveyor_all", "target_swimdiver_all"})
            t.push_back(plain(name));
        // The test scene's character, with the set-up's frames.
        t.push_back(plain("test_character"));
        return t;
    }();
    return table;
}

}  // namespace

std::span<const ContainerKind> containerKinds() { return kinds(); }

// Compares the whole name with case, so "target_carnivalgirl_all" does not find the row ending in
// "_ALL". An unknown name gives null; a found pointer stays good for the rest of the run, as the
// table is fixed.
const ContainerKind* findContainerKind(std::string_view className) {
    const auto& t = kinds();
    auto it = std::find_if(t.begin(), t.end(), [&](const ContainerKind& k) { return k.className == className; });
    return it == t.end() ? nullptr : &*it;
}

}  // namespace scenes
