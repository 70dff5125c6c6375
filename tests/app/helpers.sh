# Shared by the scripts that test the real program from outside. Each takes the program's path, then a case.
set -euo pipefail

halvora=$1
fixtures=$(realpath "$(dirname "$0")/../fixtures")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

export SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$(realpath "$(dirname "$0")/lsan.supp"):print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

fail() {
  echo "FAILED: $*" >&2
  cat "$work/terminal" >&2
  exit 1
}

# eventually WHAT COMMAND...: tries the command until it succeeds.
eventually() {
  local deadline=$((SECONDS + 40))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "gave up waiting until $1"
    sleep 0.05
  done
}

# refuses TEXT OPTION...: the game ends with status 1 and one line that holds the text.
refuses() {
  local status=0
  "$halvora" --save-dir "$work/save" "${@:2}" 2>"$work/terminal" || status=$?
  ((status == 1)) || fail "the exit status was $status"
  [[ $(wc -l <"$work/terminal") == 1 ]] || fail "expected one line"
  grep -qF -- "$1" "$work/terminal" || fail "expected '$1'"
}
