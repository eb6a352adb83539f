#!/bin/sh
# Start-up time of the whole program: starts kalvenor offscreen in a temporary program folder, lets it
# quit right after the main window's first paint, and prints the mean of N starts in milliseconds.
#   bench/bench_startup.sh [N]        (N defaults to 20; KALVENOR_BIN names another executable)
set -eu

runs=${1:-20}
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${KALVENOR_BIN:-$here/build/app/kalvenor}
if [ ! -x "$bin" ]; then
  echo "no executable at $bin (build first, or set KALVENOR_BIN)" >&2
  exit 1
fi

home=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$home" "$runtime"' EXIT

now_ns() { date +%s%N; }

start_once() {
  KALVENOR_HOME=$home KALVENOR_QUIT_AFTER_PAINT=1 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime \
    "$bin" >/dev/null 2>&1
}

# The first start fills the program folder and writes the settings files; it is shown on its own.
t0=$(now_ns)
start_once
t1=$(now_ns)
echo "first start (fills the program folder): $(( (t1 - t0) / 1000000 )) ms"

total=0
i=0
while [ "$i" -lt "$runs" ]; do
  t0=$(now_ns)
  start_once
  t1=$(now_ns)
  total=$(( total + t1 - t0 ))
  i=$(( i + 1 ))
done
mean_ms=$(( total / runs / 1000000 ))
echo "start-up to the first paint, mean of $runs starts: $mean_ms ms (goal: under 300 ms)"
