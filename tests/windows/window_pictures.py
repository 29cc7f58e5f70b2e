#!/usr/bin/env python3
"""Pictures of every window and page of UnitConverter.exe under Wine, as the screen shows them
with their frames, for docs/windows/:

    window_pictures.py PATH/TO/UnitConverter.exe OUT-FOLDER

Run on an X server with a window manager and a warmed-up prefix, as the end-to-end suite is:
tests/xserver/with-x-session.sh sh tests/windows/with-wine-prefix.sh PREFIX python3
tests/windows/window_pictures.py build-windows/UnitConverter.exe docs/windows"""

import subprocess
import sys
import time
from pathlib import Path

import end_to_end_wine_test as wine_suite
import x_screenshot

x_desktop = wine_suite.end_to_end_test.x_desktop
STEP = wine_suite.end_to_end_test.STEP_SECONDS
# Long enough for a window to have painted after it showed or changed.
SETTLE_SECONDS = 0.8
# On a loaded machine Wine may still be working through the keys sent last when the settle time
# is up: a picture is taken once two in a row, a settle time apart, are the same.
MOST_TRIES = 15


def settled(take):
    last = take()
    for _ in range(MOST_TRIES):
        time.sleep(SETTLE_SECONDS)
        again = take()
        if again == last:
            return again
        last = again
    raise RuntimeError("the window kept changing; no picture taken")


def picture(window, path):
    # The pointer to the window's bottom left corner, out of the way of its controls: an event
    # for the window also makes Wine show its last changes (the Find Unit window shows what was
    # typed into it one event late).
    x, y, _, height = x_desktop.geometry(window)
    subprocess.run(["xdotool", "mousemove", str(x + 2), str(y + height - 2)], check=True, timeout=20)
    extents = tuple(x_desktop.int_prop(window, "_NET_FRAME_EXTENTS")) or (0, 0, 0, 0)
    path.write_bytes(settled(lambda: x_screenshot.capture(window, extents)))
    print(f"wrote {path}")


def picture_with_menus(window, menus, path):
    """The window with its frame and the dropped menus beside it, in one picture."""
    left, top, width, height = x_desktop.frame(window)
    right, bottom = left + width, top + height
    for menu in menus:
        x, y, menu_width, menu_height = x_desktop.geometry(menu)
        right, bottom = max(right, x + menu_width), max(bottom, y + menu_height)
    x, y, width, height = x_desktop.geometry(window)
    # From the client area out to the frame's edges and on to the menus'.
    path.write_bytes(settled(lambda: x_screenshot.capture(window, (x - left, right - x - width, y - top,
                                                                    bottom - y - height))))
    print(f"wrote {path}")


def dialog(run, title):
    window = x_desktop.wait_for(f"the {title} window", lambda: run.only_window(title), STEP, check=run.check_running)
    run.wait_active(window, title)
    return window


def main():
    program, out = sys.argv[1], Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    run = wine_suite.WineConverterRun(program)
    try:
        main_window = run.main_window()
        # A value in the input box, so the output box shows a result.
        x_desktop.keys("Tab", "Tab", "Tab", "End", "BackSpace", "2", "plus", "3", "slash", "4")
        picture(main_window, out / "main-window.png")


        x_desktop.keys("alt+o")
        run.wait_popup_menu()
        x_desktop.keys("Down", "Down", "Return")
        sheet = dialog(run, "Preferences")
        for name in ("general", "result-format", "visible-categories", "custom"):
            picture(sheet, out / f"preferences-{name}.png")
            if name == "result-format":
                # Down from AutoFormat past Scientific and Fixed to Fraction, whose denominators
                # then take the place of the decimals; on to the denominators, and the largest.
                x_desktop.keys("Down", "Down", "Down", "Tab", "End")
                picture(sheet, out / "preferences-result-format-fraction.png")
            x_desktop.keys("ctrl+Tab")
        # Add on the Custom page with no name: the message box that refuses it.
        x_desktop.keys("ctrl+Prior", "Tab", "Tab", "space")
        box = x_desktop.wait_for(
            "the message box", lambda: [w for w in run.windows_titled(wine_suite.end_to_end_test.MAIN_TITLE)
                                        if w != main_window], STEP, check=run.check_running)[0]
        run.wait_active(box, "the message box")
        picture(box, out / "message-box.png")
        x_desktop.keys("Return")
        run.wait_active(sheet, "the Preferences sheet")
        x_desktop.keys("Escape")
        run.wait_active(main_window, "the main window")

        x_desktop.keys("ctrl+f")
        find = dialog(run, "Find Unit")
        x_desktop.keys("m", "i", "l", "e")
        picture(find, out / "find-unit.png")
        x_desktop.keys("Escape")
        run.wait_active(main_window, "the main window")

        x_desktop.keys("alt+h")
        run.wait_popup_menu()
        x_desktop.keys("a")  # "&About"
        picture(dialog(run, "About Ambrel Unit Converter"), out / "about.png")
        x_desktop.keys("Escape")
        run.wait_active(main_window, "the main window")

        x_desktop.keys("alt+h")
        run.wait_popup_menu()
        x_desktop.keys("Return")  # "Help", the first item
        picture(dialog(run, "Help"), out / "help.png")
        x_desktop.keys("Escape")
        run.wait_active(main_window, "the main window")

        # Last, as the menus stay open: Ctrl+D keeps the pair shown; the Options menu's last
        # item opens the Favorites submenu with it and Remove This Pair.
        x_desktop.keys("ctrl+d")
        x_desktop.keys("alt+o")
        run.wait_popup_menu()
        x_desktop.keys("Up", "Right")
        def both_menus():
            menus = x_desktop.windows(run.process.pid, "")
            return menus if len(menus) == 2 else None

        menus = x_desktop.wait_for("the Favorites submenu to open beside the Options menu", both_menus, STEP,
                                   check=run.check_running)
        picture_with_menus(main_window, menus, out / "options-favorites.png")
    finally:
        run.stop()


if __name__ == "__main__":
    main()
