#!/usr/bin/env python3
"""The demo window's use of the processor: ten seconds each idle (the caret blinking), while a
person types, and while a spin button is held, measured from the process' own CPU time under
Xvfb. Run by hand (it takes about a minute), not by the tests:

    bench/demo_cpu.py build/bin/koreal

Prints each figure as a share of one core."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "demo"))
from xsession import Demo, XServer, scratch_folder  # noqa: E402

SECONDS = 10
ZOOM = 2


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = os.sysconf("SC_CLK_TCK")
    return (int(fields[11]) + int(fields[12])) / ticks  # utime and stime


def measure(demo, start, stop=None):
    """The share of one core the demo used while `start` went on for SECONDS."""
    before, t0 = cpu_seconds(demo.proc.pid), time.monotonic()
    start()
    remaining = SECONDS - (time.monotonic() - t0)
    if remaining > 0:
        time.sleep(remaining)  # the ten seconds being measured
    used, elapsed = cpu_seconds(demo.proc.pid) - before, time.monotonic() - t0
    if stop is not None:
        stop()
    return 100.0 * used / elapsed


def main():
    koreal = sys.argv[1]
    folder = scratch_folder(os.path.join(os.path.dirname(koreal), "..", "bench-demo"))
    server = XServer()
    demo = Demo(koreal, server, ["--zoom", str(ZOOM)], folder)
    try:
        w = demo.window
        demo.until("ready", lambda s: "Decimal_GotFocus" in s["events"])
        idle = measure(demo, lambda: None)
        # A person typing about eight keys a second: digits, and Backspace to keep room.
        typing = measure(demo, lambda: demo.xdotool(
            "type", "--window", w, "--delay", "120", "1234" * 20))
        demo.xdotool("key", "--window", w, "Tab", "Tab", "Tab", "Tab")
        x, y = str((12 + 200 - 5) * ZOOM), str((156 + 6) * ZOOM)
        spinning = measure(demo, lambda: demo.xdotool("mousemove", "--window", w, x, y,
                                                       "mousedown", "1"),
                           lambda: demo.xdotool("mouseup", "1"))
        print(f"idle, caret blinking: {idle:.2f} % of one core")
        print(f"typing:               {typing:.2f} % of one core")
        print(f"spin button held:     {spinning:.2f} % of one core")
    finally:
        demo.stop()
        server.close()


if __name__ == "__main__":
    main()
