#!/usr/bin/env bash
# Checks the module's object files: no static objects with constructors or
# destructors (nothing runs before DllMain but the runtime's own start-up).
#   check-objects.sh NM OBJECT...
set -euo pipefail
nm=$1
shift
status=0
for obj in "$@"; do
  if "$nm" "$obj" | grep -E '_GLOBAL__sub_[ID]_' >/dev/null; then
    echo "static initialiser in $obj:" >&2
    "$nm" "$obj" | grep -E '_GLOBAL__sub_[ID]_' >&2
    status=1
  fi
done
[[ $# -gt 0 ]] || { echo "no object files given" >&2; exit 2; }
[[ $status -ne 0 ]] || echo "$# object files, no static constructors or destructors"
exit $status
