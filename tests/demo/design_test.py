#!/usr/bin/env python3
"""The design view of the real demo window under Xvfb, worked as a designer does: a click on a
box selects it and lists its properties; the list is scrolled with the mouse wheel; an
enumeration and a boolean are chosen in their drop-downs, a number is typed, colours are picked
in the host's palette (one of the control's own, which goes through its colour popup, and the
host's BackColor); F1 on a property and a right double-click on a box show their help topics.
Every value is read back through the host (the demo's state), never from pixels.

    design_test.py KOREAL FOLDER"""

import sys

from xsession import LIMIT, Demo, Failure, XServer, expect, test_main

import time

ZOOM = 2
WHEEL_UP, WHEEL_DOWN = "4", "5"


def form_point(x, y):
    """A point of the form, in the window's pixels at the zoom the test asks for."""
    return str(x * ZOOM), str(y * ZOOM)


def centre(place):
    x, y, w, h = place
    return str(x + w // 2), str(y + h // 2)


def left_part(place):
    """A point in the left part of a place: the name of a row, not its value."""
    x, y, w, h = place
    return str(x + min(w // 4, 40)), str(y + h // 2)


class Designer:
    def __init__(self, demo):
        self.demo = demo
        self.w = demo.window

    def click(self, point, button="1"):
        """A click on the panels as a hand makes it: the mouse comes to rest over the point, the
        panels show it there (a row lights up under it), then the button goes down and up."""
        self.demo.xdotool("mousemove", "--window", self.w, *point)
        self.demo.until(f"the mouse at {point}",
                        lambda s: s["settled"] and s["pointer"] == [int(point[0]), int(point[1])])
        self.demo.xdotool("click", button)

    def shown_place(self, what):
        """The state once `what` is drawn inside the property list's visible rows, scrolling the
        list with the wheel towards it."""
        end = time.monotonic() + LIMIT
        state = self.demo.until(what + " drawn", lambda s: s["settled"] and what in s["places"])
        while True:
            rows = state["places"]["properties"]
            x, y, w, h = state["places"][what]
            if y >= rows[1] and y + h <= rows[1] + rows[3]:
                return state
            if time.monotonic() > end:
                raise Failure(f"never scrolled to {what}: {state['places'][what]} in {rows}")
            self.demo.xdotool("mousemove", "--window", self.w, *centre(rows),
                              "click", WHEEL_DOWN if y > rows[1] else WHEEL_UP)
            state = self.demo.until("the list scrolled",
                                    lambda s, y=y: s["settled"] and
                                    s["places"].get(what, [0, y])[1] != y)

    def open_editor(self, prop, entry):
        """Clicks the value of `prop` and waits for its drop-down or palette to show `entry`."""
        state = self.shown_place("value:" + prop)
        self.click(centre(state["places"]["value:" + prop]))
        return self.demo.until(f"{entry} offered", lambda s: s["settled"] and entry in s["places"])

    def pick(self, prop, entry, value, shown):
        """Picks `entry` in the editor of `prop`; the state once the host has the value."""
        state = self.open_editor(prop, entry)
        self.click(centre(state["places"][entry]))
        state = self.demo.until(f"{prop} is {value}",
                                lambda s: s["properties"].get(prop) == value and
                                s["shown"].get(prop) == shown)
        expect(entry not in state["places"], f"the editor of {prop} closed", state)
        return state


def run(koreal, folder):
    server = XServer()
    demo = None
    try:
        demo = Demo(koreal, server, ["--zoom", str(ZOOM), "--design"], folder)
        d = Designer(demo)
        demo.until("the form is up", lambda s: s["controls"])
        demo.xdotool("mousemove", "--window", d.w, *form_point(100, 48 + 12), "click", "1")
        state = demo.until("Money selected and listed",
                           lambda s: s["selected"] == "Money" and "Alignment" in s["shown"])
        expect(state["properties"]["Alignment"] == 1 and state["shown"]["Alignment"] == "1 - Right",
               "Alignment as the model starts it", state)
        expect(state["shown"]["MoneyFormat"] == "True" and state["shown"]["ReadOnly"] == "False",
               "booleans as True and False", state)
        expect("Undo" in state["shown"] and "Undo" not in state["properties"],
               "a hidden property is listed but not read", state)
        expect(state["shown"]["Index"] == "",
               "Index, which applies to no control outside a control array, shows blank", state)

        # The property list has the room, the help pane below it less; the divider between
        # them moves where the person drags it, and the list grows by what the help gives up.
        rows, help_pane = state["places"]["properties"], state["places"]["help"]
        expect(rows[3] > 2 * help_pane[3], "the property list is the larger by default", state)
        divider = state["places"]["divider"]
        x, y = divider[0] + divider[2] // 2, divider[1] + divider[3] // 2
        d.click((str(x), str(y)))
        demo.xdotool("mousemove", "--window", d.w, str(x), str(y), "mousedown", "1")
        for step in range(1, 5):
            demo.xdotool("mousemove", "--window", d.w, str(x), str(y + 10 * step))
            demo.until("the divider followed", lambda s, n=step: s["settled"] and
                       s["places"]["divider"][1] >= divider[1] + 10 * n - 2)
        demo.xdotool("mouseup", "1")
        state = demo.until("the divider let go", lambda s: s["settled"])
        grown = state["places"]["properties"][3] - rows[3]
        shrunk = help_pane[3] - state["places"]["help"][3]
        expect(grown >= 30 and abs(grown - shrunk) <= 2,
               f"the list grew by what the help gave up ({grown}, {shrunk})", state)
        back_colour = state["properties"]["BackColor"]

        # An enumeration by its text, a boolean, and a number typed with Enter.
        d.pick("Alignment", "choice:2 - Center", 2, "2 - Center")
        d.pick("ReadOnly", "choice:True", -1, "True")
        state = d.shown_place("value:SpinSpeed")
        d.click(centre(state["places"]["value:SpinSpeed"]))
        demo.xdotool("key", "--window", d.w, "ctrl+a")
        demo.xdotool("type", "--window", d.w, "--delay", "30", "250")
        demo.xdotool("key", "--window", d.w, "Return")
        state = demo.until("SpinSpeed typed", lambda s: s["properties"]["SpinSpeed"] == 250 and
                           s["shown"]["SpinSpeed"] == "250")

        # A colour of the control's own through the host's palette: the control asks for the
        # palette of BackColor and passes the pick on.
        # The palette shows whole inside the tools' column, whatever the window's height.
        state = d.open_editor("FillColor", "colour:Red")
        left, top, width, height = state["column"]
        outside = [k for k, (x, y, w, h) in state["places"].items()
                   if k.startswith("colour:") and (x < left or x + w > left + width)]
        expect(not outside, f"palette entries outside the column: {outside}", state)
        d.click(centre(state["places"]["colour:Red"]))
        state = demo.until("FillColor is red", lambda s: s["properties"].get("FillColor") ==
                           0x0000FF and s["shown"].get("FillColor") == "&H000000FF&")
        expect(state["properties"]["BackColor"] == back_colour,
               "BackColor kept: the pick went to FillColor", state)
        # The host's own colour property, a system colour.
        d.pick("BackColor", "colour:Button face", 0x8000000F, "&H8000000F&")

        # F1 on a chosen property: its topic in the control's help.
        state = d.shown_place("property:BorderStyle")
        d.click(left_part(state["places"]["property:BorderStyle"]))
        demo.until("BorderStyle chosen", lambda s: s["chosen"] == "BorderStyle")
        demo.xdotool("key", "--window", d.w, "F1")
        state = demo.until("the help on BorderStyle",
                           lambda s: s["help"]["title"] == "BorderStyle")
        expect(state["help"]["from"] == "the property BorderStyle, from qel400.hlp",
               "the control's own help file answered", state)

        # A right double-click on another box: the control's own topic, and the box selected,
        # as a click of the host's design mode selects the control it is on.
        demo.xdotool("mousemove", "--window", d.w, *form_point(100, 12 + 12),
                     "click", "--repeat", "2", "--delay", "80", "3")
        state = demo.until("the help on the control",
                           lambda s: s["help"]["title"] == "KoRealInput")
        expect(state["help"]["from"] == "the control, from qel400.hlp", "from its help file", state)
        state = demo.until("the box it was on selected", lambda s: s["selected"] == "Decimal")
        expect(not any(e.startswith(("Money_", "Decimal_")) for e in state["events"]),
               "in design mode no event procedure runs", state)

        # Money again, whose edits the end reads back.
        demo.xdotool("mousemove", "--window", d.w, *form_point(100, 48 + 12), "click", "1")
        demo.until("Money selected again", lambda s: s["selected"] == "Money")
        status, state = demo.stop()
        demo = None
        expect(status == 0, f"the design view ends with status 0, not {status}")
        money = state["properties"]
        expect((money["Alignment"], money["ReadOnly"], money["SpinSpeed"], money["FillColor"],
                money["BackColor"]) == (2, -1, 250, 0x0000FF, 0x8000000F),
               "every edit held to the end", state)
    finally:
        if demo is not None:
            demo.proc.kill()
            demo.proc.wait()
        server.close()


def main():
    return test_main([run], "the design view behaved as a designer would expect")


if __name__ == "__main__":
    sys.exit(main())
