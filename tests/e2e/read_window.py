"""Reads every text of the program's window as a screen reader does, over AT-SPI: the dialog,
its controls' names and descriptions, the menu bar, and each menu and submenu once its action
opens it. Checks that the texts are in the window's language alone, and that each menu's text
is one the translations hold.

usage: read_window.py PID LANGUAGE TRANSLATIONS.ts   (LANGUAGE: ru or en)
Prints "ok: ..." and "FAIL: ..." lines; exits 1 on any failure.
"""

import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

import pyatspi

from atspi_app import application, descendants

pid, language, ts_file = int(sys.argv[1]), sys.argv[2], sys.argv[3]
failures = 0


def fail(text):
    global failures
    failures += 1
    print("FAIL: " + text)


def close_menus():
    """Escape until only the dialog shows: one press too many would reach it, and end it."""
    for _ in range(6):
        shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               capture_output=True, text=True).stdout.split()
        if len(shown) <= 1:
            return
        subprocess.run(["xdotool", "key", "Escape"], check=False)
        time.sleep(0.3)


def open_and_read(item, texts):
    """Opens a menu by its action and reads its items, and those of its submenus in turn."""
    item.queryAction().doAction(0)
    time.sleep(0.4)
    for popup in item:
        for entry in popup:
            if entry is None or entry.getRoleName() == "separator":
                continue
            texts.append(("menu", entry.name))
            if entry.childCount > 0 and entry.getState().contains(pyatspi.STATE_ENABLED):
                open_and_read(entry, texts)


# The window's own texts, and each menu's, after its title's action opens it.
app = application(pid)
if app is None:
    print("FAIL: the program is not on the accessibility bus")
    sys.exit(1)
texts = []
menu_bar = None
# The application's own name and description are its executable's, not texts it shows.
for node in (node for window in app if window is not None for node in descendants(window)):
    role = node.getRoleName()
    if role == "menu bar":
        menu_bar = node
    if node.name:
        texts.append((role, node.name))
    if node.description:
        texts.append((role + "'s description", node.description))
if menu_bar is None:
    fail("no menu bar: a new user's window shows one")
else:
    for title in menu_bar:
        texts.append(("menu title", title.name))
        open_and_read(title, texts)
        close_menus()
menus = [text for kind, text in texts if kind == "menu"]
print(f"ok: read {len(texts)} texts, {len(menus)} of them menu items")
if len(menus) < 30:
    fail(f"only {len(menus)} menu items read")

# The window's language alone: in English no Cyrillic letter; in Russian no Latin word but the
# names of keys (a single letter is one).
key_names = {"Ctrl", "Shift", "Alt", "Esc", "Enter", "Tab", "Left", "Right", "Up", "Down",
             "Home", "End", "PgUp", "PgDn", "Menu"}
for kind, text in texts:
    if language == "en":
        if re.search("[\u0400-\u04ff]", text):
            fail(f"a Cyrillic letter in the English {kind}: {text!r}")
    else:
        for word in re.findall("[A-Za-z]+", text):
            if len(word) > 1 and word not in key_names and not re.fullmatch("F[0-9]+", word):
                fail(f"the Latin word {word!r} in the Russian {kind}: {text!r}")

# Each menu text is one the translations hold: in Russian a text to translate, in English its
# translation; %1 stands for a number or a name put in.
held = []
for message in ElementTree.parse(ts_file).getroot().iter("message"):
    source, translation = message.find("source"), message.find("translation")
    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
        continue
    text = (source if language == "ru" else translation).text or ""
    text = text.replace("&&", "\0").replace("&", "").replace("\0", "&")
    held.append(re.compile(re.escape(text).replace("%1", ".+") + "$"))
for text in menus + [text for kind, text in texts if kind == "menu title"]:
    if not any(pattern.match(text) for pattern in held):
        fail(f"the menu text {text!r} is not in {ts_file}")
if failures == 0:
    print(f"ok: every text of the window and its menus is in its language ({language}), "
          "and every menu text is translated")
sys.exit(1 if failures else 0)
