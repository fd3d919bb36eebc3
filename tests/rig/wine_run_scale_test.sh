#!/usr/bin/env bash
# The Wine wrapper's display scales: a program run with QUON_WINE_DPI=D finds LogPixels D in every place
# Wine reads it, on a private screen of the size a display at that scale has.
# Usage: wine_run_scale_test.sh build/wine-run.sh
set -u
run="$1"
fail() { echo "FAIL: $*" >&2; exit 1; }

for case in 120:1920x1080 144:1920x1080 192:3840x2160; do
  dpi=${case%%:*} size=${case#*:}
  want=$(printf '0x%x' "$dpi")
  for key in 'HKCU\Control Panel\Desktop' 'HKCU\Software\Wine\Fonts' \
             'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
    got=$(QUON_WINE_DPI=$dpi "$run" reg query "$key" /v LogPixels </dev/null 2>/dev/null | tr -d '\r' |
          awk '$1 == "LogPixels" { print $3 }')
    [ "$got" = "$want" ] || fail "at $dpi dpi, $key LogPixels is '$got', not $want"
  done
  display=$(QUON_WINE_DPI=$dpi "$run" cmd /c 'echo %DISPLAY%' </dev/null 2>/dev/null | tr -d '\r')
  [ -n "$display" ] || fail "at $dpi dpi the program saw no display"
  got=$(xdpyinfo -display "$display" 2>/dev/null | awk '/dimensions:/ { print $2 }')
  [ "$got" = "$size" ] || fail "at $dpi dpi the screen is '$got', not $size"
done
QUON_WINE_DPI=100 "$run" cmd /c exit </dev/null >/dev/null 2>&1 && fail "QUON_WINE_DPI=100, which names no scale of the list, was taken"
echo "display scales: ok"
