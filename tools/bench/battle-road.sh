#!/usr/bin/env bash
# Whether the game's memory stays flat over many battles: from a new game, campaign battles on the maps of nine
# chapters in turn, each looked at in the lobby before it and at its end, offscreen at 720 x 1280. Prints the resident
# size after every ten battles, and at the end the most that the game took. Give one or more builds' bin folders to
# compare them in one run, and the number of battles (200 if left out):
#   tools/bench/battle-road.sh build/release/bin [other/bin ...] [battles]
set -euo pipefail

readonly kReportEvery=10
readonly kChapters=(2 3 4 5 6 7 8 9 10)

resident_mb() { awk -v field="$2" '$1 == field {print int($2 / 1024)}' "/proc/$1/status"; }

battle() {
  local chapter=${kChapters[$(($1 % ${#kChapters[@]}))]}
  # Offers that the lobby shows in the way are closed.
  printf '%s\n' "stage ${chapter}01" 'dismiss btBack' 'dismiss btClose' 'dismiss btBack' 'shot /dev/null' 'tap btBattle'
  # The team chosen for the first battle is kept for the next.
  if (($1 == 0)); then echo 'tap scroller/cell0'; fi
  printf '%s\n' 'tap ui_prepare_battle/btBattle' 'until btHome 300' 'shot /dev/null' \
    'dismiss ui_level_up/btnBackground' 'tap btHome' 'wait 1'
}

measure() {
  local bin=$1 battles=$2 data commands replies pid sizes=()
  data=$(mktemp -d)
  commands="$data/commands"
  replies="$data/replies"
  mkfifo "$commands" "$replies"
  "$bin/quillmoor-drive" --data-dir "$data/save" - < "$commands" > "$replies" &
  pid=$!
  exec 3> "$commands" 4< "$replies"
  echo newgame >&3
  for ((done = 0; done < battles; ++done)); do
    battle "$done" >&3
    if (((done + 1) % kReportEvery == 0)); then
      # The driver answers once all before it has been played.
      echo 'get /campaign/stageId' >&3
      read -r _ <&4
      sizes+=("$(resident_mb "$pid" VmRSS:)")
    fi
  done
  echo 'get /campaign/stageId' >&3
  read -r _ <&4
  local peak
  peak=$(resident_mb "$pid" VmHWM:)
  exec 3>&- 4<&-
  wait "$pid"
  rm -rf "$data"
  echo "$bin: MB resident after every $kReportEvery battles: ${sizes[*]}; at most $peak MB"
}

battles=200
bins=()
for argument in "$@"; do
  if [[ $argument =~ ^[0-9]+$ ]]; then battles=$argument; else bins+=("$argument"); fi
done
for bin in "${bins[@]}"; do measure "$bin" "$battles"; done
