#!/usr/bin/env python3
"""Every include runs down the layers: the program over the host over the control over the
runtime over the Windows layer, with the contracts at the ground. Prints each include that runs
up or sideways, and exits 1 when there is one.

    scripts/check_includes.py [ROOT]
"""
import os
import re
import sys

# What each room may include by a rooted path ("win16/...", "contracts/...", "edit/...");
# an include of a file beside the includer ("x.h", "../display/x.h") stays in its room.
CONTROL = {"control", "frame", "edit", "spin", "props", "numtext", "resources"}
PLATFORM = {"win16", "vbhost", "korun"}
ALLOWED = {
    "contracts": {"contracts", "win16"},
    "platform/win16": {"win16"},
    "platform/vbhost": {"win16", "vbhost", "contracts"},
    "platform/korun": {"win16", "vbhost", "korun", "contracts"},
}
for room in CONTROL:
    ALLOWED[room] = CONTROL | PLATFORM | {"contracts"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def room_of(path):
    for room in sorted(ALLOWED, key=len, reverse=True):
        if path == room or path.startswith(room + "/"):
            return room
    return None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    root = os.path.abspath(root)
    faults = []
    for top, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith((".", "build"))]
        for name in files:
            if not name.endswith((".h", ".cpp", ".inc")):
                continue
            path = os.path.relpath(os.path.join(top, name), root)
            room = room_of(path)
            if room is None:
                continue
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m or "/" not in m.group(1) or m.group(1).startswith(".."):
                        continue
                    first = m.group(1).split("/")[0]
                    if first == "apps" or first not in ALLOWED[room]:
                        faults.append(f"{path}:{number}: {room} includes {m.group(1)}")
    for fault in faults:
        print(fault)
    print(f"includes: {len(faults)} running up" if faults else "includes: every one runs down")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
