// Three popup kinds that tell the player something and wait for a tap: the rewards of a level-up
// ("levelUpRewardScreen"), bucks that a purchase lacks with their price in gold ("noBucks"), and a
// lack of energy ("noEnergyMessage").
#pragma once

#include <cstdint>
#include <optional>

namespace shell {

class GameRoot;

// The rifle shop's purchase box, as the not-enough-bucks popup completes its purchase: grants the
// item the box was selling, saves and refreshes the shop. The shop sets the root's purchaseBox
// while its box is open; the popup takes it when it opens and holds it weakly.
class PurchaseBox {
public:
    virtual ~PurchaseBox() = default;
    virtual void purchaseSuccessFunctions(bool buyWBucks, int32_t amount) = 0;
};

// What "noBucks" shows for a price in bucks: the bucks missing and their price in gold (rounded up).
// Nothing when the player has the bucks, or no rate is set.
struct BucksShortage {
    int64_t missingBucks = 0;
    int64_t goldPrice = 0;
};
std::optional<BucksShortage> bucksShortage(int64_t priceInBucks, int64_t money, int64_t bucksPerGoldRate);

// The open steps of the three kinds.
void registerRewardScreens();

}  // namespace shell
