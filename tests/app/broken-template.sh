#!/usr/bin/env bash
# The game on a damaged install, whose first puzzle's template has a syntax error: it names the file and exits with a
# failure, where it once waited for ever for the puzzle to open.
#
#   tests/app/broken-template.sh BIN_FOLDER
set -uo pipefail
bin=$1
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 "$bin/marlo" --data-dir "$work" \
    --assets "$here/../walkthroughs/broken-template.assets" --set Settings/BuildSetting.Environment=Develop \
    --set Settings/DebuggerSetting.DebugGameFlowId=10601 >"$work/game.log" 2>&1
code=$?
grep 'OneTouch' "$work/game.log"
if [ "$code" -ne 1 ] || ! grep -q 'Puzzles/OneTouch.template.json: parse error' "$work/game.log"; then
    echo "The game ended with $code, and should have named the file and ended with 1"
    exit 1
fi
