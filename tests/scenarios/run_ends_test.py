#!/usr/bin/env python3
"""The ways `koreal play` ends from outside its script: each removes the scratch folder it made
and ends what its os.execute commands left running, and a signal ends it with that signal's own
status, as a shell and a pipeline expect.

    run_ends_test.py KOREAL SCENARIOS_FOLDER WORK_FOLDER [--no-address-limit]"""

import os
import resource
import shutil
import signal
import subprocess
import sys

LIMIT = 30  # seconds that any one run may take before the test gives up


class Failure(Exception):
    pass


def expect(cond, message):
    if not cond:
        raise Failure(message)


def fresh(folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    return folder


def left_in(folder):
    return sorted(os.listdir(folder))


def no_core():
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


def start(koreal, script, tmp, extra_env=None, args=(), limit_address=None):
    env = dict(os.environ, TMPDIR=tmp, **(extra_env or {}))

    def prepare():
        no_core()
        if limit_address is not None:
            resource.setrlimit(resource.RLIMIT_AS, (limit_address, limit_address))

    return subprocess.Popen([koreal, "play", script] + list(args), env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, preexec_fn=prepare)


# The signals whose default action ends a process, sent from outside: a user's or a terminal's,
# the resource and timer limits', and those a fault raises.
ENDING_SIGNALS = [signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT, signal.SIGUSR1,
                  signal.SIGUSR2, signal.SIGALRM, signal.SIGXCPU, signal.SIGXFSZ, signal.SIGVTALRM,
                  signal.SIGPROF, signal.SIGSYS, signal.SIGTRAP, signal.SIGSTKFLT, signal.SIGPWR]
# A sanitizer takes these for its own reports.
FAULT_SIGNALS = [signal.SIGSEGV, signal.SIGBUS, signal.SIGFPE, signal.SIGILL, signal.SIGABRT]


def signals(koreal, scripts, work):
    """A run waiting on its clock, ended by each signal that ends a process."""
    cases = ENDING_SIGNALS + ([] if "--no-fault-signals" in sys.argv[4:] else FAULT_SIGNALS)
    for sig in cases:
        tmp = fresh(os.path.join(work, "signal-" + sig.name))
        run = start(koreal, os.path.join(scripts, "waits.lua"), tmp)
        line = run.stdout.readline()
        expect(line == b"ready\n", f"{sig.name}: the run started ({line!r})")
        expect(left_in(tmp) != [], f"{sig.name}: the run has its scratch folder while it runs")
        run.send_signal(sig)
        run.communicate(timeout=LIMIT)
        expect(run.returncode == -sig, f"{sig.name}: ended by the signal, not {run.returncode}")
        expect(left_in(tmp) == [], f"{sig.name}: the run left {left_in(tmp)}")


def closed_pipe(koreal, scripts, work):
    """`koreal play x.lua | head -1`: the reader goes, the next write ends the run."""
    tmp = fresh(os.path.join(work, "pipe"))
    run = start(koreal, os.path.join(scripts, "writes.lua"), tmp)
    expect(run.stdout.readline() != b"", "the run writes")
    run.stdout.close()
    run.stderr.close()
    run.wait(timeout=LIMIT)
    expect(run.returncode == -signal.SIGPIPE, f"ended by SIGPIPE, not {run.returncode}")
    expect(left_in(tmp) == [], f"the run left {left_in(tmp)}")


def ended(pid):
    """Gone, or a zombie that only waits for its new parent to take its status."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "Z"
    except FileNotFoundError:
        return True


def children_at_time_limit(koreal, scripts, work):
    """os.execute's command and what it left in the background end with the run."""
    tmp = fresh(os.path.join(work, "children"))
    pids_file = os.path.join(work, "children.pids")
    if os.path.exists(pids_file):
        os.remove(pids_file)
    run = start(koreal, os.path.join(scripts, "child_outlives.lua"), tmp,
                {"KOREAL_CHILD_PIDS": pids_file}, ["--timeout", "0.5"])
    _, err = run.communicate(timeout=LIMIT)
    expect(run.returncode == 2, f"the time limit ends the run with 2, not {run.returncode}")
    expect(b"ran past its time limit" in err, f"the run says why: {err!r}")
    with open(pids_file) as f:
        pids = [int(p) for p in f.read().split()]
    expect(len(pids) == 2, f"both commands started: {pids}")
    for pid in pids:
        expect(ended(pid), f"the command {pid} outlived the run")
    expect(left_in(tmp) == [], f"the run left {left_in(tmp)}")


def memory_runs_out(koreal, scripts, work):
    """A binding's allocation that the address space cannot hold: status 2 and a message."""
    for case in ["intl", "expect_eq"]:
        tmp = fresh(os.path.join(work, "memory-" + case))
        run = start(koreal, os.path.join(scripts, "memory_runs_out.lua"), tmp,
                    {"KOREAL_CASE": case}, limit_address=450 * 1024 * 1024)
        _, err = run.communicate(timeout=LIMIT)
        expect(run.returncode == 2, f"{case}: status 2, not {run.returncode}: {err!r}")
        expect(b"memory_runs_out.lua:" in err and b": not enough memory" in err,
               f"{case}: the run says where memory ran out: {err!r}")
        expect(b"took a value" not in err, f"{case}: the binding had the memory after all")
        expect(left_in(tmp) == [], f"{case}: the run left {left_in(tmp)}")


def main():
    koreal, scripts, work = sys.argv[1], sys.argv[2], sys.argv[3]
    tests = [signals, closed_pipe, children_at_time_limit]
    # An address space limit leaves no room for a sanitizer's shadow memory.
    if "--no-address-limit" not in sys.argv[4:]:
        tests.append(memory_runs_out)
    failed = 0
    for test in tests:
        try:
            test(koreal, scripts, work)
            print(f"ok   {test.__name__}")
        except (Failure, subprocess.TimeoutExpired) as e:
            failed += 1
            print(f"FAIL {test.__name__}: {e}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
