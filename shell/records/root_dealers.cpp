// Dealer levels and the board position text. The levels double in place, with no memory of how
// often they did, so the once-per-build guard is what keeps a stray second call from doubling again.
#include "shell/records/root_dealers.h"

#include "runtime/core/errors.h"
#include "shell/records/dealer_handler.h"
#include "shell/root_state/root_state.h"

namespace shell {
namespace {

// How often a dealer at this level doubles its table values.
int doublingsForLevel(const rt::Value& level) {
    if (!level.isNumeric()) return 0;
    const double n = level.asNumber();
    if (n == 2) return 1;
    if (n == 3) return 2;
    return 0;
}

}  // namespace

void adjustDealerAttributes(RootState& root) {
    DealerHandler* dealers = root.dealersObject.get();
    if (!dealers) {
        rt::DiagLog::write("adjustDealerAttributes: no dealer handler yet");
        return;
    }
    if (!dealers->claimLevelApplication()) {
        rt::DiagLog::write(
            "adjustDealerAttributes: the dealer levels are on these missions already; ignored");
        return;
    }
    if (!root.dealer_levels) return;
    const rt::List& levels = *root.dealer_levels;
    for (int32_t slot = 0; slot < DealerHandler::kSlotCount && static_cast<size_t>(slot) < levels.size();
         ++slot) {
        for (int n = doublingsForLevel(levels[static_cast<size_t>(slot)]); n > 0; --n) {
            dealers->updateMissionAttributes(slot);
        }
    }
}

std::optional<std::string> numberXXX(int32_t number) {
    if (number < 0 || number > 999) return std::nullopt;
    std::string text = std::to_string(number);
    return std::string(3 - text.size(), '0') + text + "_";
}

}  // namespace shell
