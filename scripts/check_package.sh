#!/usr/bin/env bash
# Checks the Debian package as a new user would meet it: its dependencies resolve on this
# machine's Debian, it unpacks into a scratch root, and from there, with the build tree out of
# the way and from a folder of its own, `koreal play` runs the first example, `koreal demo` opens
# its window under Xvfb and saves its picture, and each command answers --help.
#   scripts/check_package.sh DEB [BUILD-TREE-TO-HIDE]
set -euo pipefail
deb=$(realpath "$1")
hide=${2:+$(realpath "$2")}
scratch=$(mktemp -d)
cleanup() {
  if [ -n "$hide" ] && [ -e "$hide.hidden" ]; then mv "$hide.hidden" "$hide"; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# Every dependency is a package Debian has (nothing is installed by this).
apt-get install --simulate -q "$deb" >"$scratch/apt.log" 2>&1 || {
  cat "$scratch/apt.log" >&2
  echo "check_package: the package's dependencies do not resolve" >&2
  exit 1
}

root=$scratch/root
dpkg-deb -x "$deb" "$root"
if [ -n "$hide" ]; then mv "$hide" "$hide.hidden"; fi
koreal=$root/usr/bin/koreal
examples=$root/usr/share/koreal/examples
here=$scratch/here
mkdir "$here"
cd "$here"

for command in "" play demo; do
  # shellcheck disable=SC2086
  "$koreal" $command --help | grep -q "Usage: koreal" || {
    echo "check_package: koreal $command --help says no usage" >&2
    exit 1
  }
done
"$root/usr/bin/koreal-show-model" --version
"$root/usr/bin/koreal-show-model" | grep -q "^Model KoRealInput" || {
  echo "check_package: koreal-show-model finds no KoRealInput module" >&2
  exit 1
}
"$koreal" --version
"$koreal" play "$examples/first.lua" | tail -n 1

# The demo: until its window shows, then ended as a person's SIGTERM ends it, its picture saved.
shot=$scratch/demo.png
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$1" demo --screenshot "$2" & demo=$!
  timeout 60 xdotool search --sync --onlyvisible --name "^koreal demo" >/dev/null
  kill -TERM "$demo"
  wait "$demo"' _ "$koreal" "$shot"
file "$shot" | grep -q "PNG image data" || {
  echo "check_package: koreal demo saved no picture" >&2
  exit 1
}
if [ -n "$(ls -A "$here")" ]; then
  echo "check_package: the runs wrote into the current folder: $(ls -A "$here")" >&2
  exit 1
fi
echo "check_package: $(basename "$deb") installs and runs"
