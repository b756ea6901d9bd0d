# The window checks' shared opening, sourced by each *_shot.sh after `set -euo pipefail`:
#   window_begin NAME APP WORKDIR   names the check (for its messages), skips it with exit 77 when
#                                   there is no xvfb-run, finds python and lays a fresh WORKDIR;
#   first_start                     prints the script lines that take a fresh game past the language
#                                   chooser and the terms (the intro's card is the next thing shown);
#   tutorials_done                  prints the line that marks every tutorial guide done, so after
#                                   first_start the intro's skip goes on to the safehouse, not into the
#                                   first contract;
#   window_play SCRIPT OUT [ARG...] plays SCRIPT in the real window on the software renderer under a
#                                   virtual X server, in English, its output in OUT; a run that does
#                                   not exit 0 prints OUT and fails the check.
# After window_begin: $app, $work, $here (tests/desktop), $source_dir, $python.
window_begin() {
  check_name=$1
  app=$2
  work=$3
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  source_dir=$(cd "$here/../.." && pwd)
  command -v xvfb-run >/dev/null || { echo "$check_name: xvfb-run missing (scripts/install-deps --desktop)"; exit 77; }
  python=/usr/bin/python3
  [ -x "$python" ] || python=python3
  rm -rf "$work"
  mkdir -p "$work"
}

first_start() {
  printf '%s\n' "frames 60" "click root.genericPopup1.genericPopupContent.done_btn" "frames 20" \
    "click root.genericPopup1.genericPopupContent.confirm_btn"
}

tutorials_done() {
  printf '%s\n' 'set tutorialGuides {"firstCityMapVisit": true, "firstDistance": true, "firstMission": true, "firstWind": true, "powerUps": true, "secondCityMapVisit": true, "secondMissionCompleted": true}'
}

window_play() {
  local script=$1 out=$2
  shift 2
  local status=0
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
    LANG=en_US.UTF-8 xvfb-run -a -s "-screen 0 1280x800x24" \
    "$app" --library "$source_dir/assets/clips" --script "$script" "$@" >"$out" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$check_name: the app exited with $status playing $(basename "$script")"
    cat "$out"
    exit 1
  fi
}
