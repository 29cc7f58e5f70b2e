#!/bin/sh
# The project's two entry points:
#   ./build.sh run    install what is missing, build, start Ambrel Unit Converter
#   ./build.sh test   install what is missing, build, run every test (also a sanitizer build)
set -eu
cd "$(dirname "$0")"
JOBS=$(nproc 2>/dev/null || echo 2)

configure_and_build() { # dir, extra cmake arguments...
  dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
}

case "${1:-}" in
  run)
    sh scripts/install-deps.sh
    configure_and_build build -DCMAKE_BUILD_TYPE=Release
    exec ./build/UnitConverter
    ;;
  test)
    sh scripts/install-deps.sh
    configure_and_build build -DCMAKE_BUILD_TYPE=Release
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$JOBS" -LE xcb
    # The window tests again and the end-to-end suite, on Xvfb with openbox as window manager.
    ctest --test-dir build --output-on-failure -j "$JOBS" -L xcb
    # Every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
    configure_and_build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DAMBREL_SANITIZE=ON \
      -DAMBREL_BUILD_BENCH=OFF
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure -j "$JOBS" -LE xcb
    # Fuzz the file reader and the value parser for a bounded time.
    if [ -f tests/fuzz/CMakeLists.txt ]; then
      CXX=clang++ configure_and_build build-fuzz -DCMAKE_BUILD_TYPE=Debug -DAMBREL_FUZZ=ON \
        -DAMBREL_BUILD_GUI=OFF -DAMBREL_BUILD_BENCH=OFF -DAMBREL_BUILD_TESTS=OFF
      sh tests/fuzz/run-fuzzers.sh build-fuzz
    fi
    echo "All tests passed."
    ;;
  *)
    echo "usage: ./build.sh run | test" >&2
    exit 2
    ;;
esac
