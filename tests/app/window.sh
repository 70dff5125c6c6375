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

# The real game on a middle save, in a window of 360 x 640 at the top left corner: a third of the screen's units.
start_island() {
  mkdir -p "$work/save"
  cp "$fixtures/rich/preferences.json" "$work/save/"
  start
  eventually "the window takes its place and size" place_window 360 640
  eventually "the HUD is drawn" store_button_shown
  sleep 1
}

# The store's red bag at the HUD's lower left, in place of the loading form's pale sky.
store_button_shown() {
  local colour
  colour=$(od -An -tx4 -N4 -j $(($(stat -c %s "$work/Xvfb_screen0") - ((768 - 592) * display_width - 50) * 4)) \
    "$work/Xvfb_screen0")
  ((16#${colour: -6:2} > 200 && 16#${colour: -4:2} < 170 && 16#${colour: -2} < 160))
}

# at X Y: moves the mouse to a point of the game's screen (1080 x 1920, origin bottom left), which the window shows
# from `left` on.
left=0
at() {
  xdotool mousemove $(($1 / 3 + left)) $(((1920 - $2) / 3))
}

tap_at() {
  at "$@"
  xdotool click 1
}

# The level of the ice-cream shop in the save, and the visitors that the arch called in the log: both are written
# by the time the game has quit. The middle save starts at level 1.
shop_level() {
  grep -o '\\"index\\":0,\\"_shopConfigId\\":1,\\"level\\":[0-9]*' "$work/save/preferences.json" | grep -o '[0-9]*$'
}

# The orange title bar of the shop's screen across the top of the window.
shop_screen_shown() {
  shows 180 20 ffb554
}

shop_screen_gone() {
  ! shop_screen_shown
}

visitors_called() {
  grep -c OnSolicitVisitor "$work/save/halvora.log" || true
}

# snapshot NAME: keeps the display as it is now.
snapshot() {
  cp "$work/Xvfb_screen0" "$work/$1"
}

# moved A B: most of the window changed between the two snapshots, far more than the island's own life changes
# it in the same time.
moved() {
  (($(cmp -l "$work/$1" "$work/$2" | wc -l) > 3 * $(cmp -l "$work/still1" "$work/still2" | wc -l) + 100000))
}

# The mouse plays the island: a tap on the arch calls a visitor, a tap on a shop opens its screen, where holding
# the level-up button buys level after level; a drag pans the island without tapping what it started on, and the
# wheel zooms it.
mouse_play() {
  start_island
  tap_at 900 440
  tap_at 830 760
  eventually "the shop's screen opens" shop_screen_shown
  sleep 0.5
  at 540 848
  xdotool mousedown 1
  sleep 2.5
  xdotool mouseup 1
  sleep 0.3
  tap_at 990 1834
  eventually "the shop's screen closes" shop_screen_gone
  sleep 1
  snapshot still1
  sleep 0.4
  snapshot still2
  at 830 760
  xdotool mousedown 1
  sleep 0.1
  for y in 700 640 580 520 460 400 340; do
    at 760 "$y"
    sleep 0.06
  done
  sleep 0.1
  xdotool mouseup 1
  sleep 0.5
  snapshot dragged
  moved still2 dragged || fail "the drag did not pan the island"
  ! shop_screen_shown || fail "the drag opened the shop it started on"
  xdotool click 4 click 4 click 4
  sleep 0.5
  snapshot zoomed
  moved dragged zoomed || fail "the wheel did not zoom the island"
  quit_on TERM
  (($(visitors_called) == 1)) || fail "the arch did not call a visitor"
  (($(shop_level) > 4)) || fail "holding the button bought only $(($(shop_level) - 1)) levels"
}

# A wider window gets bars at its sides, and the mouse still finds what it points at.
resize() {
  start_island
  eventually "the window grows wider" place_window 640 640
  left=140
  eventually "the bars are drawn" shows 20 320 000000
  shows 620 320 000000 || fail "there is no bar on the right"
  tap_at 900 440
  sleep 0.5
  quit_on TERM
  (($(visitors_called) == 1)) || fail "the arch did not call a visitor"
}

# Closing the window quits and saves; the game starts again from that save.
close_and_start_again() {
  start_island
  tap_at 830 760
  sleep 1
  tap_at 540 848
  sleep 0.5
  "$(dirname "$0")/close_window.py" "$window"
  wait "$game" || fail "closing the window ended with status $?"
  [[ ! -s $work/terminal ]] || fail "the terminal was not quiet"
  (($(shop_level) == 2)) || fail "the level bought before closing was not saved"
  start
  eventually "the window takes its place and size again" place_window 360 640
  eventually "the HUD is drawn again" store_button_shown
  quit_on TERM
  (($(shop_level) == 2)) || fail "the second start lost the level"
}

# The music and the sounds reach the sound card, here a file, audible and below full scale: the music alone at
# first, then with the click of a button.
sound_output() {
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound.raw start_island
  sleep 2
  tap_at 1004 1842
  sleep 1
  quit_on TERM
  local peak
  peak=$(od -An -v -td2 -w2 "$work/sound.raw" | tr -d ' -' | sort -n | tail -1)
  ((peak > 3277)) || fail "the peak was $peak of 32767, below -20 dB"
  ((peak < 32000)) || fail "the peak was $peak of 32767: the sound clips"
}

second_copy() {
  start --assets "$fixtures/lamp"
  refuses "already running"
}

"$2"
