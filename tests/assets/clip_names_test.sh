#!/usr/bin/env bash
# Usage: clip_names_test.sh CLIPS_HEADER BUILT_ASSETS
# The clips that the game names are exactly those that are built.
set -eu
diff <(grep -oE '"(music|sounds)/[^"]+"' "$1" | tr -d '"' | sort) \
    <(cd "$2" && printf '%s\n' {music,sounds}/*.ogg | sed 's/\.ogg$//' | sort)
