#!/usr/bin/env python3
"""Every path under build/ that the README names is there once the test command has built.

    readme_paths_test.py README BUILD_DIR"""

import re
import sys
from pathlib import Path

# Named by the README but written by a later command than the build, which the README gives.
WRITTEN_LATER = {"build/install_manifest.txt": "cmake --install build",
                 "build/install_folders.txt": "cmake --install build"}

# build/ at the start of a word; the path runs to a blank, a quote, a bracket or a backtick.
BUILD_PATH = re.compile(r"(?<![\w./-])build/[^\s`'\"()<>|,;]*")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    readme, build = Path(sys.argv[1]), Path(sys.argv[2])
    named = sorted({m.group(0).rstrip(".:") for m in BUILD_PATH.finditer(readme.read_text())})
    if not named:
        sys.exit("the README names no build/ path: the pattern no longer finds them")
    missing = [path for path in named
               if path not in WRITTEN_LATER and not (build / path.removeprefix("build/")).exists()]
    for path in named:
        print(f"{path}: {'MISSING' if path in missing else WRITTEN_LATER.get(path, 'there')}")
    if missing:
        sys.exit(f"the README names build paths that the build does not produce: {', '.join(missing)}")


if __name__ == "__main__":
    main()
