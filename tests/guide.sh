#!/usr/bin/env bash
# guide.sh PROGRAM STEP: quits the game inside a tutorial step, starts it again on the same save, and checks that
# the same step begins again from its start. Fails if anything reaches the terminal.
set -euo pipefail

program=$(realpath "$1")
step=$2
save=$(mktemp -d)
trap 'cat "$save/terminal" >&2 2>/dev/null || true; rm -rf "$save"' EXIT

# The way into each step by real taps; each ends inside the step named, once it has shown itself.
into_step() {
  printf 'setting GuideStep 1\nuntil UI_Main 12\nuntil Dialog 20\n'
  ((step >= 2)) || return 0
  echo "until Pointer 60"
  ((step >= 3)) || return 0
  printf 'tap IslandMap/entrance\n%.0s' 1 2 3 4 5
  printf 'gone Mask 10\nuntil Pointer 30\n'
  ((step >= 4)) || return 0
  printf 'tap IslandMap/Queue0\nwait 0.6\n%.0s' 1 2 3 4 5
  printf 'gone Mask 10\nuntil Pointer 60\n'
}

# What is seen of the step right after the start, with its counts back at the beginning.
step_begins() {
  # A first launch has no saved step yet, which reads as the first.
  ((step == 1)) || echo "saved GuideStep $step"
  case $step in
    1) echo "until Dialog 20"
       echo "expect Dialog/Text Welcome to Halvora, friend! I'm Old Tam. Let me show you around our little island." ;;
    2) echo "until Pointer 60"
       echo "expect Dialog/Text Tap the arch to welcome visitors! 5 to go." ;;
    3) echo "until Pointer 60"
       echo "expect Dialog/Text Tap the queue to hurry the orders along! 5 to go." ;;
    4) echo "until Pointer 60"
       echo "expect Dialog/Text We've saved enough to improve the shop. Tap the ice-cream shop!" ;;
  esac
}

# Quits part-way: in the middle of the tour, after two of five taps, or with the shop tapped.
part_way() {
  case $step in
    1) echo "wait 8" ;;
    2) printf 'tap IslandMap/entrance\ntap IslandMap/entrance\n' ;;
    3) printf 'tap IslandMap/Queue0\nwait 0.6\ntap IslandMap/Queue0\n' ;;
    4) echo "tap ShopGroup/Shop/icecream_1" ;;
  esac
}

run() {
  "$program" --save-dir "$save" --clock 2027-01-04T09:00:00 - 2>>"$save/terminal"
}

{ into_step; part_way; } | run
{ echo "until UI_Main 12"; step_begins; } | run
[[ ! -s $save/terminal ]]
