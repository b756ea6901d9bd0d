// Building the dealer handler and the rifles at start-up, and rebuilding what depends on the
// string table when a language is loaded.
#include "shell/records/records_lifecycle.h"

#include <memory>
#include <utility>

#include "runtime/core/errors.h"
#include "shell/records/dealer_handler.h"
#include "shell/records/weapon_handler.h"
#include "shell/root_state/root_state.h"

namespace shell {

void startupStep45(RootState& root) {
    root.dealersObject = std::make_shared<DealerHandler>();
    root.weaponHandlerObject = std::make_shared<WeaponHandler>();
    updateWpnObjectArray(root);
}

void buildLanguageRecords(RootState& root, const DealerHandler::StringListRef& table,
                          const StringLookup& getString) {
    rt::List texts;
    if (table) texts.assign(table->begin(), table->end());
    root._languageArray = std::move(texts);
    if (root.dealersObject) {
        root.dealersObject->createMissions(table);
    } else {
        rt::DiagLog::write("buildLanguageRecords: no dealer handler yet; no missions built");
    }
    updateWpnObjectNames(root, getString);
}

}  // namespace shell
