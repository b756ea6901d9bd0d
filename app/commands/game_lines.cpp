// The game's lines are templates on the runner; they are made here, where the headless host's fakes
// are known.
#include "app/commands/game_lines.h"

#include "backends/headless/host/headless_host.h"
#include "app/commands/billing_commands.h"
#include "app/commands/mission_commands.h"
#include "app/commands/root_field_commands.h"

void addGameLines(rt::ScriptRunner& runner) {
    shell::addRootFieldCommands(runner);
    shell::addBillingCommands(runner);
    app::addMissionCommands(runner);
}
