#!/usr/bin/env bash
# The window closes cleanly: the game plays some frames on the real window (the system's GL driver
# under a virtual X server, as `make run` would pick it) and exits 0. In a sanitizer build that
# includes the leak check, with the repository's suppressions of system libraries' leaks.
#   usage: tests/desktop/clean_exit.sh APP WORKDIR
set -uo pipefail
app=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
command -v xvfb-run >/dev/null || { echo "clean_exit: xvfb-run missing (scripts/install-deps --desktop)"; exit 77; }
rm -rf "$work"
mkdir -p "$work"
LSAN_OPTIONS="suppressions=$here/../../scripts/lsan.supp:print_suppressions=0" SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1280x800x24" "$app" --frames 60 --save-dir "$work/save" >"$work/out.txt" 2>&1
status=$?
if [ "$status" -ne 0 ]; then
  echo "clean_exit: the app exited with $status"
  cat "$work/out.txt"
  exit 1
fi
exit 0
