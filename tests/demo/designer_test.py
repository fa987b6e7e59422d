#!/usr/bin/env python3
"""The designer in the real demo window under Xvfb, worked as a person makes a form of their own:
two KoRealInputs and a Label drawn from the toolbox, one moved and one resized by a handle, an
undo and a redo, a property set in the list, the form saved and opened again as the same form;
the form run with F5, typed into, stopped, and the design-time values found back; the saved
file run by `koreal play`; the question a close with unsaved changes asks, and the unsaved
changes kept beside the file when the designer is told to end; each host version's toolbox
pictures; a bad form file opening nothing. Every value is read back
through the demo's state, never from pixels.

    designer_test.py KOREAL FOLDER"""

import ctypes
import os
import signal
import subprocess
import sys

from xsession import LIMIT, Demo, Failure, XServer, expect, test_main

ZOOM = 2


def centre(place):
    x, y, w, h = place
    return str(x + w // 2), str(y + h // 2)


class Hands:
    def __init__(self, demo):
        self.demo = demo
        self.w = demo.window

    def at_rest(self, x, y):
        """The mouse over a point of the panels, and the panels drawn with it there."""
        self.demo.xdotool("mousemove", "--window", self.w, str(x), str(y))
        return self.demo.until(f"the mouse at {x},{y}",
                               lambda s: s["settled"] and s["pointer"] == [int(x), int(y)])

    def click_place(self, place):
        x, y = centre(place)
        self.at_rest(x, y)
        self.demo.xdotool("click", "1")

    def tool(self, name):
        state = self.demo.until("the toolbox", lambda s: s["designer"] and s["settled"] and
                                any(t["name"] == name for t in s["designer"]["tools"]))
        tool = next(t for t in state["designer"]["tools"] if t["name"] == name)
        self.click_place(tool["at"])
        self.demo.until(f"{name} chosen", lambda s: any(
            t["name"] == name and t["chosen"] for t in s["designer"]["tools"]))

    def form_point(self, state, x, y):
        """A point of the form's client area, in the window's pixels."""
        fx, fy, _, _ = state["designer"]["form"]["at"]
        return str(fx + x * ZOOM), str(fy + y * ZOOM)

    def drag(self, state, x0, y0, x1, y1):
        """A drag on the form with the left button, from one of its points to another."""
        self.demo.xdotool("mousemove", "--window", self.w, *self.form_point(state, x0, y0),
                          "mousedown", "1")
        for k in (1, 2, 3):
            x, y = x0 + (x1 - x0) * k // 3, y0 + (y1 - y0) * k // 3
            self.demo.xdotool("mousemove", "--window", self.w, *self.form_point(state, x, y))
        self.demo.xdotool("mouseup", "1")

    def key(self, *keys):
        self.demo.xdotool("key", "--window", self.w, *keys)


def controls(state):
    return {c["name"]: (c["class"], c["Left"], c["Top"], c["Width"], c["Height"])
            for c in state["designer"]["controls"]}


def close_window(display, window):
    """The window manager's close of a window: WM_DELETE_WINDOW, as its close button sends."""
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                             ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                    ("pad", ctypes.c_long * 12)]

    d = x.XOpenDisplay(display.encode())
    if not d:
        raise Failure("cannot open the display to close the window")
    e = ClientMessage()
    e.type = 33  # ClientMessage
    e.window = int(window)
    e.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
    e.format = 32
    e.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
    x.XSendEvent(d, int(window), 0, 0, ctypes.byref(e))
    x.XFlush(d)
    x.XCloseDisplay(d)


def design_and_save(koreal, server, folder, form):
    demo = Demo(koreal, server, ["--zoom", str(ZOOM), "--design", form], folder)
    try:
        h = Hands(demo)
        state = demo.until("an empty form", lambda s: s["designer"] and
                           s["designer"]["controls"] == [] and s["designer"]["mode"] == "design")
        expect([t["name"] for t in state["designer"]["tools"]] ==
               ["Pointer", "Label", "CommandButton", "KoRealInput"],
               "the toolbox: the pointer, the host's own controls, the library's", state)
        expect(not state["designer"]["dirty"] and not os.path.exists(form),
               "a new form, nothing written yet", state)

        # Two amount boxes and a label, drawn.
        for tool, rect, name in [("KoRealInput", (10, 10, 130, 34), "KoRealInput1"),
                                 ("KoRealInput", (10, 50, 130, 74), "KoRealInput2"),
                                 ("Label", (150, 14, 220, 30), "Label1")]:
            h.tool(tool)
            h.drag(state, *rect)
            state = demo.until(f"{name} drawn", lambda s, n=name: n in controls(s) and
                               s["designer"]["selected"] == n)
        expect(controls(state) == {"KoRealInput1": ("KoRealInput", 10, 10, 120, 24),
                                   "KoRealInput2": ("KoRealInput", 10, 50, 120, 24),
                                   "Label1": ("Label", 150, 14, 70, 16)},
               "each drawn where it was dragged, named by class and number", state)
        expect(state["designer"]["dirty"] and state["designer"]["title"].startswith("*"),
               "the title marks the unsaved changes", state)
        expect(state["selected"] == "Label1" and state["shown"].get("Left") == "150",
               "the property list follows the control just drawn", state)

        # The second box moved, the first resized by its bottom-right handle.
        h.drag(state, 60, 62, 80, 92)
        state = demo.until("KoRealInput2 moved",
                           lambda s: controls(s)["KoRealInput2"][1:3] == (30, 80))
        expect(state["shown"].get("Top") == "80", "the list follows the move", state)
        h.drag(state, 60, 20, 60, 20)  # a click selects the first box
        state = demo.until("KoRealInput1 selected",
                           lambda s: s["designer"]["selected"] == "KoRealInput1")
        h.drag(state, 130, 34, 150, 40)
        state = demo.until("KoRealInput1 resized",
                           lambda s: controls(s)["KoRealInput1"][3:] == (140, 30))
        # Undo takes the resize back, redo does it again; the arrows move by a pixel.
        h.key("ctrl+z")
        demo.until("undone", lambda s: controls(s)["KoRealInput1"][3:] == (120, 24))
        h.key("ctrl+y")
        demo.until("redone", lambda s: controls(s)["KoRealInput1"][3:] == (140, 30))
        h.key("Right")
        h.key("shift+Down")
        state = demo.until("nudged", lambda s: controls(s)["KoRealInput1"][1:] == (11, 10, 140, 31))

        # A property typed in the list: MaxReal of the first box.
        state = demo.until("MaxReal listed", lambda s: s["settled"] and "value:MaxReal" in
                           s["places"] and s["selected"] == "KoRealInput1")
        rows = state["places"]["properties"]
        while not (rows[1] <= state["places"]["value:MaxReal"][1] <= rows[1] + rows[3] - 20):
            demo.xdotool("mousemove", "--window", h.w, *centre(rows), "click", "5")
            state = demo.until("scrolled", lambda s, y=state["places"]["value:MaxReal"][1]:
                               s["settled"] and s["places"]["value:MaxReal"][1] != y)
        h.click_place(state["places"]["value:MaxReal"])
        h.key("ctrl+a")
        demo.xdotool("type", "--window", h.w, "--delay", "30", "500")
        h.key("Return")
        state = demo.until("MaxReal set", lambda s: s["properties"].get("MaxReal") == 500)

        # The form itself: a click on it lists its own properties; its Caption typed, and its
        # bottom edge dragged up.
        h.drag(state, 250, 150, 250, 150)
        state = demo.until("the form's properties", lambda s: s["settled"] and
                           s["designer"]["selected"] == "" and "value:Caption" in s["places"])
        h.click_place(state["places"]["value:Caption"])
        h.key("ctrl+a")
        demo.xdotool("type", "--window", h.w, "--delay", "30", "My form")
        h.key("Return")
        state = demo.until("the caption set",
                           lambda s: s["designer"]["form"]["Caption"] == "My form")
        h.drag(state, 250, 199, 250, 179)
        state = demo.until("the form resized by its edge",
                           lambda s: s["designer"]["form"]["Height"] == 180 and
                           s["designer"]["form"]["Width"] == 320)
        h.key("ctrl+z")
        demo.until("the resize undone", lambda s: s["designer"]["form"]["Height"] == 200)
        h.key("ctrl+y")
        demo.until("and redone", lambda s: s["designer"]["form"]["Height"] == 180)

        h.key("ctrl+s")
        state = demo.until("saved", lambda s: not s["designer"]["dirty"])
        expect(os.path.exists(form) and not state["designer"]["title"].startswith("*"),
               "written, and the title says so", state)
        return controls(state)
    finally:
        status, state = demo.stop()
        expect(status == 0, f"the designer ends with status 0, not {status}")


def reopen_run_and_stop(koreal, server, folder, form, designed):
    demo = Demo(koreal, server, ["--zoom", str(ZOOM), "--design", form], folder)
    try:
        h = Hands(demo)
        state = demo.until("the form opened", lambda s: s["designer"] and s["settled"] and
                           s["designer"]["controls"])
        expect(controls(state) == designed, "the same form again", state)
        expect((state["designer"]["form"]["Caption"], state["designer"]["form"]["Height"]) ==
               ("My form", 180), "with its own caption and size", state)
        expect(not state["designer"]["dirty"], "just opened: nothing to save", state)
        expect(not any(e.startswith("KoRealInput") for e in state["events"]),
               "at design time no event procedure runs", state)

        h.key("F5")
        demo.until("running", lambda s: s["designer"]["mode"] == "run" and s["controls"])
        # The run's form stands where the design-time one stood: a click in the second box.
        left, top = designed["KoRealInput2"][1:3]
        demo.xdotool("mousemove", "--window", h.w, *h.form_point(state, left + 30, top + 12),
                     "click", "1")
        demo.xdotool("type", "--window", h.w, "--delay", "40", "42.5")
        state = demo.until("typed into the running box",
                           lambda s: any(c["name"] == "KoRealInput2" and
                                         c["Text"].startswith("42.5") for c in s["controls"]))
        expect("KoRealInput2_Change" in state["events"], "the run's events fire", state)
        h.key("shift+F5")
        state = demo.until("back in design", lambda s: s["designer"]["mode"] == "design" and
                           s["designer"]["controls"])
        expect(controls(state) == designed, "the design-time form back", state)
        texts = {c["name"]: c["Text"] for c in state["controls"]}
        expect(texts["KoRealInput2"] == "0.00", "the design-time value, not the run's", state)
        expect(not state["designer"]["dirty"], "a run changes nothing to save", state)
    finally:
        status, state = demo.stop()
        expect(status == 0, f"the designer ends with status 0, not {status}")


def plays(koreal, form, designed):
    """The saved file runs under koreal play, its code seeing the form as it was designed."""
    with open(form, "a") as f:
        f.write("expect_eq(KoRealInput2.Left, %d, 'Left')\n" % designed["KoRealInput2"][1])
        f.write("expect_eq(KoRealInput1.Width, %d, 'Width')\n" % designed["KoRealInput1"][3])
        f.write("expect_eq(KoRealInput1.MaxReal, 500, 'MaxReal')\n")
    run = subprocess.run([koreal, "play", form], capture_output=True, text=True, timeout=LIMIT)
    expect(run.returncode == 0, f"koreal play {form}: status {run.returncode}\n{run.stderr}")


def unsaved_close_and_signal(koreal, server, folder, form):
    with open(form) as f:
        saved = f.read()
    demo = Demo(koreal, server, ["--zoom", str(ZOOM), "--design", form], folder)
    h = Hands(demo)
    state = demo.until("opened", lambda s: s["designer"] and s["settled"] and
                       s["designer"]["controls"])
    h.tool("CommandButton")
    h.drag(state, 150, 60, 230, 90)
    state = demo.until("a button drawn", lambda s: "CommandButton1" in controls(s))
    close_window(server.display, demo.window)
    state = demo.until("the question asked", lambda s: s["settled"] and "prompt:Cancel" in
                       s["places"])
    expect(all("prompt:" + a in state["places"] for a in ("Save", "Discard", "Cancel")),
           "Save, Discard or Cancel", state)
    h.click_place(state["places"]["prompt:Cancel"])
    state = demo.until("cancelled", lambda s: s["settled"] and "prompt:Cancel" not in s["places"])
    expect(state["designer"]["dirty"] and "CommandButton1" in controls(state),
           "the window stays with its changes", state)
    with open(form) as f:
        expect(f.read() == saved, "the file untouched")
    # Told to end: the changes are kept beside the file, which stays as saved.
    status, state = demo.stop(signal.SIGTERM)
    with open(os.path.join(folder, "demo.log")) as log:
        said = log.read()
    expect(os.path.exists(form + "~") and "Begin CommandButton CommandButton1" in
           open(form + "~").read(), "the unsaved changes written beside the file")
    expect(form + "~" in said, f"and said on standard error: {said!r}")
    with open(form) as f:
        expect(f.read() == saved, "the file as it was saved")

    # A close answered Save writes the file and ends the window.
    os.remove(form + "~")
    demo = Demo(koreal, server, ["--zoom", str(ZOOM), "--design", form], folder)
    h = Hands(demo)
    state = demo.until("opened", lambda s: s["designer"] and s["settled"] and
                       s["designer"]["controls"])
    h.drag(state, 60, 20, 60, 20)
    demo.until("selected", lambda s: s["designer"]["selected"] == "KoRealInput1")
    h.key("Delete")
    demo.until("deleted", lambda s: "KoRealInput1" not in controls(s))
    close_window(server.display, demo.window)
    state = demo.until("asked", lambda s: s["settled"] and "prompt:Save" in s["places"])
    h.click_place(state["places"]["prompt:Save"])
    status = demo.proc.wait(timeout=LIMIT)
    for _ in demo.proc.stdout:
        pass
    demo.log.close()
    expect(status == 0, f"closed after saving, status {status}")
    with open(form) as f:
        text = f.read()
    expect("Begin KoRealInput KoRealInput1" not in text and "Begin KoRealInput KoRealInput2" in text,
           "saved without the deleted box")
    expect("expect_eq(KoRealInput1.Width" in text, "the program after the form kept as it was")
    expect(not os.path.exists(form + "~"), "nothing kept beside it")


def host_versions(koreal, server, folder):
    """Each host version's toolbox shows the pictures of the model that version registers."""
    for version, bitmap in (("1", 8010), ("2", 8010), ("3", 8020)):
        form = os.path.join(folder, f"version{version}.frm")
        demo = Demo(koreal, server, ["--zoom", str(ZOOM), "--design", form, "--host-version",
                                     version], folder)
        try:
            state = demo.until("the toolbox", lambda s: s["designer"] and s["designer"]["tools"])
            tool = next(t for t in state["designer"]["tools"] if t["name"] == "KoRealInput")
            expect(tool["bitmap"] == bitmap,
                   f"host version {version}: the pictures of bitmap {bitmap}", state)
        finally:
            demo.stop()


def bad_files(koreal, server, folder):
    """A form file that is no good opens nothing: the designer names the file and the line, ends
    with status 2, and leaves the file as it was."""
    cases = [
        ("unterminated.frm", "Begin Form F\n   Caption = \"x\"\n", "unterminated.frm:1:"),
        ("class.frm", "Begin Form F\n   Begin NoSuchClass X\n   End\nEnd\n", "class.frm:2:"),
        ("value.frm", "Begin Form F\n   Begin KoRealInput X\n      Spin = 7\n   End\nEnd\n",
         "value.frm:3:"),
    ]
    for name, text, said in cases:
        path = os.path.join(folder, name)
        with open(path, "w") as f:
            f.write(text)
        run = subprocess.run([koreal, "demo", "--design", path], env=server.env(),
                             capture_output=True, text=True, timeout=LIMIT)
        expect(run.returncode == 2 and said in run.stderr,
               f"{name}: status {run.returncode}, said {run.stderr!r}")
        with open(path) as f:
            expect(f.read() == text, f"{name} left as it was")
        expect(not os.path.exists(path + "~"), f"nothing kept beside {name}")


def run(koreal, folder):
    server = XServer()
    try:
        form = os.path.join(folder, "mine.frm")
        designed = design_and_save(koreal, server, folder, form)
        reopen_run_and_stop(koreal, server, folder, form, designed)
        plays(koreal, form, designed)
        unsaved_close_and_signal(koreal, server, folder, form)
        host_versions(koreal, server, folder)
        bad_files(koreal, server, folder)
    finally:
        server.close()


def main():
    return test_main([run], "the designer made, saved, ran and kept a form as a person would")


if __name__ == "__main__":
    sys.exit(main())
