#!/usr/bin/env bash
# window_test.sh GAME DRIVER RENDERER: opens the real window on a virtual display, looks at it and clicks it.
source "$(dirname "$0")/common.sh"

# A window on this display is 540 by 1080, like the driver's screen, with its corner here.
left=230 top=60
mkfifo "$work/display" "$work/log"
Xvfb -displayfd 3 -screen 0 1000x1200x24 -fbdir "$work" -noreset 3>"$work/display" 2>/dev/null &
read -r number <"$work/display"
export DISPLAY=:$number SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none SDL_RENDER_DRIVER=$3
export ASAN_OPTIONS=detect_leaks=0  # the graphics driver keeps what it allocates

play_button=$(drive 'set PrivacyAgreey "Done"' 'wait 5' tree | grep -oE '"name":"PlayButton"[^}]*')
x=$((left + $(grep -oP '"x":\K[0-9]+' <<<"$play_button") - 80))  # beside its caption
y=$((top + $(grep -oP '"y":\K[0-9]+' <<<"$play_button")))

# The display's frame buffer is a file: a header, a table of colours, then the rows.
colour_at_button() {
    local file=$work/Xvfb_screen0 header
    read -ra header <<<"$(od -An -v -w80 -N80 -tu4 --endian=big "$file")"
    od -An -N4 -j$((header[0] + header[19] * 12 + y * header[12] + x * 4)) -tx4 "$file" | cut -c4-
}

# await DESCRIPTION COMMAND...: follows the game's log until the command succeeds.
log=""
await() {
    local line
    for _ in $(seq 1200); do
        "${@:2}" && return
        # A read that times out keeps the part of a line that it got, and the next read brings the rest.
        if read -r -t 0.05 -u 4 line; then log+=$line$'\n'; else log+=$line; fi
    done
    fail "waited in vain for $1; the log says: $log"
}
button_is_gold() { [[ $(colour_at_button) == f2b544 ]]; }
logged() { [[ $log == *"$1"* ]]; }

"$game" --data-dir "$work/data" 2>"$work/log" &
game_process=$!
exec 4<"$work/log"

await "the first frame" logged "First frame shown ($3 renderer)"
await "the Play button" button_is_gold
xdotool mousemove "$x" "$y" click 1
await "game selection" logged "Opening GameSelection"

log=""
xdotool search --name '^Hallowmere$' windowfocus --sync key Escape
await "the home screen" logged "Opening HomeScene"

refuses "already|another" "$game" --data-dir "$work/data"
kill -TERM "$game_process"
wait "$game_process" || fail "the game did not close cleanly"
