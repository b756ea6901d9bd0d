// The windowed app, where the build has the desktop back end.
#pragma once

// Runs the game in a window until it closes; returns the process's exit code.
int runWindowed(int argc, char** argv);
