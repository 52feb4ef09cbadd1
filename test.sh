#!/usr/bin/env bash
# Installs what is missing and runs the tests under the sanitizers, with $JOBS at a time (all cores if unset). The
# options are CTest's: -R Physics.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

jobs=${JOBS:-$(nproc)}
tools/set-up test
cmake --preset sanitize --log-level WARNING >/dev/null
cmake --build --preset sanitize --parallel "$jobs"
ctest --preset sanitize --parallel "$jobs" "$@"
