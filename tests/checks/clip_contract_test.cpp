// The wiring between the code and the editor's clips: every instance name the code asks for by a
// literal (`getChildByName("...")`, `clipIn(parent, "...")`) is paired here with the clip symbol
// that places it. A literal missing from the table fails, naming where it is asked for; a pair the
// clip data lacks fails with that file and the symbol, so a renamed instance fails this test instead
// of silently dropping a button.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "runtime/library/library.h"
#include "tests/checks/source_files.h"

namespace checks {
namespace {

// Instance name -> the symbols that place it. A name with no symbol is a symbol of its own that the
// code makes and names itself (the developer build's debug button).
const std::map<std::string, std::vector<std::string>>& contract() {
    // Built on the first call and shared by reference after that. Where a name has several
    // symbols, all of them must place it: back_btn passes when both screen_credits and
    // screen_weapons hold an instance of that name, and gives one fault for each that does not. A
    // name the code starts to ask for by a literal needs an entry here, with its symbols spelled
    // as in the clip data.
    static const std::map<std::string, std::vector<std::string>> table = {
        {"anim_highlight", {"dbTile"}},
        {"anim_line", {"dbHolder"}},
        {"anim_taptoskip", {"GameRoot"}},
        // The infiltration mission's holder, its prompt buttons and its loading look.
        {"anim_holder", {"holder_spec_mission_infiltration"}},
        {"button_symbol", {"inf_prompt_btn"}},
        {"loading_mc", {"holder_spec_mission_infiltration"}},
        {"ok_btn", {"inf_loading"}},
        {"anim_triangle", {"ic_warning_distance", "ic_warning_zoom", "ic_warning_stability"}},
        {"backWorld_btn", {"screen_profile"}},
        {"back_btn", {"screen_credits", "screen_weapons"}},
        {"bg", {"TextBox_Holder"}},
        {"board_limitedOffer", {"playerBar"}},
        {"bock", {"dbDayBadge", "languageFlag"}},
        {"bonusPopup_mc", {"GameRoot"}},
        {"border", {"languageFlag"}},
        {"btn", {"genericPopupContent", "btn_purchase", "btn_equip", "holder_iAP_products"}},
                {"btn_leaderboard", {"GameRoot"}},
        {"btn_powerup_breath", {"GameRoot"}},
        {"btn_safehouse", {"GameRoot"}},
        {"btn_skip", {"GameRoot"}},
        {"buyEnergy_btn", {"playerBar"}},
        {"buy_btn", {"genericPopupContent"}},
        {"caption", {"genericPopupContent"}},
        {"clickArea_mc", {"GameRoot"}},
        {"collect_btn", {"genericPopupContent"}},
        {"confirm_btn", {"genericPopupContent", "popup_confirm_info"}},
        {"cutscene", {"GameRoot"}},
        {"dealer2_btn", {"GameRoot"}},
        {"debug_btn", {}},
        {"done_btn", {"genericPopupContent"}},
        {"doubleReward_btn", {"GameRoot"}},
        {"energy_bar", {"playerBar"}},
        {"expl", {"GameRoot", "chestItemIcon"}},
        {"fadeout_mc", {"GameRoot", "holder_spec_mission_infiltration"}},
        {"fire_btn", {"GameRoot"}},
        {"flash_fx", {"GameRoot"}},
        {"genericPopup1", {"GameRoot"}},
        {"goHome_btn", {"GameRoot", "holder_spec_mission_infiltration"}},
        {"go_btn", {"missionInfo"}},
        {"hardMission_mc", {"missionInfo"}},
        {"heli_mc", {"GameRoot"}},
        {"holder_bg_citymap", {"GameRoot"}},
        {"holder_bg_safehouse", {"GameRoot"}},
        {"holder_dailyBonus", {"genericPopupContent"}},
        {"iap_btn", {"playerBar"}},
        {"ic", {"dbTile", "btn_purchase"}},
        {"ic_alreadyOwned", {"chestItemIcon"}},
        {"ic_bucks", {"playerBar"}},
        {"ic_curr", {"dbTile"}},
        {"ic_daycount", {"dbTile"}},
        {"ic_dealer_level", {"missionInfo"}},
        {"ic_flag", {"genericPopupContent", "languageFlag"}},
        {"ic_gold", {"playerBar"}},
        {"ic_holder", {"ic_coins", "ic_xp", "dealer1_btn", "dealer2_btn", "dealer3_btn", "specDealer_btn", "wanted_btn", "zombieMode_btn", "shootingRange_btn"}},
        {"ic_saved", {"genericPopupContent"}},
        {"ic_supporter", {"GameRoot"}},
        {"later_btn", {"genericPopupContent"}},
        {"level_bar", {"playerBar"}},
        {"level_mc", {"dealer1_btn", "dealer2_btn", "dealer3_btn"}},
        {"mdescription_txt", {"missionInfo"}},
        {"missionInfo", {"GameRoot"}},
        {"missionResult_mc", {"GameRoot"}},
        {"mission_holder", {"scene_holder"}},
        {"h", {"genericTarget_head", "test_character_idle"}},
        {"h2", {"test_character_idle"}},
        {"mshort_txt", {"missionInfo"}},
        {"reload_btn", {"GameRoot"}},
        {"screen_tutorial", {"GameRoot"}},
        {"anim_holder", {"anim_tutorialGuide1", "anim_tutorialGuide2"}},
        {"tut_fade", {"anim_tutorialGuide1"}},
        {"hand_mc", {"anim_tutorialGuide2"}},
        {"shootingRange_btn", {"GameRoot"}},
        {"stadium_flashes", {"GameRoot"}},
        {"startMission_btn", {"missionInfo"}},
        {"switchLeft_btn", {"missionInfo"}},
        {"switchRight_btn", {"missionInfo"}},
        {"type", {"chestItemIcon"}},
        {"vcam", {"scene_holder"}},
        {"wanted_btn", {"GameRoot"}},
        {"zoomClicker", {"zoom_gui"}},
        {"zoom_holder", {"GameRoot"}},
        {"zoomDrag_btn", {"zoom_gui"}},
        {"ic_circle_plus", {"btn_powerup_spotter", "btn_powerup_breath", "btn_powerup_power"}},
        {"reticle_mc", {"reticle_holder"}},
        {"weapon_holder", {"pose_guardDeathCrouchingFront"}},
        {"no_btn", {"genericPopupContent"}},
        {"player_bar", {"GameRoot"}},
        {"popup_cover", {"bonusPopupHolder", "genericPopupHolder"}},
        {"processing_cover", {"genericPopupContent"}},
        {"profile_btn", {"playerBar"}},
        {"replay_btn", {"GameRoot", "holder_spec_mission_infiltration"}},
        {"scoreTypes_holder", {"GameRoot"}},
        {"score_txt", {"GameRoot"}},
        {"screen_credits", {"GameRoot"}},
        {"screen_iAP", {"GameRoot"}},
        {"screen_profile", {"GameRoot"}},
        {"settings_btn", {"GameRoot"}},
        {"shine", {"barBucksIcon", "barGoldIcon"}},
        {"supporter_shine", {"GameRoot"}},
        {"supporter_txt", {"GameRoot"}},
        {"txt", {"TextBox_Holder"}},
        {"t", {"tutorial_missionGuide"}},
        {"speaker", {"anim_tutorialGuide_mission1", "anim_tutorialGuide_distance1", "anim_tutorialGuide_wind1",
                     "anim_tutorialGuide_powerups"}},
        {"scene_holder", {"GameRoot"}},
        {"utrop_mc", {"playerBar", "dealer1_btn", "dealer2_btn", "dealer3_btn", "specDealer_btn", "wanted_btn", "zombieMode_btn", "shootingRange_btn"}},
        {"wpn_holder", {"genericPopupContent", "screen_weapons"}},
        {"yes_btn", {"genericPopupContent"}},
        // The characters, their chains and the scenes' routines (on the fixture scenes until the
        // contract scenes land).
        {"T1", {"mission_holder"}},
        {"bg0_holder", {"mission_holder"}},
        {"ballshooter", {"target_baseballguy_all"}},
        {"ballshooter_shine", {"target_ballshooter"}},
        {"golfBall_mc", {"mission_holder"}},
        {"head", {"target_jetpack_jetpackhit", "target_buildersaw_idle"}},
        {"hat", {"ui_missionObjective", "cutscene_kid"}},
        {"face", {"ui_missionObjective"}},
        {"preloader_bg_holder", {"holder_preloaderScreen"}},
        {"title_mc", {"holder_preloaderScreen"}},
        {"s", {"target_artist_all", "target_instagram_escape"}},
        {"truck", {"mission_holder"}},
        {"anim_targetIndicator1", {"mission_holder"}},  // the bar's arrow
        {"turbine_wing_h", {"target_turbine_holder"}},
        // The rifle shop.
        {"btn_equip", {"screen_weapons"}},
        {"btn_locked", {"screen_weapons"}},
        {"exit_btn", {"popup_confirm_info", "screen_iAP"}},
        {"holder_menu", {"screen_weapons", "screen_iAP"}},
        {"ic_currency", {"popup_confirm_info"}},
        {"ic_lock", {"btn_arsenalWpn"}},
        {"ic_owned", {"btn_arsenalWpn"}},
        {"info_btn", {"info_uniqueItems", "btn_purchase", "holder_iap_packages"}},
        {"popup", {"popup_confirmation"}},
        {"popup_confirm", {"screen_weapons"}},
        {"purchaseWgold_btn", {"screen_weapons"}},
        {"purchase_btn", {"screen_weapons"}},
        {"screens_weapons", {"GameRoot"}},
        {"spinShine", {"screen_weapons"}},
        {"stats_mc", {"screen_weapons"}},
        {"wpn_pic", {"btn_arsenalWpn"}},
        // The shop.
        {"anim_highlighter", {"iAP_btn"}},
        {"board", {"iAP_btn_Packages", "iAP_btn_freeGold"}},
        {"chest1_btn", {"holder_iap_packages"}},
        {"collected_mc", {"iAP_btn_freeGold"}},
        {"holder_image", {"iAP_btn", "iAP_btn_Packages", "iAP_btn_freeGold"}},
        {"ic_limitedOffer", {"iAP_btn"}},
        {"ic_saved", {"iAP_btn"}},
        {"purchased_mc", {"iAP_btn_Packages"}},
        {"rifle", {"iAPPacakges_image_holder"}},
        // The story films.
        {"subtitle_holder", {"cutscene_1_intro_mc", "cutscene_2_stalking_mc", "cutscene3_boatExplosion"}},
        {"sub_holder", {"subtitle_holder"}},
    };
    return table;
}

// Literal name -> the first place that asks for it.
std::map<std::string, std::string> askedNames(const std::vector<SourceFile>& files) {
    // The closing bracket must follow the literal, so getChildByName("bg") gives bg, while a name
    // put together as "bg" + n or held in a variable is passed over. Both patterns allow line
    // breaks between the parts of a call.
    static const std::regex byName(R"re(getChildByName\(\s*"([^"]+)"\s*\))re");
    // The first argument may hold commas and brackets, as in clipIn(holder(), "anim_line"), but no
    // semicolon or quote. Without that bar, clipIn(&c, name); would run on into the next statement
    // and take a literal from there.
    static const std::regex inParent(R"re(clipIn\(\s*[^;"]*?,\s*"([^"]+)"\s*\))re");
    std::map<std::string, std::string> asked;
    // The raw text is searched, not codeOnly's, because that blanks the insides of string literals
    // and the names with them. A call written out in a comment therefore counts as asking too.
    for (const SourceFile& f : files) {
        // emplace leaves an entry that is already there, so a name asked for in many places keeps
        // the one found first, and a file's getChildByName matches go in before its clipIn ones.
        // The line is the one the match starts on, so a call spread over several lines is named by
        // the line of its function name.
        for (const std::regex* r : {&byName, &inParent})
            for (std::sregex_iterator it(f.text.begin(), f.text.end(), *r), end; it != end; ++it)
                asked.emplace((*it)[1].str(), f.path + ":" + std::to_string(lineOf(f.text, static_cast<size_t>(it->position()))));
    }
    return asked;
}

// Looks through the symbol's own placements and does not descend into the symbols they place, so
// the table has to name the direct parent: ok_btn is listed under inf_loading, not under a clip
// that places inf_loading in turn.
bool places(const rt::SymbolDef& symbol, const std::string& name) {
    for (const rt::Placement& p : symbol.placements)
        if (p.name == name) return true;
    return false;
}

// Works from the code's side: it walks the names asked for and looks each up in the table, so a
// table entry nobody asks for raises no fault. The table is a parameter so that the self-test can
// hand in a small one of its own. Faults come out in the sorted order of the names, since asked is
// a std::map, and the self-test indexes them by that order.
std::vector<std::string> contractFaults(const std::map<std::string, std::string>& asked, const rt::Library& clips,
                                        const std::map<std::string, std::vector<std::string>>& table) {
    std::vector<std::string> faults;
    for (const auto& [name, where] : asked) {
        auto pair = table.find(name);
        if (pair == table.end()) {
            faults.push_back(where + ": \"" + name + "\" is asked for but has no clip symbol in the contract's table");
            // Without an entry, pair is the end iterator and must not be read by the steps below.
            continue;
        }
        // An empty list makes the name stand for itself: debug_btn passes when the clip data has a
        // symbol called debug_btn. The loop below then has nothing to go through.
        if (pair->second.empty() && !clips.find(name))
            faults.push_back(where + ": the clip data has no symbol " + name);
        for (const std::string& symbol : pair->second) {
            const rt::SymbolDef* def = clips.find(symbol);
            // A missing symbol gives this one fault and is not searched for the instance, as there
            // is no definition to search. The separate messages tell a renamed symbol from a
            // renamed instance.
            if (!def) faults.push_back(where + ": the clip data has no symbol " + symbol + " (for \"" + name + "\")");
            else if (!places(*def, name)) faults.push_back(where + ": symbol " + symbol + " places no instance \"" + name + "\"");
        }
    }
    return faults;
}

// Both folders are loaded into one library, so a symbol is found whichever of them defines it. The
// tests check the returned pointer themselves before they use it.
std::shared_ptr<const rt::Library> allClips() {
    auto loaded = rt::Library::loadDirectories({(kTop / "assets/clips").string(), (kTop / "assets/clips-developer").string()});
    // ADD_FAILURE marks the test as failed and carries on, so one run shows all the load errors.
    // An ASSERT_ macro would not compile here, because it returns without a value.
    for (const std::string& e : loaded.errors) ADD_FAILURE() << e;
    return loaded.library;
}

// The game's code: the runtime and the back ends ask the stage only for what they placed themselves
// (the root under "root"), never for an instance of the game's clips.
std::vector<SourceFile> gameSourceFiles() {
    std::vector<SourceFile> files = sourceFiles();
    // Paths are relative to the repository's top and use forward slashes on every platform, so a
    // prefix is enough. The closing slash keeps a folder whose name merely starts the same way.
    std::erase_if(files, [](const SourceFile& f) { return f.path.starts_with("runtime/") || f.path.starts_with("backends/"); });
    return files;
}

TEST(ClipContract, EveryInstanceTheCodeAsksForByNameIsPlacedByItsSymbol) {
    const auto asked = askedNames(gameSourceFiles());
    // sourceFiles passes over folders it cannot find, so a wrong top directory would give no
    // names, no faults and a test that passes on nothing. Asking for more than 40 distinct names
    // rules that out.
    ASSERT_GT(asked.size(), 40u);
    auto clips = allClips();
    // Stops the test on a null library, which is dereferenced on the next line.
    ASSERT_TRUE(clips);
    for (const std::string& fault : contractFaults(asked, *clips, contract())) ADD_FAILURE() << fault;
}

// The check itself: a renamed instance, a missing symbol and a name the table lacks each fail with
// the file and line that ask for it.
TEST(ClipContract, ARenamedInstanceOrAnUnlistedNameFails) {
    const std::vector<SourceFile> files = {
        {"shell/a.cpp", "shell", "x;\nif (auto* b = root.getChildByName(\"btn_safehouse\")) {}\n"},
        {"shell/b.cpp", "shell", "clipIn(holder(), \"anim_line\");\nclipIn(&c, \"brand_new\");\nclipIn(&c, name);\n"},
    };
    const auto asked = askedNames(files);
    // Four calls give three names: btn_safehouse, anim_line and brand_new. The last clipIn passes
    // a variable and adds none.
    ASSERT_EQ(asked.size(), 3u);
    auto clips = allClips();
    ASSERT_TRUE(clips);
    // One right pair and one wrong one, with brand_new left out altogether. btn_safehouse is
    // checked against the real GameRoot and must raise no fault, which is why three names give two
    // faults.
    std::map<std::string, std::vector<std::string>> renamed = {{"btn_safehouse", {"GameRoot"}},
                                                               {"anim_line", {"dbHolderRenamed"}}};
    const std::vector<std::string> faults = contractFaults(asked, *clips, renamed);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0], "shell/b.cpp:1: the clip data has no symbol dbHolderRenamed (for \"anim_line\")");
    EXPECT_EQ(faults[1], "shell/b.cpp:2: \"brand_new\" is asked for but has no clip symbol in the contract's table");
    // playerBar is a symbol the clip data must have for this case, so the check gets past the
    // missing-symbol fault and reaches the last kind: the symbol is found but places no such
    // instance. The asked map is written by hand with one name, so the whole list of faults can be
    // compared.
    renamed = {{"btn_safehouse", {"playerBar"}}};
    EXPECT_EQ(contractFaults({{"btn_safehouse", "shell/a.cpp:2"}}, *clips, renamed),
              std::vector<std::string>{"shell/a.cpp:2: symbol playerBar places no instance \"btn_safehouse\""});
}

}  // namespace
}  // namespace checks
