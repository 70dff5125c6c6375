#!/usr/bin/env bash
# The save outlasts what can befall it while the game runs: a kill at any moment, a full disk, a read-only
# folder. The program is halvora-replay, which plays the real game with the real save folder.

# The cases of a full disk and a read-only folder run as root of a user and mount namespace of their own,
# where they may mount; a machine that makes no such namespace skips them and says why.
if [[ $2 =~ ^(full_disk|read_only_folder)$ && -z ${HALVORA_OWN_MOUNTS:-} ]]; then
  if ! reason=$(unshare --user --map-root-user --mount true 2>&1); then
    echo "SKIPPED: this machine makes no user and mount namespace: $reason"
    exit 77
  fi
  HALVORA_OWN_MOUNTS=1 exec unshare --user --map-root-user --mount "$0" "$@"
fi

source "$(dirname "$0")/helpers.sh"
save=$work/save
trap 'kill $(jobs -p) 2>/dev/null || true; wait; umount "$save" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$save"
cp "$fixtures/rich/preferences.json" "$save/"

# The ticks of the time that the first island last saved as its leave time; fails unless the save is whole.
leave_time() {
  python3 -c '
import json, sys
values = json.load(open(sys.argv[1]))
assert all(isinstance(value, (int, str)) for value in values.values())
print(json.loads(values["PlayerData"])["islandList"][0]["m_LeaveTimeTicks"])' "$save/preferences.json"
}

# The clock of a start that finds no absence since the given ticks: one on offer would hold the leave time
# still. The start itself takes some seconds of the clock.
clock_before() {
  python3 -c '
import datetime, sys
ticks = int(sys.argv[1]) or 639347364000000000
print((datetime.datetime(1, 1, 1) + datetime.timedelta(seconds=ticks // 10_000_000 - 10)).isoformat())' "$1"
}

# The absences have begun once a pause has saved a new leave time.
left_since() {
  [[ $(leave_time) != "$1" ]]
}

# Every absence pauses the game, and every pause saves: some 20 s of saving, much of it in syncs.
saving_script() {
  echo "wait 7"
  for _ in $(seq 3000); do printf 'away 1\nwait 0.05\n'; done
}

kill_while_saving() {
  local rounds=40 torn=0 last=0 now
  saving_script >"$work/saving"
  for ((round = 1; round <= rounds; round++)); do
    "$halvora" --save-dir "$save" --clock "$(clock_before "$last")" "$work/saving" 2>"$work/terminal" &
    local game=$!
    eventually "round $round saves as it comes and goes" left_since "$last"
    sleep "0.$(printf '%03d' $((RANDOM % 1000)))"
    kill -KILL "$game" || fail "round $round: the game had stopped before the kill"
    { wait "$game"; } 2>/dev/null || true
    # A damaged or unreadable save would have been reported here as the game loaded it.
    [[ ! -s $work/terminal ]] || fail "round $round: the game reported a fault"
    [[ ! -e $save/preferences.json.tmp ]] || ((++torn))
    now=$(leave_time) || fail "round $round: the save is not whole"
    ((now >= last)) || fail "round $round: the save went back from $last to $now"
    last=$now
  done
  echo "$torn of $rounds kills fell inside a write"
  ((torn > 0)) || fail "no kill fell inside a write, so this proved nothing"
  echo "wait 7" | "$halvora" --save-dir "$save" --clock 2027-02-01T09:00:00 - 2>"$work/terminal" ||
    fail "the game did not start on the save"
  [[ ! -s $work/terminal ]] || fail "the last start reported a fault"
  # The absence is not collected in that start, so the island keeps its leave time.
  ((last > 0 && $(leave_time) == last)) || fail "the last start did not go on from the last save"
  ! ls "$save"/*.damaged 2>/dev/null || fail "a save was set aside as damaged"
}

# The game reads commands from a pipe; `mark N` returns once it has played every command before.
start_game() {
  mkfifo "$work/commands"
  "$halvora" --save-dir "$save" --clock 2027-01-05T09:00:00 - <"$work/commands" 2>"$work/terminal" &
  game=$!
  exec 3>"$work/commands"
  send "wait 7"
}

send() {
  printf '%s\n' "$@" >&3
}

mark() {
  send "shot $work/mark$1.png"
  eventually "the game plays the commands before mark $1" test -e "$work/mark$1.png"
}

absences() {
  for _ in $(seq "$1"); do send "away 1" "wait 0.2"; done
}

# reports_once REASON: the terminal holds one line on the failed saves, with the reason, and little else.
reports_once() {
  cat "$work/terminal"
  [[ $(grep -c "Cannot save" "$work/terminal") == 1 ]] || fail "the failed saves were not reported once"
  grep -q "Cannot save.*$1" "$work/terminal" || fail "the report does not give the reason '$1'"
  (($(wc -l <"$work/terminal") <= 2)) || fail "the terminal was flooded"
}

# The cases below, after the trouble has begun: the game runs on, keeps the last save, reports once, and
# saves again once it can.
saves_through() {
  local good
  mark 1
  good=$(sha1sum <"$save/preferences.json")
  last=$(leave_time)
  "$@"
  absences 40
  mark 2
  kill -0 "$game" || fail "the game stopped"
  [[ $(sha1sum <"$save/preferences.json") == "$good" ]] || fail "the last good save changed"
  [[ ! -e $save/preferences.json.tmp ]] || fail "a part of a save was left behind"
}

full_disk() {
  mount -t tmpfs -o size=1m tmpfs "$save"
  cp "$fixtures/rich/preferences.json" "$save/"
  start_game
  fill() { dd if=/dev/zero of="$save/filler" bs=4k 2>/dev/null || true; }
  saves_through fill
  reports_once "No space left on device"
  rm "$save/filler"
  absences 1
  mark 3
  (($(leave_time) > last)) || fail "the game did not save once the disk had room"
  grep "again, after [0-9]* failed tries" "$save/halvora.log" || fail "the log does not tell of the failures"
  exec 3>&-
  wait "$game" || fail "the game ended with status $?"
}

read_only_folder() {
  mount --bind "$save" "$save"
  mount -o remount,bind,ro "$save"
  # The log cannot be opened either, and says so once.
  start_game
  saves_through true
  reports_once "Read-only file system"
  mount -o remount,bind,rw "$save"
  absences 1
  mark 3
  (($(leave_time) > last)) || fail "the game did not save once the folder could be written"
  exec 3>&-
  wait "$game" || fail "the game ended with status $?"
}

# stored KEY [POINTERS]: the number that the save holds under the key, or at the JSON pointer in its record; a
# step * adds up over a list, and pointers joined by commas add up.
stored() {
  python3 -c '
import json, sys
def at(value, steps):
    if not steps:
        return value
    value = json.loads(value) if isinstance(value, str) else value
    if steps[0] == "*":
        return sum(at(member, steps[1:]) for member in value)
    return at(value[int(steps[0])] if isinstance(value, list) else value[steps[0]], steps[1:])
stored = json.load(open(sys.argv[1]))[sys.argv[2]]
pointers = sys.argv[3].split(",") if len(sys.argv) > 3 and sys.argv[3] else [""]
print(sum(at(stored, list(filter(None, pointer.split("/")))) for pointer in pointers))' "$save/preferences.json" "$@"
}

# The deals of a played game outlast a kill a moment later: what was paid for is in the save with its price.
# Each row: what the player does, then the checks on the save after the kill, as KEY POINTER EXPECTED.
kill_after_a_deal() {
  local deals=(
    "tap UI_Main:OpenShop|until UI_Shop 3|wait 0.5|tap Exchange1/Action|until UI_Reward 2|wait 1.1;PlayerData /coin/value 88"
    "tap UI_Main:OpenCard|until UI_Card/SafeArea/Body/CardList 2|tap TreasureBox|tap UI_Card:OpenBox|until UI_DrawCard 1|wait 1.1;FreeBox - 0;PlayerCardData /cardList/*/num,/cardList/*/level 6"
    "away 7200|until UI_Tips/SafeArea/guaji/btn_collect 3|tap UI_Tips/SafeArea/guaji/btn_collect|until TaskBar/View 12|tap TaskBar/View/Claim|wait 1.1;PlayerData /coin/value 105"
  )
  local deal checks check
  for deal in "${deals[@]}"; do
    IFS=';' read -ra checks <<<"$deal"
    rm -rf "$save"/* "$work/commands" "$work"/mark*.png
    cp "$(dirname "$0")/../replays/deals.save.json" "$save/preferences.json"
    start_game
    send "until UI_Main 30" "gone UI_Loading 20" "wait 1" "leave"
    IFS='|' read -ra steps <<<"${checks[0]}"
    send "${steps[@]}"
    mark 1
    kill -KILL "$game"
    { wait "$game"; } 2>/dev/null || true
    exec 3>&-
    [[ ! -s $work/terminal ]] || fail "the game reported a fault before '${checks[0]}'"
    for check in "${checks[@]:1}"; do
      read -r key pointer expected <<<"$check"
      [[ $pointer == - ]] && pointer=
      [[ $(stored "$key" "$pointer") == "$expected" ]] ||
        fail "after '${checks[0]}' and a kill, $key$pointer is $(stored "$key" "$pointer"), not $expected"
    done
  done
}

"$2"
