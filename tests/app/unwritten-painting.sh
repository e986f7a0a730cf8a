#!/usr/bin/env bash
# The repaired sunflowers on data folders where their picture cannot be written: "Saves" a file, and a folder in the
# place of the picture (a read-only folder would do the same, but stops no one who runs as root). Each run must tell
# the player and go on with the story, where the puzzle once stayed on the screen for ever.
#
#   tests/app/unwritten-painting.sh BIN_FOLDER SHOTS_FOLDER
set -uo pipefail
bin=$1
shots=$2
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

failed=0
for case in saves-a-file picture-a-folder; do
    data=$work/$case
    mkdir -p "$data"
    if [ $case = saves-a-file ]; then
        echo "not a folder" >"$data/Saves"
    else
        mkdir -p "$data/Saves/Sunflowers_NPCTex.png/in the way"
    fi
    if "$bin/marlo-replay" "$here/unwritten-painting.replay" --data-dir "$data" --shots "$shots/$case" \
        >"$work/$case.log" 2>&1; then
        echo "$case: told, and the story went on"
    else
        echo "$case: FAILED"
        grep -v '^warning' "$work/$case.log" | tail -n 8
        failed=1
    fi
done
exit $failed
