#!/usr/bin/env bash
# What the game cannot start with gives one clear line.
source "$(dirname "$0")/helpers.sh"
unset DISPLAY

no_display() {
  refuses "no display"
}

no_opengl() {
  SDL_VIDEODRIVER=dummy refuses "OpenGL ES 3 is not available"
}

missing_assets() {
  refuses "Launch.scene: cannot read" --assets "$work/nowhere"
}

broken_scene() {
  mkdir -p "$work/GameMain/Scenes"
  printf '<Object>\n  <Lighthouse/>\n</Object>\n' >"$work/GameMain/Scenes/Launch.scene"
  refuses "Launch.scene:2" --assets "$work"
}

unusable_save_folder() {
  touch "$work/save"
  refuses "Cannot use the save folder"
}

"$2"
