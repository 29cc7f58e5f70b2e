#!/usr/bin/env python3
"""Pictures of every window of UnitConverter.exe under Wine in each language the build
translates, for a person to look at, and the main window's for docs/languages/:

    language_pictures.py PATH/TO/UnitConverter.exe LOCALE-FOLDER OUT-FOLDER [LANG...]

LOCALE-FOLDER holds the build's compiled catalogues (LANG/LC_MESSAGES/ambrel-unit-converter.mo);
the windows' titles are looked up there. Each run chooses its language by the settings file's
Language and walks the menus with F10 and the arrow keys, which every language shares. Writes
OUT-FOLDER/LANG-main-window-windows.png and OUT-FOLDER/all/LANG-WINDOW.png. Run on an X server
with a window manager and a warmed-up prefix, as window_pictures.py is."""

import gettext
import sys
from pathlib import Path

import end_to_end_wine_test as wine_suite
import window_pictures

x_desktop = window_pictures.x_desktop
CATALOGUE = "ambrel-unit-converter.mo"


def pictures_in(program, code, shown, out):
    every = out / "all"
    every.mkdir(parents=True, exist_ok=True)
    run = wine_suite.WineConverterRun(program, settings=f"[Settings]\r\nLanguage={code}\r\n".encode())

    def menu(steps_right, *keys):
        # F10 arms the menu bar on its first menu; Down drops the menu with its first item.
        x_desktop.keys("F10", *(["Right"] * steps_right), "Down")
        run.wait_popup_menu()
        if keys:
            x_desktop.keys(*keys)

    def back_to(main_window):
        x_desktop.keys("Escape")
        run.wait_active(main_window, "the main window")

    try:
        main_window = run.main_window()
        x_desktop.keys("Tab", "Tab", "Tab", "End", "BackSpace", "2", "plus", "3", "slash", "4")
        window_pictures.picture(main_window, out / f"{code}-main-window-windows.png")

        menu(1, "Down", "Down", "Return")  # Options > Preferences
        sheet = window_pictures.dialog(run, shown("Preferences"))
        for name in ("general", "result-format", "visible-categories", "custom"):
            window_pictures.picture(sheet, every / f"{code}-preferences-{name}.png")
            x_desktop.keys("ctrl+Tab")
        # Add on the Custom page with no name: the message box that refuses it, its buttons in
        # the program's language.
        x_desktop.keys("ctrl+Prior", "Tab", "Tab", "space")
        title = wine_suite.end_to_end_test.MAIN_TITLE
        box = x_desktop.wait_for("the message box", lambda: [w for w in run.windows_titled(title) if w != main_window],
                                 window_pictures.STEP, check=run.check_running)[0]
        run.wait_active(box, "the message box")
        window_pictures.picture(box, every / f"{code}-message-box.png")
        x_desktop.keys("Return")
        run.wait_active(sheet, "the Preferences sheet")
        back_to(main_window)

        x_desktop.keys("ctrl+f")
        find = window_pictures.dialog(run, shown("Find Unit"))
        x_desktop.keys("m", "i", "l", "e")
        window_pictures.picture(find, every / f"{code}-find-unit.png")
        back_to(main_window)

        menu(2, "Return")  # Help > Help
        window_pictures.picture(window_pictures.dialog(run, shown("Help")), every / f"{code}-help.png")
        back_to(main_window)

        menu(2, "Down", "Return")  # Help > About, past the separator
        about = window_pictures.dialog(run, shown("About Ambrel Unit Converter"))
        window_pictures.picture(about, every / f"{code}-about.png")
        back_to(main_window)

        menu(1)  # the Options menu itself, beside the window
        menus = x_desktop.wait_for("the Options menu", run.popup_menus_shown, window_pictures.STEP,
                                   check=run.check_running)
        window_pictures.picture_with_menus(main_window, menus, every / f"{code}-options-menu.png")
    finally:
        run.stop()


def main():
    program, locales, out = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    codes = sys.argv[4:] or sorted(path.name for path in locales.iterdir()
                                   if (path / "LC_MESSAGES" / CATALOGUE).is_file())
    out.mkdir(parents=True, exist_ok=True)
    for code in codes:
        with open(locales / code / "LC_MESSAGES" / CATALOGUE, "rb") as catalogue:
            shown = gettext.GNUTranslations(catalogue).gettext
        pictures_in(program, code, shown, out)


if __name__ == "__main__":
    main()
