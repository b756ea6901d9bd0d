// The game's lines are templates on the runner; they are made here, where the headless host's fakes
// are known.
#include "app/game_lines.h"

#include "backends/headless/host/headless_host.h"
#include "shell/billing_commands.h"
#include "shell/root_field_commands.h"

void addGameLines(rt::ScriptRunner& runner) {
    shell::addRootFieldCommands(runner);
    shell::addBillingCommands(runner);
}
