#!/bin/sh
# Runs Wine with the address space laid out the same at every start (no randomization):
#   tests/windows/wine-fixed-layout.sh PROGRAM.EXE [ARGUMENT...]
# Debian's wine64 has no preloader to reserve Wine's fixed Windows ranges before anything else
# is mapped. Its loader sits at a fixed address, and the kernel places the C library's heap at
# a random point up to 1 GiB above it; now and then that heap covers the page Wine must map at
# 0x7ffe0000 (the shared user data), and the program ends before it starts ("failed to map the
# shared user data", said only with Wine's error channel on): about one start in two thousand.
# Without randomization the heap starts right above the loader, far below that page.
wine=$(command -v wine || echo /usr/lib/wine/wine64)
exec setarch "$(uname -m)" --addr-no-randomize "$wine" "$@"
