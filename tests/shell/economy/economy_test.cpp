// The one route for money, on the two state structs alone: earn, spend and can-afford for bucks and
// gold, energy within its bounds, the int bounds and amounts that are no number, and the developer
// build's one log line per change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "runtime/core/errors.h"
#include "shell/economy/economy.h"
#include "shell/services/build_settings.h"

namespace shell::economy {
namespace {

// Runs the economy functions over tables of cases on bare state structs, without a root or a
// stage. A row holds the starting amount, one operation and the expected answer and result, and
// gets a fresh state, so rows can be added or moved freely. Bucks and gold wrap at the int32
// bounds, while energy is held between zero and its maximum. The last test swaps the log sink to
// see which changes are reported.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

enum class Op { Earn, Spend, Set };

// One row; before goes to the currency under test, and the other one gets a marker value in the
// loop.
struct CurrencyCase {
    const char* what;
    Op op;
    Currency currency;
    int32_t before;
    double amount;
    bool done;  // what spend answers; earn and set always answer true here
    int32_t after;
};

// Amounts past the int32 range wrap: setting 4294967296 + 7 leaves 7, and one more than kMax gives
// kMin. NaN leaves the balance alone, as does earning infinity. A price of 0 can be paid even at
// kMin, though 1 cannot be paid from -5, so a plain balance >= price test would not do. A negative
// price is refused, since paying it would add money.
TEST(Economy, BucksAndGoldChangeOnlyByWhatCanBePaid) {
    const std::vector<CurrencyCase> table = {
        {"earn", Op::Earn, Currency::Gold, 10, 5, true, 15},
        {"earn a negative amount takes away", Op::Earn, Currency::Bucks, 10, -3, true, 7},
        {"earn cuts a fraction", Op::Earn, Currency::Gold, 10, 2.9, true, 12},
        {"earn past the top wraps like every int field", Op::Earn, Currency::Bucks, kMax, 1, true, kMin},
        {"earn NaN changes nothing", Op::Earn, Currency::Gold, 10, kNaN, true, 10},
        {"earn infinity changes nothing", Op::Earn, Currency::Gold, 10, kInf, true, 10},
        {"spend part", Op::Spend, Currency::Gold, 10, 4, true, 6},
        {"spend all", Op::Spend, Currency::Bucks, 10, 10, true, 0},
        {"spend more than there is", Op::Spend, Currency::Gold, 10, 11, false, 10},
        {"spend a negative price", Op::Spend, Currency::Gold, 10, -1, false, 10},
        {"spend NaN", Op::Spend, Currency::Bucks, 10, kNaN, false, 10},
        {"spend at the bottom bound", Op::Spend, Currency::Bucks, kMin, 0, true, kMin},
        {"spend from the top bound", Op::Spend, Currency::Gold, kMax, kMax, true, 0},
        {"spend from a negative balance", Op::Spend, Currency::Gold, -5, 1, false, -5},
        {"set", Op::Set, Currency::Bucks, 10, 1200, true, 1200},
        {"set past the top wraps", Op::Set, Currency::Gold, 0, 4294967296.0 + 7, true, 7},
        {"set NaN changes nothing", Op::Set, Currency::Gold, 10, kNaN, true, 10},
    };
    for (const CurrencyCase& c : table) {
        CurrencyState state;
        // The currency not under test starts at 99, so a change to the wrong field shows up in the
        // last check.
        state.money = c.currency == Currency::Bucks ? c.before : 99;
        state.gold = c.currency == Currency::Gold ? c.before : 99;
        bool done = true;
        if (c.op == Op::Earn) earn(state, c.currency, c.amount, "test");
        if (c.op == Op::Spend) {
            // Has to be asked before the spend, which changes the balance: after paying 10 of 10
            // the same price could no longer be afforded.
            EXPECT_EQ(canAfford(state, c.currency, c.amount), c.done) << c.what;
            done = spend(state, c.currency, c.amount, "test");
        }
        if (c.op == Op::Set) set(state, c.currency, c.amount, "test");
        EXPECT_EQ(done, c.done) << c.what;
        EXPECT_EQ(balance(state, c.currency), c.after) << c.what;
        // The other currency is never touched.
        EXPECT_EQ(c.currency == Currency::Bucks ? state.gold : state.money, 99) << c.what;
    }
}

// One row; max is an rt::Value because it may be missing or lie outside the int range.
struct EnergyCase {
    const char* what;
    rt::Value max;
    int32_t before;
    Op op;
    double bars;
    bool done;
    int32_t after;
};

// Unlike money, infinity counts here and fills up to the maximum, while NaN still changes nothing.
// A missing maximum acts as 0, so setting 5 leaves 0. A maximum of 4294967296 + 5 wraps to 5
// first, and setting 9 is then cut to 5.
TEST(Economy, EnergyStaysWithinNoneAndItsMaximum) {
    const rt::Value ten(int32_t{10});
    const std::vector<EnergyCase> table = {
        {"set within", ten, 3, Op::Set, 7, true, 7},
        {"set above the maximum", ten, 3, Op::Set, 12, true, 10},
        {"set below none", ten, 3, Op::Set, -4, true, 0},
        {"set NaN changes nothing", ten, 3, Op::Set, kNaN, true, 3},
        {"set infinity is the maximum", ten, 3, Op::Set, kInf, true, 10},
        {"earn one", ten, 3, Op::Earn, 1, true, 4},
        {"earn at the maximum", ten, 10, Op::Earn, 1, true, 10},
        {"earn NaN", ten, 3, Op::Earn, kNaN, true, 3},
        {"spend", ten, 3, Op::Spend, 2, true, 1},
        {"spend more than there is", ten, 2, Op::Spend, 3, false, 2},
        {"spend a negative amount", ten, 2, Op::Spend, -3, false, 2},
        {"no maximum keeps it at none", rt::Value(), 3, Op::Set, 5, true, 0},
        {"a maximum past the int bounds wraps before it bounds", rt::Value(4294967296.0 + 5), 0, Op::Set, 9, true, 5},
    };
    for (const EnergyCase& c : table) {
        EnergyState state;
        state.energyMax = c.max;
        state.energy = rt::Value(c.before);
        bool done = true;
        if (c.op == Op::Set) setEnergy(state, c.bars, "test");
        if (c.op == Op::Earn) earnEnergy(state, c.bars, "test");
        if (c.op == Op::Spend) done = spendEnergy(state, c.bars, "test");
        EXPECT_EQ(done, c.done) << c.what;
        EXPECT_EQ(energy(state), c.after) << c.what;
        EXPECT_TRUE(state.energy.isInt()) << c.what;  // always a whole number
    }
    EnergyState state;
    state.energyMax = ten;
    state.energy = rt::Value(int32_t{2});
    // Fills from 2 straight to the maximum of 10, with no amount given.
    fillEnergy(state, "test");
    EXPECT_EQ(energy(state), 10);
}

TEST(Economy, ADeveloperBuildLogsEachChangeWithItsReason) {
    std::vector<std::string> lines;
    // setSink hands back the sink it replaces, which is kept so it can be restored. The new one
    // holds a reference to lines and must not outlive this test.
    auto previous = rt::DiagLog::setSink([&lines](std::string_view l) { lines.emplace_back(l); });
    CurrencyState state;
    state.gold = 10;
    earn(state, Currency::Gold, 2, "level up");
    earn(state, Currency::Gold, 0, "nothing");   // no change, no line
    spend(state, Currency::Gold, 50, "too dear");  // refused, no line
    // Restored before the checks, because a failing ASSERT_EQ leaves the function at once and
    // would skip anything below it.
    rt::DiagLog::setSink(std::move(previous));
    if constexpr (build::kDevMode) {
        // An ASSERT rather than an EXPECT, as lines[0] may be read only when there is a line.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], "economy: gold 10 -> 12 (level up)");
    } else {
        EXPECT_TRUE(lines.empty());
    }
}

}  // namespace
}  // namespace shell::economy
