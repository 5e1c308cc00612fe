#!/usr/bin/python3
"""Reads Wisplet's windows through AT-SPI, as a screen reader does.

Usage: screen_reader.py COMMAND ARGS...
  options                    checks the options window's roles and names
  about EMAIL WEB            checks the About window's roles and names
  tray-menu X Y              opens the tray menu at the icon (X, Y) and
                             checks its roles and names
  focused                    prints the focused object: "role: name"
  checked NAME               prints whether the option NAME is checked
  text ROLE NAME             prints the text of an object
  act WINDOW ROLE NAME ACTION  does an object's action (by its name)
  announce-checked NAME      toggles the option NAME through its action and
                             checks that its being checked is announced
Prints "FAIL: ..." and exits 1 when something is not as a screen reader
needs it.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Objects a person acts on: each needs a name to be told apart.
NAMED_ROLES = {
    "push button", "radio button", "check box", "text", "scroll bar", "link",
    "image", "menu item", "frame", "dialog", "panel",
}


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def application():
    # The program joins the bus a moment after its icon docks.
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Wisplet":
                return app
        time.sleep(0.1)
    fail("no application called Wisplet on the accessibility bus")


def descendants(acc):
    for child in acc:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def window(title):
    for top in application():
        if top is not None and top.name == title and top.getRoleName() in ("frame", "dialog"):
            return top
    fail(f"no window titled {title!r}")


def find(within, role, name):
    for acc in descendants(within):
        if acc.getRoleName() == role and acc.name == name:
            return acc
    fail(f"no {role} named {name!r} in {within.name!r}; it holds: "
         + "; ".join(f"{a.getRoleName()} {a.name!r}" for a in descendants(within)))


def actions(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return {}
    return {action.getName(i): action.getDescription(i) for i in range(action.nActions)}


def do_action(acc, name):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            action.doAction(i)
            return
    fail(f"{acc.getRoleName()} {acc.name!r} offers no action {name!r}: {actions(acc)}")


def labelled_by(acc):
    return [rel.getTarget(i) for rel in acc.getRelationSet()
            if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(rel.getNTargets())]


def has_state(acc, state):
    return acc.getState().contains(state)


def check_all_named(within):
    for acc in descendants(within):
        role = acc.getRoleName()
        if role == "check box":
            fail(f"{acc.name!r} is read as a check box")
        if role in NAMED_ROLES and not acc.name.strip():
            fail(f"a {role} in {within.name!r} has no name")


def check(within, role, name, description=None, action=None):
    acc = find(within, role, name)
    if description is not None and acc.description != description:
        fail(f"{role} {name!r} is described as {acc.description!r}, not {description!r}")
    if action is not None and action not in actions(acc):
        fail(f"{role} {name!r} cannot be {action}ed: {actions(acc)}")
    print(f"ok: {role} {name!r}" + (f" ({description})" if description else ""))
    return acc


def check_options():
    options = window("Wisplet")
    if options.getRoleName() != "frame":
        fail(f"the options window is a {options.getRoleName()}")
    check_all_named(options)
    group = check(options, "panel", "Empty Documents Menu every:")
    heading = find(group, "label", "Empty Documents Menu every:")
    if heading not in labelled_by(group):
        fail("the option group is not labelled by its heading")
    radios = [check(options, "radio button", "Only on Double Click of System Tray icon",
                    action="Toggle"),
              check(options, "radio button", "Every: minute(s)", action="Toggle")]
    if any(radio.parent != group for radio in radios):
        fail("the two options are not in one group under the heading")
    check(options, "text", "Minutes between emptyings")
    spinner = check(options, "scroll bar", "Change the minutes")
    if actions(spinner) != {"Increase": "One minute more", "Decrease": "One minute less"}:
        fail(f"the spinner's actions are {actions(spinner)}")
    for arrow in ("One minute more", "One minute less"):
        if find(spinner, "push button", arrow) is None:
            fail(f"the spinner has no arrow {arrow!r}")
    print("ok: the spinner steps by its actions and its arrows are named")
    for button in ("Okay", "Cancel"):
        check(options, "push button", button, action="Press")
    for item in ("File", "Help", "Wisplet", "Options", "Exit", "About"):
        check(options, "menu item", item)


def check_about(email, web):
    about = window("About Wisplet")
    if about.getRoleName() != "dialog":
        fail(f"the About window is a {about.getRoleName()}")
    check_all_named(about)
    for button in ("Close", "Read Me"):
        check(about, "push button", button, action="Press")
    for frame in ("Version Information", "Support Information"):
        check(about, "panel", frame)
    mail = check(about, "link", email, description=f"mailto:{email}", action="Press")
    site = check(about, "link", web, description=web, action="Press")
    for link, label in ((mail, "E-mail:"), (site, "Web Site:")):
        if label not in [target.name for target in labelled_by(link)]:
            fail(f"the link {link.name!r} is not labelled by {label!r}")
    picture = check(about, "image", "Wisplet icon")
    if not picture.description:
        fail("the picture is not described")


def check_tray_menu(x, y):
    # Qt keeps pop-up menus out of the application's windows: a screen reader
    # meets one through the focus its items take, and reads it from there.
    heard = []
    loop = GLib.MainLoop()

    def on_focus(event):
        if event.detail1 == 1 and event.source.getRoleName() == "menu item":
            heard.append(event.source)
            loop.quit()

    def open_menu():
        subprocess.run(["xdotool", "mousemove", x, y, "click", "3"], check=True)
        GLib.timeout_add(500, lambda: subprocess.run(["xdotool", "key", "Down"]) and False)
        return False

    listen_then(on_focus, "object:state-changed:focused", open_menu, loop)
    if not heard:
        fail("no item of the tray menu took the focus")
    menu = heard[0].parent
    if menu.getRoleName() != "popup menu" or menu.name != "Wisplet":
        fail(f"the tray menu is a {menu.getRoleName()} named {menu.name!r}")
    items = [(item.getRoleName(), item.name) for item in menu]
    expected = [("menu item", "Wisplet"), ("separator", ""), ("menu item", "Options"),
                ("separator", ""), ("menu item", "Exit")]
    if items != expected:
        fail(f"the tray menu reads {items}")
    print(f"ok: the tray menu 'Wisplet' reads Wisplet, Options, Exit; "
          f"{heard[0].name!r} took the focus")


def listen_then(listener, event_type, act, loop):
    """Listens for events while act runs, until the listener quits the loop."""
    pyatspi.Registry.registerEventListener(listener, event_type)
    # The program learns of a new listener through the registry: give the
    # news a moment to arrive before acting.
    GLib.timeout_add(1000, act)
    GLib.timeout_add(10000, loop.quit)  # gives up, unheard
    loop.run()
    pyatspi.Registry.deregisterEventListener(listener, event_type)


def focused():
    for top in application():
        for acc in descendants(top) if top is not None else ():
            if has_state(acc, pyatspi.STATE_FOCUSED):
                return f"{acc.getRoleName()}: {acc.name}"
    return "nothing"


def announce_checked(name):
    option = find(window("Wisplet"), "radio button", name)
    heard = []
    loop = GLib.MainLoop()

    def on_event(event):
        if event.source == option and event.detail1 == 1:
            heard.append(event)
            loop.quit()

    def toggle():
        do_action(option, "Toggle")
        return False

    listen_then(on_event, "object:state-changed:checked", toggle, loop)
    if not heard:
        fail(f"checking {name!r} was not announced")
    print(f"ok: checking {name!r} is announced")


def main(argv):
    command, args = argv[1], argv[2:]
    if command == "options":
        check_options()
    elif command == "about":
        check_about(*args)
    elif command == "tray-menu":
        check_tray_menu(*args)
    elif command == "focused":
        print(focused())
    elif command == "checked":
        print(str(has_state(find(window("Wisplet"), "radio button", args[0]),
                            pyatspi.STATE_CHECKED)).lower())
    elif command == "text":
        acc = find(application(), *args)
        print(acc.queryText().getText(0, -1))
    elif command == "act":
        title, role, name, action = args
        do_action(find(window(title), role, name), action)
    elif command == "announce-checked":
        announce_checked(args[0])
    else:
        fail(f"unknown command {command!r}")


if __name__ == "__main__":
    main(sys.argv)
