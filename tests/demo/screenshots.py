#!/usr/bin/env python3
"""Draws the demo's pictures in docs/ again, under Xvfb: the run view after some typing, a
paste-free spin and a locale switch, the design view with a box selected and its help, and the
designer with a form of one's own being drawn.

    screenshots.py KOREAL FOLDER   (FOLDER: docs/ to renew them)"""

import os
import sys

from xsession import Demo, XServer, control, scratch_folder

ZOOM = 2


def at(x, y):
    return str(x * ZOOM), str(y * ZOOM)


def run_view(koreal, server, out, scratch):
    demo = Demo(koreal, server, ["--zoom", str(ZOOM), "--screenshot",
                                 os.path.join(out, "demo_run.png")], scratch)
    w = demo.window
    demo.until("ready", lambda s: "Decimal_GotFocus" in s["events"])
    demo.xdotool("type", "--window", w, "--delay", "40", "--", "-250.5")
    demo.xdotool("key", "--window", w, "Tab")
    demo.xdotool("type", "--window", w, "--delay", "40", "1234567")
    for _ in range(3):
        demo.xdotool("mousemove", "--window", w, *at(12 + 5, 120 + 6), "click", "1")
    demo.until("three steps", lambda s: control(s, "SpinLeft")["Text"] == "1.5")
    place = next(p for p in demo.state()["locales"] if p["label"].startswith("de-CH"))
    demo.xdotool("mousemove", "--window", w, str(place["x"] + 4), str(place["y"] + 4), "click",
                 "1")
    demo.until("de-CH", lambda s: s["locale"].startswith("de-CH"))
    demo.xdotool("mousemove", "--window", w, *at(12 + 200 - 5, 156 + 6))
    demo.stop()


def design_view(koreal, server, out, scratch):
    demo = Demo(koreal, server, ["--zoom", str(ZOOM), "--design", "--screenshot",
                                 os.path.join(out, "demo_design.png")], scratch)
    w = demo.window
    demo.until("ready", lambda s: s["controls"])
    demo.xdotool("mousemove", "--window", w, *at(100, 48 + 12), "click", "1")
    demo.xdotool("click", "--repeat", "2", "--delay", "80", "3")
    demo.until("the help shown", lambda s: s["help"].get("title"))
    demo.stop()


def designer(koreal, server, out, scratch):
    """A form of one's own being made: two amount boxes and a label drawn from the toolbox, the
    second box just drawn and selected with its handles, its properties listed."""
    from designer_test import Hands
    form = os.path.join(scratch, "my_form.frm")
    if os.path.exists(form):
        os.remove(form)
    demo = Demo(koreal, server, ["--zoom", str(ZOOM), "--design", form, "--screenshot",
                                 os.path.join(out, "designer.png")], scratch)
    h = Hands(demo)
    state = demo.until("ready", lambda s: s["designer"] and s["settled"])
    for tool, rect in [("Label", (12, 16, 80, 32)), ("KoRealInput", (90, 12, 230, 36)),
                       ("Label", (12, 52, 80, 68)), ("KoRealInput", (90, 48, 230, 72))]:
        h.tool(tool)
        h.drag(state, *rect)
        demo.until("drawn", lambda s, n=len(state["designer"]["controls"]) + 1:
                   len(s["designer"]["controls"]) == n)
        state = demo.state()
    demo.until("listed", lambda s: s["settled"] and s["selected"] == "KoRealInput2")
    demo.xdotool("mousemove", "--window", demo.window, *h.form_point(state, 200, 120))
    demo.stop()


def main():
    koreal, out = sys.argv[1], os.path.abspath(sys.argv[2])
    os.makedirs(out, exist_ok=True)
    scratch = scratch_folder(os.path.join(os.path.dirname(koreal), "..", "screenshots"))
    server = XServer()
    try:
        run_view(koreal, server, out, scratch)
        design_view(koreal, server, out, scratch)
        designer(koreal, server, out, scratch)
    finally:
        server.close()
    print("wrote demo_run.png, demo_design.png and designer.png in " + out)


if __name__ == "__main__":
    main()
