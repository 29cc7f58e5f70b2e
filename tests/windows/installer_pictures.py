#!/usr/bin/env python3
"""Pictures of every page of the installer and the uninstaller under Wine, with their frames,
for docs/windows/installer/:

    installer_pictures.py PATH/TO/setup.exe OUT-FOLDER

Installs for everyone into Program Files, lets the finish page start the program (and ends
it), uninstalls once while the program runs (the request to close it, then the page of the
uninstallation that did not take place) and once for good; then installs just for the current
user, chosen on the page that asks for whom, into the user's programs, and uninstalls that. Run on an X server with a window manager and a
warmed-up prefix: tests/xserver/with-x-session.sh sh tests/windows/with-wine-prefix.sh PREFIX
python3 tests/windows/installer_pictures.py build-windows/ambrel-unit-converter-5.1.0-setup.exe
docs/windows/installer"""

import os
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))

import x_desktop  # noqa: E402
import x_screenshot  # noqa: E402

PROGRAM_TITLE = "Ambrel Unit Converter"
# Wine takes the system's language from LANG; the installer follows it.
GERMAN = {"LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8"}
FOLDER = r"C:\Program Files\Ambrel Unit Converter"
# Long enough for a page to have painted (and a short installation to have ended) after a key.
SETTLE_SECONDS = 2.0
WAIT_SECONDS = 60


def visible(title):
    result = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--name", f"^{title} *$"],
                            capture_output=True, text=True, timeout=20)
    return [int(line) for line in result.stdout.split()]


def shown_titles():
    result = subprocess.run(["wmctrl", "-l"], capture_output=True, text=True, timeout=20)
    return result.stdout


def window(title, other_than=()):
    found = x_desktop.wait_for(f"the window '{title}'", lambda: [w for w in visible(title) if w not in other_than],
                               WAIT_SECONDS, detail=shown_titles)
    subprocess.run(["xdotool", "windowactivate", "--sync", str(found[0])], check=False, timeout=20)
    time.sleep(SETTLE_SECONDS)
    return found[0]


def picture(shown, path):
    extents = tuple(x_desktop.int_prop(shown, "_NET_FRAME_EXTENTS")) or (0, 0, 0, 0)
    path.write_bytes(x_screenshot.capture(shown, extents))
    print(f"wrote {path}")


def next_page(*keys):
    x_desktop.keys(*keys)
    time.sleep(SETTLE_SECONDS)


def wine(*args, language=None):
    return subprocess.Popen([os.environ["AMBREL_WINE"], *args], env=dict(os.environ, **(language or {})),
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def end_program():
    program_window = window(PROGRAM_TITLE)
    subprocess.run(["xdotool", "windowactivate", "--sync", str(program_window)], check=False, timeout=20)
    next_page("Escape")
    x_desktop.wait_for("the program to end", lambda: not visible(PROGRAM_TITLE), WAIT_SECONDS)


def main():
    setup, out = sys.argv[1], Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    setup_title, uninstall_title = "Ambrel Unit Converter Setup", "Ambrel Unit Converter Uninstall"

    wine(setup)
    setup_window = window(setup_title)
    picture(setup_window, out / "setup-welcome.png")
    next_page("Return", "Return")  # past the licence, to the page that asks for whom
    picture(setup_window, out / "setup-for-whom.png")
    next_page("Return")  # for everyone: the default of an administrator
    picture(setup_window, out / "setup-folder.png")
    next_page("Return")
    # The installation done, Setup goes on to its finish page by itself.
    picture(setup_window, out / "setup-finish.png")
    # Finish with "Run Ambrel Unit Converter" ticked starts the program.
    next_page("Return")
    window(PROGRAM_TITLE)

    # While the program runs, the uninstaller asks to close it; Cancel leaves everything.
    wine(FOLDER + r"\uninstall.exe")
    uninstall_window = window(uninstall_title)
    picture(uninstall_window, out / "uninstall-confirm.png")
    next_page("Return")
    request = window(uninstall_title, other_than=(uninstall_window,))
    picture(request, out / "uninstall-program-running.png")
    next_page("Escape")
    picture(uninstall_window, out / "uninstall-not-done.png")
    next_page("Return")
    end_program()

    wine(FOLDER + r"\uninstall.exe")
    uninstall_window = window(uninstall_title)
    next_page("Return")
    # Uninstalled, the uninstaller goes on to its finish page by itself.
    picture(uninstall_window, out / "uninstall-finish.png")
    next_page("Return")

    # In German: Setup's finish page and the uninstaller's confirmation.
    wine(setup, language=GERMAN)
    setup_window = window("Installation von Ambrel Unit Converter")
    next_page("Return", "Return", "Return", "Return")
    picture(setup_window, out / "setup-finish-de.png")
    next_page("Return")
    end_program()
    wine(FOLDER + r"\uninstall.exe", language=GERMAN)
    uninstall_window = window("Deinstallation von Ambrel Unit Converter")
    picture(uninstall_window, out / "uninstall-confirm-de.png")
    next_page("Return")
    next_page("Return")

    # Just for me: the second choice of the page that asks for whom, then the user's own folder.
    wine(setup)
    setup_window = window(setup_title)
    next_page("Return", "Return")
    # A click on "Install just for me", the second radio button (client coordinates).
    subprocess.run(["xdotool", "mousemove", "--window", str(setup_window), "60", "175", "click", "1"], check=False,
                   timeout=20)
    time.sleep(SETTLE_SECONDS)
    picture(setup_window, out / "setup-for-whom-just-me.png")
    next_page("Return")
    next_page("Return")  # the user's programs folder, which names the user
    next_page("Return")
    next_page("Return")
    end_program()
    user = next(p.name for p in (Path(os.environ["WINEPREFIX"]) / "drive_c" / "users").iterdir()
                if p.is_dir() and p.name != "Public")
    user_folder = rf"C:\users\{user}\AppData\Local\Programs\Ambrel Unit Converter"
    if not (Path(os.environ["WINEPREFIX"]) / "drive_c" / "users" / user / "AppData/Local/Programs/Ambrel Unit Converter"
            / "UnitConverter.exe").exists():
        sys.exit("the installation just for the current user is not in the user's programs folder")
    wine(user_folder + r"\uninstall.exe")
    uninstall_window = window(uninstall_title)
    next_page("Return")
    next_page("Return")


if __name__ == "__main__":
    main()
