"""Presses a button of the program's window by its name over AT-SPI, as a screen reader's
user does, and prints what the window's labels say then, one a line.

usage: press.py PID [NAME]   (without NAME: only the labels)
Exits 1 when the program or the button is not found.
"""

import sys
import time

from atspi_app import application, descendants

pid = int(sys.argv[1])
name = sys.argv[2] if len(sys.argv) > 2 else None


app = application(pid)
if app is None:
    print("FAIL: the program is not on the accessibility bus")
    sys.exit(1)
nodes = [node for window in app if window is not None for node in descendants(window)]
if name is not None:
    buttons = [n for n in nodes if n.getRoleName() == "push button" and n.name == name]
    if not buttons:
        print(f"FAIL: no push button named {name!r}")
        sys.exit(1)
    buttons[0].queryAction().doAction(0)
    time.sleep(0.5)
    nodes = [node for window in app if window is not None for node in descendants(window)]
for node in nodes:
    if node.getRoleName() == "label" and node.name:
        print(node.name)
