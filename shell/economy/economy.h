// The one route for money: bucks, gold and energy change only through these calls. Each takes the
// state it changes (CurrencyState, EnergyState), not the root; every store goes through
// rt::toInt32, energy stays within 0 and energyMax, an amount that is no number changes nothing,
// and a developer build logs one line per change with its reason.
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/root_state/currency_state.h"
#include "shell/root_state/energy_state.h"

namespace shell::economy {

enum class Currency { Bucks, Gold };

int32_t balance(const CurrencyState& state, Currency currency);
// Whether a price can be paid now: 0, or a number up to the balance.
bool canAfford(const CurrencyState& state, Currency currency, double price);
// Adds a finite amount (a negative one takes away); the sum wraps at 32 bits like every int field.
void earn(CurrencyState& state, Currency currency, double amount, std::string_view why);
// Takes the price when it can be paid and says so; otherwise nothing changes.
bool spend(CurrencyState& state, Currency currency, double price, std::string_view why);
// Puts the balance at a value (a new game, a reset, the debug menu).
void set(CurrencyState& state, Currency currency, double value, std::string_view why);

// Energy in whole bars, and its upper bound (energyMax in whole bars).
int32_t energy(const EnergyState& state);
int32_t energyCap(const EnergyState& state);
bool canAffordEnergy(const EnergyState& state, double bars);
// Each keeps energy within 0 and the cap.
void setEnergy(EnergyState& state, double bars, std::string_view why);
void earnEnergy(EnergyState& state, double bars, std::string_view why);
bool spendEnergy(EnergyState& state, double bars, std::string_view why);
void fillEnergy(EnergyState& state, std::string_view why);

}  // namespace shell::economy
