#!/usr/bin/env bash
# Makes the Debian package from a build tree that scripts/build.sh built:
# scripts/package.sh [DIR] -> DIR/koreal_VERSION_ARCH.deb, its name on standard output.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
rm -f "$dir"/koreal_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/koreal_*.deb
