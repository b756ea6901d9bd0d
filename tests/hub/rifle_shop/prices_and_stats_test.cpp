// The shop's prices from the rifle table (parts in gold at the ceiling, rifles at the floor, no read
// past a price list) and the stats panel's number, difference and bar rules.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "hub/rifle_shop/rifle_parts.h"
#include "hub/rifle_shop/stats_panel.h"
#include "runtime/core/errors.h"

namespace hub {
namespace {

TEST(RifleShopPrices, EveryPartLevelOnSaleIsPricedFromItsListWithGoldRoundedUp) {
    shell::WeaponHandler handler;
    int priced = 0;
    for (const auto& w : *handler.wpnsArray) {
        const shell::WeaponPriceList* lists[] = {&w->stockPrice, &w->framePrice, &w->scopePrice, &w->magPrice};
        for (const PartInfo& p : kParts) {
            for (int32_t level : {2, 3}) {
                const int32_t bucks = partPrice(*w, p.part, level);
                EXPECT_EQ(bucks, (*lists[static_cast<size_t>(p.part)])[static_cast<size_t>(level)]) << w->name << p.kind;
                EXPECT_EQ(partGoldPrice(bucks, 100), static_cast<int32_t>(std::ceil(bucks / 100.0))) << w->name << p.kind;
                ++priced;
            }
        }
    }
    EXPECT_EQ(priced, 88);
    // The first rifle's parts as the player meets them.
    const shell::Weapon& h = *(*handler.wpnsArray)[0];
    struct Case {
        Part part;
        int32_t level, bucks, gold;
    };
    for (Case c : {Case{Part::Stock, 2, 300, 3}, Case{Part::Stock, 3, 560, 6}, Case{Part::Frame, 2, 325, 4},
                   Case{Part::Frame, 3, 570, 6}, Case{Part::Scope, 2, 200, 2}, Case{Part::Scope, 3, 230, 3},
                   Case{Part::Mag, 2, 75, 1}, Case{Part::Mag, 3, 115, 2}}) {
        EXPECT_EQ(partPrice(h, c.part, c.level), c.bucks) << info(c.part).kind << c.level;
        EXPECT_EQ(partGoldPrice(c.bucks, 100), c.gold) << info(c.part).kind << c.level;
    }
}

TEST(RifleShopPrices, RiflesCostTheirPriceOrItsGoldRoundedDown) {
    shell::WeaponHandler handler;
    const std::vector<std::pair<int32_t, int32_t>> expected = {
        {2100, 21},     {8025, 80},      {14000, 140},    {28000, 280},    {70000, 700},  {82500, 825},
        {101500, 1015}, {139000, 1390}, {175000, 1750}, {199000, 1990}, {249000, 2490}};
    ASSERT_EQ(handler.wpnsArray->size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*handler.wpnsArray)[i]->price, expected[i].first) << i;
        EXPECT_EQ(rifleGoldPrice((*handler.wpnsArray)[i]->price, 100), expected[i].second) << i;
    }
    EXPECT_EQ(rifleGoldPrice(8025, 0), 0);
    EXPECT_EQ(partGoldPrice(325, -1), 0);
}

TEST(RifleShopPrices, ALevelWithoutAPriceEntryCostsNothingAndIsLogged) {
    shell::WeaponHandler handler;
    std::vector<std::string> lines;
    auto old = rt::DiagLog::setSink([&lines](std::string_view l) { lines.emplace_back(l); });
    const shell::Weapon& h = *(*handler.wpnsArray)[0];
    for (int32_t level : {4, 5, -1, std::numeric_limits<int32_t>::max()}) EXPECT_EQ(partPrice(h, Part::Frame, level), 0) << level;
    rt::DiagLog::setSink(old);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("frame level 4"), std::string::npos) << lines[0];
}

TEST(RifleShopStats, NumbersDifferencesAndBars) {
    struct Number {
        double v;
        const char* text;
    };
    for (Number n : {Number{5, "5"}, Number{0, "0"}, Number{-8, "-8"}, Number{0.5, "0.5"}, Number{60, "60"},
                     Number{std::nan(""), "0"}})
        EXPECT_EQ(statNumber(n.v), n.text) << n.v;
    for (Number n : {Number{0, ""}, Number{4, "+4"}, Number{-10, "-10"}, Number{2.5, "+2.5"}})
        EXPECT_EQ(statDifference(n.v), n.text) << n.v;
    struct Bar {
        double value, max, fraction;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (Bar b : {Bar{8, 16, 0.5}, Bar{60, 15, 1}, Bar{5, 0, 0}, Bar{0, 0, 0}, Bar{-3, 10, 0}, Bar{std::nan(""), 10, 0},
                  Bar{10, inf, 0}})
        EXPECT_EQ(barFraction(b.value, b.max), b.fraction) << b.value << "/" << b.max;
}

}  // namespace
}  // namespace hub
