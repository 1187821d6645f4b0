#!/usr/bin/env bash
# Usage: layers_test.sh CHECK_LAYERS
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
while read -r expected folder header; do
    rm -rf "$work/src"
    mkdir -p "$work/src/$folder"
    echo "#include $header" >"$work/src/$folder/file.cpp"
    if "$1" "$work/src" >/dev/null; then verdict=allowed; else verdict=refused; fi
    if [[ $verdict != "$expected" ]]; then
        echo "$header in $folder/ is $verdict"
        status=1
    fi
done <<'END'
allowed app "service/server.h"
allowed town/shop "theme/window.h"
allowed town/shop "save/options.h"
allowed theme "engine/scene/node.h"
allowed battle <unordered_map>
allowed battle <fmt/format.h>
allowed engine/audio <AL/al.h>
allowed online "service/wire.h"
refused engine/ui "theme/window.h"
refused theme "shell/audio/music.h"
refused battle "app/settings.h"
refused online "service/server.h"
refused service "save/options.h"
refused battle <SDL.h>
refused theme <nlohmann/json.hpp>
refused engine/ui "engine/../theme/window.h"
END
exit $status
