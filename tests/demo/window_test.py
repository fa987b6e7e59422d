#!/usr/bin/env python3
"""The real demo window under Xvfb: a person types digits, a minus and Backspace into the
decimal entry, tabs away from it out of range, pastes a text copied in another program, holds
a spin button, and switches the locale; the values and the events are read back through the
host (the demo's state), and a screenshot of the window is taken. Then the design view's
selection and help, a demo started in a real-world locale, and a window the window system
makes smaller and larger, down to a single pixel.

    window_test.py KOREAL FOLDER"""

import json
import os
import subprocess
import sys

from xsession import Demo, Failure, XServer, control, expect, missing_in_order, test_main

ZOOM = 2


def form_point(x, y):
    """A point of the form, in the window's pixels at the zoom the test asks for."""
    return str(x * ZOOM), str(y * ZOOM)


def text_of(name):
    return lambda state: control(state, name)["Text"]


def run(koreal, folder):
    server = XServer()
    clip = None
    demo = None
    try:
        shot = os.path.join(folder, "demo_run.png")
        demo = Demo(koreal, server, ["--zoom", str(ZOOM), "--screenshot", shot], folder)
        w = demo.window
        demo.until("the decimal entry has the focus", lambda s: "Decimal_GotFocus" in s["events"])

        # Digits, a minus and Backspace: the caret stays before the decimal character.
        demo.xdotool("type", "--window", w, "--delay", "30", "1234")
        demo.until("1234 typed", lambda s: text_of("Decimal")(s) == "1234.00")
        demo.xdotool("key", "--window", w, "minus")
        demo.until("the minus makes it negative", lambda s: text_of("Decimal")(s) == "-1234.00")
        demo.xdotool("key", "--window", w, "BackSpace")
        demo.until("Backspace takes the 4", lambda s: text_of("Decimal")(s) == "-123.00")
        demo.xdotool("type", "--window", w, "9")
        demo.until("-1239 typed, below -1000", lambda s: text_of("Decimal")(s) == "-1239.00")

        # Tab away from the out-of-range entry: LostFocus, then InvalidEntry; the text stays.
        demo.xdotool("key", "--window", w, "Tab")
        state = demo.until("the money entry has the focus",
                           lambda s: "Money_GotFocus" in s["events"] and
                           "Decimal_InvalidEntry" in s["events"])
        expect(missing_in_order(state["events"], ["Decimal_LostFocus", "Money_GotFocus",
                                                  "Decimal_InvalidEntry"]) is None,
               "InvalidEntry comes after the focus has moved", state)
        expect(control(state, "Decimal")["Text"] == "-1239.00", "the text stays as typed", state)

        # A text copied in another program, pasted with Ctrl+V.
        clip = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard"],
                                stdin=subprocess.PIPE, env=server.env(),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        clip.stdin.write(b"56")
        clip.stdin.close()
        demo.xdotool("key", "--window", w, "ctrl+v")
        state = demo.until("56 pasted", lambda s: text_of("Money")(s) == "$56.00")
        expect(state["clipboard"] == "56", "the emulated clipboard holds the text", state)

        # Copied in the form, the text reaches the desktop's clipboard.
        demo.xdotool("key", "--window", w, "End", "shift+Home", "ctrl+c")
        demo.until("the selection copied", lambda s: s["clipboard"] == "$56.00")
        pasted = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=server.env(),
                                capture_output=True, text=True, timeout=30).stdout
        expect(pasted == "$56.00", f"the desktop's clipboard has the copy, not {pasted!r}")

        # The spin button held: the first step at once, then repeats up to the limit.
        x, y = form_point(12 + 200 - 5, 156 + 6)
        demo.xdotool("mousemove", "--window", w, x, y, "mousedown", "1", "sleep", "1.2",
                     "mouseup", "1")
        state = demo.until("the spin button reached 5",
                           lambda s: control(s, "SpinRight")["ValueReal"] == 5 and
                           "SpinRight_MouseUp Button=1 Shift=0 X=%d Y=%d" % (200 - 5, 6)
                           in s["events"])
        steps = [e for e in state["events"] if e == "SpinRight_Change"]
        expect(len(steps) >= 5, "a step for each of 1 to 5", state)
        expect(text_of("SpinRight")(state) == "5", "the text at the limit", state)

        # The locale switch: a comma decimal; the amounts shown again in it.
        place = next(p for p in state["locales"] if p["label"].startswith("Comma decimal"))
        demo.xdotool("mousemove", "--window", w, str(place["x"] + place["h"] // 2),
                     str(place["y"] + place["h"] // 2), "click", "1")
        state = demo.until("the comma-decimal layout",
                           lambda s: s["locale"].startswith("Comma decimal") and
                           text_of("Money")(s) == "f 56,00")
        expect(state["intl"].get("sDecimal") == "," and state["intl"].get("sThousand") == ".",
               "WIN.INI has the layout's keys", state)
        expect(text_of("Decimal")(state) == "-1239,00", "the decimal entry in the new layout",
               state)
        expect(text_of("Shown")(state) == "f 1.234,50", "the read-only amount too", state)

        status, state = demo.stop()
        demo = None
        expect(status == 0, f"the demo ends with status 0, not {status}")
        missing = missing_in_order(state["events"], [
            "Decimal_KeyPress KeyAscii=49", "Decimal_KeyPress KeyAscii=45",
            "Decimal_KeyDown KeyCode=8 Shift=0", "Decimal_LostFocus", "Money_GotFocus",
            "Decimal_InvalidEntry", "Money_KeyDown KeyCode=86 Shift=2", "Money_Change",
            "SpinRight_MouseDown Button=1 Shift=0 X=195 Y=6", "SpinRight_GotFocus",
            "SpinRight_Change", "SpinRight_MouseUp Button=1 Shift=0 X=195 Y=6", "Money_Change"])
        expect(missing is None, f"the events in the order the person caused them: {missing} "
               "is not where it belongs", state)
        with open(shot, "rb") as f:
            expect(f.read(8) == b"\x89PNG\r\n\x1a\n", "the screenshot is a PNG")
    finally:
        if demo is not None:
            demo.proc.kill()
            demo.proc.wait()
        if clip is not None:
            clip.terminate()
            clip.wait()
        server.close()


def design_and_locale(koreal, folder):
    """The design view: a click selects a control and lists its properties without the control
    hearing of it, a right double-click shows the help the runtime resolved; and a demo started
    in a real-world locale."""
    server = XServer()
    try:
        demo = Demo(koreal, server, ["--zoom", str(ZOOM), "--design"], folder)
        w = demo.window
        demo.until("the form is up", lambda s: s["controls"])
        demo.xdotool("mousemove", "--window", w, *form_point(100, 48 + 12), "click", "1")
        state = demo.until("Money selected", lambda s: s["selected"] == "Money")
        demo.xdotool("click", "--repeat", "2", "--delay", "80", "3")
        state = demo.until("the help shown", lambda s: s["help"]["title"] != "")
        expect(state["help"]["title"] == "KoRealInput" and
               state["help"]["from"] == "the control, from qel400.hlp",
               "the control's own topic, from its help file", state)
        expect(not any(e.startswith("Money_") for e in state["events"]),
               "in design mode no event procedure runs", state)
        status, _ = demo.stop()
        expect(status == 0, f"the design view ends with status 0, not {status}")

        demo = Demo(koreal, server, ["--zoom", str(ZOOM), "--locale", "de-CH"], folder)
        state = demo.until("the form is up", lambda s: s["controls"])
        expect(state["locale"] == "de-CH (from ICU)", "the switch starts at --locale's", state)
        expect(text_of("Shown")(state) == "CHF 1\u2019234.50",
               "the amount in Swiss German money layout", state)

        # The keypad's 7 with Num Lock on types a 7 (xdotool turns Num Lock on for it); with Num
        # Lock turned off again it is Home.
        w = demo.window
        demo.xdotool("key", "--window", w, "KP_7")
        state = demo.until("the keypad's 7", lambda s: "Decimal_KeyPress KeyAscii=55" in s["events"])
        expect("Decimal_KeyDown KeyCode=103 Shift=0" in state["events"], "VK_NUMPAD7", state)
        demo.xdotool("key", "--window", w, "Num_Lock", "KP_Home")
        demo.until("the keypad's Home", lambda s: "Decimal_KeyDown KeyCode=36 Shift=0" in s["events"])
        status, _ = demo.stop()
        expect(status == 0, f"the demo ends with status 0, not {status}")
    finally:
        server.close()


# Sizes a window manager may give the window, smaller than the form and its panels down to a
# pixel, then larger than they want.
SIZES = [(600, 400), (400, 300), (300, 200), (120, 80), (40, 30), (1, 1), (1200, 900),
         (855, 600)]


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    expect(head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is a PNG")
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def resized(koreal, folder):
    """The window made smaller and larger by the window system: at every size the demo lays
    itself out for it, draws, and goes on taking keys; its last picture has the last size."""
    server = XServer()
    demo = None
    try:
        shot = os.path.join(folder, "resized.png")
        demo = Demo(koreal, server, ["--zoom", str(ZOOM), "--screenshot", shot], folder)
        w = demo.window
        demo.until("a box has the focus",
                   lambda s: any(e.endswith("_GotFocus") for e in s["events"]))
        for n, (width, height) in enumerate(SIZES, 1):
            demo.xdotool("windowsize", w, str(width), str(height))
            demo.until(f"laid out for {width} x {height}",
                       lambda s: s["window"] == [width, height] and s["settled"])
            demo.xdotool("key", "--window", w, "5")
            demo.until(f"a key taken at {width} x {height}",
                       lambda s: s["settled"] and n == sum(
                           e.endswith("_KeyPress KeyAscii=53") for e in s["events"]))
        status, state = demo.stop()
        demo = None
        expect(status == 0, f"the demo ends with status 0, not {status}")
        last = list(SIZES[-1])
        expect(state["window"] == last, "the last size laid out", state)
        expect(list(png_size(shot)) == last, "the last picture has the window's last size")
    finally:
        if demo is not None:
            demo.proc.kill()
            demo.proc.wait()
        server.close()


EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")
ENDED = "koreal demo: the program closed its last form; it has ended\n"


def said_by_demo(stderr):
    """What the demo itself wrote on its standard error, apart from a sanitizer's report."""
    return "".join(line for line in stderr.splitlines(keepends=True)
                   if line.startswith("koreal"))

# A form whose event procedure closes it when the person presses Enter.
CLOSED_ON_ENTER = """
local f = Form{ Caption="Closed on Enter", Width=224, Height=60 }
local a = f:add("KoRealInput", "Amount", { Left=12, Top=12, Width=200, Height=24 })
function Amount_KeyPress(ev) if ev.KeyAscii == 13 then f:close() end end
focus(a)
"""


def program_ends(koreal, folder):
    """When the program closes its last form it has ended: the demo says so in one line and
    ends with status 0, whether the script closed it or an event procedure did."""
    server = XServer()
    demo = None
    try:
        # (script, what the demo says as it ends, what the script printed)
        no_form = os.path.join(folder, "no_form.lua")
        with open(no_form, "w") as f:
            f.write('print("a program without a form")\n')
        cases = [(os.path.join(EXAMPLES, "first.lua"), ENDED, "typed 1234.56"),
                 (no_form, "koreal demo: the program ended without opening a form\n",
                  "a program without a form")]
        for script, said, printed in cases:
            name = os.path.basename(script)
            try:
                done = subprocess.run([koreal, "demo", script], env=server.env(),
                                      capture_output=True, text=True, timeout=60)
            except subprocess.TimeoutExpired:
                raise Failure(f"{name}: the demo stays open after the program ended")
            expect(done.returncode == 0, f"{name}: status 0, not {done.returncode}")
            expect(said_by_demo(done.stderr) == said, f"{name}: the one line, not {done.stderr!r}")
            expect(printed in done.stdout, f"{name}: the script ran whole")

        # An event procedure closes it while the person works the window.
        script = os.path.join(folder, "closed_on_enter.lua")
        with open(script, "w") as f:
            f.write(CLOSED_ON_ENTER)
        demo = Demo(koreal, server, [script], folder)
        demo.until("the box has the focus", lambda s: "Amount_GotFocus" in s["events"])
        demo.xdotool("key", "--window", demo.window, "3")
        # Enter closes the form and so ends the demo: xdotool may find the window gone before
        # it has finished with it, which is what is being tested, not a failure of the input.
        subprocess.run(["xdotool", "key", "--window", demo.window, "Return"],
                       env=server.env(), capture_output=True)
        last = None
        for line in demo.proc.stdout:
            last = json.loads(line)
        status = demo.proc.wait(timeout=60)
        demo.log.close()
        demo = None
        expect(status == 0, f"closed on Enter: status 0, not {status}")
        with open(os.path.join(folder, "demo.log")) as f:
            said = said_by_demo(f.read())
        expect(said == ENDED, f"closed on Enter: the one line, not {said!r}")
        expect(last is not None and "Amount_KeyPress KeyAscii=13" in last["events"] and
               last["controls"] == [], "the last state: Enter pressed, no control left", last)
    finally:
        if demo is not None:
            demo.proc.kill()
            demo.proc.wait()
        server.close()


def texts(state):
    return {c["name"]: c["Text"] for c in state["controls"] if "Text" in c}


def pick_locale(demo, index):
    """Clicks the switch's entry `index` where the panels drew it last; the state once the
    switch is done and drawn."""
    place = demo.state()["locales"][index]
    demo.xdotool("mousemove", "--window", demo.window, str(place["x"] + place["h"] // 2),
                 str(place["y"] + place["h"] // 2), "click", "1")
    return demo.until(f"the switch at {place['label']}",
                      lambda s: s["locale"] == place["label"] and s["settled"])


def locale_round_trip(koreal, folder):
    """Every locale of the switch and back to the defaults, one at a time and all in a row: the
    boxes show the texts they began with, the program's amount and the person's alike, though
    a layout between showed them rounded (ja-JP's money has no decimals)."""
    server = XServer()
    demo = None
    try:
        demo = Demo(koreal, server, ["--zoom", str(ZOOM)], folder)
        state = demo.until("the form is up", lambda s: s["controls"] and s["settled"])
        labels = [p["label"] for p in state["locales"]]
        expect(len(labels) == 8 and labels[0].startswith("Default"),
               "the defaults, two hand-made layouts and five from ICU", state)
        # The person's amount in the box with the focus, beside the program's.
        demo.xdotool("type", "--window", demo.window, "--delay", "30", "123.45")
        began = demo.until("123.45 typed", lambda s: s["settled"] and any(
            e.endswith("_KeyUp KeyCode=53 Shift=0") for e in s["events"]))
        expect(texts(began) != texts(state), "the amount typed changed a box", began)
        began = texts(began)
        for index in range(1, len(labels)):
            pick_locale(demo, index)
            state = pick_locale(demo, 0)
            expect(texts(state) == began, f"back from {labels[index]}: {texts(state)}, "
                   f"not {began}", state)
        for index in list(range(1, len(labels))) + [0]:
            state = pick_locale(demo, index)
        expect(texts(state) == began, f"back from all of them: {texts(state)}, not {began}",
               state)
        status, _ = demo.stop()
        demo = None
        expect(status == 0, f"the demo ends with status 0, not {status}")
    finally:
        if demo is not None:
            demo.proc.kill()
            demo.proc.wait()
        server.close()


def places(state):
    return [(p["label"], p["x"], p["y"], p["w"], p["h"]) for p in state["locales"]]


def fixed_places(koreal, folder):
    """The lines of status (the recording, the last action's outcome) have a place of their
    own: the locale switch's entries stay where they are when the first pick says what it did,
    and a recorded session has them where an unrecorded one does."""
    server = XServer()
    demo = None
    try:
        for args in ([], ["--record", os.path.join(folder, "session.lua")]):
            demo = Demo(koreal, server, ["--zoom", str(ZOOM)] + args, folder)
            state = demo.until("the form is up", lambda s: s["controls"] and s["settled"])
            if not args:
                plain = places(state)
            expect(places(state) == plain, f"with {args}: the entries where they are without",
                   state)
            for index in (1, 3, 0):
                state = pick_locale(demo, index)
                expect(state["status"] != "", "the pick says what it did", state)
                expect(places(state) == plain,
                       f"with {args}, after picking {index}: the entries stay", state)
            status, _ = demo.stop()
            demo = None
            expect(status == 0, f"the demo ends with status 0, not {status}")
    finally:
        if demo is not None:
            demo.proc.kill()
            demo.proc.wait()
        server.close()


# A program that assigns a text with characters above 0x7F (the euro and pound signs), which
# the control refuses with InvalidSetText.
EURO_TEXT = """
local f = Form{ Caption="Log", Width=224, Height=60 }
local a = f:add("KoRealInput", "Amount", { Left=12, Top=12, Width=200, Height=24, MoneyFormat=true })
pcall(function() a.Text = "\\128 12 \\163" end)
focus(a)
"""


def click_place(demo, what):
    state = demo.until(f"{what} drawn", lambda s: s["settled"] and what in s["places"])
    x, y, w, h = state["places"][what]
    demo.xdotool("mousemove", "--window", demo.window, str(x + h // 2), str(y + h // 2),
                 "click", "1")


def event_log(koreal, folder):
    """The event log shows the Windows-1252 text of the events as its characters, names the
    key of a key event, and shows only the kinds of event its filter lets through, while the
    events themselves are all kept."""
    server = XServer()
    demo = None
    try:
        script = os.path.join(folder, "euro_text.lua")
        with open(script, "w") as f:
            f.write(EURO_TEXT)
        demo = Demo(koreal, server, ["--zoom", str(ZOOM), script], folder)
        state = demo.until("the box has the focus",
                           lambda s: "Amount_GotFocus" in s["log"] and s["settled"])
        expect(state["glyphsMissing"] == "",
               f"the panels' font shows all of Windows-1252, not {state['glyphsMissing']!r}",
               state)
        expect('Amount_InvalidSetText Cancel=0 InvalidText="\u20ac 12 \u00a3"' in state["log"],
               "the refused text with its euro and pound signs", state)
        demo.xdotool("type", "--window", demo.window, "--delay", "30", "1.5")
        state = demo.until("1.5 typed", lambda s: "Amount_KeyDown KeyCode=53 (5) Shift=0"
                           in s["log"] and s["settled"])
        for line in ["Amount_KeyDown KeyCode=190 (.) Shift=0", "Amount_KeyPress KeyAscii=46 (.)",
                     "Amount_KeyUp KeyCode=190 (.) Shift=0", "Amount_KeyDown KeyCode=49 (1) Shift=0"]:
            expect(line in state["log"], f"the log names the key: {line}", state)

        # (kinds left out, what the log may then show)
        kinds = {"Keys": "_Key", "Mouse": "_Mouse", "Focus": "Focus"}
        left_out = []
        for kind in ["Keys", "Focus", "Mouse"]:
            click_place(demo, "filter:" + kind)
            left_out.append(kind)
            state = demo.until(f"{kind} left out of the log", lambda s: s["settled"] and not any(
                kinds[k] in line for k in left_out for line in s["log"]))
            expect("Amount_Change" in state["log"], f"without {left_out}: Change still shown",
                   state)
            expect(len(state["events"]) > len(state["log"]) and
                   "Amount_KeyPress KeyAscii=46" in state["events"],
                   "the events themselves are all kept", state)
        own = ("Amount_Change", "Amount_InvalidSetText", "Amount_AutoTerminate",
               "Amount_InvalidEntry")
        expect(all(line.startswith(own) for line in state["log"]),
               "only the control's own events left", state)
        demo.xdotool("key", "--window", demo.window, "Home", "7")
        state = demo.until("7 typed", lambda s: "Amount_KeyPress KeyAscii=55" in s["events"] and
                           s["settled"])
        expect(state["log"] == [e for e in reversed(state["events"]) if e.startswith(own)],
               "the log: the control's own events, newest first, the new ones among them",
               state)
        click_place(demo, "filter:Keys")
        state = demo.until("the keys shown again", lambda s: s["settled"] and
                           "Amount_KeyPress KeyAscii=55 (7)" in s["log"])
        expect(not any("Focus" in line for line in state["log"]), "focus still left out", state)
        status, _ = demo.stop()
        demo = None
        expect(status == 0, f"the demo ends with status 0, not {status}")
    finally:
        if demo is not None:
            demo.proc.kill()
            demo.proc.wait()
        server.close()


def main():
    return test_main([run, design_and_locale, resized, program_ends, locale_round_trip,
                      fixed_places, event_log], "the demo window behaved as a person would expect")


if __name__ == "__main__":
    sys.exit(main())
