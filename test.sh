#!/usr/bin/env bash
# Installs what is missing and runs the tests under the sanitizers. The options are CTest's: -R Physics.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/set-up test
cmake --preset sanitize --log-level WARNING >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize --parallel "$(nproc)" "$@"
