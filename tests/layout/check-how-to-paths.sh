#!/bin/sh
# Checks that the how-tos of the architecture map name files that exist: every span in
# backticks of a "### " subsection under "## How to" that looks like a path (no blanks, and a
# known file ending, or a "/" after a lower-case start) must be a file or folder of the source
# tree. A path with "*" must match one; "name.h/.cpp" names both; a bare file name must exist
# somewhere in the tree. Fails too when the map has no how-to at all.
# usage: check-how-to-paths.sh SOURCE_DIR [MAP]   (MAP defaults to docs/architecture.md)
set -u -f
cd "$1" || exit 1
map=${2:-docs/architecture.md}
[ -f "$map" ] || { echo "no such map: $map" >&2; exit 1; }

# One line per span: the how-to's title, a tab, the span. Fenced code is not prose; a span may
# run over a line break, so each subsection's text is joined first.
spans=$(awk '
  function flush(   text, span) {
    text = body
    while (title != "" && match(text, /`[^`]+`/)) {
      span = substr(text, RSTART + 1, RLENGTH - 2)
      print title "\t" span
      text = substr(text, RSTART + RLENGTH)
    }
    body = ""
  }
  /^```/ { fenced = !fenced; next }
  fenced { next }
  /^## / { flush(); howto = ($0 ~ /^## How to/); title = ""; next }
  /^### / { flush(); title = howto ? substr($0, 5) : ""; if (howto) print title "\t"; next }
  { body = body " " $0 }
  END { flush() }
' "$map")

if [ -z "$spans" ]; then
  echo "no \"### \" how-to under \"## How to\" in $map" >&2
  exit 1
fi

# Whether a span names a path, and the paths it names.
looks_like_path() {
  case $1 in
    *[[:space:]]*) return 1 ;;
    *.h | *.cpp | *.cmake | *.md | *.txt | *.py | *.sh | *.in | *.qrc | *.rc | *.xml | *.json | *.png) ;;
    [a-z_.]*/*) ;;
    *) return 1 ;;
  esac
  # Only the characters of the tree's names.
  case $1 in *[!A-Za-z0-9_.*@/+-]*) return 1 ;; esac
}
expand_span() {
  case $1 in
    */.*) base=${1%/.*} && echo "$base" && echo "${base%.*}.${1##*/.}" ;;
    *) echo "$1" ;;
  esac
}
exists_in_tree() {
  case $1 in
    */*)
      # A glob that matches nothing stays as it is, and names no file.
      set +f
      for match in $1; do
        [ -e "$match" ] && set -f && return 0
      done
      set -f
      return 1 ;;
    *) [ -n "$(find . \( -path './build*' -o -path ./.git \) -prune -o -name "$1" -print | head -n 1)" ] ;;
  esac
}

tab=$(printf '\t')
missing=0
checked=0
howtos=0
while IFS="$tab" read -r title span; do
  if [ -z "$span" ]; then
    howtos=$((howtos + 1))
    continue
  fi
  looks_like_path "$span" || continue
  for path in $(expand_span "$span"); do
    checked=$((checked + 1))
    if ! exists_in_tree "$path"; then
      echo "missing: $path (in \"### $title\")"
      missing=$((missing + 1))
    fi
  done
done <<EOF
$spans
EOF

if [ "$missing" -gt 0 ]; then
  echo "$missing of $checked paths named by the how-tos of $map do not exist" >&2
  exit 1
fi
echo "$checked paths named by $howtos how-tos of $map exist"
