// The economy's arithmetic: in doubles, so no int arithmetic can overflow, then one checked store.
#include "shell/economy/economy.h"

#include <cmath>
#include <string>

#include "runtime/core/errors.h"
#include "runtime/core/value.h"
#include "shell/services/build_settings.h"

namespace shell::economy {

namespace {

// Bucks and gold are written by store, which picks the field by currency, and energy by
// storeEnergy, which clamps to the cap. The public calls screen the amount first, the two spends
// also check that it can be paid, and then they hand over a new total rather than a difference.
// Nothing is kept here between calls: the caller's state is changed in place.
int32_t& field(CurrencyState& state, Currency currency) {
    return currency == Currency::Gold ? state.gold : state.money;
}
const char* name(Currency currency) { return currency == Currency::Gold ? "gold" : "bucks"; }

// The body is compiled only into developer builds. A store that leaves the number as it was, such
// as a spend of 0, writes no line.
void logChange(std::string_view what, int64_t before, int64_t after, std::string_view why) {
    if constexpr (build::kDevMode) {
        if (before != after)
            rt::DiagLog::write("economy: " + std::string(what) + " " + std::to_string(before) + " -> " +
                               std::to_string(after) + " (" + std::string(why) + ")");
    }
}

void store(CurrencyState& state, Currency currency, double value, std::string_view why) {
    int32_t& f = field(state, currency);
    const int32_t before = f;
    f = rt::toInt32(value);
    logChange(name(currency), before, f, why);
}

// The clamp comes before the conversion, so a huge total cannot wrap: 1e12 bars with a cap of 10
// store 10.
void storeEnergy(EnergyState& state, double bars, std::string_view why) {
    const int32_t before = energy(state);
    const double cap = energyCap(state);
    // NaN fails both comparisons and would pass through unclamped, so callers must turn it away
    // first.
    const double clamped = bars < 0 ? 0 : (bars > cap ? cap : bars);
    state.energy = rt::Value(rt::toInt32(clamped));
    logChange("energy", before, energy(state), why);
}

}  // namespace

int32_t balance(const CurrencyState& state, Currency currency) {
    return currency == Currency::Gold ? state.gold : state.money;
}

// The price is compared unrounded, so 10.5 is refused at a balance of 10. Refusing negative prices
// keeps spend from adding money.
bool canAfford(const CurrencyState& state, Currency currency, double price) {
    // A price of 0 is paid even from a balance below 0.
    return std::isfinite(price) && price >= 0 && (price == 0 || price <= balance(state, currency));
}

void earn(CurrencyState& state, Currency currency, double amount, std::string_view why) {
    if (!std::isfinite(amount)) return;
    store(state, currency, static_cast<double>(balance(state, currency)) + amount, why);
}

bool spend(CurrencyState& state, Currency currency, double price, std::string_view why) {
    if (!canAfford(state, currency, price)) return false;
    store(state, currency, static_cast<double>(balance(state, currency)) - price, why);
    return true;
}

void set(CurrencyState& state, Currency currency, double value, std::string_view why) {
    if (!std::isfinite(value)) return;
    store(state, currency, value, why);
}

int32_t energy(const EnergyState& state) { return rt::toInt32(state.energy.toNumber()); }

// A negative energyMax counts as 0; otherwise the clamp in storeEnergy would give a negative
// energy.
int32_t energyCap(const EnergyState& state) {
    const int32_t cap = rt::toInt32(state.energyMax.toNumber());
    return cap < 0 ? 0 : cap;
}

// Unlike canAfford, this makes no exception for 0: with energy below 0, even 0 bars are refused.
bool canAffordEnergy(const EnergyState& state, double bars) {
    return std::isfinite(bars) && bars >= 0 && bars <= energy(state);
}

// Infinity is let through here and ends at the cap, or at 0 when negative; earnEnergy ignores it.
void setEnergy(EnergyState& state, double bars, std::string_view why) {
    if (std::isnan(bars)) return;
    storeEnergy(state, bars, why);
}

void earnEnergy(EnergyState& state, double bars, std::string_view why) {
    if (!std::isfinite(bars)) return;
    storeEnergy(state, static_cast<double>(energy(state)) + bars, why);
}

bool spendEnergy(EnergyState& state, double bars, std::string_view why) {
    if (!canAffordEnergy(state, bars)) return false;
    storeEnergy(state, static_cast<double>(energy(state)) - bars, why);
    return true;
}

void fillEnergy(EnergyState& state, std::string_view why) { storeEnergy(state, energyCap(state), why); }

}  // namespace shell::economy
