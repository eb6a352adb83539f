#!/bin/bash
# The cost of the README's test command from a clean clone: clones this checkout's HEAD into a
# temporary folder, runs scripts/test there with ccache disabled, and prints each phase (install, each
# configure and build, each test run, the fuzz run) with its wall and CPU seconds (user + system, every
# child process included), then the whole run against the goals: at most 45 minutes wall on two cores
# and at most 15 CPU seconds per 1,000 source lines of src/, app/, tools/, tests/ and bench/.
#   bench/ci_budget.sh              on every core of this machine
#   bench/ci_budget.sh --cores 2    pinned to the first two cores with taskset, as a two-core CI machine
# KEEP=1 keeps the clone and prints where it is.
set -euo pipefail

cores=""
while [ $# -gt 0 ]; do
  case "$1" in
    --cores) cores=${2:?--cores needs a number}; shift 2 ;;
    --cores=*) cores=${1#--cores=}; shift ;;
    *) echo "usage: $0 [--cores N]" >&2; exit 2 ;;
  esac
done

pin=()
if [ -n "$cores" ]; then
  command -v taskset >/dev/null || { echo "taskset is missing (Debian package util-linux)" >&2; exit 1; }
  pin=(taskset -c "0-$((cores - 1))")
fi

here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
if [ "${KEEP:-0}" = 1 ]; then echo "clone kept in $work"; else trap 'rm -rf "$work"' EXIT; fi

git clone --quiet --no-hardlinks "$here" "$work/kalvenor"
cd "$work/kalvenor"

lines=$(git ls-files -- src app tools tests bench |
        grep -E '(\.(cpp|h|sh)|CMakeLists\.txt)$' | tr '\n' '\0' | xargs -0 cat | wc -l)

export CCACHE_DISABLE=1
export KV_PHASE_LOG="$work/phases.tsv"
: >"$KV_PHASE_LOG"
log="$work/test.log"
TIMEFORMAT='%R %U %S'
status=0
{ time "${pin[@]}" scripts/test >"$log" 2>&1; } 2>"$work/time" || status=$?
read -r wall user sys <"$work/time"

printf '%-16s %9s %9s\n' phase "wall s" "CPU s"
awk -F'\t' '/^[a-z-]+\t/ { printf "%-16s %9.0f %9.0f\n", $1, $2, $3 + $4 }' "$KV_PHASE_LOG"
if [ "$status" != 0 ]; then
  tail -n 40 "$log"
  echo "the test command failed (log above)" >&2
  exit 1
fi

cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.0f", u + s }')
per=$(awk -v c="$cpu" -v l="$lines" 'BEGIN { printf "%.1f", c * 1000 / l }')
grep -E 'tests passed|tests failed' "$log" | sed 's/^/ctest: /'
printf 'cores:                       %s\n' "$("${pin[@]}" nproc)"
printf 'wall seconds:                %.0f (%.1f min; goal on two cores: at most 45 min)\n' "$wall" \
  "$(awk -v w="$wall" 'BEGIN { print w / 60 }')"
printf 'CPU seconds (user+system):   %s\n' "$cpu"
printf 'source lines:                %s\n' "$lines"
printf 'CPU seconds per 1,000 lines: %s (goal: at most 15)\n' "$per"
