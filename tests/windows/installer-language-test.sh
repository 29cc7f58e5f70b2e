#!/bin/sh
# The installer in the language of the system: installed silently under Wine whose user speaks a
# translated language (LANG, in a prefix warmed up in it: tests/windows/with-wine-prefix.sh), its
# Start-menu shortcut carries the comment in that language, as the language's catalogue gives it;
# then uninstalled.
#   installer-language-test.sh SETUP.EXE CATALOGUE.mo
set -u
setup=$1 catalogue=$2
wine=${AMBREL_WINE:?} prefix=${WINEPREFIX:?}
shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Ambrel Unit Converter.lnk"
english="Convert values between units of 35 categories, with fractions and custom units"
"$wine" "$setup" /S '/D=C:\AUC' </dev/null >/dev/null 2>&1 || { echo "FAIL: the silent install ended with status $?"; exit 1; }
python3 - "$catalogue" "$english" "$shortcut" <<'PY'
import gettext, sys
catalogue, english, shortcut = sys.argv[1:]
with open(catalogue, "rb") as file:
    comment = gettext.GNUTranslations(file).gettext(english)
data = open(shortcut, "rb").read()
if comment == english or comment.encode("utf-16-le") not in data:
    sys.exit(f"FAIL: the shortcut's comment is not {comment!r}")
print(f"the shortcut's comment: {comment}")
PY
status=$?
"$wine" 'C:\AUC\uninstall.exe' /S </dev/null >/dev/null 2>&1 || { echo "FAIL: the silent uninstall ended with status $?"; status=1; }
exit "$status"
