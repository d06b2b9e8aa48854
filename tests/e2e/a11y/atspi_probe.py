#!/usr/bin/python3
"""Reads a program as a screen reader does, through the AT-SPI registry.

  atspi_probe.py tree APP                 the program's tree, one object a line: depth, role,
                                          name, description, states, actions, relations
  atspi_probe.py press APP ROLE NAME      runs the press action of the shown object of that role
                                          and name (the first one found)
  atspi_probe.py listen APP SECONDS       prints the program's object events for that long, one a
                                          line: time, event type, role, name, detail, and the text
                                          for text and name changes; flushed as they come

APP is the application's name on the bus, or the last part of it. Exit status 2 when the application or object is not
there.
"""
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The action calls read the same in every libatspi this runs with; their newer names do not.
warnings.filterwarnings("ignore", category=DeprecationWarning)


def application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        # Qt names the application by its id ("example.quibblon.Quibblon").
        if app is not None and (app.get_name() == name or (app.get_name() or "").endswith("." + name)):
            return app
    return None


def states(obj):
    wanted = ("showing", "visible", "focusable", "focused")
    state_set = obj.get_state_set()
    return ",".join(s for s in wanted if state_set.contains(getattr(Atspi.StateType, s.upper())))


def actions(obj):
    action = obj.get_action_iface()
    if action is None:
        return ""
    return ",".join(action.get_action_name(i) for i in range(action.get_n_actions()))


def relations(obj):
    said = []
    for relation in obj.get_relation_set() or []:
        kind = relation.get_relation_type().value_nick
        for i in range(relation.get_n_targets()):
            said.append("%s:%s" % (kind, (relation.get_target(i).get_name() or "").strip()))
    return ",".join(said)


def line(obj, depth):
    description = obj.get_description() or ""
    fields = [str(depth), obj.get_role_name(), obj.get_name() or "", description, states(obj), actions(obj),
              relations(obj)]
    return "\t".join(f.replace("\t", " ").replace("\n", " ") for f in fields)


def walk(obj, depth=0):
    yield obj, depth
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            yield from walk(child, depth + 1)


def tree(app_name):
    app = application(app_name)
    if app is None:
        return 2
    for obj, depth in walk(app):
        print(line(obj, depth))
    return 0


def press(app_name, role, name):
    app = application(app_name)
    if app is None:
        return 2
    for obj, _ in walk(app):
        if obj.get_role_name() == role and (obj.get_name() or "") == name:
            action = obj.get_action_iface()
            if action is None:
                return 2
            for i in range(action.get_n_actions()):
                if action.get_action_name(i) == "Press":
                    try:
                        return 0 if action.do_action(i) else 1
                    except GLib.Error as error:
                        # An action that runs a nested loop (Start Game runs the whole round)
                        # may answer late; it was delivered all the same.
                        if "NoReply" in str(error) or "imeout" in str(error):
                            return 0
                        raise
            return 2
    return 2


def listen(app_name, seconds):
    app = application(app_name)
    if app is None:
        return 2
    start = time.monotonic()

    def report(event):
        try:
            source = event.source
            if source.get_application() != app:
                return
            text = ""
            if event.type.startswith("object:text-changed") or event.type.startswith("object:property-change"):
                value = event.any_data
                text = value if isinstance(value, str) else (source.get_name() or "")
                if event.type == "object:property-change:accessible-description":
                    text = source.get_description() or ""
            print("%.3f\t%s\t%s\t%s\t%s\t%s" % (time.monotonic() - start, event.type, source.get_role_name(),
                                                source.get_name() or "", event.detail1, text), flush=True)
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(report)
    for kind in ("object:property-change", "object:text-changed", "object:state-changed:showing",
                 "object:children-changed"):
        listener.register(kind)
    print("listening", flush=True)
    GLib.timeout_add(int(seconds * 1000), Atspi.event_quit)
    Atspi.event_main()
    return 0


def main(argv):
    if len(argv) >= 3 and argv[1] == "tree":
        return tree(argv[2])
    if len(argv) >= 5 and argv[1] == "press":
        return press(argv[2], argv[3], argv[4])
    if len(argv) >= 4 and argv[1] == "listen":
        return listen(argv[2], float(argv[3]))
    print(__doc__, file=sys.stderr)
    return 64


if __name__ == "__main__":
    sys.exit(main(sys.argv))
