#!/usr/bin/env bash
# contact_sheets.sh [OUT] [WxH]: plays every replay that takes shots, at a phone's size (1080x1920 unless given),
# and lays the shots side by side, eight to a sheet, each named after its script and shot, in OUT (default
# build/screens). The shots themselves stay in OUT/shots. Needs ImageMagick's montage.
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
out=$(realpath -m "${1:-$root/build/screens}")
size=${2:-1080x1920}
program=$root/build/release/halvora-replay
command -v montage >/dev/null || {
  echo "montage is missing: apt-get install imagemagick" >&2
  exit 1
}
[[ -x $program ]] || cmake --build --preset release --target halvora-replay

rm -rf "$out"
mkdir -p "$out/shots"
failed=()
while read -r script; do
  name=${script#"$root/tests/replays/"}
  name=${name%.replay}
  fixture=$root/tests/fixtures/$(basename "$(dirname "$script")")
  options=(--clock 2027-01-04T09:00:00 --size "$size")
  save=$(mktemp -d)
  [[ ! -d $fixture/GameMain ]] || options+=(--assets "$fixture")
  [[ ! -f $fixture/preferences.json ]] || cp "$fixture/preferences.json" "$save/"
  [[ ! -f ${script%.replay}.save.json ]] || cp "${script%.replay}.save.json" "$save/preferences.json"
  (cd "$save" && "$program" --save-dir "$save" "${options[@]}" "$script" >/dev/null 2>"$save/terminal") ||
    failed+=("$name")
  for shot in "$save"/*.png; do
    [[ -f $shot ]] && mv "$shot" "$out/shots/${name//\//-}--$(basename "$shot")"
  done
  rm -rf "$save"
done < <(grep -l '^shot ' -r "$root/tests/replays" --include='*.replay' --exclude='*.then.replay' | sort)

shots=("$out"/shots/*.png)
for ((first = 0; first < ${#shots[@]}; first += 8)); do
  montage -label '%t' -font DejaVu-Sans -pointsize 18 -background '#333' -fill white "${shots[@]:first:8}" \
    -geometry 270x480+6+6 -tile 8x1 "$out/sheet-$(printf %02d $((first / 8 + 1))).png"
done
echo "${#shots[@]} shots in $(ls "$out"/sheet-*.png | wc -l) sheets in $out"
((${#failed[@]} == 0)) || {
  echo "these scripts failed: ${failed[*]}" >&2
  exit 1
}
