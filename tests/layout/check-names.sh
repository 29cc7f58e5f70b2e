#!/bin/sh
# Keeps the naming rule of docs/architecture.md ("Names") where a grep can see it:
# - the core (text/, catalogue/, conversion/, settings/, language/) opens one namespace, ambrel; a header of
#   constant tables, X_..._tables.h, may hold them in ambrel::X;
# - members of window classes (app/, preferences/, info/) are m_ + camelCase: none ends in _,
#   and none has a type prefix (m_n..., m_str..., m_h...) beyond the ones the design fixes;
# - m_ members live in window classes only (a class derived from one of the platform's C...
#   classes), beside the platform class library's own interface members;
# - a file that includes <windows.h> outside the backend folders ends in _win32, and the files
#   of platform/qt/ and platform/win32/ carry no system suffix, their folder says it.
# usage: check-names.sh SOURCE_DIR
set -u
cd "$1" || exit 1

# Every C++ source in the given folders, build folders and this folder's fixture left out.
sources() {
  for folder in "$@"; do
    [ -d "$folder" ] && find "$folder" -type f \( -name '*.cpp' -o -name '*.h' \) ! -path 'tests/layout/*'
  done | sort
}

# A declaration: type words, then the name, then "=", ";" or "{" (not a statement such as
# "return m_x;" or "owner.m_x = 1;").
declaration='^[[:space:]]+((const|static|mutable|inline|constexpr) )*[A-Za-z_][A-Za-z0-9_:<>,*& ]*[ *&>]'
statement='^[^:]+:[0-9]+:[[:space:]]+(return|delete|throw|else|case|co_return|using) '
fixed_hungarian='m_nCategory|m_strInput|m_strOutput|m_hIcon'
platform_interface='m_hWnd|m_pMainWnd|m_bSaveAndValidate|m_pDlgWnd|m_hObject|m_psh'

faults=$(
  for file in $(sources text catalogue conversion settings language); do
    grep -nE '^namespace [A-Za-z_:]+ \{' "$file" | sed -E 's/^([0-9]+):namespace ([A-Za-z_:]+).*/\1 \2/' |
      while read -r line name; do
        inner=${name#ambrel::}
        stem=$(basename "$file")
        case "$stem" in "$inner"_*_tables.h) [ "$inner" != "$name" ] && continue ;; esac
        if [ "$name" != ambrel ]; then
          echo "$file:$line: namespace $name in the core (one namespace: ambrel)"
        fi
      done
  done

  for file in $(sources app preferences info); do
    grep -nE "${declaration}[a-z][A-Za-z0-9]*_[[:space:]]*(=[^=]|;|\{)" "$file" | grep -vE "$statement" |
      sed -E "s|^([0-9]+):.*|$file:\1: a window class's member ends in _ (m_ + camelCase)|"
    grep -noE "${declaration}m_(n|str|sz|psz|b|p|h|dw|w|lp|f)[A-Z][A-Za-z0-9]*" "$file" |
      grep -vE "[ *&>]($fixed_hungarian)\$" | sed -E "s|^([0-9]+):.*[ *&>](m_[A-Za-z0-9]+)\$|$file:\1: \2 has a type prefix|"
  done

  for file in $(sources text catalogue conversion settings language shared cli res platform tests bench); do
    grep -qE 'public (platform::)?C[A-Z][A-Za-z]*' "$file" && continue # a window class's file
    grep -noE "${declaration}m_[A-Za-z0-9]+[[:space:]]*(=[^=]|;|\{)" "$file" | grep -vE "$statement" |
      sed -E 's/[[:space:]]*(=[^=]|;|\{)$//' | while IFS= read -r hit; do
        member=$(echo "$hit" | grep -oE 'm_[A-Za-z0-9]+$')
        case "$file" in
        platform/*) echo "$member" | grep -qxE "$platform_interface" && continue ;;
        esac
        echo "$file:${hit%%:*}: $member outside a window class (members end in _ there)"
      done
  done

  for file in $(sources platform/qt platform/win32); do
    case "$(basename "$file")" in
    *_qt.* | *_win32.* | *_posix.* | *_windows.*) echo "$file: a backend folder's file with a system suffix" ;;
    esac
  done
  for file in $(sources text catalogue conversion settings language shared app preferences info res cli); do
    case "$(basename "$file")" in *_win32.*) continue ;; esac
    grep -lE '#include [<"](windows\.h|platform/win32/windows_api\.h)[>"]' "$file" |
      sed 's|$|: includes <windows.h> but does not end in _win32|'
  done
)

if [ -n "$faults" ]; then
  echo "$faults"
  echo "the names above break the rule in docs/architecture.md (Names)" >&2
  exit 1
fi
echo "every checked name follows the rule"
