#!/usr/bin/env bash
# Draws chosen dialog templates as Windows code draws them, on one PNG:
#
#   bash tools/contact-sheet.sh OUT.png [ID[:LANGUAGE] ...]
#
# Builds first (tools/build.sh), installs Xvfb and Pillow when missing, then
# runs tests/dialogs/contact_sheet.py, which creates each template under
# Wine's X11 driver on a virtual display and captures it. Without ids: the
# dialogs 312, 1080, 164, 168, 1143, 11757, 270 and the eight forms of the
# third-generation Basic page. Not part of the test run (it needs a display).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
build=${QZ_BUILD_DIR:-$top/build}
[[ $# -ge 1 ]] || { echo "usage: $0 OUT.png [ID[:LANGUAGE] ...]" >&2; exit 2; }
bash "$here/build.sh" >/dev/null
missing=()
for pkg in xvfb python3-pil; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  sudo=
  [[ $(id -u) -eq 0 ]] || sudo=sudo
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
exec /usr/bin/python3 "$top/tests/dialogs/contact_sheet.py" "$build" "$@"
