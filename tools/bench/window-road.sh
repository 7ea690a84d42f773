#!/usr/bin/env bash
# The window game's memory on the road of tools/bench/memory-road.play and on: at 1080 x 1920 under a virtual display
# with software OpenGL, the driver plays in a real window (--window), which shows every frame as the game does, though
# as fast as the processor allows. Prints the resident size at the title, after twenty screens of a late game, and after
# each campaign battle, which run at the game's double speed (each also on the error output as it comes); and at the
# end the most that the game took and how long the road took. Give one or more builds' bin folders to compare them in
# one run, and the number of battles (10 if left out):
#   tools/bench/window-road.sh build/release/bin [other/bin ...] [battles]
set -euo pipefail

kRoad=$(dirname "$0")/memory-road.play
readonly kRoad
# The window takes nine tenths of the screen's height.
readonly kScreen=1200x2133x24
readonly kTitleSeconds=6
readonly kMoreScreens=(ui_tavern ui_summon ui_store ui_vip ui_settings ui_arena ui_shop_crystal ui_login_7_day)
# From the first chapter whose battles offer the double speed.
readonly kChapters=(3 4 5 6 7 8 9 10)
readonly kStaminaPerBattle=8

resident_mb() { awk -v field="$2" '$1 == field {print int($2 / 1024)}' "/proc/$1/status"; }

# The screens of the memory road, each looked at in the window rather than offscreen, and as many more.
screens() {
  sed -n '/^newgame$/,/^tap btBattle$/p' "$kRoad" | grep -v -e '^shot ' -e '^tap btBattle$'
  for screen in "${kMoreScreens[@]}"; do printf '%s\n' "open $screen" 'wait 1' 'key Back' 'wait 1'; done
}

battle() {
  local chapter=${kChapters[$(($1 % ${#kChapters[@]}))]}
  # A won battle costs stamina, which the save has for thirty battles: what the last one cost is given back, or
  # else the lobby would ask to buy more in place of the battle. Offers that the lobby shows in the way are closed.
  printf '%s\n' "give STAMINA $kStaminaPerBattle" "stage ${chapter}01" 'dismiss btBack' 'dismiss btClose' 'dismiss btBack' \
    'wait 1' 'tap btBattle'
  # The team chosen for the first battle is kept for the next, and so is the double speed. The offers and the rating
  # that a won battle may bring are closed.
  if (($1 == 0)); then echo 'tap scroller/cell0'; fi
  echo 'tap ui_prepare_battle/btBattle'
  if (($1 == 0)); then printf '%s\n' 'until toggleSpeedX2' 'tap toggleSpeedX2'; fi
  printf '%s\n' 'until btHome 300' 'wait 1' 'dismiss ui_level_up/btnBackground' \
    'dismiss btClose' 'dismiss btBack' 'wait 1' 'dismiss btClose' 'dismiss btBack' 'tap btHome' 'wait 1'
}

measure() {
  local bin=$1 battles=$2 data commands replies pid start title screens sizes=()
  data=$(mktemp -d)
  commands="$data/commands"
  replies="$data/replies"
  mkfifo "$commands" "$replies"
  start=$(date +%s)
  SDL_AUDIODRIVER=dummy "$bin/quillmoor-drive" --window --data-dir "$data/save" - < "$commands" > "$replies" &
  pid=$!
  exec 3> "$commands" 4< "$replies"
  # The driver answers once all before it has been played.
  settle() {
    echo 'get /campaign/stageId' >&3
    if ! read -r _ <&4; then
      echo "$bin: the driver stopped after ${#sizes[@]} battles" >&2
      return 1
    fi
    resident_mb "$pid" VmRSS:
  }
  echo "wait $kTitleSeconds" >&3
  title=$(settle)
  screens >&3
  screens=$(settle)
  for ((done = 0; done < battles; ++done)); do
    battle "$done" >&3
    sizes+=("$(settle)")
    echo "battle $((done + 1)): ${sizes[-1]} MB" >&2
  done
  local peak
  peak=$(resident_mb "$pid" VmHWM:)
  exec 3>&- 4<&-
  wait "$pid"
  rm -rf "$data"
  echo "$bin: MB resident at the title $title; after the screens $screens; after each battle ${sizes[*]};" \
    "at most $peak MB; $(($(date +%s) - start)) s"
}

battles=10
bins=()
for argument in "$@"; do
  if [[ $argument =~ ^[0-9]+$ ]]; then battles=$argument; else bins+=("$argument"); fi
done
if [[ -z ${DISPLAY:-} ]]; then exec xvfb-run -a -s "-screen 0 $kScreen" "$0" "$@"; fi
for bin in "${bins[@]}"; do measure "$bin" "$battles"; done
