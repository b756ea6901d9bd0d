#!/usr/bin/env bash
# The window on a machine with no display: one line that says how to run it, exit 1, no window
# that runs for ever on an invisible driver.
#   usage: tests/desktop/no_display.sh APP WORKDIR
set -uo pipefail
app=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
  timeout 60 "$app" --save-dir "$work/save" >"$work/out.txt" 2>&1
status=$?
lines=$(wc -l <"$work/out.txt")
if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "xvfb-run" "$work/out.txt"; then
  echo "no-display: exit $status, $lines lines (expected exit 1 and one line naming xvfb-run):"
  cat "$work/out.txt"
  exit 1
fi
[ -e "$work/save" ] && { echo "no-display: the game started before the display was checked"; exit 1; }
exit 0
