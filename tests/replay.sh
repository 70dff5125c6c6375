#!/usr/bin/env bash
# replay.sh [--size WxH] PROGRAM SCRIPT: plays a script on an empty save folder, on a screen of that size
# (1080x1920 unless given), and fails if anything reaches the terminal.
# A script in a folder of tests/replays/ plays the fixture of that name: its GameMain in place of the game's, and
# its preferences.json as the save that the game starts from; a save beside the script (NAME.save.json for
# NAME.replay) comes before it. It runs inside the save folder, so that its shots go away with it. A script
# NAME.then.replay beside it goes on from there: it plays next, on the save that NAME.replay left, a week later by
# the clock, so that its start is an absence.
set -euo pipefail

options=()
if [[ ${1-} == --size ]]; then
  options+=(--size "$2")
  shift 2
fi
program=$(realpath "$1")
script=$(realpath "$2")
fixture=$(realpath -m "$(dirname "$0")/fixtures/$(basename "$(dirname "$2")")")
next=${script%.replay}.then.replay
[[ ! -d $fixture/GameMain ]] || options+=(--assets "$fixture")
save=$(mktemp -d)
trap 'cat "$save/terminal" >&2; rm -rf "$save"' EXIT
[[ ! -f $fixture/preferences.json ]] || cp "$fixture/preferences.json" "$save/"
[[ ! -f ${script%.replay}.save.json ]] || cp "${script%.replay}.save.json" "$save/preferences.json"

cd "$save"
"$program" --save-dir "$save" --clock 2027-01-04T09:00:00 "${options[@]}" "$script" 2>"$save/terminal"
[[ ! -f $next ]] || "$program" --save-dir "$save" --clock 2027-01-11T09:00:00 "${options[@]}" "$next" 2>>"$save/terminal"
[[ ! -s $save/terminal ]]
