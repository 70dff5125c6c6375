#!/usr/bin/env bash
# sound_levels.sh: plays the real game on the middle save in a window on a display of its own, with the sound card
# replaced by a file, and triggers each sound with the mouse: a button's click, the arch, a level bought, gold bars
# flying in, a shop's box and the card draw's chest. Prints the peak of each moment, of the music alone over a
# whole loop, and of everything together. Needs Xvfb, xdotool and python3; takes about three minutes.
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
halvora=$root/build/release/halvora
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
[[ -x $halvora ]] || cmake --build --preset release --target halvora

Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset 3>"$work/display" 2>/dev/null &
until [[ -s $work/display ]]; do sleep 0.1; done
DISPLAY=:$(<"$work/display")
export DISPLAY SDL_AUDIODRIVER=disk

# play MUTED SECONDS: the game on a fresh copy of the middle save, with the settings key MUTED ("Music" or
# "Sound") set, into $work/sound.raw; with a time it only listens that long, else it plays the sounds.
play() {
  rm -rf "$work/save" "$work/sound.raw" "$work/marks"
  mkdir "$work/save"
  python3 - "$root/tests/fixtures/rich/preferences.json" "$work/save/preferences.json" "$1" <<'PY'
import json, sys
save = json.load(open(sys.argv[1]))
if sys.argv[3]:
    save[sys.argv[3]] = 1
json.dump(save, open(sys.argv[2], "w"))
PY
  SDL_DISKAUDIOFILE=$work/sound.raw "$halvora" --save-dir "$work/save" 2>/dev/null &
  local game=$! window=
  until window=$(xdotool search --onlyvisible --name '^Halvora$'); do sleep 0.1; done
  xdotool windowmove "$window" 0 0 windowsize "$window" 360 640
  sleep 6
  mark quiet
  if [[ -n ${2:-} ]]; then
    sleep "$2"
  else
    sleep 3
    mark click; tap 1004 1842; sleep 1.5; tap 940 1260; sleep 1.5
    mark enter; tap 900 440; sleep 1.5
    tap 830 760; sleep 1.5
    mark upgrade; tap 540 848; sleep 1.5
    tap 990 1834; sleep 1; tap 150 104; sleep 1.5; tap 870 1491; sleep 1; tap 350 760; sleep 1
    mark coin; tap 540 600; sleep 3
    tap 332 1460; sleep 1.5
    mark shop_box; tap 540 660; sleep 5
    tap 306 104; sleep 1.5; tap 713 1639; sleep 1; tap 880 1444; sleep 2
    mark card_chest; tap 540 960; sleep 2.5
  fi
  mark end
  kill -TERM "$game"
  wait "$game"
}

mark() {
  echo "$1 $(stat -c %s "$work/sound.raw")" >>"$work/marks"
}

# tap X Y: a click at a point of the game's screen (1080 x 1920, origin bottom left), a third of it in the window.
tap() {
  xdotool mousemove $(($1 / 3)) $(((1920 - $2) / 3)) click 1
}

peaks() {
  python3 - "$work/sound.raw" "$work/marks" "$1" <<'PY'
import array, math, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
marks = [(name, int(offset) // 2) for name, offset in (line.split() for line in open(sys.argv[2]))]
def level(part):
    peak = max(map(abs, part), default=0) / 32768
    return f"peak {peak:.3f} ({20 * math.log10(max(peak, 1e-5)):6.1f} dBFS)"
for (name, start), (_, end) in zip(marks, marks[1:]):
    print(f"{sys.argv[3]:14s} {name:11s} {(end - start) / 88200:5.1f} s  {level(samples[start:end])}")
PY
}

play Music
peaks "music muted"
play Sound 45
peaks "sounds muted"
play ""
peaks "all"
