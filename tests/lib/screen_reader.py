"""Reads the program's window as a screen reader does, over AT-SPI (Debian's python3-pyatspi).

    screen_reader.py dump [PID]      prints every object of the application "tarko" (of process
                                     PID when several run), one a line:
                                     depth, role, name, description, the states that matter, for
                                     a text its text, the label it is labelled by, and its place
                                     on the screen (x,y,w,h), separated by " | "
    screen_reader.py listen LOG      writes every event a screen reader hears from the program to
                                     LOG as it comes: "text <role> <text>" for a changed text,
                                     "focus <role> <name>" for the focus, "name <role> <name>"
    screen_reader.py check-python    succeeds when pyatspi can be imported

Run it with Debian's /usr/bin/python3 inside the session of the accessibility bus
(xs_start_accessibility_bus in xsession.sh).
"""
import sys


def application(pid=None):
    import pyatspi

    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "tarko":
            if pid is None or app.get_process_id() == pid:
                return app
    return None


def states_of(node):
    import pyatspi

    names = []
    state = node.getState()
    for label, value in (
        ("focused", pyatspi.STATE_FOCUSED),
        ("focusable", pyatspi.STATE_FOCUSABLE),
        ("selected", pyatspi.STATE_SELECTED),
        ("enabled", pyatspi.STATE_ENABLED),
        ("showing", pyatspi.STATE_SHOWING),
    ):
        if state.contains(value):
            names.append(label)
    return ",".join(names)


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, -1)


def labelled_by(node):
    import pyatspi

    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            target = relation.getTarget(0)
            return target.name if target is not None else ""
    return ""


def extents_of(node):
    import pyatspi

    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return ""
    return "%d,%d,%d,%d" % (box.x, box.y, box.width, box.height)


def dump(node, depth, out):
    fields = [
        str(depth),
        node.getRoleName(),
        node.name,
        node.description,
        states_of(node),
        text_of(node),
        labelled_by(node),
        extents_of(node),
    ]
    out.write(" | ".join(field.replace("\n", " ") for field in fields) + "\n")
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            dump(child, depth + 1, out)


def listen(log_path):
    import pyatspi

    log = open(log_path, "a", buffering=1)

    def heard(event):
        source = event.source
        try:
            app = source.getApplication()
            if app is None or app.name != "tarko":
                return
            role = source.getRoleName()
            name = source.name
        except Exception:  # the object may be gone already
            return
        kind = event.type
        if kind.startswith("object:text-changed:insert"):
            log.write("text %s %s\n" % (role, text_of(source).replace("\n", " ")))
        elif kind.startswith("focus") or kind == "object:state-changed:focused" and event.detail1:
            log.write("focus %s %s\n" % (role, name))
        elif kind.startswith("object:property-change:accessible-name"):
            log.write("name %s %s\n" % (role, name))

    for kind in (
        "object:text-changed:insert",
        "object:state-changed:focused",
        "focus:",
        "object:property-change:accessible-name",
    ):
        pyatspi.Registry.registerEventListener(heard, kind)
    log.write("listening\n")
    pyatspi.Registry.start()


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "check-python":
        import pyatspi  # noqa: F401

        return 0
    if command == "dump" and len(sys.argv) <= 3:
        app = application(int(sys.argv[2]) if len(sys.argv) == 3 else None)
        if app is None:
            return 1
        dump(app, 0, sys.stdout)
        return 0
    if command == "listen" and len(sys.argv) == 3:
        listen(sys.argv[2])
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
