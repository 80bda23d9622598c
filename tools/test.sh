#!/usr/bin/env bash
# Builds everything (see build.sh) and runs all tests under Wine.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
build=${QZ_BUILD_DIR:-$top/build}
bash "$here/build.sh"
cd "$build"
ctest -j "$(nproc)" --output-on-failure "$@"
