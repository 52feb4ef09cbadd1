#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. The options are the game's: see --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

# In a subshell, so that paths among the options stay relative to the caller's folder.
(
    cd "$root"
    tools/set-up play
    cmake --preset release --log-level WARNING >/dev/null
    cmake --build --preset release --target brasswick
) >&2
exec "$root/build/release/brasswick" "$@"
