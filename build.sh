#!/bin/sh
# The project's entry points:
#   ./build.sh run      install what building and running need, build the two programs, start
#                       Ambrel Unit Converter
#   ./build.sh check    install what the Linux tests need, build, run the tests without a display
#                       and on a private X server: the quick loop while working
#   ./build.sh test     install what is missing, build, run every test (also a sanitizer build,
#                       the fuzzers and the Windows stage), then build the Debian package and
#                       check it, and install and uninstall from a build folder
#   ./build.sh package  build the Debian package into build-package/
#   ./build.sh windows  cross-build build-windows/UnitConverter.exe and ambrel-convert.exe, run
#                       their tests under Wine (the windows on a private X server)
set -eu
cd "$(dirname "$0")"
# JOBS in the environment caps the parallel jobs (a machine shared with other builds).
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
export JOBS

# The configurations are the presets of CMakePresets.json, so an IDE or a hand-typed
# `cmake --preset NAME` builds what this script builds.
configure_and_build() { # preset, extra cmake arguments...
  preset=$1; shift
  cmake --preset "$preset" "$@" >/dev/null
  cmake --build --preset "$preset" -j "$JOBS"
}

# The Linux build and its tests, without a display and on Xvfb with openbox as window manager
# (the window tests again and the end-to-end suite).
build_and_check() {
  configure_and_build tests
  ctest --preset offscreen -j "$JOBS"
  ctest --preset x-server -j "$JOBS"
}

# The programs alone, with Debian's compiler and linker flags (hardening included), then the
# package from what `cmake --install` puts in place.
build_package() {
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  configure_and_build package \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
  rm -f build-package/*.deb
  (cd build-package && cpack -G DEB)
}

# 64-bit Windows: the programs and their tests cross-built into build-windows/, the tests run
# under Wine (tests/windows/run-stage.sh), with a Linux companion of their own to compare with.
build_windows() {
  configure_and_build windows-companion
  configure_and_build windows
  sh tests/windows/run-stage.sh build-windows
}

case "${1:-}" in
  run)
    sh scripts/install-deps.sh run
    # Only the two programs: a build folder that the test command configured keeps its tests.
    configure_and_build programs
    exec ./build/UnitConverter
    ;;
  check)
    sh scripts/install-deps.sh check
    build_and_check
    echo "The Linux tests passed."
    ;;
  package)
    sh scripts/install-deps.sh package
    build_package
    ;;
  windows)
    sh scripts/install-deps.sh windows
    build_windows
    ;;
  test)
    sh scripts/install-deps.sh test
    build_and_check
    # Every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
    configure_and_build sanitize
    ctest --preset sanitize -j "$JOBS"
    # Fuzz the file reader and the value parser for a bounded time.
    configure_and_build fuzz
    sh tests/fuzz/run-fuzzers.sh build-fuzz
    build_windows
    # The package: its files, dependencies and lintian; the desktop entry, the metainfo, the
    # manual pages and the completion as installed.
    build_package
    sh tests/dist/check-package.sh build-package
    # `cmake --install` after building only the two programs, and the README's uninstallation.
    sh tests/dist/install-uninstall.sh build-install
    echo "All tests passed."
    ;;
  *)
    echo "usage: ./build.sh run | check | test | package | windows" >&2
    exit 2
    ;;
esac
