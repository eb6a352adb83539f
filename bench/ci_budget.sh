#!/bin/bash
# The cost of the README's test command from a clean clone: clones this checkout's HEAD into a
# temporary folder, runs scripts/test there with ccache disabled, and prints the wall seconds, the CPU
# seconds (user + system, every child process included), the source lines of src/, app/, tools/,
# tests/ and bench/, and the CPU seconds per 1,000 lines (the goal is at most 20).
#   bench/ci_budget.sh            (KEEP=1 keeps the clone and prints where it is)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
if [ "${KEEP:-0}" = 1 ]; then echo "clone kept in $work"; else trap 'rm -rf "$work"' EXIT; fi

git clone --quiet --no-hardlinks "$here" "$work/kalvenor"
cd "$work/kalvenor"

lines=$(git ls-files -- src app tools tests bench |
        grep -E '(\.(cpp|h|sh)|CMakeLists\.txt)$' | tr '\n' '\0' | xargs -0 cat | wc -l)

export CCACHE_DISABLE=1
log="$work/test.log"
TIMEFORMAT='%R %U %S'
if ! { time scripts/test >"$log" 2>&1; } 2>"$work/time"; then
  tail -n 40 "$log"
  echo "the test command failed (log above)" >&2
  exit 1
fi
read -r wall user sys <"$work/time"

cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.0f", u + s }')
per=$(awk -v c="$cpu" -v l="$lines" 'BEGIN { printf "%.1f", c * 1000 / l }')
grep -E 'tests passed|tests failed' "$log" | sed 's/^/ctest: /'
printf 'cores:                      %s\n' "$(nproc)"
printf 'wall seconds:               %.0f\n' "$wall"
printf 'CPU seconds (user+system):  %s\n' "$cpu"
printf 'source lines:               %s\n' "$lines"
printf 'CPU seconds per 1,000 lines: %s (goal: at most 20)\n' "$per"
