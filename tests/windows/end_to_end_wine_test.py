#!/usr/bin/env python3
"""The end-to-end suite of the Linux build, against UnitConverter.exe under Wine: the same
cases, driven by the same real keys, clicks and close requests; the settings file is read from
the Wine prefix's %APPDATA%.

    end_to_end_wine_test.py PATH/TO/UnitConverter.exe [unittest options]

Needs DISPLAY (an X server with a window manager, tests/xserver/with-x-session.sh) and a
warmed-up prefix in WINEPREFIX (tests/windows/with-wine-prefix.sh), AMBREL_WINE naming wine."""

import os
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))

import end_to_end_test  # noqa: E402
from converter_run import START_SECONDS, ConverterRun, environment_with  # noqa: E402

SETTINGS_NAME = "UnitConverter.INI"


def roaming_folder():
    """The prefix's %APPDATA% (the user's Roaming folder), where the program keeps its file."""
    users = Path(os.environ["WINEPREFIX"]) / "drive_c" / "users"
    found = [folder / "AppData" / "Roaming" for folder in users.iterdir()
             if folder.name != "Public" and (folder / "AppData" / "Roaming").is_dir()]
    if len(found) != 1:
        raise AssertionError(f"expected one user's Roaming folder in the prefix, found {found}")
    return found[0]


def input_focus():
    result = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True, timeout=20)
    return int(result.stdout) if result.returncode == 0 and result.stdout.strip().isdigit() else None


class WineConverterRun(ConverterRun):
    """One run of UnitConverter.exe under Wine. The prefix is shared by the runs, one at a time:
    each starts without the program's files in %APPDATA% (or with the given settings)."""

    # pylint: disable-next=super-init-not-called
    def __init__(self, program, settings=None, start_seconds=START_SECONDS, environment=None):
        self._start_seconds = start_seconds
        self._folder = tempfile.TemporaryDirectory(prefix="ambrel-e2e-wine-")
        self.config = roaming_folder()
        self.settings_path = self.config / SETTINGS_NAME
        self._clear()
        if settings is not None:
            self.settings_path.write_bytes(settings)
        self.files_before = self.program_files()
        self._log_path = Path(self._folder.name) / "program.log"
        self._log = open(self._log_path, "wb")
        self.process = subprocess.Popen([os.environ["AMBREL_WINE"], program], stdin=subprocess.DEVNULL,
                                        stdout=self._log, stderr=subprocess.STDOUT,
                                        env=environment_with(environment))

    def wait_active(self, window, what):
        # The window manager names the window active before Wine has taken the X input focus
        # for it, and a key sent in between is lost: wait for both.
        super().wait_active(window, what)
        end_to_end_test.x_desktop.wait_for(
            f"{what} ({hex(window)}) to hold the X input focus", lambda: input_focus() == window,
            end_to_end_test.STEP_SECONDS, check=self.check_running, detail=lambda: f"focus on {input_focus()!r}")

    def wait_popup_menu(self):
        # Wine draws a dropped menu as a mapped window of the program without a title, typed
        # as a dialog rather than as a popup menu.
        return end_to_end_test.x_desktop.wait_for(
            "a menu to drop down", lambda: end_to_end_test.x_desktop.windows(self.process.pid, ""),
            end_to_end_test.STEP_SECONDS, check=self.check_running)

    def popup_menus_shown(self):
        return end_to_end_test.x_desktop.windows(self.process.pid, "")

    def program_files(self):
        return sorted(path.name for path in self.config.glob("UnitConverter*"))

    def _clear(self):
        for path in self.config.glob("UnitConverter*"):
            path.unlink()

    def stop(self):
        super().stop()
        self._clear()


class ConverterUnderWine(end_to_end_test.ConverterOnTheDesktop):
    """Every case of the Linux suite, the runs under Wine (main() puts WineConverterRun in place)."""

    def comma_locale(self):
        # Wine takes the user's locale from the C library's, so the German one must be installed:
        # the tests' own locale folder has it.
        folder = os.environ.get("AMBREL_TEST_LOCPATH", "")
        if not (Path(folder) / "de_DE.UTF-8").is_dir():
            self.skipTest("no German locale generated for the tests (AMBREL_TEST_LOCPATH)")
        return dict(super().comma_locale(), LOCPATH=folder)

    def test_escape_ends_the_program_and_writes_nothing(self):
        # %APPDATA% holds other programs' files too: the program's own are looked at.
        with self.converter() as (run, _):
            end_to_end_test.x_desktop.keys("Escape")
            self.assertEqual(run.wait_exit(), 0, run.messages())
            self.assertEqual(run.program_files(), [])


    def test_a_custom_category_and_its_first_unit_added_on_the_custom_page(self):
        with self.converter() as (run, main):
            self.open_preferences(run)
            # Ctrl+PgUp turns back to the last page, Custom, with the focus on "Add category";
            # Tab goes to the name box, and past it to Add.
            end_to_end_test.x_desktop.keys("ctrl+Prior", "Tab", "B", "o", "l", "t", "s", "Tab", "space")
            run.wait_settings("the category added on the Custom page",
                              lambda entries: ("Settings/Custom_1", "Bolts") in entries)
            # Back from the name box to the radio buttons, Down to "Existing category"; its list
            # takes "B" for Bolts; past Remove to the unit's name box, past it to Add.
            end_to_end_test.x_desktop.keys("shift+Tab", "Down", "Tab", "B", "Tab", "Tab", "B", "o", "l", "t", "Tab",
                                           "space")
            unit_keys = [("Bolts/CustomUnit_1", "Bolt"), ("Bolts/CustomValue_1", "1"), ("Bolts/CustomUnits", "1")]
            run.wait_settings("the unit added on the Custom page",
                              lambda entries: all(key in entries for key in unit_keys))
            # Cancel keeps what the page has written; the close request writes the rest.
            end_to_end_test.x_desktop.keys("Escape")
            end_to_end_test.x_desktop.wait_for(
                "the Preferences sheet to close", lambda: not run.windows_titled(end_to_end_test.SHEET_TITLE),
                end_to_end_test.STEP_SECONDS, check=run.check_running)
            run.wait_active(main, "the main window, once the sheet has closed")
            entries = self.close_and_read(run, main)
            self.assertIn(("Settings/Custom_1", "Bolts"), entries)
            for key in unit_keys:
                self.assertIn(key, entries)


    def test_a_click_only_on_a_check_box_of_visible_categories_hides_the_category(self):
        with self.converter() as (run, main):
            sheet = self.open_preferences(run)
            x, y, _, _ = end_to_end_test.x_desktop.geometry(sheet)
            # The "Visible Categories" tab, then the check box of the list's fifth item, Area, as
            # Wine lays out the sheet (items in rows of 14 pixels, the first 53 pixels down).
            end_to_end_test.x_desktop.click(x + 197, y + 20)
            end_to_end_test.x_desktop.click(x + 35, y + 109)
            end_to_end_test.x_desktop.keys("Return")
            end_to_end_test.x_desktop.wait_for(
                "the Preferences sheet to close", lambda: not run.windows_titled(end_to_end_test.SHEET_TITLE),
                end_to_end_test.STEP_SECONDS, check=run.check_running)
            run.wait_active(main, "the main window, once the sheet has closed")
            self.assertIn(("Area/Visibility", "0"), self.close_and_read(run, main))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    ConverterUnderWine.program = sys.argv[1]
    end_to_end_test.ConverterRun = WineConverterRun
    import unittest
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)


if __name__ == "__main__":
    main()
