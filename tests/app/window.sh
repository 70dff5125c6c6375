#!/usr/bin/env bash
# The game in a real window, on a virtual display of its own.
source "$(dirname "$0")/helpers.sh"

readonly display_width=1024
Xvfb -displayfd 3 -screen 0 "${display_width}x768x24" -fbdir "$work" -noreset 3>"$work/display" 2>/dev/null &
eventually "the display is up" test -s "$work/display"
export DISPLAY=:$(<"$work/display")

find_window() {
  window=$(xdotool search --onlyvisible --name '^Halvora$')
}

start() {
  # A script's background commands would otherwise ignore SIGINT.
  env --default-signal=INT "$halvora" --save-dir "$work/save" "$@" 2>"$work/terminal" &
  game=$!
  eventually "the window opens" find_window
}

quit_on() {
  kill "-$1" "$game"
  wait "$game" || fail "the exit status on SIG$1 was $?"
  [[ ! -s $work/terminal ]] || fail "the terminal was not quiet"
}

# shows X Y RRGGBB: the colour of a pixel of the display, whose file ends with its rows.
shows() {
  local from_end=$((((768 - $2) * display_width - $1) * 4))
  [[ $(od -An -tx4 -N4 -j $(($(stat -c %s "$work/Xvfb_screen0") - from_end)) "$work/Xvfb_screen0") == *$3 ]]
}

# No thread of the game wakes, the sound device's among them.
is_asleep() {
  local before
  before=$(cat /proc/$game/task/*/status | grep ctxt_switches)
  sleep 0.5
  [[ $(cat /proc/$game/task/*/status | grep ctxt_switches) == "$before" ]]
}

is_awake() {
  ! is_asleep
}

start_playing() {
  start --size 180x320
  eventually "the player's record is loaded" grep -qs LoadPlayerData "$work/save/halvora.log"
}

has_saved() {
  grep -qs '"PlayerData"' "$work/save/preferences.json"
}

# place_window W H: moves the window to the top left corner and sizes it, until it stays so; a slow start may
# still be fitting the window to the desktop when it first shows.
place_window() {
  xdotool windowmove "$window" 0 0 windowsize "$window" "$1" "$2"
  sleep 0.2
  local geometry
  geometry=$(xdotool getwindowgeometry "$window")
  [[ $geometry == *"Position: 0,0 "* && $geometry == *"Geometry: $1x$2"* ]]
}

mouse_click() {
  start --assets "$fixtures/lamp"
  # This leaves a screen of 360 x 640 pixels between bars of 220.
  eventually "the window takes its new place and size" place_window 800 640
  eventually "the switch is drawn beside the bar" shows 260 40 0000ff
  shows 400 320 ff0000 || fail "the lamp was on before the click"
  xdotool mousemove 260 40 click 1
  eventually "the lamp answers the click" shows 400 320 00ff00
  quit_on TERM
}

pause() {
  start_playing
  xdotool windowunmap "$window"
  eventually "the pause saves" has_saved
  eventually "the game sleeps" is_asleep
  xdotool windowmap "$window"
  eventually "the game runs again" is_awake
  xdotool windowunmap "$window"
  eventually "the game sleeps again" is_asleep
  quit_on TERM
}

signals() {
  for signal in INT TERM HUP; do
    rm -rf "$work/save"
    start_playing
    quit_on "$signal"
    has_saved || fail "SIG$signal did not save"
  done
}

# Whether or not this machine has a sound card, the sound drivers' own complaints never reach the terminal.
alsa_sound() {
  SDL_AUDIODRIVER=alsa start_playing
  quit_on TERM
}

second_copy() {
  start --assets "$fixtures/lamp"
  refuses "already running"
}

"$2"
