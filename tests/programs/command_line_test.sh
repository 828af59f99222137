#!/usr/bin/env bash
# command_line_test.sh GAME DRIVER: the game's options and refusals, and the driver's commands.
source "$(dirname "$0")/common.sh"

expect "$("$game" --version)" '^Hallowmere [0-9]+\.[0-9]+'
expect "$("$game" --help)" --data-dir
"$game" --data-dir "$work/never-played" --deliver-notifications
[[ ! -e $work/never-played ]] || fail "the reminder made a data folder for someone who never played"

printf '[hosts]\nstore = 7\n' >"$work/bad.toml"
refuses 'bad\.toml:2.*store' "$game" --data-dir "$work/data" --config "$work/bad.toml"
refuses 'no display' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 "$game" --data-dir "$work/data"
mkdir "$work/bin"
cp "$game" "$work/bin/"
refuses 'assets are missing' "$work/bin/hallowmere" --data-dir "$work/data"
refuses 'WIDTHxHEIGHT' "$driver" --data-dir "$work/data" --size 540

# Each row is a command and what its answer must hold.
script=(
    'wait 5' '^\{"ok":true\}$'
    'tap PrivacyAccept' '"ok":true'
    'get PrivacyAgreey' '"value":"NotDone"'
    'tree' '"button":false,"h":[0-9.]+,"name":"PrivacyAccept","path":"Canvas/.*"scene":"HomeScene"'
    'tap Nothing' '"error":"no active object'
    'wait soon' '"ok":false'
    'down 3' '"ok":false'
    'dance' 'unknown command'
    'set Word "two words"' '"ok":true'
    'set Word [1]' '"ok":false'
    'set HintCount null' '"ok":true'
    'get HintCount' '"value":null'
    'date 2031-02-30T00:00:00' '"ok":false'
    'date 2031-02-03T04:05:06' '"ok":true'
    'open MainGamePlay' '"ok":true'
    'events' '"fireTime":"2031-02-04T04:05:06","kind":"notification"'
    'events' '"events":\[\]'
    "shot $work/shot.png" '"ok":true'
    "shot $work/missing/shot.png" '"ok":false'
    'levels chess' '"ok":false'
)
commands=()
for ((i = 0; i < ${#script[@]}; i += 2)); do commands+=("${script[i]}"); done
mapfile -t answers < <(drive "${commands[@]}")
for i in "${!commands[@]}"; do expect "${answers[i]-}" "${script[2 * i + 1]}"; done
expect "$(head -c4 "$work/shot.png" | tail -c3)" PNG
expect "$(drive 'get Word')" '"value":"two words"'

for row in verse:Quote:3900 crossword:answers:201 wordsearch:gridSize:200 sentence:key:120; do
    IFS=: read -r name field count <<<"$row"
    expect "$(drive "levels $name" | grep -o "\"$field\":" | wc -l)" "^$count$"
done
