#!/usr/bin/python3
"""The real window as a screen reader sees it, through AT-SPI.

atspi_walk.py PROGRAM

Run under with_accessibility_bus.sh. Starts PROGRAM on a palette file of its own, then walks
the accessibility tree: every control by role and name, the grid as a 16 x 16 table with
named cells and hexadecimal headers, the focus event a screen reader speaks when the current
cell moves by arrow key, the colour and patch dialogs reached and left by key, and the
Readability window opened from the keyboard. Every wait is
for a condition, bounded by one time limit for the whole run.
"""
import os
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import GLib

LIMIT_SECONDS = 90
PROGRAM = sys.argv[1]
failures = []
focus_events = []  # (role, name) of each object that took the focus, in order


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def walk(node, depth=0, seen=None):
    """Every object under node, as (object, role name, name)."""
    found = []
    if node is None or depth > 12:
        return found
    try:
        role, name, count = node.getRoleName(), node.name, node.childCount
    except Exception:  # an object gone meanwhile
        return found
    found.append((node, role, name))
    if role == "table":  # its cells are checked through the table interface
        return found
    for k in range(count):
        found += walk(node.getChildAtIndex(k), depth + 1)
    return found


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for k in range(desktop.childCount):
        app = desktop.getChildAtIndex(k)
        if app is not None and app.name == "swatchcraft":
            return app
    return None


def frame(app, title):
    # The main window's title names its file first: "walk.pal* \u2013 Swatchcraft".
    for k in range(app.childCount):
        child = app.getChildAtIndex(k)
        if child is not None and child.getRoleName() == "frame" and (
                child.name == title or child.name.endswith(" \u2013 " + title)):
            return child
    return None


def find(objects, role, name):
    return next((o for o, r, n in objects if r == role and n == name), None)


def palette_file(folder):
    # Entry i is (i, 2i, 255 - i) for the first 32 entries: 1F is #1F3EE0.
    lines = ["JASC-PAL", "0100", "256"]
    lines += [f"{i} {2 * i} {255 - i}" if i < 32 else "0 0 0" for i in range(256)]
    path = os.path.join(folder, "walk.pal")
    with open(path, "w") as out:
        out.write("\r\n".join(lines) + "\r\n")
    return path


def focus_main_window():
    # No window manager here: the keyboard goes where the X input focus is put, once; after
    # that the program moves it between its windows itself, as the dialogs come and go.
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Swatchcraft$"],
                            check=True, capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


class Walk:
    """The steps, each run once its condition holds; polled from the main loop."""

    def __init__(self):
        self.step = self.window_ready
        self.mark = 0
        self.refocused = False

    def poll(self):
        try:
            done = self.step()
        except Exception as error:  # a failure inside a step ends the run with it
            failures.append(f"{self.step.__name__}: {error!r}")
            done = True
        if done:
            pyatspi.Registry.stop()
            return False
        return True

    def window_ready(self):
        app = application()
        main = frame(app, "Swatchcraft") if app else None
        if not main:
            return False
        table = find(walk(main), "table", "Palette of slot 1")
        if not table or not table.queryTable().getAccessibleAt(1, 15).name.startswith("Index 1F, #1F3EE0"):
            return False  # the palette file is not read yet
        self.check_controls(main, table)
        self.mark = len(focus_events)
        focus_main_window()
        key("shift+Tab")  # from the comment box, where opening a file leaves the focus, to the grid
        self.step = self.on_grid
        return False

    def check_controls(self, main, table):
        objects = walk(main)
        wanted = [("push button", "Open file"), ("push button", "Patch palette dll"),
                  ("push button", "Save as palette file"), ("push button", "Gradient"), ("push button", "Copy"),
                  ("push button", "Paste"), ("push button", "Undo"), ("push button", "Redo"),
                  ("push button", "Change colour"), ("label", "Colour of entry 00: #0000FF"),
                  ("text", "Comment for entry 00"), ("image", "Phone-screen preview"), ("table", "Palette of slot 1")]
        wanted += [("radio button", f"Slot {n}") for n in range(1, 10)]
        for role, name in wanted:
            check(find(objects, role, name) is not None, f"no {role} named {name!r}")
        if failures:
            failures.append("the tree: " + "; ".join(f"{r} {n!r}" for _, r, n in objects))
        t = table.queryTable()
        check((t.nRows, t.nColumns) == (16, 16), f"the table is {t.nRows} x {t.nColumns}")
        check(table.childCount == 256 + 32, f"the table has {table.childCount} children")
        cell = t.getAccessibleAt(1, 15)
        check(cell.getRoleName() == "table cell", f"a cell's role is {cell.getRoleName()}")
        check(cell.name.startswith("Index 1F, #1F3EE0"), f"cell 1F is named {cell.name!r}")
        check(t.getAccessibleAt(15, 15).name.startswith("Index FF, #000000"), "cell FF")
        check(t.getRowDescription(1) == "1" and t.getColumnDescription(15) == "F",
              f"headers {t.getRowDescription(1)!r}, {t.getColumnDescription(15)!r}")
        check(t.getRowHeader(10).name == "A" and t.getColumnHeader(12).name == "C", "header cells")
        check(t.getRowAtIndex(0x1F) == 1 and t.getColumnAtIndex(0x1F) == 15, "index to row and column")

    def on_grid(self):
        # The grid takes the focus, and with it its current cell, the first one.
        if not any(name.startswith("Index 00, #0000FF") for _, name in focus_events[self.mark:]):
            return False
        self.mark = len(focus_events)
        key("Right")
        self.step = self.moved
        return False

    def moved(self):
        if not focus_events[self.mark:]:
            return False
        role, name = focus_events[self.mark]
        check(role == "table cell" and name.startswith("Index 01, #0102FE"), f"after Right the focus is on {role} {name!r}")
        key("Return")  # the colour dialog, for the current cell
        self.step = self.colour_dialog
        return False

    def dialog(self, title, buttons):
        """The dialog titled `title`, once it is there, checked for its buttons."""
        app = application()
        windows = [app.getChildAtIndex(k) for k in range(app.childCount)]
        found = next((w for w in windows if w is not None and w.getRoleName() == "dialog" and w.name == title), None)
        if found:
            objects = walk(found)
            for button in buttons:
                check(find(objects, "push button", button) is not None, f"{title}: no button {button!r}")
        return found

    def colour_dialog(self):
        if not self.dialog("Select Color", ["OK", "Cancel"]):
            return False
        self.mark = len(focus_events)
        key("Escape")
        self.step = self.back_from_colour
        return False

    def back_from_colour(self):
        # Closed, the focus is back on the entry the dialog was for. (The window manager gives the
        # main window the input focus back; with none here, the test does.)
        if application() and frame(application(), "Swatchcraft") and not self.dialog("Select Color", []):
            if not self.refocused:
                focus_main_window()
                self.refocused = True
        if not any(name.startswith("Index 01, #0102FE") for _, name in focus_events[self.mark:]):
            return False
        self.refocused = False
        key("ctrl+s")  # patching, from the keyboard too
        self.step = self.patch_dialog
        return False

    def patch_dialog(self):
        if not self.dialog("Patch palette dll", ["Patch", "Cancel"]):
            return False
        self.mark = len(focus_events)
        key("Escape")
        self.step = self.back_from_patch
        return False

    def back_from_patch(self):
        if not self.dialog("Patch palette dll", []) and not self.refocused:
            focus_main_window()
            self.refocused = True
        if not any(name.startswith("Index 01, #0102FE") for _, name in focus_events[self.mark:]):
            return False
        key("ctrl+r")
        self.step = self.readability
        return False

    def readability(self):
        window = frame(application(), "Readability")
        if not window:
            return False
        objects = walk(window)
        check(find(objects, "table", "Contrast of the screen's entry pairs") is not None, "no pair table")
        check(find(objects, "image", "Phone screen as this vision sees it") is not None, "no vision preview")
        combo = next((o for o, r, _ in objects if r == "combo box"), None)
        if check(combo is not None, "no vision choice"):
            labels = [t.name for rel in combo.getRelationSet() if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY
                      for t in (rel.getTarget(k) for k in range(rel.getNTargets()))]
            check("Vision" in labels, f"the vision choice is labelled {labels!r}")
        return True


def on_focus(event):
    if event.detail1 == 1:
        try:
            focus_events.append((event.source.getRoleName(), event.source.name))
        except Exception:
            pass


def main():
    folder = tempfile.mkdtemp()
    walk_steps = Walk()
    # Listening before the program starts: it learns of the listener as it starts up.
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    program = subprocess.Popen([PROGRAM, palette_file(folder)], env=dict(os.environ, LANGUAGE="en"))

    def give_up():
        app = application()
        windows = [(app.getChildAtIndex(k).getRoleName(), app.getChildAtIndex(k).name) for k in range(app.childCount)] if app else None
        failures.append(f"stopped after {LIMIT_SECONDS} s in step {walk_steps.step.__name__}; windows: {windows}; "
                        f"focus events: {focus_events}")
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add(50, walk_steps.poll)
    GLib.timeout_add_seconds(LIMIT_SECONDS, give_up)
    try:
        pyatspi.Registry.start()
    finally:
        program.terminate()
        program.wait()
    for failure in failures:
        print("FAIL:", failure)
    print("walked the window:", "failed" if failures else "every check passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
