// The root's steps for the rifles, dealers and missions.
#include "shell/game_root.h"
#include "shell/records/records_lifecycle.h"
#include "shell/records/root_dealers.h"

namespace shell {

void GameRoot::createHandlers() { shell::startupStep45(*this); }
void GameRoot::adjustDealerAttributes() { shell::adjustDealerAttributes(static_cast<RootState&>(*this)); }

}  // namespace shell
