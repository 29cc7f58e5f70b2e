#!/bin/sh
# Runs a command with a fresh Wine prefix of its own, warmed up on the current X display:
#   tests/windows/with-wine-prefix.sh PREFIX-FOLDER COMMAND [ARGUMENT...]
# The prefix's server first and kept running (it must come before any other Wine process), then
# wineboot with the display set, so that the desktop process Wine starts draws on this server,
# then one program. Every Wine process started here writes nowhere the caller reads: a
# background service that kept CTest's output pipe open would hold CTest for minutes.
set -eu
[ $# -ge 2 ] || { echo "usage: $0 PREFIX-FOLDER COMMAND [ARGUMENT...]" >&2; exit 2; }
WINEPREFIX=$(mkdir -p "$1" && cd "$1" && pwd)
shift
# Wine with a fixed address space layout, for this script and for the command (AMBREL_WINE).
wine=$(cd "$(dirname "$0")" && pwd)/wine-fixed-layout.sh
server=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" AMBREL_WINE="$wine"

"$server" -k >/dev/null 2>&1 || true
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
"$server" -p </dev/null >/dev/null 2>&1
trap '"$server" -k >/dev/null 2>&1 || true' EXIT
"$wine" wineboot --init </dev/null >/dev/null 2>&1
# A prefix for a Chinese, Japanese or Korean user: text in a script the templates' fonts lack
# falls back to a font that has it, as such a Windows links its fonts by itself (Noto Sans CJK
# from the system's fonts, which Wine finds through fontconfig). Only there: Wine measures a
# linked font's height into every dialog's units, and the windows of other languages keep the
# size they have on Windows.
case "${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}" in
  ja* | zh* | ko*)
    links='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
    for font in "MS Sans Serif" "Microsoft Sans Serif" "Verdana" "Tahoma" "MS Shell Dlg" "MS Shell Dlg 2"; do
      "$wine" reg add "$links" /v "$font" /t REG_MULTI_SZ /d "NotoSansCJK-Regular.ttc,Noto Sans CJK JP" /f \
        </dev/null >/dev/null 2>&1
    done
    ;;
esac
"$wine" cmd /c exit </dev/null >/dev/null 2>&1
"$@"
