#!/usr/bin/env bash
# floors_test.sh SRC: no include points upward or from one game to another. The linker cannot see this for
# what lives in a header.
cd "$1" || exit 1
status=0

# forbid FOLDER PATTERN
forbid() {
    grep -rnE "^#include [\"<]($2)" "$1" && status=1
}

floors=(app shell 'verse crossword wordsearch sentence' promo ads services toolkit theme platform)

# Every folder stands on exactly one floor, so none can escape the rule by being left off the list.
for folder in */; do
    [[ " ${floors[*]} " == *" ${folder%/} "* ]] || { echo "src/$folder stands on no floor"; status=1; }
done

above='tools/|tests/'
for floor in "${floors[@]}"; do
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
