"""koreal's command line, as a person meets it: each command's --help and --version, values
given as --name=value, each bad word and each bad path with its message and exit status, the
summary line, and the files a run writes: only in the folders it was given, written whole or
said to have failed, never half a file and never an old file overwritten by a refused start.

    command_line_test.py KOREAL SHOW_MODEL VERSION SOURCE_ROOT SCRATCH

The runs that need the demo's window start an X server of their own (Xvfb) when there is one."""

import os
import re
import resource
import shutil
import signal
import stat
import subprocess
import sys
import tempfile

KOREAL, SHOW_MODEL, VERSION, ROOT, SCRATCH = sys.argv[1:6]
sys.path.insert(0, os.path.join(ROOT, "tests", "demo"))
import xsession  # noqa: E402

FIRST = os.path.join(ROOT, "examples", "first.lua")
SETTINGS = os.path.join(ROOT, "tests", "scenarios", "settings.lua")
START_INI = os.path.join(ROOT, "tests", "scenarios", "data", "start.ini")
FAILED = os.path.join(ROOT, "tests", "scenarios", "errors", "failed_expect.lua")
PICTURE = os.path.join(ROOT, "tests", "scenarios", "mouse_selection.lua")
SHOW_HOST = os.path.join(ROOT, "tests", "koreal", "data", "show_host.lua")

failures = []


def fail(what):
    failures.append(what)
    print("FAILED: " + what, file=sys.stderr)


def run(program, args, cwd=None, env=None, timeout=60):
    env = dict(os.environ if env is None else env)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    return subprocess.run([program] + args, cwd=cwd, env=env, capture_output=True, text=True,
                          timeout=timeout)


def check(label, program, args, status, out=(), err=(), no_out=(), cwd=None, env=None):
    """One case: the exit status, texts that standard output and standard error must hold (a
    text in slashes is a regular expression), texts standard output must not hold."""
    r = run(program, args, cwd=cwd, env=env)
    if r.returncode != status:
        fail(f"{label}: status {r.returncode}, not {status}\nstdout: {r.stdout}\nstderr: {r.stderr}")
        return r
    for stream, texts in (("stdout", out), ("stderr", err)):
        seen = r.stdout if stream == "stdout" else r.stderr
        for text in texts:
            found = re.search(text[1:-1], seen) if text.startswith("/") else text in seen
            if not found:
                fail(f"{label}: {stream} lacks {text!r}:\n{seen}")
    for text in no_out:
        if text in r.stdout:
            fail(f"{label}: stdout holds {text!r}:\n{r.stdout}")
    return r


def folder(name):
    path = os.path.join(SCRATCH, name)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


work = folder("work")
missing_dir = os.path.join(work, "no", "such")
a_file = os.path.join(work, "a_file.txt")
with open(a_file, "w") as f:
    f.write("a file, not a folder\n")

dashed = os.path.join(work, "-dashed.lua")
shutil.copy(FIRST, dashed)
own_script = os.path.join(work, "own.lua")
shutil.copy(FIRST, own_script)
link, linked = os.path.join(work, "link.json"), os.path.join(work, "linked.json")
os.symlink("linked.json", link)

PLAY_OPTIONS = ["FILE", "--win-ini", "--locale", "--shots", "--timeout", "--host-version",
                "--trace", "--quiet", "--help"]
DEMO_OPTIONS = ["SCRIPT", "--zoom", "--design", "--record", "--locale", "--win-ini", "--state",
                "--screenshot", "--host-version", "--trace", "--help"]

# Help and version: on standard output, status 0.
HELP = [
    ("koreal --help", KOREAL, ["--help"], ["Usage: koreal", "play", "demo", "--version"]),
    ("koreal -h", KOREAL, ["-h"], ["Usage: koreal", "play", "demo"]),
    ("koreal play --help", KOREAL, ["play", "--help"], ["Usage: koreal play"] + PLAY_OPTIONS),
    ("koreal play -h", KOREAL, ["play", "-h"], ["Usage: koreal play"]),
    ("koreal demo --help", KOREAL, ["demo", "--help"], ["Usage: koreal demo"] + DEMO_OPTIONS),
    ("koreal --version", KOREAL, ["--version"], [f"koreal {VERSION}\n"]),
    ("koreal-show-model --help", SHOW_MODEL, ["--help"],
     ["Usage: koreal-show-model", "LIBRARY", "--host-version", "--version"]),
    ("koreal-show-model --version", SHOW_MODEL, ["--version"], [f"koreal-show-model {VERSION}\n"]),
]
for label, program, args, texts in HELP:
    r = check(label, program, args, 0, out=texts)
    if r.stderr:
        fail(f"{label}: standard error holds {r.stderr!r}")

# Runs that go: values as --name=value and as two words, the summary line and --quiet.
GOOD = [
    ("the summary line", [FIRST], ["koreal play: first.lua: 6 checks held, 0 failed\n"], []),
    ("--quiet", [FIRST, "--quiet"], [], ["checks held"]),
    ("--timeout=5", [FIRST, "--timeout=5", "--quiet"], [], ["checks held"]),
    ("--win-ini=FILE", [SETTINGS, f"--win-ini={START_INI}"], ["/checks? held, 0 failed/"], []),
    ("--host-version=2", [SHOW_HOST, "--host-version=2"], ["host.version=0x0200"], []),
    ("--host-version 1", [SHOW_HOST, "--host-version", "1"], ["host.version=0x0100"], []),
    ("--host-version 0x0300", [SHOW_HOST, "--host-version", "0x0300"], ["host.version=0x0300"], []),
    ("-- before the file", ["--quiet", "--", FIRST], [], ["checks held"]),
    ("-- after the file", [FIRST, "--"], ["koreal play: first.lua: 6 checks held"], []),
    ("a file named like an option after --", ["--", dashed],
     ["koreal play: -dashed.lua: 6 checks held"], []),
]
for label, args, out, no_out in GOOD:
    check(label, KOREAL, ["play"] + args, 0, out=out, no_out=no_out)
# A WIN.INI read from a pipe, as a shell's <(...) gives one.
read_end, write_end = os.pipe()
with open(START_INI, "rb") as f:
    os.write(write_end, f.read())
os.close(write_end)
r = subprocess.run([KOREAL, "play", SETTINGS, "--win-ini", f"/dev/fd/{read_end}"],
                   pass_fds=(read_end,), capture_output=True, text=True, timeout=60)
os.close(read_end)
if r.returncode != 0 or "checks held, 0 failed" not in r.stdout:
    fail(f"--win-ini from a pipe: status {r.returncode}\nstdout: {r.stdout}\nstderr: {r.stderr}")
check("a failed check in the summary", KOREAL, ["play", FAILED], 1,
      out=["koreal play: failed_expect.lua: 1 check held, 2 failed\n"])
check("koreal-show-model --host-version=2", SHOW_MODEL, ["--host-version=2"], 0,
      out=["under host version 0x0200", "KoRealInput"])

# Refusals: status 2 before anything runs (nothing on standard output), the message prefixed
# by the command that met it and naming the bad word or path.
BAD = [
    ([], "koreal: a command is needed: play or demo"),
    (["bogus"], "koreal: no command bogus"),
    (["--bogus"], "koreal: unknown option --bogus"),
    (["play"], "koreal play: FILE is required"),
    (["play", FIRST, "--zoom", "2"], "koreal play: unknown option --zoom"),
    (["play", FIRST, FIRST], f"koreal play: one scenario at a time, not {FIRST} and {FIRST}"),
    (["play", FIRST, "--timeout=soon"],
     "koreal play: --timeout takes seconds above 0 and up to 86400, not soon"),
    (["play", FIRST, "--host-version=4"],
     "koreal play: --host-version takes 1, 2 or 3 (or 0x0100, 0x0200, 0x0300), not 4"),
    (["play", FIRST, "--shots"], "koreal play: --shots: 1 required DIR missing"),
    (["play", FIRST, "--shots", ""], "koreal play: --shots needs a value, not an empty one"),
    (["play", FIRST, "--locale", "xx-YY"], 'koreal play: unknown locale "xx-YY"'),
    (["play", os.path.join(work, "missing.lua")],
     f"koreal play: cannot read the script {work}/missing.lua"),
    (["play", work], f"koreal play: cannot read the script {work}: it is a folder"),
    (["play", FIRST, "--shots", missing_dir],
     f"koreal play: --shots {missing_dir} cannot be written into: there is no such folder"),
    (["play", FIRST, "--shots", a_file],
     f"koreal play: --shots {a_file} cannot be written into: it is not a folder"),
    (["demo", "--bogus"], "koreal demo: unknown option --bogus"),
    (["demo", "a.lua", "b.lua"], "koreal demo: one script at a time, not a.lua and b.lua"),
    (["demo", "--zoom=4"], "koreal demo: --zoom takes a whole factor from 1 to 3, not 4"),
    (["demo", "--zoom", "two"], "koreal demo: --zoom takes a whole factor from 1 to 3, not two"),
    (["demo", "--host-version", "x"], "koreal demo: --host-version takes 1, 2 or 3"),
    (["demo", "--locale=xx-YY"], 'koreal demo: unknown locale "xx-YY"'),
    (["demo", "--win-ini", os.path.join(work, "missing.ini")],
     f"koreal demo: cannot read the WIN.INI file {work}/missing.ini"),
    (["demo", work], f"koreal demo: cannot read the script {work}: it is a folder"),
    (["--bogus", "demo"], "koreal: unknown option --bogus (the options of a command follow it)"),
    # Past "--" every word is a file, an option's name or not.
    (["play", FIRST, "--", "--quiet"], f"koreal play: one scenario at a time, not {FIRST} and --quiet"),
    (["play", "--", FIRST, "x.lua"], f"koreal play: one scenario at a time, not {FIRST} and x.lua"),
    (["play", "--", FIRST, "--quiet"], f"koreal play: one scenario at a time, not {FIRST} and --quiet"),
    (["demo", "a.lua", "--", "-b"], "koreal demo: one script at a time, not a.lua and -b"),
    # Two outputs in one file, or an output over a file the demo reads, would lose one of them.
    (["demo", "--record", f"{work}/r.lua", "--state", f"{work}/r.lua"],
     f"koreal demo: --record and --state name the same file {work}/r.lua"),
    (["demo", "--state", f"{work}/s", "--screenshot", f"{work}/../work/./s"],
     f"koreal demo: --state and --screenshot name the same file {work}/s"),
    (["demo", "--state", link, "--record", linked],
     f"koreal demo: --record and --state name the same file {linked}"),
    (["demo", own_script, "--record", own_script],
     f"koreal demo: --record {own_script} is the script the demo reads"),
    (["demo", "--win-ini", a_file, "--screenshot", a_file],
     f"koreal demo: --screenshot {a_file} is the WIN.INI file the demo reads"),
]
for option in ["--win-ini", "--locale", "--record", "--state", "--screenshot"]:
    BAD.append((["demo", option, ""], f"koreal demo: {option} needs a value, not an empty one"))
for option in ["--state", "--record", "--screenshot"]:
    target = os.path.join(missing_dir, "out")
    BAD += [
        (["demo", option, target],
         f"koreal demo: {option} {target} cannot be written: the folder {missing_dir} does not exist"),
        (["demo", option, work], f"koreal demo: {option} {work} cannot be written: it is a folder"),
    ]
for args, message in BAD:
    label = "koreal " + " ".join(repr(a) if a == "" else a for a in args)
    r = check(label, KOREAL, args, 2, err=[message])
    if r.stdout:
        fail(f"{label}: ran before refusing: {r.stdout!r}")
check("koreal-show-model --host-version 9", SHOW_MODEL, ["--host-version", "9"], 2,
      err=["koreal-show-model: --host-version takes 1, 2 or 3"])
check("koreal-show-model --bogus", SHOW_MODEL, ["--bogus"], 2,
      err=["koreal-show-model: The following argument was not expected: --bogus"])

with open(FIRST) as f:
    first_text = f.read()
with open(own_script) as f:
    if f.read() != first_text:
        fail("a recording refused over its own script changed the script")
if os.path.lexists(linked):
    fail(f"a refused start made {linked}")

# With a display named that nothing answers (or an empty name), the demo says so in one line;
# the window system libraries' own complaints are not passed on.
for display in ["", ":4093"]:
    env = {k: v for k, v in os.environ.items()
           if k not in ("WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER")}
    env["DISPLAY"] = display
    r = subprocess.run([KOREAL, "demo"], env=env, capture_output=True, text=True, timeout=60)
    lines = r.stderr.splitlines()
    if r.returncode != 2 or len(lines) != 1 or "koreal demo: no display" not in lines[0]:
        fail(f"demo with DISPLAY={display!r}: status {r.returncode}, stderr {r.stderr!r}")

# A refused start leaves a file of the recording's name as it was.
keep = os.path.join(work, "keep.lua")
for label, args in [("a refused locale", ["demo", "--locale", "xx-YY", "--record", keep]),
                    ("no display", ["demo", "--record", keep])]:
    with open(keep, "w") as f:
        f.write("-- kept\n")
    r = run(KOREAL, args)
    with open(keep) as f:
        kept = f.read()
    if r.returncode != 2 or kept != "-- kept\n":
        fail(f"refused start ({label}): status {r.returncode}, the file holds {kept!r}")


def only(path, names, label):
    left = sorted(os.listdir(path))
    if left != sorted(names):
        fail(f"{label}: {path} holds {left}, not {sorted(names)}")


# A play run writes nowhere but the folders it was given: its pictures go to --shots, or to a
# temporary folder it names; the current folder stays empty.
cwd, tmp, shots = folder("cwd"), folder("tmp"), folder("shots")
env = dict(os.environ, TMPDIR=tmp)
r = check("play without --shots", KOREAL, ["play", PICTURE], 0, cwd=cwd, env=env,
          err=[f"koreal play: screenshots go to {tmp}/koreal-shots-"])
only(cwd, [], "play without --shots")
made = os.listdir(tmp)
if len(made) != 1 or not made[0].startswith("koreal-shots-"):
    fail(f"play without --shots: the temporary folder holds {made}")
else:
    only(os.path.join(tmp, made[0]), ["selection.png"], "play without --shots")
shutil.rmtree(tmp)
os.makedirs(tmp)
check("play with --shots", KOREAL, ["play", PICTURE, "--shots", shots], 0, cwd=cwd, env=env)
only(cwd, [], "play with --shots")
only(tmp, [], "play with --shots")
only(shots, ["selection.png"], "play with --shots")


def demo_session(server, args, cwd, limit=None):
    """The demo on the default form until its window shows, then ended as a person's SIGTERM
    ends it; its status and standard error."""
    def limits():
        if limit is not None:
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)  # a write past it fails with EFBIG
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    env = dict(server.env(), TMPDIR=tmp)
    proc = subprocess.Popen([KOREAL, "demo"] + args, cwd=cwd, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, preexec_fn=limits)
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^koreal demo"],
                   env=server.env(), capture_output=True, timeout=xsession.LIMIT)
    proc.send_signal(signal.SIGTERM)
    out, err = proc.communicate(timeout=xsession.LIMIT)
    return proc.returncode, err


if shutil.which("Xvfb") and shutil.which("xdotool"):
    server = xsession.XServer()
    try:
        # The writes at the end: what could not be written is said, and the status says so. A
        # file of the system's own is refused at the start, or, for the superuser, whom its
        # permissions do not stop, when it is written.
        for option, what in [("--state", "state"), ("--record", "recording"),
                             ("--screenshot", "screenshot")]:
            status, err = demo_session(server, [option, "/dev/full"], cwd)
            if status != 2 or f"cannot write the {what} /dev/full" not in err:
                fail(f"demo {option} /dev/full: status {status}, stderr {err!r}")
            if os.geteuid() != 0:
                check(f"demo {option} /proc/version", KOREAL, ["demo", option, "/proc/version"],
                      2, err=[f"koreal demo: {option} /proc/version cannot be written: "])
                continue
            status, err = demo_session(server, [option, "/proc/version"], cwd)
            if status != 2 or f"cannot write the {what} /proc/version" not in err:
                fail(f"demo {option} /proc/version: status {status}, stderr {err!r}")
        # /dev/null takes each output and stays the device it is.
        for option in ["--state", "--record", "--screenshot"]:
            status, err = demo_session(server, [option, "/dev/null"], cwd)
            if status != 0 or not stat.S_ISCHR(os.stat("/dev/null").st_mode):
                fail(f"demo {option} /dev/null: status {status}, stderr {err!r}")
        # A symbolic link is written through: its target holds the state, the link stays.
        status, err = demo_session(server, ["--state", link], cwd)
        through = ""
        if os.path.exists(linked):
            with open(linked) as f:
                through = f.read()
        if status != 0 or not os.path.islink(link) or '"controls"' not in through:
            fail(f"demo --state through a link: status {status}, stderr {err!r}")
        # A regular file that cannot be written whole: neither it nor FILE.part is left.
        out = folder("out")
        status, err = demo_session(server, ["--screenshot", os.path.join(out, "x.png")], cwd,
                                   limit=4096)
        if status != 2 or "cannot write the screenshot" not in err:
            fail(f"demo --screenshot past the file size limit: status {status}, stderr {err!r}")
        only(out, [], "a screenshot that could not be written")
        # A demo that ends well writes its files where it was told, and nothing anywhere else.
        status, err = demo_session(server, ["--state", os.path.join(out, "s.json"), "--screenshot",
                                            os.path.join(out, "s.png"), "--record",
                                            os.path.join(out, "r.lua")], cwd)
        if status != 0:
            fail(f"demo with every output: status {status}, stderr {err!r}")
        only(out, ["r.lua", "s.json", "s.png"], "demo with every output")
        only(cwd, [], "demo with every output")
        only(tmp, [], "demo with every output")
    finally:
        server.close()
else:
    print("the demo's runs left out: they need Xvfb and xdotool")

if failures:
    print(f"{len(failures)} case(s) failed", file=sys.stderr)
    sys.exit(1)
print("the command line holds")
