#!/usr/bin/python3
"""a11yprobe: reads and drives the windows of an application through the accessibility bus
(AT-SPI), as a screen reader does, for the end-to-end tests on Wayland, where no client can
see another's windows. A window is a top-level object of the application named APP, found by
its name (its title) while it is showing.

  a11yprobe.py enable                       turns accessibility on for the session, as a
                                            screen reader does (before the application starts)
  a11yprobe.py wait APP TITLE SECONDS       waits for such a window; prints its role
  a11yprobe.py gone APP TITLE SECONDS       waits until there is none
  a11yprobe.py absent APP TITLE SECONDS     fails if one shows at any time within SECONDS
  a11yprobe.py tree APP TITLE               prints "role: name" of everything in it, depth first
  a11yprobe.py press APP TITLE BUTTON       presses its push button named BUTTON
  a11yprobe.py focus APP TITLE SECONDS      waits until the window is active (has the keyboard
                                            focus); prints the name of what has the focus in it
  a11yprobe.py place APP TITLE BUTTON       prints "x y width height" of its push button named
                                            BUTTON, in the window's coordinates
  a11yprobe.py menus APP                    prints "listening" once it listens, then "popup menu"
                                            each time a popup menu of APP shows (popups are not
                                            among its windows), until it is ended
  a11yprobe.py choose APP ITEM SECONDS      prints "listening" once it listens; then, when a
                                            popup menu of APP shows within SECONDS, activates its
                                            item named ITEM, as a screen reader does

Exit status: 0 done, 1 failed (message on standard error), 2 wrong usage.
"""
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402


class Failure(Exception):
    pass


def enable():
    # The switch a screen reader turns on: the org.a11y.Status properties of the session's
    # accessibility bus launcher.
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    for name in ("IsEnabled", "ScreenReaderEnabled"):
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", name, GLib.Variant("b", True))),
                      None, Gio.DBusCallFlags.NONE, 5000, None)


def children(accessible):
    try:
        return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]
    except GLib.Error:
        return []  # gone while it was read


def windows(app_name, title):
    found = []
    desktop = Atspi.get_desktop(0)
    desktop.clear_cache()
    for app in children(desktop):
        try:
            if app is None or app.get_name() != app_name:
                continue
            for window in children(app):
                if window is not None and window.get_name() == title and \
                        window.get_state_set().contains(Atspi.StateType.SHOWING):
                    found.append(window)
        except GLib.Error:
            continue
    return found


def within(seconds, done):
    deadline = time.monotonic() + seconds
    while True:
        if done():
            return True
        if time.monotonic() >= deadline:
            return False
        time.sleep(0.1)


def require(app_name, title):
    found = windows(app_name, title)
    if not found:
        raise Failure(f'no window "{title}" of {app_name}')
    return found[0]


def role_name(accessible):
    # at-spi2-core 2.56 (Debian 13) names the push button role "button"; 2.46 (Debian 12)
    # "push button", as the scenarios do.
    if accessible.get_role() == Atspi.Role.PUSH_BUTTON:
        return "push button"
    return accessible.get_role_name()


def tree(accessible, depth=0):
    for child in children(accessible):
        print(f"{'  ' * depth}{role_name(child)}: {child.get_name()}")
        tree(child, depth + 1)


def find(accessible, wanted):
    for child in children(accessible):
        if child is None:
            continue  # gone while it was read
        if wanted(child):
            return child
        inner = find(child, wanted)
        if inner:
            return inner
    return None


def button_of(window, button):
    target = find(window, lambda c: c.get_role() == Atspi.Role.PUSH_BUTTON and c.get_name() == button)
    if target is None:
        raise Failure(f'no push button "{button}"')
    return target


def focused(window):
    if not window.get_state_set().contains(Atspi.StateType.ACTIVE):
        return None
    target = find(window, lambda c: c.get_state_set().contains(Atspi.StateType.FOCUSED))
    return "" if target is None else target.get_name()


def press(window, button):
    target = button_of(window, button)
    for i in range(target.get_n_actions()):
        # The replacement for get_action_name, atspi_action_get_name, is hidden in Python by
        # Accessible.get_name; the old name is still the non-localised one.
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)
            name = target.get_action_name(i)
        if name == "Press":
            if not target.do_action(i):
                raise Failure(f'pressing "{button}" failed')
            return
    raise Failure(f'push button "{button}" cannot be pressed')


def menus(app_name):
    def shown(event):
        try:
            source = event.source
            if event.detail1 == 1 and source.get_role() == Atspi.Role.POPUP_MENU and \
                    source.get_application().get_name() == app_name:
                print("popup menu", flush=True)
        except GLib.Error:
            pass  # gone while it was read

    listener = Atspi.EventListener.new(shown)
    listener.register("object:state-changed:showing")
    print("listening", flush=True)
    Atspi.event_main()


def choose(app_name, item, seconds):
    outcome = []

    def shown(event):
        try:
            source = event.source
            if event.detail1 != 1 or source.get_role() != Atspi.Role.POPUP_MENU or \
                    source.get_application().get_name() != app_name:
                return
            # A menu shown again may tell of its items a moment after itself.
            found = []

            def there():
                source.clear_cache()
                found[:] = [find(source, lambda c: c.get_role() == Atspi.Role.MENU_ITEM and c.get_name() == item)]
                return found[0] is not None

            within(5, there)
            target = found[0]
            if target is None:
                outcome.append(f'the menu has no item "{item}"')
            elif target.get_n_actions() < 1 or not target.do_action(0):
                outcome.append(f'the menu\'s item "{item}" cannot be chosen')
            else:
                outcome.append(None)
        except GLib.Error:
            return  # gone while it was read: another menu may show
        Atspi.event_quit()

    def late():
        outcome.append(f"no menu of {app_name} showed within {seconds:g} s")
        Atspi.event_quit()
        return False

    listener = Atspi.EventListener.new(shown)
    listener.register("object:state-changed:showing")
    GLib.timeout_add(int(seconds * 1000), late)
    print("listening", flush=True)
    Atspi.event_main()
    if outcome[0] is not None:
        raise Failure(outcome[0])


def run(args):
    if args == ["enable"]:
        enable()
        return 0
    if len(args) == 4 and args[0] in ("wait", "gone", "absent"):
        command, app_name, title, seconds = args[0], args[1], args[2], float(args[3])
        found = []

        def there():
            found[:] = windows(app_name, title)
            return bool(found)

        if command == "wait":
            if not within(seconds, there):
                raise Failure(f'no window "{title}" of {app_name} within {args[3]} s')
            print(role_name(found[0]))
        elif command == "gone":
            if not within(seconds, lambda: not there()):
                raise Failure(f'window "{title}" still there after {args[3]} s')
        elif within(seconds, there):
            raise Failure(f'window "{title}" is there')
        return 0
    if len(args) == 3 and args[0] == "tree":
        tree(require(args[1], args[2]))
        return 0
    if len(args) == 4 and args[0] == "press":
        press(require(args[1], args[2]), args[3])
        return 0
    if len(args) == 4 and args[0] == "focus":
        found = []

        def active():
            found[:] = [f for f in map(focused, windows(args[1], args[2])) if f is not None]
            return bool(found)

        if not within(float(args[3]), active):
            raise Failure(f'window "{args[2]}" of {args[1]} not active within {args[3]} s')
        print(found[0])
        return 0
    if len(args) == 4 and args[0] == "choose":
        choose(args[1], args[2], float(args[3]))
        return 0
    if len(args) == 2 and args[0] == "menus":
        menus(args[1])
        return 0
    if len(args) == 4 and args[0] == "place":
        e = button_of(require(args[1], args[2]), args[3]).get_extents(Atspi.CoordType.WINDOW)
        print(e.x, e.y, e.width, e.height)
        return 0
    print(__doc__.split("\n\n")[1], file=sys.stderr)
    return 2


def main():
    try:
        return run(sys.argv[1:])
    except (Failure, GLib.Error, ValueError) as failure:
        print(f"a11yprobe {' '.join(sys.argv[1:2])}: {failure}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
