"""The program as the accessibility bus shows it, for the scripts that read or drive it."""

import time

import pyatspi


def application(pid):
    """The program of that process on the bus, once it shows there (None after 30 s)."""
    for _ in range(300):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    return None


def descendants(node):
    yield node
    for child in node:
        if child is not None:
            yield from descendants(child)
