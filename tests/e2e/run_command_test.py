#!/usr/bin/env python3
"""The README's run command as a newcomer types it: `./build.sh run` builds what is missing and
starts the window; a typed value converts; the window manager's close request ends it with
status 0 and the settings written.

    run_command_test.py SOURCE_DIR [unittest options]

Needs DISPLAY to name a server with a window manager (tests/xserver/with-x-session.sh gives
one), and xdotool, xprop, wmctrl and xclip."""

import sys
import unittest
from pathlib import Path

import x_desktop
from converter_run import STEP_SECONDS, ConverterRun

# Configuring and building what is missing comes before the window: minutes on a cold tree.
BUILD_AND_START_SECONDS = 900


class RunCommand(unittest.TestCase):
    source = None

    def test_build_sh_run_starts_a_window_that_converts_and_closes(self):
        run = ConverterRun(["sh", str(Path(self.source) / "build.sh"), "run"],
                           start_seconds=BUILD_AND_START_SECONDS)
        try:
            window = run.main_window()
            x_desktop.set_clipboard("before")
            x_desktop.wait_for("the clipboard to hold the text set before the copy",
                               lambda: x_desktop.clipboard() == "before", STEP_SECONDS)
            # Acceleration from and to its first unit: the input box's "1" becomes "3/4".
            x_desktop.keys("Tab", "Tab", "Tab", "End", "BackSpace", "3", "slash", "4", "alt+c")

            def copied():
                text = x_desktop.clipboard()
                return text if text not in (None, "before") else None

            self.assertEqual(x_desktop.wait_for("the clipboard to take the result", copied, STEP_SECONDS,
                                                check=run.check_running), "0.75")
            x_desktop.request_close(window)
            self.assertEqual(run.wait_exit(), 0, run.messages())
            self.assertIn(("Settings/LastCategory", "Acceleration"), run.entries())
        finally:
            run.stop()


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    RunCommand.source = sys.argv[1]
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)


if __name__ == "__main__":
    main()
