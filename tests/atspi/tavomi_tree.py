#!/usr/bin/env python3
"""What a screen reader sees of Tavomi, through AT-SPI: the main menu's entries by name and role,
and a caption of the typing test (the time left) announcing its changes.

Run inside a session bus with the accessibility bus up and Tavomi started with accessibility on
(tavomi_tree.sh does all that). Exit 0 when all is seen, 1 when not, 77 without pyatspi."""
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as missing:
    print(f"pyatspi is not installed ({missing})")
    sys.exit(77)

MENU = "타자 프로그램"
ENTRIES = ["기본 자리 연습", "짧은글 연습", "긴글연습", "타자검정", "산성비", "전쟁", "단어잡기", "달리기",
           "h", "option", "end"]


def application(name, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    return None


def walk(node, depth=0):
    """Every node under `node`, with its depth."""
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def window(app, title, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        time.sleep(0.1)
    return None


def showing_buttons(win):
    buttons = {}
    for node, _ in walk(win):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.getState().contains(pyatspi.STATE_SHOWING):
            buttons.setdefault(node.name, node)
    return buttons


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return True
    return False


def main():
    app = application("Tavomi", 40)
    if app is None:
        print("Tavomi is not on the accessibility bus")
        return 1
    menu = window(app, MENU, 20)
    if menu is None:
        print("the main menu did not show")
        return 1

    print(f"== {MENU}")
    for node, depth in walk(menu):
        if (node.name or node.getRole() == pyatspi.ROLE_PUSH_BUTTON) and node.getState().contains(pyatspi.STATE_SHOWING):
            print(f"{'  ' * depth}{node.getRoleName()}: {node.name!r}  {node.description!r}")
    buttons = showing_buttons(menu)
    missing = [name for name in ENTRIES if name not in buttons]
    if missing:
        print("entries missing from the tree:", missing)
        return 1

    # The typing test, by its passage menu, started from its "GO": the time left counts down.
    if not press(buttons["타자검정"]):
        print("no press action on 타자검정")
        return 1
    passages = window(app, "Form11", 10)
    if passages is None:
        print("the passage menu did not open")
        return 1
    titles = showing_buttons(passages)
    print("== Form11:", sorted(titles))
    first = titles.get("1. 봄날의 산책")
    if first is None or not press(first):
        print("no first passage to press")
        return 1
    test = window(app, "타자검정", 10)
    if test is None:
        print("the typing test did not open")
        return 1
    controls = showing_buttons(test)
    print("== 타자검정:", sorted(controls))
    if "GO" not in controls or "Back" not in controls:
        print("GO or Back missing")
        return 1

    changes = []

    def counts():
        return {c for c in changes if c.strip().isdigit()}

    def changed(event):
        try:
            if event.source.getRole() == pyatspi.ROLE_LABEL:
                changes.append(event.source.name)
        except Exception:  # a label gone meanwhile
            pass
        # Two values of the time left are the change looked for: no need to listen on.
        if len(counts()) >= 2:
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(changed, "object:property-change:accessible-name")
    GLib.timeout_add(300, lambda: press(controls["GO"]) and False)
    GLib.timeout_add(10000, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    print("caption changes seen:", changes)
    if len(counts()) < 2:
        print("the time left was not seen changing")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
