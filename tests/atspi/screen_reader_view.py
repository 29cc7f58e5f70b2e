#!/usr/bin/python3
"""What a screen reader learns of Ambrel Unit Converter over the desktop's accessibility bus.

Runs the program on the X display and in the D-Bus session it is given (see run.sh), walks
the accessibility tree of the main window, About, Help and the four preference pages as a
screen reader does, and types a value to hear the result announced. Every wait has a
time-out.

usage: screen_reader_view.py PROGRAM
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 30  # seconds for anything to appear on the bus
MAIN = "Ambrel Unit Converter"
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, flush=True)


def pump(seconds):
    """Lets the bus deliver its events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_for(what, condition, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        pump(0.05)
    raise TimeoutError("timed out waiting for " + what)


def states(node):
    return set(node.getState().getStates())


def relation_targets(node, relation):
    names = []
    for rel in node.getRelationSet():
        if rel.getRelationType() == relation:
            names += [rel.getTarget(i).name.strip() for i in range(rel.getNTargets())]
    return names


def children(node):
    return [c for c in (node.getChildAtIndex(i) for i in range(node.childCount)) if c is not None]


def walk(node):
    """Every node a reader meets; a list's, a combo box's and a menu bar's entries are not controls."""
    yield node
    if node.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_TABLE):
        return
    for child in children(node):
        yield from walk(child)


def window(app, name):
    for child in children(app):
        if child.name == name and pyatspi.STATE_SHOWING in states(child):
            return child
    return None


def key(keysym, modifiers=0):
    if modifiers:
        pyatspi.Registry.generateKeyboardEvent(modifiers, None, pyatspi.KEY_LOCKMODIFIERS)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    if modifiers:
        pyatspi.Registry.generateKeyboardEvent(modifiers, None, pyatspi.KEY_UNLOCKMODIFIERS)


ALT = 1 << 3      # Mod1
CONTROL = 1 << 2
RETURN, ESCAPE, END, BACKSPACE, UP, TAB = 0xFF0D, 0xFF1B, 0xFF57, 0xFF08, 0xFF52, 0xFF09

CONTROL_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT,
                 pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_PAGE_TAB_LIST}
CONTAINER_ROLES = {pyatspi.ROLE_DIALOG, pyatspi.ROLE_FILLER, pyatspi.ROLE_LAYERED_PANE}


def check_window(win, title, expected, labelled=()):
    """Every focusable control on the screen is named and has a control's role; the `expected`
    (role, name) pairs are there; the combo boxes in `labelled` (current text, label) are
    labelled by that label; no hidden control is there."""
    found = set()
    for node in walk(win):
        node_states = states(node)
        check(node.name != "Button2", title + ": the hidden default button is exposed")
        if pyatspi.STATE_SHOWING not in node_states:
            continue  # another page of the sheet, or a closed menu
        role = node.getRole()
        if pyatspi.STATE_FOCUSABLE in node_states and role in CONTROL_ROLES:
            check(node.name.strip() != "", "%s: a focusable %s has no name" % (title, node.getRoleName()))
            found.add((role, node.name))
        if role == pyatspi.ROLE_FILLER and node.parent.getRole() in CONTAINER_ROLES:
            # The area of a window's or page's controls holds only controls the user can see.
            for control in children(node):
                shown = {pyatspi.STATE_VISIBLE, pyatspi.STATE_SHOWING} <= states(control)
                check(shown, "%s: %s %r is exposed but not shown" % (title, control.getRoleName(), control.name))
        if role == pyatspi.ROLE_COMBO_BOX:
            for combo_name, label in labelled:
                if node.name == combo_name:
                    check(label in relation_targets(node, pyatspi.RELATION_LABELLED_BY),
                          "%s: combo box %r is not labelled by %r" % (title, combo_name, label))
    for pair in expected:
        check(pair in found, "%s: no %s named %r among %s" % (title, pair[0], pair[1],
                                                               sorted(n for _, n in found)))


def find(win, role, name):
    for node in walk(win):
        if node.getRole() == role and node.name == name:
            return node
    raise LookupError("%s named %r" % (role, name))


def check_menus(main):
    bar = next(n for n in walk(main) if n.getRole() == pyatspi.ROLE_MENU_BAR)
    items = {}
    for top in children(bar):
        for menu in children(top):
            for item in children(menu):
                if item.getRole() == pyatspi.ROLE_MENU_ITEM:
                    action = item.queryAction()
                    items[item.name] = action.getKeyBinding(0) if action.nActions else ""
    expected = {"Exit": "Alt+E", "Copy output": "Alt+C", "Calculator": "Alt+L", "Preferences": "",
                "Find Unit...": "Ctrl+F", "Swap Units": "Alt+S", "Copy with Units": "Ctrl+Shift+C",
                "Add to Favorites": "Ctrl+D", "Favorites": "", "Help": "", "About": "Alt+A"}
    check(items == expected, "menu items and their shortcuts: %r" % items)


def check_announcement(main):
    boxes = [n for n in walk(main) if n.getRole() == pyatspi.ROLE_TEXT]
    inputs = [b for b in boxes if b.name == "INPUT"]
    outputs = [b for b in boxes if b.name == "OUTPUT"]
    check(len(inputs) == 1 and len(outputs) == 1, "one INPUT and one OUTPUT text box: %r" % [b.name for b in boxes])
    input_box, output = inputs[0], outputs[0]
    check(input_box.description.startswith("Enter your value in the Input Box"), "the input box's description")
    check(pyatspi.STATE_READ_ONLY in states(output), "the output box says it is read-only")
    check(pyatspi.STATE_READ_ONLY not in states(input_box), "the input box is not read-only")
    check(relation_targets(input_box, pyatspi.RELATION_LABELLED_BY) == ["INPUT"], "the input box's label")
    check(relation_targets(output, pyatspi.RELATION_LABELLED_BY) == ["OUTPUT"], "the output box's label")

    inserted = []

    def on_text(event):
        if event.source == output and event.type.endswith(":insert"):
            inserted.append(event.any_data)

    pyatspi.Registry.registerEventListener(on_text, "object:text-changed")
    input_box.queryComponent().grabFocus()
    wait_for("the input box's focus", lambda: pyatspi.STATE_FOCUSED in states(input_box))
    keys = [END, BACKSPACE] + [ord(c) for c in "12.5"]
    for keysym in keys:
        key(keysym)
    wait_for("the typed value", lambda: input_box.queryText().getText(0, -1) == "12.5")
    result = output.queryText().getText(0, -1)
    wait_for("the result's announcement", lambda: inserted and inserted[-1] == result)
    check(len(inserted) < len(keys) - 1, "one announcement per burst, not one per key: %r" % inserted)
    pyatspi.Registry.deregisterEventListener(on_text, "object:text-changed")


def open_window(app, title, keys):
    for keysym, modifiers in keys:
        key(keysym, modifiers)
    return wait_for("the window " + title, lambda: window(app, title))


def close_window(app, title):
    key(ESCAPE)
    wait_for("the window %s to close" % title, lambda: window(app, title) is None)
    # Keys reach the main window once it is active again; without a window manager nobody
    # hands it the focus back, so the reader asks for it.
    main_window = window(app, MAIN)
    main_window.queryComponent().grabFocus()
    wait_for("the main window to be active", lambda: pyatspi.STATE_ACTIVE in states(main_window))


def main():
    program = sys.argv[1]
    settings = tempfile.TemporaryDirectory()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               XDG_CONFIG_HOME=settings.name)
    converter = subprocess.Popen([program], env=env)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for("the program on the bus", lambda: next(
            (a for a in children(desktop) if a.name == os.path.basename(program)), None))
        main_window = wait_for("the main window", lambda: window(app, MAIN))

        check_window(main_window, "main window",
                     [(pyatspi.ROLE_LIST, "INPUT"), (pyatspi.ROLE_LIST, "OUTPUT"), (pyatspi.ROLE_TEXT, "INPUT"),
                      (pyatspi.ROLE_TEXT, "OUTPUT")],
                     labelled=[("Acceleration", "(Select category)")])
        check_menus(main_window)
        check_announcement(main_window)

        about = open_window(app, "About " + MAIN, [(ord("h"), ALT), (ord("a"), 0)])
        check_window(about, "about", [(pyatspi.ROLE_PUSH_BUTTON, "OK"), (pyatspi.ROLE_TEXT, "About " + MAIN)])
        close_window(app, "About " + MAIN)

        help_window = open_window(app, "Help", [(ord("h"), ALT), (RETURN, 0)])
        check_window(help_window, "help", [(pyatspi.ROLE_PUSH_BUTTON, "OK"), (pyatspi.ROLE_TEXT, "Help")])
        close_window(app, "Help")

        # From the end, past Add to Favorites, Copy with Units, Swap Units and Find Unit (the
        # empty Favorites submenu is disabled and skipped).
        sheet = open_window(app, "Preferences", [(ord("o"), ALT)] + [(UP, 0)] * 5 + [(RETURN, 0)])
        pages = [
            ("General", [(pyatspi.ROLE_CHECK_BOX, "Always on top"),
                         (pyatspi.ROLE_CHECK_BOX, "Remember last used category and units on startup"),
                         (pyatspi.ROLE_PUSH_BUTTON, "OK"), (pyatspi.ROLE_PUSH_BUTTON, "Cancel")], []),
            ("Result Format", [(pyatspi.ROLE_RADIO_BUTTON, "AutoFormat"), (pyatspi.ROLE_RADIO_BUTTON, "Scientific"),
                               (pyatspi.ROLE_RADIO_BUTTON, "Fixed"), (pyatspi.ROLE_RADIO_BUTTON, "Fraction")],
             [("5", "Set decimal precision"), ("16", "Denominator")]),
            ("Visible Categories", [(pyatspi.ROLE_LIST, "Visible Categories"),
                                    (pyatspi.ROLE_CHECK_BOX, "Display all Categories")], []),
            ("Custom", [(pyatspi.ROLE_RADIO_BUTTON, "Add category"), (pyatspi.ROLE_RADIO_BUTTON, "Existing category"),
                        (pyatspi.ROLE_TEXT, "Add new category"), (pyatspi.ROLE_TEXT, "UNIT"),
                        (pyatspi.ROLE_TEXT, "FACTOR"), (pyatspi.ROLE_PUSH_BUTTON, "Add"),
                        (pyatspi.ROLE_PUSH_BUTTON, "Remove")], [("Centimeters/sec²", "UNIT")]),
        ]
        for index, (caption, expected, labelled) in enumerate(pages):
            if index:
                key(TAB, CONTROL)
            # The tabs are called by the page in front.
            wait_for("the page " + caption, lambda: (pyatspi.ROLE_PAGE_TAB_LIST, caption) in (
                (n.getRole(), n.name) for n in walk(sheet)))
            check_window(sheet, "preferences " + caption, expected, labelled)
        close_window(app, "Preferences")
        check(converter.poll() is None, "the program is still running")
    except (TimeoutError, LookupError, StopIteration) as error:
        failures.append(str(error))
        print("FAIL: %s" % error, flush=True)
    finally:
        if converter.poll() is None:
            converter.send_signal(signal.SIGTERM)
        converter.wait()
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("The screen reader's view is complete.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
