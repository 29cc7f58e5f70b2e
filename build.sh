#!/bin/sh
# The project's entry points:
#   ./build.sh run      install what building and running need, build the two programs, start
#                       Ambrel Unit Converter
#   ./build.sh test     install what is missing, build, run every test (also a sanitizer build),
#                       then build the Debian package and check it, and install and uninstall
#                       from a build folder
#   ./build.sh package  build the Debian package into build-package/
#   ./build.sh windows  cross-build build-windows/UnitConverter.exe and ambrel-convert.exe, run
#                       their tests under Wine (the windows on a private X server)
set -eu
cd "$(dirname "$0")"
# JOBS in the environment caps the parallel jobs (a machine shared with other builds).
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
export JOBS

configure_and_build() { # dir, extra cmake arguments...
  dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
}

# The programs alone, with Debian's compiler and linker flags (hardening included), then the
# package from what `cmake --install` puts in place.
build_package() {
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  configure_and_build build-package -DCMAKE_BUILD_TYPE=Release \
    -DAMBREL_BUILD_TESTS=OFF -DAMBREL_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
  rm -f build-package/*.deb
  (cd build-package && cpack -G DEB)
}

# 64-bit Windows: the programs and their tests cross-built into build-windows/, the tests run
# under Wine (tests/windows/run-stage.sh), with a Linux companion of their own to compare with.
build_windows() {
  configure_and_build build-windows/linux -DCMAKE_BUILD_TYPE=Release -DAMBREL_BUILD_GUI=OFF \
    -DAMBREL_BUILD_TESTS=OFF -DAMBREL_BUILD_BENCH=OFF
  configure_and_build build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DAMBREL_BUILD_TESTS=ON -DAMBREL_BUILD_BENCH=OFF \
    -DAMBREL_LINUX_COMPANION="$PWD/build-windows/linux/ambrel-convert"
  sh tests/windows/run-stage.sh build-windows
}

case "${1:-}" in
  run)
    sh scripts/install-deps.sh run
    # Only the two programs: a build folder that the test command configured keeps its tests.
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build -j "$JOBS" --target UnitConverter ambrel-convert
    exec ./build/UnitConverter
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
    configure_and_build build -DCMAKE_BUILD_TYPE=Release -DAMBREL_BUILD_TESTS=ON -DAMBREL_BUILD_BENCH=ON
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$JOBS" -LE xcb
    # The window tests again and the end-to-end suite, on Xvfb with openbox as window manager.
    ctest --test-dir build --output-on-failure -j "$JOBS" -L xcb
    # Every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
    configure_and_build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DAMBREL_SANITIZE=ON \
      -DAMBREL_BUILD_TESTS=ON -DAMBREL_BUILD_BENCH=OFF
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure -j "$JOBS" -LE xcb
    # Fuzz the file reader and the value parser for a bounded time.
    if [ -f tests/fuzz/CMakeLists.txt ]; then
      CXX=clang++ configure_and_build build-fuzz -DCMAKE_BUILD_TYPE=Debug -DAMBREL_FUZZ=ON \
        -DAMBREL_BUILD_GUI=OFF -DAMBREL_BUILD_BENCH=OFF -DAMBREL_BUILD_TESTS=OFF
      sh tests/fuzz/run-fuzzers.sh build-fuzz
    fi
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
    echo "usage: ./build.sh run | test | package | windows" >&2
    exit 2
    ;;
esac
