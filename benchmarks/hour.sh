#!/usr/bin/env bash
# hour.sh [PROGRAM]: plays an hour on the save of a full island with both boosts paid for at the start and the
# HUD open, without drawing, and prints the processor time, the wall time and the largest resident set.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
program=$(realpath "${1:-$here/../build/release/halvora-replay}")
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
"$here/full_island.py" 100 >"$save/preferences.json"
cat >"$save/hour.replay" <<'REPLAY'
until UI_Main 12
gone UI_Loading 10
until UI_Tips/SafeArea/guaji/btn_collect 3
tap UI_Tips/SafeArea/guaji/btn_collect
gone UI_Tips 2
video reward
tap SafeArea/Right/btn_doubleprofit
until VideoStandIn 1
gone VideoStandIn 5
tap SafeArea/Right/btn_solicit
until VideoStandIn 1
gone VideoStandIn 5
wait 3600
REPLAY
cd "$save"
/usr/bin/time -f "an hour of play: %U s of processor time (user) and %S s (system), %e s in all; largest resident set %M KiB" \
  "$program" --save-dir "$save" --clock 2027-01-04T09:00:00 hour.replay
