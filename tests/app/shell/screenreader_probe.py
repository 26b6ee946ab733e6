"""What a screen reader receives from Kelmorin, read on the accessibility bus.

Run by screenreader_test.sh with the program already starting on this display. Drives the
window by keyboard (xdotool), listens to the events a screen reader listens to, and checks
them with the accessible tree. Exits 0 when all holds, 1 with the faults, 77 when the
program never shows up on the bus.
"""
import subprocess
import sys
import threading
import time

import pyatspi
from gi.repository import GLib

TITLE = "Kelmorin 1.0"
faults = []
events = []
unfocused = False


def check(condition, fault):
    if not condition:
        faults.append(fault)


def on_event(event):
    try:
        source = event.source
        role = source.getRoleName()
        name = source.name
        description = source.description
        focused = source.getState().contains(pyatspi.STATE_FOCUSED)
        window = top_level(source) if event.type.endswith(":focused") else None
    except Exception:  # the object may be gone already
        role = name = description = ""
        focused = False
        window = None
    events.append({"type": event.type, "role": role, "name": name,
                   "description": description, "focused": focused,
                   "detail": event.detail1, "window": window})


def top_level(node):
    """The title of the window node is in."""
    for _ in range(40):
        parent = node.parent
        if parent is None or parent.getRoleName() == "application":
            return node.name
        node = parent
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None:
            continue
        for j in range(app.childCount):
            window = app.getChildAtIndex(j)
            if window is not None and window.name == TITLE:
                return app
    return None


def windows(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def find(root, role, name=None):
    """The first object of role (and name, or a name it starts with when name ends with
    "...") under root, depth first."""
    found = []

    def walk(node, depth):
        if node is None or depth > 30 or found:
            return
        if node.getRoleName() == role and (
                name is None or node.name == name
                or (name.endswith("...") and node.name.startswith(name[:-3]))):
            found.append(node)
            return
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1)

    walk(root, 0)
    return found[0] if found else None


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def active_title():
    """The title of the window that has the keyboard, as the display says."""
    done = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], check=False,
                          capture_output=True, text=True)
    return done.stdout.strip()


def reader_window():
    """The title of the window a screen reader's focus is in: that of the last object
    said to take the focus, as a reader follows it."""
    taken = [e for e in events if e["type"] == "object:state-changed:focused"
             and e["detail"] == 1]
    return taken[-1]["window"] if taken else None


def selected_items(combo):
    """The names of the selected items of a combo box's list."""
    items = combo.getChildAtIndex(0) if combo.childCount else None
    if items is None:
        return []
    return [item.name for item in (items.getChildAtIndex(i) for i in range(items.childCount))
            if item is not None and "selected" in states(item)]


def dump(node, out, depth=0):
    if node is None or depth > 30:
        return
    shown = sorted(states(node) & {"editable", "read only", "focusable", "focused"})
    out.write("  " * depth + f"[{node.getRoleName()}] {node.name!r}")
    if node.description:
        out.write(f" description={node.description!r}")
    if shown:
        out.write(" " + ",".join(shown))
    out.write("\n")
    for i in range(node.childCount):
        dump(node.getChildAtIndex(i), out, depth + 1)


def keys(*names):
    # One at a time: a menu must be open before its item's key comes.
    for name in names:
        subprocess.run(["xdotool", "key", name], check=False)
        time.sleep(1.2)


def wait_for_window(app, name):
    """Returns app's window named name once shown: a loaded machine may take a few seconds."""
    for _ in range(20):
        found = next((w for w in windows(app) if w is not None and w.name == name), None)
        if found is not None:
            return found
        time.sleep(0.5)
    return None


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=False)
    time.sleep(1.2)


def since(mark):
    return events[mark:]


BOUNDARIES = ("TEXT_BOUNDARY_CHAR", "TEXT_BOUNDARY_WORD_START", "TEXT_BOUNDARY_WORD_END",
              "TEXT_BOUNDARY_SENTENCE_START", "TEXT_BOUNDARY_SENTENCE_END",
              "TEXT_BOUNDARY_LINE_START", "TEXT_BOUNDARY_LINE_END")


def answers(node, label):
    """Asks node's text at, before and after each offset, by every boundary, as a screen
    reader moving by character, word, sentence and line does; a question left unanswered
    for long is a program that hangs (the time only tells a hang: this is no timed test).
    Returns the whole text, or None after a hang."""
    text = node.queryText()
    count = text.characterCount
    whole = text.getText(0, -1)
    for name in BOUNDARIES:
        boundary = getattr(pyatspi, name)
        for offset in range(-1, count + 2):
            for ask in (text.getTextAtOffset, text.getTextBeforeOffset,
                        text.getTextAfterOffset):
                result = {}

                def question():
                    try:
                        result["answer"] = ask(offset, boundary)
                    except Exception as error:  # an error is an answer, not a hang
                        result["answer"] = error

                thread = threading.Thread(target=question, daemon=True)
                thread.start()
                thread.join(20)
                if "answer" not in result:
                    faults.append(f"{label}: {ask.__name__}({offset}, {name}) never answered")
                    return None
    return whole


def drive(app, tree_file):
    global unfocused
    try:
        window = find(app, "frame", TITLE)
        search = find(window, "text", "Rechercher")
        check(search is not None, "no text field named Rechercher")
        # The keyboard goes to the active window: make it the program's, as a click would,
        # until the search field has the focus it takes at start.
        for _ in range(40):
            # Each on its own: without a window manager ready, activating fails, and a chain
            # would stop there; giving the input focus works either way.
            for command in ("windowfocus", "windowactivate"):
                subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$",
                                command], check=False, capture_output=True)
            time.sleep(0.5)
            if search is not None and "focused" in states(search):
                break
        if search is None:
            return
        if "focused" not in states(search):
            # The display gives the window no keyboard focus: nothing can be driven here.
            # (That the field takes the focus at start is the window tests' to check.)
            unfocused = True
            return

        # Read only and editable are not both said of a value field; the provenance line
        # is reached by Tab.
        for name in ("Destination", "Rage", "Alertes"):
            field = find(window, "text", name)
            check(field is not None and "read only" in states(field)
                  and "editable" not in states(field),
                  f"the field {name} is not read only alone: {field and states(field)}")
        check(search is not None and "editable" in states(search),
              "the search field is not editable")
        # It is named by its text, which a screen reader reads on Tab (never its
        # description).
        provenance = find(window, "label", "Provenance : ...")
        check(provenance is not None and "focusable" in states(provenance),
              "the provenance line cannot take the focus")
        check(provenance is not None and len(provenance.name) > len("Provenance : "),
              f"the provenance line does not say its text: {provenance and provenance.name!r}")

        # A search: the focus stays in the field, which says what is shown, and the
        # window's notice says it wherever the focus is.
        mark = len(events)
        type_text("perou")
        keys("Return")
        got = since(mark)
        shown = [e for e in got if e["type"].startswith("object:state-changed:showing")
                 and e["role"] == "notification" and e["detail"] == 1]
        check(any("PEROU" in e["name"] for e in shown),
              f"no notification said PEROU after the search: {[e['name'] for e in shown]}")
        told = [e for e in got if e["type"] == "object:property-change:accessible-description"
                and e["name"] == "Rechercher" and e["focused"]]
        check(any("PEROU" in e["description"] for e in told),
              "the focused search field was not told of PEROU")
        focused = find(window, "text", "Rechercher")
        check(focused is not None and "focused" in states(focused),
              "the focus left the search field after the search")

        # Every question a reader asks of a field's text is answered, and a field is read
        # whole, not a character short.
        whole = answers(search, "the search field")
        if whole is None:
            return
        check(whole.lower() == "perou", f"the search field reads {whole!r}, not perou")
        rabies = find(window, "text", "Rage")
        if rabies is not None:
            value = answers(rabies, "the field Rage")
            if value is None:
                return
            check(len(value) > 0, "the field Rage reads empty")

        # A move from the menu is said too.
        mark = len(events)
        keys("alt+e", "t")
        shown = [e["name"] for e in since(mark)
                 if e["type"].startswith("object:state-changed:showing")
                 and e["role"] == "notification" and e["detail"] == 1]
        check(any("sur" in name and "PEROU" not in name for name in shown),
              f"no notification after the next record: {shown}")

        # The help menu opens the help: once the menu is closed, the keyboard and the
        # screen reader's focus are in the same window; closing the help gives both back
        # to the main window.
        keys("alt+a", "Escape")
        together = (active_title(), reader_window())
        check(together == ("Aide de Kelmorin", "Aide de Kelmorin"),
              f"after the help menu, the keyboard and the reader are in {together}")
        keys("Escape")
        together = (active_title(), reader_window())
        check(together == (TITLE, TITLE),
              f"once the help closed, the keyboard and the reader are in {together}")
        focused = find(window, "text", "Rechercher")
        check(focused is not None and "focused" in states(focused),
              "closing the help did not give the search field its focus back")
        # Its About item opens the box over the help, with the keyboard and the reader.
        keys("alt+a", "p")
        together = (active_title(), reader_window())
        check(together == ("A propos de...", "A propos de..."),
              f"the About box has not the keyboard and the reader: {together}")
        keys("Escape", "Escape")
        together = (active_title(), reader_window())
        check(together == (TITLE, TITLE),
              f"after the About box and the help, the keyboard and the reader are in {together}")

        # The list of destinations is a window with its title.
        keys("alt+o", "l")
        wait_for_window(app, "Liste des destinations")
        titles = [(w.getRoleName(), w.name) for w in windows(app) if w is not None]
        check(("frame", "Liste des destinations") in titles,
              f"the list is not a window named by its title: {titles}")
        # The traveller's sheet: ticking pregnancy announces the decisions that changed,
        # and the decisions' box can be read line by line.
        keys("Escape", "alt+o", "f")
        sheet = wait_for_window(app, "Fiche du voyageur")
        check(sheet is not None, "the traveller's sheet window did not open")
        if sheet is not None:
            type_text("mali")
            keys("Return", "alt+g")
            type_text("30")
            mark = len(events)
            keys("alt+o", "space")
            shown = [e["name"] for e in since(mark)
                     if e["type"].startswith("object:state-changed:showing")
                     and e["role"] == "notification" and e["detail"] == 1]
            check(any("Contre-indiqu" in name for name in shown),
                  f"ticking pregnancy announced no contraindication: {shown}")
            box = find(sheet, "text", "Mises en garde pour ce voyageur")
            check(box is not None and "focusable" in states(box),
                  "the decisions' box cannot take the focus")
            if box is not None and answers(box, "the decisions' box") is None:
                return
            # The sheet's language says its value when reached, as the selected item of
            # its list where a screen reader looks for it, and when it changes.
            keys("alt+h")
            combo = find(sheet, "combo box")
            check(combo is not None and "focused" in states(combo),
                  "alt+h did not reach the sheet's language")
            if combo is not None:
                check(combo.name == "Fran\u00e7ais" and selected_items(combo) == ["Fran\u00e7ais"],
                      f"the sheet's language says {combo.name!r}, {selected_items(combo)}")
                mark = len(events)
                keys("Down")
                told = [e["name"] for e in since(mark)
                        if e["type"] == "object:property-change:accessible-name"
                        and e["role"] == "combo box" and e["focused"]]
                check("English" in told and selected_items(combo) == ["English"],
                      f"the sheet's language did not say English: {told}, "
                      f"{selected_items(combo)}")
        if tree_file:
            with open(tree_file, "w", encoding="utf-8") as out:
                for w in windows(app):
                    if w is not None and w.name in (TITLE, "Liste des destinations"):
                        dump(w, out)
    except Exception as error:  # a fault of the probe is a fault
        faults.append(f"the probe failed: {error!r}")
    finally:
        GLib.idle_add(lambda: (pyatspi.Registry.stop(), False)[1])


def main():
    tree_file = sys.argv[1] if len(sys.argv) > 1 else ""
    app = None
    for _ in range(60):
        app = application()
        if app is not None:
            break
        time.sleep(0.5)
    if app is None:
        print("skipped: the program did not show up on the accessibility bus")
        return 77
    time.sleep(1)
    # Names too, as a screen reader does: the bus keeps its copy of a name current by them.
    # Values and selections as well: without a listener, Qt tells no combo box's change.
    for kind in ("object:state-changed:showing", "object:state-changed:focused",
                 "object:property-change:accessible-name",
                 "object:property-change:accessible-description", "window:activate",
                 "object:property-change:accessible-value", "object:selection-changed"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    threading.Thread(target=drive, args=(app, tree_file), daemon=True).start()
    pyatspi.Registry.start()
    if unfocused and not faults:
        print("skipped: the display never gave the window the keyboard focus")
        return 77
    if faults:
        for e in events:
            print("EVENT", e["type"], e["role"], repr(e["name"])[:60], e["focused"], e["detail"])
    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
