// The chest art holds what the popup drives: the 19 elements on both chest frames, the item icon's
// 55 frames by label with its badge, burst and amounts, the badge's texts' frames, and the chests'
// loop, opening and the full chest's sound on frame 100.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/records/weapon_handler.h"
#include "tests/events/chests/chest_fixture.h"
#include "tests/shell/game_symbol.h"

namespace events::testing {
namespace {

// Checks the shipped clip definitions as data, without building a stage or opening a chest.
// Symbols are fetched by name, labels are turned into frame numbers, and placedOn tells which
// named instances stand on such a frame. A renamed instance, a missing label or a shifted frame
// therefore shows up here by name.
const rt::SymbolDef& symbol(const std::string& name) { return shell::testing::gameSymbol(name); }

// The names placed on one frame.
std::set<std::string> placedOn(const rt::SymbolDef& def, int frame) {
    std::set<std::string> names;
    // A placement covers its first and last frame inclusively; unnamed ones are left out since
    // nothing can look them up by name.
    for (const rt::Placement& p : def.placements)
        if (p.from <= frame && frame <= p.to && !p.name.empty()) names.insert(p.name);
    return names;
}

TEST(ChestArt, BothChestFramesPlaceEveryElementThePopupDrives) {
    const rt::SymbolDef& content = symbol("bonusPopupContent");
    for (auto [label, chest] : {std::pair{"bonus_chest_parts", "chest_parts"}, {"bonus_chest_fullwpn", "chest_Legendary_full"}}) {
        // Stops the test before at(), which would throw on a missing label.
        ASSERT_TRUE(content.labels.count(label)) << label;
        const int frame = content.labels.at(label);
        const std::set<std::string> there = placedOn(content, frame);
        for (const char* n : {"chest_holder", "spinShine_mc", "title_txt", "title_txt2", "txt1", "txt2", "price_txt",
                              "ic_goldbar", "buy_btn", "skip_btn", "skip_txt", "collect_btn", "collect_txt",
                              "ic_rifleParts", "ic_chestBucks", "ic_chestPowerups", "ic_all", "ic_all2", "ic_all3"})
            EXPECT_TRUE(there.count(n)) << label << " places no " << n;
        // The instance name chest_holder is the same on both frames while the symbol behind it
        // differs, so the placement that begins on this very frame is the one compared.
        for (const rt::Placement& p : content.placements)
            if (p.name == "chest_holder" && p.from == frame) {
                EXPECT_EQ(p.symbol, chest) << label;
            }
        const rt::SymbolDef& c = symbol(chest);
        EXPECT_EQ(c.frames, 325);
        EXPECT_EQ(c.labels.at("loop"), 2);
        EXPECT_EQ(c.labels.at("open"), 50);
    }
    ASSERT_EQ(symbol("chest_Legendary_full").sounds.size(), 1u);
    EXPECT_EQ(symbol("chest_Legendary_full").sounds[0].frame, 100);
    EXPECT_NE(symbol("chest_Legendary_full").sounds[0].path.find("Chest_Legendary_Open_lighterItems"), std::string::npos);
}

TEST(ChestArt, TheItemIconHasAFrameForEverythingAChestHolds) {
    const rt::SymbolDef& icon = symbol("chestItemIcon");
    EXPECT_EQ(icon.frames, 55);
    // Ten rifles with four parts each need 40 labels and the four items further down need 4, which
    // leaves 11 of the 55 for rifle names alone.
    EXPECT_EQ(icon.labels.size(), 55u);
    shell::WeaponHandler rifles;
    for (size_t r = 0; r < rifles.wpnsArray->size(); ++r) {
        const std::string name = (*rifles.wpnsArray)[r]->name;
        EXPECT_TRUE(icon.labels.count(name)) << name;
        // Only rifles 0 to 9 need part frames; a later one needs just the frame with its own name.
        for (int part = 1; part <= 4 && r < 10; ++part) {
            // Rifle name, a space and the part's name, as in "The Huntsman Frame", the same form a
            // drop's ic_id takes.
            const std::string id = name + " " + std::string(partName(part));
            ASSERT_TRUE(icon.labels.count(id)) << id;
            EXPECT_TRUE(placedOn(icon, icon.labels.at(id)).count("type")) << id;
        }
    }
    for (const char* item : {"money", "powerup1", "powerup2", "powerup3"}) {
        ASSERT_TRUE(icon.labels.count(item)) << item;
        const std::set<std::string> there = placedOn(icon, icon.labels.at(item));
        for (const char* n : {"txt1", "txt2", "expl", "ic_alreadyOwned"}) EXPECT_TRUE(there.count(n)) << item << " " << n;
    }
    EXPECT_EQ(symbol("chestLevelBadge").frames, 4);
    // This symbol's name is one letter shorter than the instance name ic_alreadyOwned looked up
    // above; both must match the clips exactly as written.
    const rt::SymbolDef& badge = symbol("ic_alreadyOwed");
    EXPECT_EQ(badge.labels.at("complete"), 51);
    EXPECT_EQ(badge.stops, (std::vector<int>{1, 50, 51}));
    for (const char* preview : {"chestPreviewParts", "chestPreviewBucks", "chestPreviewPowerups"})
        EXPECT_EQ(symbol(preview).frames, 2) << preview;
    EXPECT_TRUE(placedOn(symbol("chestPreviewParts"), 2).count("txt3"));
}

}  // namespace
}  // namespace events::testing
