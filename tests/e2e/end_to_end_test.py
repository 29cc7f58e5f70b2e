#!/usr/bin/env python3
"""The built program on an X server with a window manager, driven only by real key presses,
mouse clicks and the window manager's close request; the settings file is read afterwards.

    end_to_end_test.py PATH/TO/UnitConverter [unittest options]

Needs DISPLAY to name a server with a window manager (tests/xserver/with-x-session.sh gives
one), and xdotool, xprop, xwininfo, wmctrl and xclip."""

import contextlib
import shutil
import sys
import time
import unittest
from collections import namedtuple

import x_desktop
from converter_run import MAIN_TITLE, STEP_SECONDS, ConverterRun

SHEET_TITLE = "Preferences"
ABOUT_TITLE = "About Ambrel Unit Converter"
FIND_TITLE = "Find Unit"

# The built-in categories in table order, each with its "Visibility" at first start.
BUILT_IN_CATEGORIES = [
    ("Acceleration", 1), ("Angle", 1), ("Angle (Solid)", 0), ("Angular velocity", 0), ("Area", 1),
    ("Capacitance", 1), ("Charge", 1), ("Concentration (Liquid)", 0), ("Concentration (Molar)", 0),
    ("Conductance", 1), ("Current", 1), ("Data", 0), ("Density", 1), ("Distance", 1), ("Energy", 1),
    ("Flow", 0), ("Force", 1), ("Illumination", 0), ("Inductance", 0), ("Mass", 1), ("Power", 1),
    ("Pressure", 1), ("Radiation", 0), ("Radiation Exposure", 0), ("SI Prefix", 1),
    ("Surface Tension", 0), ("Temperature", 1), ("Thermal Conductance (buildings)", 1), ("Time", 1),
    ("Torque", 0), ("Velocity", 1), ("Viscosity (Dynamic)", 0), ("Viscosity (Kinematic)", 0),
    ("Volume", 1), ("Volume (Dry)", 1),
]
VISIBILITY_KEYS = [(f"{name}/Visibility", str(listed)) for name, listed in BUILT_IN_CATEGORIES]
RESULT_KEYS = [("Settings/Format", "0"), ("Settings/Precision", "5"), ("Settings/Denominator", "16")]
LAST_USED_KEYS = [("Settings/LastCategory", "Acceleration"), ("Settings/LastUnitTo", "0"),
                  ("Settings/LastUnitFrom", "0")]
# Where a new key and a new section go, in a file that held at most [Settings] before.
CLOSE_KEYS = RESULT_KEYS + LAST_USED_KEYS + VISIBILITY_KEYS
EXIT_KEYS = RESULT_KEYS + VISIBILITY_KEYS

# Distance, Miles to Kilometers (their places in the sorted unit lists), remembered.
MILES_TO_KILOMETERS = (b"[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=Distance\r\n"
                       b"LastUnitFrom=13\r\nLastUnitTo=9\r\n")
# Distance, Feet to Centimeters, remembered.
FEET_TO_CENTIMETERS = (b"[Settings]\r\nRememberCategory=TRUE\r\nLastCategory=Distance\r\n"
                       b"LastUnitFrom=4\r\nLastUnitTo=2\r\n")
FAVORITE_KEYS = [("Favorites/Category_1", "Distance"), ("Favorites/From_1", "Miles"),
                 ("Favorites/To_1", "Kilometers")]

ABOVE = "_NET_WM_STATE_ABOVE"
# Without a stored "OnTop" the first window is centred with the frame the window manager gave
# it: to the pixel, give or take the rounding of an odd size.
CENTRE_TOLERANCE = (1, 1)

OnTopCase = namedtuple("OnTopCase", "what stored_on_top clicks closing_key")
ON_TOP_CASES = [
    OnTopCase("ticked, then OK", False, 1, "Return"),
    OnTopCase("ticked, then Cancel", False, 1, "Escape"),
    OnTopCase("unticked, then OK", True, 1, "Return"),
    OnTopCase("unticked, then Cancel", True, 1, "Escape"),
    OnTopCase("ticked and unticked, then OK", False, 2, "Return"),
]


def flag_text(on):
    return "TRUE" if on else "FALSE"


class ConverterOnTheDesktop(unittest.TestCase):
    program = None

    @contextlib.contextmanager
    def converter(self, settings=None, environment=None):
        """The program started with its own settings folder; ended whatever the case did."""
        run = ConverterRun(self.program, settings, environment=environment)
        try:
            yield run, run.main_window()
        finally:
            run.stop()

    def close_and_read(self, run, window):
        run.check_running()
        x_desktop.request_close(window)
        self.assertEqual(run.wait_exit(), 0, run.messages())
        return run.entries()

    def wait_band(self, run, window, on_top, what):
        x_desktop.wait_for(f"{what} to be {'in' if on_top else 'out of'} the topmost band ({ABOVE})",
                           lambda: (ABOVE in x_desktop.window_states(window)) == on_top, STEP_SECONDS,
                           check=run.check_running, detail=lambda: str(x_desktop.window_states(window)))

    def test_first_window_is_centred_with_its_frame_and_not_on_top(self):
        with self.converter() as (run, window):
            area_x, area_y, area_width, area_height = x_desktop.work_area()

            def off_centre():
                seen = x_desktop.frame(window)
                if seen is None:
                    return None
                x, y, width, height = seen
                return (x + width / 2 - (area_x + area_width / 2), y + height / 2 - (area_y + area_height / 2))

            def centred():
                offset = off_centre()
                return offset is not None and all(abs(d) <= t for d, t in zip(offset, CENTRE_TOLERANCE))

            x_desktop.wait_for(
                f"the main window's frame to be centred on the screen within {CENTRE_TOLERANCE} pixels",
                centred, STEP_SECONDS, check=run.check_running,
                detail=lambda: f"frame {x_desktop.frame(window)}, centre off by {off_centre()}")
            self.assertNotIn(ABOVE, x_desktop.window_states(window))
            self.assertFalse(run.settings_path.exists(), "the start wrote the settings file")

    def test_close_request_writes_the_settings_and_the_last_used_keys(self):
        with self.converter() as (run, window):
            self.assertEqual(self.close_and_read(run, window), CLOSE_KEYS)

    def test_escape_ends_the_program_and_writes_nothing(self):
        with self.converter() as (run, _):
            x_desktop.keys("Escape")
            self.assertEqual(run.wait_exit(), 0, run.messages())
            self.assertEqual(list(run.config.iterdir()), [])

    def test_file_exit_writes_the_settings_without_the_last_used_keys(self):
        with self.converter() as (run, _):
            x_desktop.keys("alt+f")
            run.wait_popup_menu()
            x_desktop.keys("e")  # "&Exit"
            self.assertEqual(run.wait_exit(), 0, run.messages())
            self.assertEqual(run.entries(), EXIT_KEYS)

    def copy_output(self, run):
        """Alt+C, and the text it put on the clipboard (which held another before)."""
        x_desktop.set_clipboard("before")
        x_desktop.wait_for("the clipboard to hold the text set before the copy",
                           lambda: x_desktop.clipboard() == "before", STEP_SECONDS)
        x_desktop.keys("alt+c")

        def copied():
            text = x_desktop.clipboard()
            return text if text not in (None, "before") else None

        return x_desktop.wait_for("the clipboard to take the output box's text", copied, STEP_SECONDS,
                                  check=run.check_running)

    def test_alt_c_copies_exactly_what_the_output_box_shows(self):
        with self.converter() as (run, _):
            # From the category box past both unit lists into the input box; its "1" becomes "1/4".
            x_desktop.keys("Tab", "Tab", "Tab", "End", "BackSpace", "1", "slash", "4")
            self.assertEqual(self.copy_output(run), "0.25")

    def comma_locale(self):
        """German numbers by the environment alone: where the system has no German locale
        installed, the program's own table of locales says so."""
        return {"LC_ALL": None, "LC_NUMERIC": None, "LANG": "de_DE.UTF-8"}

    def test_a_comma_locale_takes_and_copies_the_decimal_comma_and_stores_no_key(self):
        with self.converter(environment=self.comma_locale()) as (run, window):
            # Into the input box; its "1" becomes "2,5" (one and the same unit on both sides).
            x_desktop.keys("Tab", "Tab", "Tab", "End", "BackSpace", "2", "comma", "5")
            self.assertEqual(self.copy_output(run), "2,5")
            self.assertEqual(self.close_and_read(run, window), CLOSE_KEYS)

    def english(self):
        return {"LC_ALL": None, "LC_NUMERIC": None, "LANGUAGE": None, "LANG": "C.UTF-8"}

    def test_a_file_written_in_german_restores_the_same_choice_in_english(self):
        with self.converter(MILES_TO_KILOMETERS, environment=self.comma_locale()) as (run, window):
            # German texts and numbers: the lists show Meile and Kilometer in other places than
            # the English ones.
            x_desktop.keys("Tab", "Tab", "Tab", "End", "BackSpace", "2", "comma", "5")
            self.assertEqual(self.copy_output(run), "4,02336")
            x_desktop.keys("ctrl+d")
            run.wait_settings("the pair in section Favorites",
                              lambda entries: FAVORITE_KEYS == [e for e in entries if e[0].startswith("Favorites/")])
            german = self.close_and_read(run, window)
            kept = run.settings_path.read_bytes()
        for key in (("Settings/LastCategory", "Distance"), ("Settings/LastUnitFrom", "13"),
                    ("Settings/LastUnitTo", "9")):
            self.assertIn(key, german)
        with self.converter(kept, environment=self.english()) as (run, window):
            x_desktop.keys("Tab", "Tab", "Tab", "End", "BackSpace", "1")
            self.assertEqual(self.copy_output(run), "1.609344")
            self.assertEqual(self.close_and_read(run, window), german)

    def test_after_each_accelerator_the_next_key_types_into_the_input_box(self):
        with self.converter() as (run, _):
            # From the category box past both unit lists into the input box: "2+3/4" typed.
            x_desktop.keys("Tab", "Tab", "Tab", "End", "BackSpace", "2", "plus", "3", "slash", "4")
            typed = "2+3/4"
            for accelerator, digit in (("alt+c", "5"), ("alt+s", "1"), ("ctrl+shift+c", "0"), ("alt+c", "7")):
                x_desktop.set_clipboard("before")
                x_desktop.wait_for("the clipboard to hold the text set before the copy",
                                   lambda: x_desktop.clipboard() == "before", STEP_SECONDS)
                # The digit after the accelerator reaches the input box, which Copy with Units
                # then shows as the value typed: no menu is left armed to take the keys.
                x_desktop.keys(accelerator, digit, "ctrl+shift+c")
                typed += digit
                x_desktop.wait_for(f"the clipboard to take {typed!r} with its units, after {accelerator}",
                                   lambda: (x_desktop.clipboard() or "").startswith(typed + " "), STEP_SECONDS,
                                   check=run.check_running, detail=lambda: repr(x_desktop.clipboard()))

    def test_after_a_window_opened_from_a_menu_the_keys_reach_the_main_window(self):
        with self.converter() as (run, main):
            # From the category box past both unit lists into the input box: "2" typed.
            x_desktop.keys("Tab", "Tab", "Tab", "End", "BackSpace", "2")
            typed = "2"
            for what, digit in (("About", "5"), ("Preferences", "7")):
                if what == "About":
                    # File dropped and left with Escape: the bar keeps the keys; Alt+H, A opens
                    # Help > About from there.
                    x_desktop.keys("alt+f")
                    run.wait_popup_menu()
                    x_desktop.keys("Escape")
                    x_desktop.wait_for("the menu to close", lambda: not run.popup_menus_shown(), STEP_SECONDS,
                                       check=run.check_running)
                    x_desktop.keys("alt+h")
                    run.wait_popup_menu()
                    x_desktop.keys("a")
                    about = x_desktop.wait_for("the About window to be mapped",
                                               lambda: run.only_window(ABOUT_TITLE), STEP_SECONDS,
                                               check=run.check_running)
                    run.wait_active(about, "the About window")
                else:
                    self.open_preferences(run)
                x_desktop.keys("Escape")
                x_desktop.wait_for(f"the {what} window to close",
                                   lambda: not run.windows_titled(ABOUT_TITLE) and not run.windows_titled(SHEET_TITLE),
                                   STEP_SECONDS, check=run.check_running)
                run.wait_active(main, f"the main window, once {what} has closed")
                # The focus is back in the input box: the digit goes there, and Copy with Units
                # shows it as the value typed.
                x_desktop.set_clipboard("before")
                x_desktop.wait_for("the clipboard to hold the text set before the copy",
                                   lambda: x_desktop.clipboard() == "before", STEP_SECONDS)
                x_desktop.keys(digit, "ctrl+shift+c")
                typed += digit
                x_desktop.wait_for(f"the clipboard to take {typed!r} with its units, after {what}",
                                   lambda: (x_desktop.clipboard() or "").startswith(typed + " "), STEP_SECONDS,
                                   check=run.check_running, detail=lambda: repr(x_desktop.clipboard()))

    def test_ctrl_shift_c_copies_the_value_with_its_units(self):
        with self.converter(MILES_TO_KILOMETERS) as (run, _):
            x_desktop.set_clipboard("before")
            x_desktop.wait_for("the clipboard to hold the text set before the copy",
                               lambda: x_desktop.clipboard() == "before", STEP_SECONDS)
            # From the category box past both unit lists into the input box: "2+3/4" typed.
            x_desktop.keys("Tab", "Tab", "Tab", "End", "BackSpace", "2", "plus", "3", "slash", "4", "ctrl+shift+c")

            def copied():
                text = x_desktop.clipboard()
                return text if text not in (None, "before") else None

            self.assertEqual(x_desktop.wait_for("the clipboard to take the value with its units", copied,
                                                STEP_SECONDS, check=run.check_running),
                             "2+3/4 Miles = 4.425696 Kilometers")

    def test_ctrl_d_keeps_the_pair_and_ctrl_1_shows_it_after_a_restart(self):
        with self.converter(MILES_TO_KILOMETERS) as (run, _):
            x_desktop.keys("ctrl+d")
            run.wait_settings("the pair in section Favorites",
                              lambda entries: FAVORITE_KEYS == [e for e in entries if e[0].startswith("Favorites/")])
            kept = run.settings_path.read_bytes()
            x_desktop.keys("Escape")  # writes nothing more: the pair was stored at once
            self.assertEqual(run.wait_exit(), 0, run.messages())
        # Started without a remembered category, on Acceleration; Ctrl+1 shows the pair.
        with self.converter(kept.replace(b"RememberCategory=TRUE", b"RememberCategory=FALSE")) as (run, main):
            x_desktop.keys("ctrl+1")
            entries = self.close_and_read(run, main)
            self.assertIn(("Settings/LastCategory", "Distance"), entries)
            self.assertIn(("Settings/LastUnitFrom", "13"), entries)
            self.assertIn(("Settings/LastUnitTo", "9"), entries)
            self.assertEqual([e for e in entries if e[0].startswith("Favorites/")], FAVORITE_KEYS)

    def test_find_unit_and_swap_units_by_keys_and_a_click(self):
        with self.converter() as (run, main):
            # Power's units in the sorted lists: "BTU/hour (international)" is third,
            # "Pferdestärke (ps)" the 61st.
            self.find_unit(run, main, ["p", "f", "e", "r", "d", "e", "s", "t", "a", "r", "k", "e"], "Return")
            self.find_unit(run, main, ["b", "t", "u", "slash", "h"], "shift+Return")
            x_desktop.keys("alt+s")  # input BTU/hour, output Pferdestärke
            x, y, width, height = x_desktop.geometry(main)
            # The middle of the hand between the unit lists, in the template's units (314 x 234).
            hand = (x + width * 159 // 314, y + height * 129 // 234)
            x_desktop.click(*hand)  # back again
            x_desktop.keys("alt+s")  # input BTU/hour, output Pferdestärke
            # A double click swaps once: its second click is no click of its own.
            time.sleep(1)  # the double-click time since the last click has run out
            x_desktop.double_click(*hand)
            self.assertEqual(self.close_and_read(run, main),
                             RESULT_KEYS + [("Settings/LastCategory", "Power"), ("Settings/LastUnitTo", "2"),
                                            ("Settings/LastUnitFrom", "60")] + VISIBILITY_KEYS)

    def find_unit(self, run, main, typed, choosing_key):
        x_desktop.keys("ctrl+f")
        find = x_desktop.wait_for("the Find Unit window to be mapped", lambda: run.only_window(FIND_TITLE),
                                  STEP_SECONDS, check=run.check_running)
        run.wait_active(find, "the Find Unit window")
        x_desktop.keys(*typed, choosing_key)
        x_desktop.wait_for("the Find Unit window to close", lambda: not run.windows_titled(FIND_TITLE),
                           STEP_SECONDS, check=run.check_running)
        run.wait_active(main, "the main window, once Find Unit has closed")

    def test_always_on_top_with_the_preferences_sheet_open(self):
        for case in ON_TOP_CASES:
            with self.subTest(case.what):
                self.check_always_on_top(case)

    def check_always_on_top(self, case):
        stored = b"[Settings]\r\nOnTop=TRUE\r\n" if case.stored_on_top else None
        with self.converter(stored) as (run, main):
            self.wait_band(run, main, case.stored_on_top, "the main window at start")
            sheet = self.open_preferences(run)
            placed = x_desktop.geometry(main)  # wherever the start placed it
            # A click on the General tab puts the focus on the tabs; Tab moves it to the page's
            # first control, "Always on top".
            sheet_x, sheet_y, _, _ = x_desktop.geometry(sheet)
            x_desktop.click(sheet_x + 30, sheet_y + 22)
            x_desktop.keys("Tab")
            on_top = case.stored_on_top
            for _ in range(case.clicks):
                on_top = not on_top
                x_desktop.keys("space")
                run.wait_settings(f"OnTop={flag_text(on_top)}",
                                  lambda entries: ("Settings/OnTop", flag_text(on_top)) in entries)
                self.check_sheet_in_front(run, main, sheet, placed, on_top)
                self.click_input_units_beside_the_sheet(main, sheet)
                self.check_sheet_in_front(run, main, sheet, placed, on_top)

            x_desktop.keys(case.closing_key)
            x_desktop.wait_for("the Preferences sheet to close", lambda: not run.windows_titled(SHEET_TITLE),
                               STEP_SECONDS, check=run.check_running)
            run.wait_active(main, "the main window, once the sheet has closed")
            self.check_one_main_window(run, main)
            self.assertEqual(ABOVE in x_desktop.window_states(main), on_top)
            self.assertEqual(self.close_and_read(run, main), [("Settings/OnTop", flag_text(on_top))] + CLOSE_KEYS)

    def test_ctrl_tab_turns_the_preferences_to_a_page_worked_by_keys(self):
        with self.converter() as (run, main):
            self.open_preferences(run)
            # Ctrl+Tab brings up Result Format with the focus on its checked button, AutoFormat;
            # Down checks Scientific and Enter is OK.
            x_desktop.keys("ctrl+Tab", "Down", "Return")
            x_desktop.wait_for("the Preferences sheet to close", lambda: not run.windows_titled(SHEET_TITLE),
                               STEP_SECONDS, check=run.check_running)
            run.wait_active(main, "the main window, once the sheet has closed")
            self.assertIn(("Settings/Format", "1"), self.close_and_read(run, main))

    def test_mixed_units_takes_feet_and_inches_and_copies_the_centimeters(self):
        with self.converter(FEET_TO_CENTIMETERS) as (run, main):
            self.open_preferences(run)
            # Result Format with the focus on AutoFormat; Up wraps round to Mixed units, the last.
            x_desktop.keys("ctrl+Tab", "Up", "Return")
            x_desktop.wait_for("the Preferences sheet to close", lambda: not run.windows_titled(SHEET_TITLE),
                               STEP_SECONDS, check=run.check_running)
            run.wait_active(main, "the main window, once the sheet has closed")
            # Into the input box: 5 feet 11 inches are 71 x 2.54 centimeters.
            x_desktop.keys("Tab", "Tab", "Tab", "End", "BackSpace", "5", "apostrophe", "1", "1", "quotedbl")
            self.assertEqual(self.copy_output(run), "180.34")
            self.assertIn(("Settings/Format", "4"), self.close_and_read(run, main))

    def test_ctrl_tab_turns_the_preferences_from_a_drop_down_list(self):
        with self.converter() as (run, main):
            self.open_preferences(run)
            # Result Format: Scientific, then the focus on the drop-down list of decimals, which
            # must not keep Ctrl+Tab; past Visible Categories to Custom, whose name box and Add
            # button then add a category, stored at once.
            x_desktop.keys("ctrl+Tab", "Down", "Tab", "ctrl+Tab", "ctrl+Tab", "Tab", "A", "b", "Tab", "space")
            run.wait_settings("the category added on the Custom page",
                              lambda entries: ("Settings/Custom_1", "Ab") in entries)
            x_desktop.keys("Return")
            x_desktop.wait_for("the Preferences sheet to close", lambda: not run.windows_titled(SHEET_TITLE),
                               STEP_SECONDS, check=run.check_running)
            run.wait_active(main, "the main window, once the sheet has closed")
            self.assertIn(("Settings/Format", "1"), self.close_and_read(run, main))

    def open_preferences(self, run):
        x_desktop.keys("alt+o")
        run.wait_popup_menu()
        x_desktop.keys("Down", "Down", "Return")  # past "Copy output" and "Calculator"
        sheet = x_desktop.wait_for("the Preferences sheet to be mapped", lambda: run.only_window(SHEET_TITLE),
                                   STEP_SECONDS, check=run.check_running)
        run.wait_active(sheet, "the Preferences sheet")
        return sheet

    def click_input_units_beside_the_sheet(self, main, sheet):
        """Clicks the input-unit list where the sheet leaves it uncovered. While the sheet is
        modal the click changes nothing, so the close still stores the first input unit."""
        x, y, width, height = x_desktop.geometry(main)
        # A point of the list in the template's units (314 x 234 for the whole window).
        point = (x + width * 20 // 314, y + height * 140 // 234)
        sheet_x, sheet_y, sheet_width, sheet_height = x_desktop.frame(sheet)
        self.assertFalse(sheet_x <= point[0] < sheet_x + sheet_width and sheet_y <= point[1] < sheet_y + sheet_height,
                         f"the sheet covers the input-unit list at {point}")
        x_desktop.click(*point)

    def check_one_main_window(self, run, main):
        self.assertEqual([hex(w) for w in run.windows_titled(MAIN_TITLE)], [hex(main)],
                         "one main window mapped, the one from the start")

    def check_sheet_in_front(self, run, main, sheet, placed, on_top):
        """Only the band changed: the same main window stays mapped where it was, below the modal
        sheet, which keeps the focus."""
        run.check_running()
        self.check_one_main_window(run, main)
        self.wait_band(run, main, on_top, "the main window")
        self.assertEqual(x_desktop.geometry(main), placed, "the main window stays where it was")
        self.assertEqual(run.windows_titled(SHEET_TITLE), [sheet], "the sheet stays open")
        self.assertEqual(x_desktop.int_prop(sheet, "WM_TRANSIENT_FOR"), [main])

        def sheet_above():
            order = x_desktop.stacking()
            return main in order and sheet in order and order.index(sheet) > order.index(main)

        x_desktop.wait_for("the sheet to stand above the main window", sheet_above, STEP_SECONDS,
                           check=run.check_running,
                           detail=lambda: f"stacking bottom to top {[hex(w) for w in x_desktop.stacking()]}")
        run.wait_active(sheet, "the Preferences sheet")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    missing = [tool for tool in ("xdotool", "xprop", "xwininfo", "wmctrl", "xclip") if not shutil.which(tool)]
    if missing:
        sys.exit(f"missing: {' '.join(missing)} (scripts/install-deps.sh installs them)")
    ConverterOnTheDesktop.program = sys.argv[1]
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)


if __name__ == "__main__":
    main()
