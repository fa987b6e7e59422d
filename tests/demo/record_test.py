#!/usr/bin/env python3
"""The recording's round trip: a session in the real demo window under Xvfb, recorded with
--record and ended by an interrupt, plays back with `koreal play` to the same texts and the
same events, which the recording itself checks. Once ended by SIGINT (Ctrl+C in the demo's
terminal), once by SIGTERM with keys and a mouse button still held; then a spin button held for
many steps, a session started in a locale, and a form script with a shell line, its chunk's
arguments and a WIN.INI of its own.

    record_test.py KOREAL FOLDER"""

import json
import os
import signal
import re
import subprocess
import sys
import time

from xsession import LIMIT, Demo, XServer, control, expect, test_main

ZOOM = 2
HOLD = 2.0  # seconds the person holds a spin button down: about fifteen of its steps


def at(x, y):
    return str(x * ZOOM), str(y * ZOOM)


def play(koreal, recording):
    run = subprocess.run([koreal, "play", recording], capture_output=True, text=True,
                         timeout=LIMIT)
    return run.returncode, run.stdout + run.stderr


def session(koreal, server, folder, name, ending, act, args=()):
    recording = os.path.join(folder, name + ".lua")
    demo = Demo(koreal, server, ["--zoom", str(ZOOM), "--record", recording] + list(args),
                folder)
    try:
        demo.until("the decimal entry has the focus", lambda s: "Decimal_GotFocus" in s["events"])
        act(demo)
        status, last = demo.stop(ending)
        demo = None
    finally:
        if demo is not None:
            demo.proc.kill()
            demo.proc.wait()
    expect(status == 0, f"{name}: the demo ends with status 0, not {status}")
    with open(recording) as f:
        text = f.read()
    expect("expect_eq(table.concat(events()" in text, f"{name}: the recording is complete")
    played, output = play(koreal, recording)
    expect(played == 0, f"{name}: the recording plays back to the same texts and events "
           f"(status {played}):\n{output}\n--- the recording:\n{text}")
    return text, last


def typing_clicks_paste_and_locale(server):
    def act(demo):
        w = demo.window
        demo.xdotool("type", "--window", w, "--delay", "40", "12.5")
        demo.until("12.5 typed", lambda s: control(s, "Decimal")["Text"] == "12.50")
        demo.xdotool("key", "--window", w, "shift+Home", "Delete")
        demo.until("the selection deleted", lambda s: control(s, "Decimal")["Text"] != "12.50")
        demo.xdotool("type", "--window", w, "--delay", "40", "7")
        demo.xdotool("key", "--window", w, "Tab")
        demo.until("the money entry has the focus", lambda s: "Money_GotFocus" in s["events"])
        clip = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard"],
                                stdin=subprocess.PIPE, env=server.env(),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            clip.stdin.write(b"1234")
            clip.stdin.close()
            demo.xdotool("key", "--window", w, "ctrl+v")
            demo.until("1234 pasted", lambda s: control(s, "Money")["Text"] == "$1,234.00")
        finally:
            clip.terminate()
            clip.wait()
        # A click on the left spin button: one step of 0.5.
        x, y = at(12 + 5, 120 + 6)
        demo.xdotool("mousemove", "--window", w, x, y, "click", "1")
        demo.until("one step", lambda s: control(s, "SpinLeft")["Text"] == "0.5")
        state = demo.state()
        place = next(p for p in state["locales"] if p["label"].startswith("Symbol after"))
        demo.xdotool("mousemove", "--window", w, str(place["x"] + place["h"] // 2),
                     str(place["y"] + place["h"] // 2), "click", "1")
        demo.until("the symbol after the amount",
                   lambda s: control(s, "Money")["Text"] == "1,234.00 kr")
        # Back on the form: a double click on the money entry, and a digit more.
        x, y = at(100, 48 + 12)
        demo.xdotool("mousemove", "--window", w, x, y, "click", "--repeat", "2", "--delay", "80",
                     "1")
        demo.xdotool("type", "--window", w, "5")
        demo.until("the digit typed", lambda s: "Money_KeyPress KeyAscii=53" in s["events"])
    return act


def held_when_ended(demo):
    w = demo.window
    demo.xdotool("keydown", "--window", w, "shift")
    x, y = at(12 + 200 - 5, 156 + 18)
    demo.xdotool("mousemove", "--window", w, x, y, "mousedown", "1")
    demo.until("the spin button held", lambda s: "SpinRight_GotFocus" in s["events"])


def spin_held_long(demo):
    """The left spin button held for many of its steps: the playback makes as many. The
    person holds it without looking at the state meanwhile, whose requests would be messages
    of the tool window in the queue of the button's repeat loop."""
    w = demo.window
    x, y = at(12 + 5, 120 + 6)
    demo.xdotool("mousemove", "--window", w, x, y, "mousedown", "1")
    time.sleep(HOLD)
    demo.xdotool("mouseup", "1")
    demo.until("the button up",
               lambda s: any(e.startswith("SpinLeft_MouseUp") for e in s["events"]))


def typed_in_locale(demo):
    """A few keys into the money entry under a locale of the start's."""
    w = demo.window
    demo.xdotool("key", "--window", w, "Tab")
    demo.until("the money entry has the focus", lambda s: "Money_GotFocus" in s["events"])
    demo.xdotool("type", "--window", w, "--delay", "40", "12,5")
    demo.until("the digits typed", lambda s: "Money_KeyPress KeyAscii=53" in s["events"])


def chunk_script(folder):
    """The demo's form as a script run from a shell line, which reads its chunk's arguments."""
    form_file = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "examples",
                                             "demo_form.frm"))
    form = "load_form(" + json.dumps(form_file) + ")\n"
    path = os.path.join(folder, "shell_form.lua")
    with open(path, "w") as f:
        f.write("#!/usr/bin/env koreal\nlocal arguments = select('#', ...)\n" + form +
                "\nexpect_eq(arguments, 0, \"the chunk's arguments\")\n")
    ini = os.path.join(folder, "comma.ini")
    with open(ini, "wb") as f:
        f.write(b"[intl]\nsDecimal=,\nsThousand=.\nsCurrency=\xa3\n")
    return path, ini


def run(koreal, folder):
    server = XServer()
    try:
        text, last = session(koreal, server, folder, "interrupted", signal.SIGINT,
                             typing_clicks_paste_and_locale(server))
        for line in ['keys("1")', 'keys("{TAB}")', 'clipboard("text", "1234")',
                     "mouse_down(SpinLeft, ", 'intl{ sDecimal=".", sThousand=",", sCurrency="kr"',
                     "expect_eq(Money.Text, "]:
            expect(line in text, f"the recording says {line}:\n{text}")
        expect(f'expect_eq(Money.Text, "{control(last, "Money")["Text"]}"' in text,
               "the recording checks the text the session ended with", last)
        text, _ = session(koreal, server, folder, "held", signal.SIGTERM, held_when_ended)
        expect("mouse_up(SpinRight, " in text and "key_up(16)" in text,
               f"what was held comes up in the recording:\n{text}")
        text, last = session(koreal, server, folder, "spin_held", signal.SIGTERM,
                             spin_held_long)
        steps = re.search(r"koreal_spin_held\(SpinLeft, (\d+), \d+\)", text)
        expect(steps is not None and int(steps.group(1)) >= 10,
               f"the hold is counted in the button's steps:\n{text}")
        text, _ = session(koreal, server, folder, "locale", signal.SIGTERM, typed_in_locale,
                          ["--locale", "de-DE"])
        expect('intl{ ' in text, f"the recording starts in the locale:\n{text}")
        script, ini = chunk_script(folder)
        text, _ = session(koreal, server, folder, "chunk", signal.SIGTERM, typed_in_locale,
                          [script, "--win-ini", ini])
        expect("--#!/usr/bin/env koreal" in text and 'sCurrency="\\xA3"' in text,
               f"the shell line commented, the pound sign in hexadecimal:\n{text}")
    finally:
        server.close()


def main():
    return test_main([run], "the recorded sessions play back to the same texts and events")


if __name__ == "__main__":
    sys.exit(main())
