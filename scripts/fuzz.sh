#!/usr/bin/env bash
# Runs one fuzz target for as long as asked: scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
#
# TARGET is one of the programs fuzz/ builds (numtext, profile, sendkeys, control). The fuzz tree
# (build-fuzz, or $KOREAL_FUZZ_DIR) is configured with clang and built first. The run starts from
# the checked-in seeds in fuzz/corpus/TARGET, which it never changes, and keeps the inputs it
# learns from in build-fuzz/corpus/TARGET for the next run. An input that makes the target fail
# is written to build-fuzz/crashes/TARGET/ and the script exits non-zero; put it under
# fuzz/regressions/TARGET/ once mended, and every build replays it as a test. A target's own
# libFuzzer options, one a line, are in fuzz/options/TARGET when it has any; options given here
# come after them and win.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]" >&2
  exit 2
fi
target=$1
seconds=$2
shift 2
case $seconds in
  '' | *[!0-9]*)
    echo "fuzz.sh: SECONDS must be a whole number, not '$seconds'" >&2
    exit 2
    ;;
esac

dir=${KOREAL_FUZZ_DIR:-build-fuzz}
CC=clang CXX=clang++ scripts/build.sh "$dir" -DKOREAL_FUZZ=ON -DKOREAL_BENCH=OFF
program="$dir/bin/${target}_fuzz"
if [ ! -x "$program" ]; then
  known=$(cd "$dir/bin" && ls -- *_fuzz 2>/dev/null | sed 's/_fuzz$//' | tr '\n' ' ')
  echo "fuzz.sh: no fuzz target '$target'; there are: $known" >&2
  exit 2
fi

corpus="$dir/corpus/$target"
crashes="$dir/crashes/$target/"
log="$dir/logs/$target.log"
mkdir -p "$corpus" "$crashes" "$(dirname "$log")"

own=()
if [ -f "fuzz/options/$target" ]; then
  mapfile -t own < <(sed -e '/^#/d' -e '/^[[:space:]]*$/d' "fuzz/options/$target")
fi

# A slow input is a finding too: nothing the targets do should take seconds.
status=0
"$program" "${own[@]}" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
  -artifact_prefix="$crashes" "$@" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
if [ "$status" -ne 0 ]; then
  tail -n 60 "$log" >&2
  echo "fuzz.sh: $target failed after ${runs:-?} runs; the input is in $crashes, the log in $log" >&2
  exit 1
fi
echo "fuzz.sh: $target made ${runs:-?} runs within its $seconds seconds; every property held (log: $log)"
