"""A session with the real demo window: an X server of its own (Xvfb), the demo in it, the
person's hands (xdotool), and the demo's state file read back through SIGUSR1.

Nothing here sleeps to let the demo catch up: each look at the state asks the demo to write it
(SIGUSR1) and reads the line it writes on its standard output, and a check looks again until
the state shows what the input leads to, within a time limit. The only pauses are the
person's own, such as holding a mouse button."""

import json
import os
import signal
import subprocess
import sys
import tempfile
import time

LIMIT = 30.0  # seconds any one wait may take before the test gives up


class Failure(Exception):
    pass


class XServer:
    def __init__(self, width=1280, height=1024):
        read, write = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        with os.fdopen(read, "rb") as f:
            while not number.endswith(b"\n"):
                chunk = f.read(1)
                if not chunk:
                    raise Failure("Xvfb did not start")
                number += chunk
        self.display = ":" + number.decode().strip()

    def env(self):
        env = dict(os.environ, DISPLAY=self.display)
        env.pop("WAYLAND_DISPLAY", None)
        return env

    def close(self):
        self.proc.terminate()
        self.proc.wait()


class Demo:
    def __init__(self, koreal, server, args, folder, env=None):
        self.server = server
        self.log = open(os.path.join(folder, "demo.log"), "w")
        self.proc = subprocess.Popen([koreal, "demo", "--state", "-"] + args,
                                     env=dict(server.env(), **(env or {})),
                                     stdout=subprocess.PIPE, stderr=self.log, text=True)
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name",
                                   "^koreal demo").split()[0]

    def xdotool(self, *args):
        return subprocess.run(["xdotool"] + list(args), env=self.server.env(), check=True,
                              capture_output=True, text=True, timeout=LIMIT).stdout

    def read_state(self):
        line = self.proc.stdout.readline()
        if not line:
            raise Failure(f"the demo ended with status {self.proc.wait()}")
        return json.loads(line)

    def state(self):
        """Asks the demo for its state and waits for the answer."""
        self.proc.send_signal(signal.SIGUSR1)
        return self.read_state()

    def until(self, what, holds):
        """The state once `holds(state)` is true; a failure naming `what` otherwise."""
        end = time.monotonic() + LIMIT
        state = self.state()
        while not holds(state):
            if time.monotonic() > end:
                raise Failure(f"never: {what}\nlast state: {json.dumps(state, indent=1)}")
            state = self.state()
        return state

    def stop(self, sig=signal.SIGTERM):
        """Ends the demo as the session's end does; its status and its last state."""
        self.proc.send_signal(sig)
        last = None
        for line in self.proc.stdout:
            last = json.loads(line)
        status = self.proc.wait(timeout=LIMIT)
        self.log.close()
        if last is None:
            raise Failure(f"the demo ended with status {status} and wrote no state")
        return status, last


def control(state, name):
    for c in state["controls"]:
        if c["name"] == name:
            return c
    raise Failure(f"no control {name}")


def missing_in_order(seen, wanted):
    """The first of `wanted` that does not follow the ones before it in `seen` (others may
    stand between them); None when all do."""
    at = 0
    for event in seen:
        if at < len(wanted) and event == wanted[at]:
            at += 1
    return None if at == len(wanted) else wanted[at]


def expect(cond, what, state=None):
    if not cond:
        raise Failure(what + ("" if state is None else "\n" + json.dumps(state, indent=1)))


def scratch_folder(base):
    os.makedirs(base, exist_ok=True)
    return tempfile.mkdtemp(dir=base)


def test_main(sessions, passed):
    """A window test's program: `TEST KOREAL SCRATCH`. Runs each session with the demo program
    in a scratch folder of its own under SCRATCH; status 1 at the first failure."""
    koreal, base = sys.argv[1], sys.argv[2]
    try:
        for session in sessions:
            session(koreal, scratch_folder(base))
    except Failure as f:
        print(f"FAILED: {f}", file=sys.stderr)
        return 1
    print(passed)
    return 0
