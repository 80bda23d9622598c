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
#   x11       Wine's X11 driver in place of the null one, on the X display of
#             DISPLAY (a virtual one from Xvfb will do): windows are drawn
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
case ,$config, in
  *,x11,*) [[ -n ${DISPLAY:-} ]] || { echo "wine-run.sh: the x11 configuration needs DISPLAY" >&2; exit 2; } ;;
  *) unset DISPLAY ;;
esac
unset WAYLAND_DISPLAY

# The dialog templates name "MS Sans Serif", "Microsoft Sans Serif", "Segoe UI",
# "MS Shell Dlg" and the Japanese, Korean and Chinese dialog faces. Wine's own
# fonts (fonts-wine) are copied into the prefix, where Wine finds them, and the
# faces a Windows system has but this one lacks are mapped onto the nearest
# face that is here: Microsoft Sans Serif onto Wine's MS Sans Serif, Segoe UI
# onto Tahoma, MS Gothic onto IPAGothic, Gulim onto Baekmuk Gulim, SimSun and
# PMingLiU onto AR PL UMing. Without them every face falls back to another.
# (The names are written as UTF-8 bytes, whatever the caller's locale.)
add_fonts() {
  local tmp=$1 dir=/usr/share/wine/fonts
  if [[ -d $dir ]]; then
    mkdir -p "$tmp/drive_c/windows/Fonts"
    cp "$dir"/*.ttf "$dir"/*.fon "$tmp/drive_c/windows/Fonts/" || return 1
  fi
  local reg=$tmp/drive_c/fonts.reg
  {
    printf '\xff\xfe'
    printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
      '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]' \
      '"Microsoft Sans Serif"="MS Sans Serif"' \
      '"Segoe UI"="Tahoma"' \
      $'"\xef\xbc\xad\xef\xbc\xb3\x20\xe3\x82\xb4\xe3\x82\xb7\xe3\x83\x83\xe3\x82\xaf"="IPAGothic"' \
      $'"\xea\xb5\xb4\xeb\xa6\xbc"="Baekmuk Gulim"' \
      $'"\xe5\xae\x8b\xe4\xbd\x93"="AR PL UMing CN"' \
      $'"\xe6\x96\xb0\xe7\xb4\xb0\xe6\x98\x8e\xe9\xab\x94"="AR PL UMing TW"' '' | iconv -f UTF-8 -t UTF-16LE
  } >"$reg" || return 1
  WINEPREFIX=$tmp "$wine" regedit /S 'C:\fonts.reg' >/dev/null 2>&1 || return 1
  rm -f "$reg"
}

make_prefix() {
  local tmp=$prefix.new
  rm -rf "$tmp"
  mkdir -p "$tmp"
  # A step that fails (a full disk, say) must not leave a prefix that looks
  # complete: the prefix is moved into place only when every step succeeded.
  run_in_tmp() { WINEPREFIX=$tmp "$wine" "$@" >/dev/null 2>&1 || { echo "wine-run.sh: '$*' failed while making $prefix" >&2; rm -rf "$tmp"; exit 2; }; }
  run_in_tmp wineboot -i
  run_in_tmp reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f
  add_fonts "$tmp" || { echo "wine-run.sh: could not add the fonts to $prefix" >&2; rm -rf "$tmp"; exit 2; }
  local item
  IFS=, read -ra items <<<"$config"
  for item in "${items[@]}"; do
    case $item in
      default | tag=*) ;;
      winxp64) run_in_tmp winecfg -v winxp64 ;;
      dpi120) run_in_tmp reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 120 /f ;;
      x11)
        run_in_tmp reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d x11 /f
        # No window manager on a virtual display: Wine draws captions and frames itself.
        run_in_tmp reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f
        run_in_tmp reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f ;;
      *) echo "wine-run.sh: unknown configuration '$item'" >&2; rm -rf "$tmp"; exit 2 ;;
    esac
  done
  WINEPREFIX=$tmp "$wineserver" -w
  if [[ ! -s $tmp/system.reg || ! -s $tmp/user.reg ]] || ! grep -q 'Graphics' "$tmp/user.reg" ||
    ! grep -q '"Segoe UI"="Tahoma"' "$tmp/system.reg"; then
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
