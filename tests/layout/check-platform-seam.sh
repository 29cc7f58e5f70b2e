#!/bin/sh
# Checks the seam between the windows and the platform layer's backends: the platform layer's
# own headers and sources (platform/, not its backends) and the windows (app/, preferences/,
# info/, res/, shared/) name no Qt type, call no Qt function and include neither Qt nor a
# backend's header. The Linux entry file app/main.cpp alone starts Qt. The build refuses
# such an include already (the windows' include path holds no Qt); this also catches a Qt
# name that a header would only declare.
# usage: check-platform-seam.sh SOURCE_DIR
set -u
cd "$1" || exit 1
qt_names='\bQ[A-Z][a-z][A-Za-z]*\b|\bQt::|\bq[A-Z][a-z]+[A-Za-z]*\(|\bqobject_cast\b|#include <Q|"platform/qt/'
found=$(find platform -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) -print;
        find app preferences info res shared -type f \( -name '*.h' -o -name '*.cpp' \) ! -path app/main.cpp -print)
if echo "$found" | sort | xargs grep -nE "$qt_names"; then
  echo "Qt names above stand on the windows' side of the platform layer" >&2
  exit 1
fi
# The window folders' libraries take the layer's API; only the program links a backend.
if grep -n 'platform_qt' app/CMakeLists.txt preferences/CMakeLists.txt info/CMakeLists.txt \
     res/CMakeLists.txt shared/CMakeLists.txt | grep -v 'target_link_libraries(UnitConverter '; then
  echo "a window library links a platform backend" >&2
  exit 1
fi
echo "the seam holds: $(echo "$found" | wc -l) files checked"
