#!/usr/bin/env bash
# Writes the format options of docs/lumonum.1 from the option table, through the checker that
# the tests run (built by the dev preset: cmake --workflow --preset dev).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/dev}"
cmake --build "$build" --target lumonum_manual_options
"$build/tests/cli/lumonum_manual_options" --write docs/lumonum.1
