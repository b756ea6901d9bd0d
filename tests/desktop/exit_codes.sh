#!/usr/bin/env bash
# The window build's exits before any window opens: a root the library cannot make, or a library
# folder that holds no clips, exits 2 with the reason (as headless does); a bad option exits 64.
#   usage: tests/desktop/exit_codes.sh APP WORKDIR
set -uo pipefail
app=$1
work=$2
rm -rf "$work"
mkdir -p "$work/empty"
here=$(cd "$(dirname "$0")" && pwd)

failures=0
expect() {
  local status=$1 text=$2
  shift 2
  local out code=0
  out=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$app" "$@" 2>&1) || code=$?
  if [ "$code" -ne "$status" ] || [[ "$out" != *"$text"* ]]; then
    echo "exit_codes: halvane $* exited $code, want $status with \"$text\"; it said: $out"
    failures=$((failures + 1))
  fi
}

expect 2 "unknown symbol NoSuchSymbol" --library "$here" --root NoSuchSymbol --save-dir "$work/save"
expect 2 "unknown symbol GameRoot in $work/empty" --library "$work/empty" --save-dir "$work/save"
expect 64 "--screen wants WIDTHxHEIGHT" --screen 0x0
exit $((failures > 0))
