#!/usr/bin/env bash
# The player's data folder on an odd machine. A second copy of the game on a folder in use says so and ends with a
# failure before it touches a save; a copy killed with SIGKILL leaves the folder free. Without a data folder (no HOME,
# or HOME a file) the game says why and ends with a failure before a window opens.
#
#   tests/app/data-folder.sh BIN_FOLDER
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
failures=0

fail() {
    echo "FAILED: $1"
    [ -f "$2" ] && sed 's/^/    /' "$2"
    failures=$((failures + 1))
}

# Waits until the game's log shows it past its start, where it has the data folder.
await_start() {
    for _ in $(seq 300); do
        grep -qs 'Start load common' "$1" && return 0
        sleep 0.1
    done
    return 1
}

# Runs a copy that must end at once with a failure and the words given.
expect_refusal() {
    local name=$1 words=$2 log="$work/$1.log"
    shift 2
    timeout 30 "$@" >"$log" 2>&1
    local code=$?
    if [ "$code" -eq 0 ] || [ "$code" -eq 124 ] || ! grep -q "$words" "$log" || grep -q 'Start load common' "$log"; then
        fail "$name ended with $code, and should have said \"$words\" and ended with a failure before it started" "$log"
    fi
}

mkdir -p "$work/data"
"$bin/marlo" --data-dir "$work/data" >"$work/first.log" 2>&1 &
first=$!
await_start "$work/first.log" || fail "the first copy did not start" "$work/first.log"

expect_refusal second "is in use by another copy of the game" "$bin/marlo" --data-dir "$work/data"

kill -KILL "$first"
wait "$first" 2>/dev/null
"$bin/marlo" --data-dir "$work/data" >"$work/third.log" 2>&1 &
third=$!
await_start "$work/third.log" || fail "a copy after a killed one did not start" "$work/third.log"
kill -TERM "$third"
wait "$third" 2>/dev/null

touch "$work/home-file"
expect_refusal no-home "no folder for the player's data" env -u HOME -u XDG_DATA_HOME "$bin/marlo"
expect_refusal home-file "no folder for the player's data" env -u XDG_DATA_HOME HOME="$work/home-file" "$bin/marlo"

[ "$failures" -eq 0 ]
