#!/usr/bin/env python3
"""The ways the demo ends that it cannot finish on: a signal whose default ends the process
(a hang-up, a quit, SIGUSR2, an alarm, a closed pipe) and the window system's connection lost
when another client destroys the window. Each removes the scratch folder the demo made and
ends the demo with that signal's own status; a recording cut short so fails when it is played.
Ctrl+C and SIGTERM, which the demo finishes on, are the recording test's.

    ends_test.py KOREAL FOLDER"""

import os
import signal
import subprocess
import sys

from xsession import LIMIT, Demo, XServer, expect, test_main


def started(koreal, server, folder, name):
    tmp = os.path.join(folder, name + "-tmp")
    os.makedirs(tmp)
    recording = os.path.join(folder, name + ".lua")
    demo = Demo(koreal, server, ["--record", recording], folder, env={"TMPDIR": tmp})
    demo.until("the form is up", lambda s: "Decimal_GotFocus" in s["events"])
    expect(os.listdir(tmp) != [], f"{name}: the demo has its scratch folder while it runs")
    return demo, tmp, recording


def ended(demo):
    try:
        demo.proc.communicate(timeout=LIMIT)
    finally:
        demo.log.close()
    return demo.proc.returncode


def cut_short(koreal, recording, name):
    """The recording as far as it got fails when it is played, and says why."""
    run = subprocess.run([koreal, "play", recording], capture_output=True, text=True,
                         timeout=LIMIT)
    expect(run.returncode != 0, f"{name}: the recording cut short plays as a success")
    expect("the recording was cut short" in run.stderr,
           f"{name}: the playback says the recording was cut short:\n{run.stderr}")


def signals(koreal, server, folder):
    for sig in [signal.SIGHUP, signal.SIGQUIT, signal.SIGUSR2, signal.SIGALRM, signal.SIGPIPE]:
        demo, tmp, recording = started(koreal, server, folder, sig.name)
        demo.proc.send_signal(sig)
        status = ended(demo)
        expect(status == -sig, f"{sig.name}: the demo ends by the signal, not with {status}")
        expect(os.listdir(tmp) == [], f"{sig.name}: the demo left {os.listdir(tmp)}")
        cut_short(koreal, recording, sig.name)


def window_destroyed(koreal, server, folder):
    demo, tmp, recording = started(koreal, server, folder, "windowkill")
    demo.xdotool("windowkill", demo.window)
    status = ended(demo)
    expect(status > 0, f"the connection lost ends the demo with a failure, not {status}")
    expect(os.listdir(tmp) == [], f"the demo left {os.listdir(tmp)}")
    cut_short(koreal, recording, "windowkill")


def run(koreal, folder):
    server = XServer()
    try:
        signals(koreal, server, folder)
        window_destroyed(koreal, server, folder)
    finally:
        server.close()


def main():
    return test_main([run], "the demo leaves nothing behind however it ends")


if __name__ == "__main__":
    sys.exit(main())
