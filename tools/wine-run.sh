#!/usr/bin/env bash
# Runs a Windows test program under Wine, headless, in a throwaway prefix.
#
#   wine-run.sh --prefix-root DIR PROGRAM [ARGS...]
#
# The prefix is created once under DIR and reused. QZ_WINE_CONFIG selects a
# variant of it (a comma-separated list, applied in order):
#   default   plain prefix (the default)
#   winxp64   Windows version set to XP x64 (GetVersionEx reports 5.2)
#   dpi120    120 logical pixels per inch on the screen
#   tag=NAME  no change; only keeps a prefix of its own (for tests that alter
#             the prefix, such as installing fake programs)
# The system default language follows LC_ALL of the calling environment.
set -euo pipefail

root=
if [[ ${1:-} == --prefix-root ]]; then
  root=$2
  shift 2
fi
[[ -n $root ]] || root=${QZ_WINE_ROOT:-${TMPDIR:-/tmp}/qz-wine}
# Wine wants an absolute prefix path; a relative root is taken from here.
root=$(realpath -m -- "$root")
[[ $# -ge 1 ]] || { echo "usage: $0 --prefix-root DIR PROGRAM [ARGS...]" >&2; exit 2; }

wine=$(command -v wine64 || true)
[[ -n $wine ]] || wine=/usr/lib/wine/wine64
wineserver=$(command -v wineserver || true)
[[ -n $wineserver ]] || wineserver=/usr/lib/wine/wineserver
[[ -x $wine ]] || { echo "wine64 not found (install the wine64 package)" >&2; exit 2; }

config=${QZ_WINE_CONFIG:-default}
name=${config//,/-}
name=${name//=/-}
prefix=$root/$name

export WINEPREFIX=$prefix
export WINEARCH=win64
export WINEDEBUG=${QZ_WINEDEBUG:--all}
# No debugger on a crash (the test fails instead of hanging); no Mono or Gecko installers.
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
unset DISPLAY WAYLAND_DISPLAY

make_prefix() {
  local tmp=$prefix.new
  rm -rf "$tmp"
  mkdir -p "$tmp"
  # A step that fails (a full disk, say) must not leave a prefix that looks
  # complete: the prefix is moved into place only when every step succeeded.
  run_in_tmp() { WINEPREFIX=$tmp "$wine" "$@" >/dev/null 2>&1 || { echo "wine-run.sh: '$*' failed while making $prefix" >&2; rm -rf "$tmp"; exit 2; }; }
  run_in_tmp wineboot -i
  run_in_tmp reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f
  local item
  IFS=, read -ra items <<<"$config"
  for item in "${items[@]}"; do
    case $item in
      default | tag=*) ;;
      winxp64) run_in_tmp winecfg -v winxp64 ;;
      dpi120) run_in_tmp reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 120 /f ;;
      *) echo "wine-run.sh: unknown configuration '$item'" >&2; rm -rf "$tmp"; exit 2 ;;
    esac
  done
  WINEPREFIX=$tmp "$wineserver" -w
  if [[ ! -s $tmp/system.reg || ! -s $tmp/user.reg ]] || ! grep -q 'Graphics' "$tmp/user.reg"; then
    echo "wine-run.sh: the prefix made for $prefix is incomplete" >&2
    rm -rf "$tmp"
    exit 2
  fi
  mv "$tmp" "$prefix"
}

if [[ ! -d $prefix ]]; then
  mkdir -p "$root"
  exec 9>"$root/.lock-$name"
  flock 9
  [[ -d $prefix ]] || make_prefix
  flock -u 9
  exec 9>&-
fi

exec "$wine" "$@"
