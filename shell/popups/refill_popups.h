// The popup kinds that top up energy or a power-up stock for gold: the energy refill offer, its
// confirmation, the three power-up refills and the refusal when the energy is already full.
#pragma once

namespace shell {

// The open steps of "refillEnergy", "confirmEnergyBuy", "refillPowerUp_breath",
// "refillPowerUp_spotter", "refillPowerUp_power" and "alreadyFullEnergy".
void registerRefillKinds();

}  // namespace shell
