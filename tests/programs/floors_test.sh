#!/usr/bin/env bash
# floors_test.sh SRC: no include points upward or from one game to another. The linker cannot see this for
# what lives in a header.
cd "$1" || exit 1
status=0

# forbid FOLDER PATTERN
forbid() {
    grep -rnE "^#include [\"<]($2)" "$1" && status=1
}

above='tools/|tests/'
for floor in app shell 'verse crossword wordsearch sentence' promo ads services toolkit theme platform; do
    for folder in $floor; do
        forbid "$folder" "$above"
        for other in $floor; do [[ $other == "$folder" ]] || forbid "$folder" "$other/"; done
        [[ $folder == app || $folder == platform ]] || forbid "$folder" 'platform/desktop/|SDL|curl/|sqlite'
    done
    above+="|${floor// //|}/"
done
for game in verse crossword wordsearch sentence; do
    forbid "$game/rules" "$game/(play|menus|scenes)/|theme/|platform/(scene|ui|motion|physics)/"
done
forbid platform/core 'platform/[^c]'
forbid platform/services 'platform/(desktop|runtime|ui|motion|physics|scene|render)/'
for folder in scene render; do forbid platform/$folder 'platform/(desktop|runtime|ui|motion|physics)/'; done
for folder in ui motion physics; do forbid platform/$folder 'platform/(desktop|runtime)/'; done
exit $status
