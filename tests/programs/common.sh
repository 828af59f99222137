# Sourced by the tests of the programs, which are given the game and the driver.
set -euo pipefail
game=$1
driver=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# expect TEXT PATTERN
expect() {
    grep -qE -- "$2" <<<"$1" || fail "expected /$2/ in: ${1:0:600}"
}

# refuses PATTERN COMMAND...: the command exits with 1, saying so.
refuses() {
    local said status=0
    said=$("${@:2}" 2>&1) || status=$?
    ((status == 1)) || fail "exit status $status from: ${*:2}"
    expect "$said" "$1"
}

drive() {
    printf '%s\n' "$@" | "$driver" --data-dir "$work/data" 2>/dev/null
}
