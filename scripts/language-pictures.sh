#!/bin/sh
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
for catalogue in "$locales"/*/LC_MESSAGES/ambrel-unit-converter.mo; do
  code=$(basename "$(dirname "$(dirname "$catalogue")")")
  # The locale the tests generated for the language (tests/behaviour/CMakeLists.txt): the one a
  # code with a country names (pt_BR), else the language's own country's (pt_PT for pt), else
  # the first one described.
  locale=
  for candidate in "$code" "${code}_$(echo "$code" | tr '[:lower:]' '[:upper:]')"; do
    [ -d "$locales/$candidate.UTF-8" ] && { locale=$candidate.UTF-8; break; }
  done
  [ -n "$locale" ] || locale=$(cd "$locales" && ls -d "${code}"_*.UTF-8 2>/dev/null | head -n 1)
  [ -n "$locale" ] || { echo "no locale generated for $code in $locales" >&2; exit 1; }
  LANG=$locale LOCPATH="$root/$locales" sh tests/xserver/with-x-session.sh \
    sh tests/windows/with-wine-prefix.sh "$out/wine-prefix-$code" \
    python3 tests/windows/language_pictures.py build-windows/UnitConverter.exe "$locales" "$out/windows" "$code"
  cp "$out/linux/$code-main-window.png" "docs/languages/$code-main-window.png"
  cp "$out/windows/$code-main-window-windows.png" "docs/languages/$code-main-window-windows.png"
  cp "$out/linux/$code-preferences-result-format.png" "docs/languages/$code-result-format.png"
  cp "$out/windows/all/$code-preferences-result-format.png" "docs/languages/$code-result-format-windows.png"
done
echo "pictures in $out; main windows and Result Format pages in docs/languages/"
[ "$checked" -eq 0 ] || { echo "the Linux windows' checks failed (above)" >&2; exit 1; }
