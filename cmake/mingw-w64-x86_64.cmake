# Cross-building for 64-bit Windows with Debian's mingw-w64 (posix thread model), linked
# statically so that no compiler DLL has to lie beside the programs. Tests and generated
# programs run under Wine (the prefix and its variables are set by tests/windows/run-stage.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ambrel_mingw x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${ambrel_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ambrel_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${ambrel_mingw}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ambrel_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# Wine, started with a fixed address space layout (see the script), also where CTest reads the
# list of tests from each test program.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/windows/wine-fixed-layout.sh)
