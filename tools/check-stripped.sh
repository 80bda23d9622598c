#!/usr/bin/env bash
# Checks that a PE image carries no debug sections.
#   check-stripped.sh OBJDUMP IMAGE
set -euo pipefail
objdump=$1
image=$2
sections=$("$objdump" -h "$image" | awk '$2 ~ /^\./ {print $2}')
debug=$(grep -E '^\.(debug|zdebug|stab)' <<<"$sections" || true)
if [[ -n $debug ]]; then
  echo "debug sections in $image:" >&2
  echo "$debug" >&2
  exit 1
fi
echo "$(basename "$image"): $(wc -w <<<"$sections") sections, none for debugging ($(stat -c %s "$image") bytes)"
