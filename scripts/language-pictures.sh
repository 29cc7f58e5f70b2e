#!/bin/bash
# Pictures of every window in each language the build translates, on both desktops, for a
# person to look at, and each language's main window for docs/languages/:
#   scripts/language-pictures.sh OUT-FOLDER
# after ./build.sh check (build/) and ./build.sh windows (build-windows/). Linux: the picture
# test of every window in each language, on a private X server with openbox. Windows: each
# language under Wine in a prefix of its own whose user speaks it, the language chosen by the
# settings file as well. Writes OUT-FOLDER/linux/ and OUT-FOLDER/windows/, and copies each
# language's main window and Result Format page into docs/languages/ (LANG-main-window.png,
# LANG-result-format.png, and the same with -windows before .png).
set -eu
[ $# -eq 1 ] || { echo "usage: $0 OUT-FOLDER" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
cd "$root"
mkdir -p "$out/linux" "$out/windows" docs/languages

# The pictures are written whether or not the test's checks pass: they show what failed.
checked=0
sh tests/xserver/with-x-session.sh env AMBREL_SCREENSHOT_DIR="$out/linux" QT_QPA_PLATFORM=xcb \
  build/tests/gui/test_gui --gtest_filter='EveryTranslation/LanguageScreenshotsTest.*' || checked=1

locales=build-windows/locale
# One language under Wine: a prefix and an X server of its own, so that several run at once.
windows_pictures() { # code
  # The locale the tests generated for the language (tests/behaviour/CMakeLists.txt).
  locale=$(awk -v code="$1" '$1 == code { print $2 ".UTF-8" }' "$locales/system-locales.txt")
  [ -n "$locale" ] || { echo "no locale generated for $1 in $locales" >&2; return 1; }
  LANG=$locale LOCPATH="$root/$locales" sh tests/xserver/with-x-session.sh \
    sh tests/windows/with-wine-prefix.sh "$out/wine-prefix-$1" \
    python3 tests/windows/language_pictures.py build-windows/UnitConverter.exe "$locales" "$out/windows" "$1" \
    >"$out/windows-$1.log" 2>&1 || { echo "the pictures of $1 under Wine failed: $out/windows-$1.log" >&2; return 1; }
  rm -rf "$out/wine-prefix-$1"
}
codes=$(for catalogue in "$locales"/*/LC_MESSAGES/ambrel-unit-converter.mo; do
  basename "$(dirname "$(dirname "$catalogue")")"
done)
failed=0
running=0
for code in $codes; do
  windows_pictures "$code" &
  running=$((running + 1))
  if [ "$running" -ge "${JOBS:-4}" ]; then
    wait -n 2>/dev/null || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n 2>/dev/null || failed=1
  running=$((running - 1))
done
[ "$failed" -eq 0 ] || { echo "some languages' pictures under Wine failed (above)" >&2; exit 1; }
for code in $codes; do
  # The picture test names its pictures in small letters (zh_tw-main-window.png).
  linux=$out/linux/$(echo "$code" | tr '[:upper:]' '[:lower:]')
  cp "$linux-main-window.png" "docs/languages/$code-main-window.png"
  cp "$out/windows/$code-main-window-windows.png" "docs/languages/$code-main-window-windows.png"
  cp "$linux-preferences-result-format.png" "docs/languages/$code-result-format.png"
  cp "$out/windows/all/$code-preferences-result-format.png" "docs/languages/$code-result-format-windows.png"
done
echo "pictures in $out; main windows and Result Format pages in docs/languages/"
[ "$checked" -eq 0 ] || { echo "the Linux windows' checks failed (above)" >&2; exit 1; }
