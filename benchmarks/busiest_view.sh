#!/usr/bin/env bash
# busiest_view.sh [PROGRAM]: plays busiest_view.replay on the save of a full island of third-style shops, and
# prints the drawing figures of its three views; the shots stay in the save folder, which it names.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
program=$(realpath "${1:-$here/../build/release/halvora-replay}")
save=$(mktemp -d)
"$here/full_island.py" 100 >"$save/preferences.json"
cd "$save"
"$program" --save-dir "$save" --clock 2027-01-04T09:00:00 "$here/busiest_view.replay"
echo "shots in $save"
