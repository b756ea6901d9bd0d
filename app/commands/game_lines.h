// The game's own runner lines, the same on both hosts: the root's fields, the start-up's halt, and
// the lines on the headless fakes (the phone store, the save store), which the window refuses.
#pragma once

#include "backends/script/script_runner.h"

void addGameLines(rt::ScriptRunner& runner);
