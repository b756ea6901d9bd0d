// When the records come into being: the start-up step that makes the dealer handler and the rifles,
// and the rebuild that follows every language load. The root's start-up chain and its language
// loads call these; they hold no state of their own.
#pragma once

#include "shell/records/dealer_handler.h"
#include "shell/records/root_weapons.h"

namespace shell {

struct RootState;

// Start-up step 45: an empty dealer handler (the missions need the language's strings), the
// eleven rifles, and `wpnObjectArray` pointed at the handler's list. The step's log line
// "32, wpn" is the frame script's, after this returns.
void startupStep45(RootState& root);

// What every language load builds from the loaded table (the language manager's own list):
// `_languageArray` takes its texts, the dealers' 47 missions are built afresh from it at dealer
// level 1 (the levels are due again: adjustDealerAttributes), and the rifles take their display
// names through `getString`, the root's lookup in that same table.
void buildLanguageRecords(RootState& root, const DealerHandler::StringListRef& table,
                          const StringLookup& getString);

}  // namespace shell
