#!/usr/bin/env bash
# A clock set back between two runs pays nothing early, and setting it right again pays no absence twice. The
# program is halvora-replay, and the save is the rich island's.
source "$(dirname "$0")/helpers.sh"
save=$work/save
mkdir -p "$save"
cp "$fixtures/rich/preferences.json" "$save/"

# play CLOCK COMMAND...: one run of the game, whose printed texts land in $work/printed.
play() {
  printf '%s\n' "until UI_Main 12" "gone UI_Loading 10" "${@:2}" >"$work/script"
  "$halvora" --save-dir "$save" --clock "$1" "$work/script" >"$work/printed" 2>"$work/terminal" ||
    fail "the run at $1 failed"
  [[ ! -s $work/terminal ]] || fail "the run at $1 reported a fault"
}

# printed LINE...: the texts that the last run printed.
printed() {
  [[ $(<"$work/printed") == "$(printf '%s\n' "$@")" ]] ||
    fail "the run printed $(tr '\n' ' ' <"$work/printed"), not $*"
}

research_time=UI_ShopInfo/SafeArea/Body/Sections/Research/Time/Text
open_shop=("tap ShopGroup/Shop/icecream_1" "until UI_ShopInfo 3" "wait 0.4")
close_shop=("tap UI_ShopInfo/SafeArea/Bar/Close" "gone UI_ShopInfo 2")
open_store=("tap UI_Main:OpenShop" "until UI_Shop 3" "wait 1")
close_store=("tap UI_Shop/Page/SafeArea/Bar/Close" "gone UI_Shop 2")
take_reward=("until UI_Reward 8" "tap UI_Reward/Dialog/Frame/Confirm" "gone UI_Reward 3" "wait 2")

set_back() {
  # A day with the daily gift, the free gold bars and a research begun.
  play 2027-01-05T09:00:00 "tap SafeArea/Right/btn_dailygift" "${take_reward[@]}" \
    "${open_store[@]}" "tap btn_getFree" "until messageDouble 1" "tap double/close" "${take_reward[@]}" \
    "${open_shop[@]}" "tap UI_ShopInfo/SafeArea/Body/Sections/Research/btn_research" "wait 1" "${close_shop[@]}" \
    "text UI_Main/SafeArea/Top/Text_jintiao/Text"
  local bars
  bars=$(<"$work/printed")

  # The day before: no offline earnings, no daily gift, the free gold bars and the research wait their whole
  # time and no more, and an absence earns nothing either.
  play 2027-01-04T09:00:00 "wait 3" "gone UI_Tips 0.1" "gone SafeArea/Right/btn_dailygift 0.1" \
    "${open_store[@]}" "text UI_Shop/SafeArea/free/btn_getFree/Label" "${close_store[@]}" \
    "${open_shop[@]}" "text $research_time" "${close_shop[@]}" \
    "away 600" "wait 2" "gone UI_Tips 0.1" "text UI_Main/SafeArea/Top/Text_jintiao/Text"
  # The waits count from the moment the game saw the clock behind them, a few seconds before they are read.
  [[ $(tr '\n' ' ' <"$work/printed") =~ ^(04:00:00|03:59:[0-9]{2})\ (00:35:00|00:34:[0-9]{2})\ $bars\ $ ]] ||
    fail "the run printed $(tr '\n' ' ' <"$work/printed"), not the whole waits and $bars gold bars"

  # Set right, half an hour after the first day's run: the absence since then is offered, not a day of it.
  play 2027-01-05T09:30:00 "until UI_Tips/SafeArea/guaji 3" "text UI_Tips/SafeArea/guaji/Time"
  [[ $(<"$work/printed") =~ ^29m[0-9]+s$ ]] || fail "the absence offered was $(<"$work/printed")"
}

"$2"
