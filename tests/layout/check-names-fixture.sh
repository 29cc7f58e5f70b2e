#!/bin/sh
# The naming check on a small tree with one fault of each kind it knows (names-fixture/), beside
# names the rule allows (a fixed type-prefixed member, a test window's m_ members, the platform
# class library's m_hWnd, a table header's inner namespace, "return m_x;" and "owner_.m_hWnd"):
# it must fail and name exactly the faults.
# usage: check-names-fixture.sh SOURCE_DIR
set -u
here=$(dirname "$0")
output=$(sh "$here/check-names.sh" "$1/tests/layout/names-fixture" 2>/dev/null)
status=$?
expected='catalogue/builtin_unit_tables.h:2: namespace ambrel::other in the core (one namespace: ambrel)
settings/profile_file.h:1: namespace ambrel::profile in the core (one namespace: ambrel)
settings/store.h:1: namespace ambrel::profile in the core (one namespace: ambrel)
app/bad_dlg.h:2: a window class'"'"'s member ends in _ (m_ + camelCase)
app/bad_dlg.h:3: m_nCount has a type prefix
app/bad_dlg.h:5: m_strName has a type prefix
platform/wnd.h:3: m_extra outside a window class (members end in _ there)
settings/store.h:3: m_size outside a window class (members end in _ there)
platform/qt/graphics_qt.cpp: a backend folder'"'"'s file with a system suffix
app/main_windows.cpp: includes <windows.h> but does not end in _win32'
if [ "$status" -ne 1 ] || [ "$output" != "$expected" ]; then
  echo "the check of the faulty tree ended with $status and said:" >&2
  echo "$output" >&2
  echo "instead of:" >&2
  echo "$expected" >&2
  exit 1
fi
echo "the faulty tree's ten faults were found, and nothing else"
