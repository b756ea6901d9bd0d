// The rifle shop's art as the code and the rifle-shop guide expect it: the screen's states and its
// named parts, the rifle view's eleven rifles with four parts of four looks, the panel's bars and
// texts, and the buttons' and the box's looks. A renamed instance or a lost frame fails here.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "hub/rifle_shop/rifle_shop_screen.h"
#include "shell/records/weapon_handler.h"
#include "tests/shell/game_root_fixture.h"

namespace hub {
namespace {

const rt::SymbolDef& symbol(const std::string& name) {
    const rt::SymbolDef* def = shell::testing::gameLibrary()->find(name);
    EXPECT_NE(def, nullptr) << name;
    static const rt::SymbolDef none;
    return def ? *def : none;
}

// The instance names a symbol places on a frame.
std::set<std::string> namesOn(const rt::SymbolDef& def, int frame) {
    std::set<std::string> out;
    for (const rt::Placement& p : def.placements)
        if (!p.name.empty() && p.from <= frame && frame <= p.to) out.insert(p.name);
    return out;
}

void expectNames(const std::string& sym, int frame, const std::vector<std::string>& names) {
    const std::set<std::string> have = namesOn(symbol(sym), frame);
    for (const std::string& n : names) EXPECT_TRUE(have.count(n)) << sym << " frame " << frame << " lacks " << n;
}

TEST(RifleShopArt, TheScreenPlacesWhatItsStatesAndTheGuideUse) {
    const rt::SymbolDef& s = symbol("screen_weapons");
    EXPECT_EQ(s.className, screen_weapons::kClass);
    EXPECT_EQ(s.labels.at("upgrades"), screen_weapons::kUpgradesFrame);
    EXPECT_EQ(s.labels.at("arsenal"), screen_weapons::kArsenalFrame);
    for (int f = 1; f <= 3; ++f) expectNames("screen_weapons", f, {"wpn_holder", "stats_mc", "spinShine"});
    expectNames("screen_weapons", 1, {"packages_btn", "upgrades_btn", "arsenal_btn", "backWorld_btn", "packages_txt", "upgr_txt", "ars_txt"});
    for (int f = 2; f <= 3; ++f)
        expectNames("screen_weapons", f, {"back_btn", "holder_menu", "purchase_btn", "purchaseWgold_btn", "popup_confirm"});
    expectNames("screen_weapons", 3, {"btn_equip", "btn_locked"});
    expectNames("partRow", 1, {"stock_btn", "frame_btn", "scope_btn", "mag_btn"});
    for (const char* card : {"btn_partStock", "btn_partFrame", "btn_partScope", "btn_partMag"}) expectNames(card, 1, {"name_txt"});
}

TEST(RifleShopArt, TheRifleViewHasEveryRifleByNameBuiltFromFourPartsOfFourLooks) {
    const rt::SymbolDef& view = symbol("rifleView");
    shell::WeaponHandler handler;
    ASSERT_EQ(view.frames, 11);
    for (size_t i = 0; i < handler.wpnsArray->size(); ++i) {
        const std::string& name = (*handler.wpnsArray)[i]->name;
        ASSERT_TRUE(view.labels.count(name)) << name;
        EXPECT_EQ(view.labels.at(name), static_cast<int>(i) + 1);
        expectNames("rifleView", view.labels.at(name), {"stock", "frame", "scope", "mag"});
    }
    EXPECT_TRUE(view.labels.count("The H\u00fclk"));
    for (const char* part : {"rifleStock", "rifleFrame", "rifleScope", "rifleMag"}) EXPECT_EQ(symbol(part).frames, 4) << part;
}

TEST(RifleShopArt, ThePanelButtonsAndBoxHaveTheirParts) {
    std::vector<std::string> panel = {"txt1", "txt2", "txt3", "txt4", "txt5", "txt6", "magSize_txt", "statdiff_magSize_txt"};
    for (const char* s : {"power", "stability", "maxZoom", "firerate", "recoil"})
        for (const std::string& n : {std::string(s) + "_bar", std::string(s) + "_barsim", "red" + std::string(s) + "_barsim",
                                     std::string(s) + "_txt", "statdiff_" + std::string(s) + "_txt"})
            panel.push_back(n);
    expectNames("wpn_stats", 1, panel);
    for (int f = 1; f <= 3; ++f) expectNames("btn_purchase", f, {"btn", "txt1", "price_txt", "price2_txt"});
    expectNames("btn_purchase", 1, {"ic"});
    expectNames("btn_purchase", 3, {"info_btn"});
    EXPECT_EQ(symbol("btn_face").labels.at("green"), 2);
    EXPECT_GE(symbol("info_uniqueItems").frames, 30);
    expectNames("info_uniqueItems", 1, {"info_btn"});
    expectNames("info_uniqueItems", 30, {"txt"});
    EXPECT_EQ(symbol("btn_equip").labels.at("equipped"), 2);
    expectNames("btn_locked", 1, {"txt1"});
    expectNames("btn_arsenalWpn", 1, {"name_txt", "ic_owned", "ic_lock", "wpn_pic"});
    EXPECT_EQ(symbol("ic_owned").labels.at("true"), 1);
    EXPECT_EQ(symbol("ic_owned").labels.at("false"), 2);
    const rt::SymbolDef& box = symbol("popup_confirmation");
    EXPECT_TRUE(namesOn(box, 1).empty());
    int frame = 2;
    for (const char* kind : {"wpn", "stock", "frame", "scope", "mag"}) {
        EXPECT_EQ(box.labels.at(kind), frame) << kind;
        expectNames("popup_confirmation", frame++, {"popup"});
    }
    expectNames("popup_confirm_info", 1, {"confirm_btn", "exit_btn", "ic_currency", "info_txt", "price_txt", "txt1", "txt2", "txt3"});
    EXPECT_TRUE(symbol("ic_currency").labels.count("Gold") && symbol("ic_currency").labels.count("Bucks"));
    EXPECT_TRUE(symbol("btn_exit").labels.count("grey"));
}

}  // namespace
}  // namespace hub
