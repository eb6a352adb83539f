#!/usr/bin/env bash
# Runs every benchmark binary of a build folder pinned to one core, collects their GOAL lines and prints
# one table: benchmark, goal, figure ms, reference ms, ratio, goal ratio, met. Each goal is a ratio to a
# reference measured in the same run, so it holds on a faster or slower machine alike.
#   bench/goals.sh [FOLDER]     FOLDER defaults to build/bench
# KV_GOALS_CORE picks the core (default: the last one). Exit status 0 when every goal is met, 1 when one
# is not or a benchmark failed; the whole table is printed either way.
set -uo pipefail

folder=${1:-build/bench}
[ -d "$folder" ] || { echo "goals.sh: no folder $folder (configure with -DKV_BUILD_BENCH=ON and build)" >&2; exit 1; }
core=${KV_GOALS_CORE:-$(( $(nproc) - 1 ))}
command -v taskset >/dev/null || { echo "goals.sh: taskset is missing (Debian package util-linux)" >&2; exit 1; }

# Google Benchmark's runs shortened; no colour codes in front of the GOAL lines.
export BENCHMARK_MIN_TIME=0.1 BENCHMARK_COLOR=false QT_QPA_PLATFORM=offscreen

# Arguments and Google Benchmark filters of the binaries that time their goals themselves after its runs.
args_of() {
  case $1 in
    bench_functions2_repaint) echo 20 ;;
    bench_synthesis_repaint) echo 10 ;;
    bench_value_table | bench_curve_analysis) echo 3 ;;
    bench_symbolic) echo 5 ;;
  esac
}
filter_of() {
  case $1 in
    bench_3d) echo 'BM_SurfacePlot_Redraw80' ;;
    bench_content_repaint | bench_demos | bench_graph_repaint | bench_object_drag | bench_object_files | \
      bench_object_repaint | bench_object_transform) echo '^$' ;;
  esac
}

rows=$(mktemp)
output=$(mktemp)
trap 'rm -f "$rows" "$output"' EXIT
failed=() without=()
for binary in "$folder"/bench_*; do
  if [ ! -f "$binary" ] || [ ! -x "$binary" ]; then continue; fi
  name=$(basename "$binary")
  filter=$(filter_of "$name")
  # shellcheck disable=SC2046
  if ! BENCHMARK_FILTER=${filter:-.} timeout 300 taskset -c "$core" "$binary" $(args_of "$name") >"$output" 2>&1; then
    failed+=("$name")
  fi
  if grep -q 'GOAL ' "$output"; then
    grep -o 'GOAL .*' "$output" | sed "s/^GOAL /$name /" >>"$rows"
  else
    without+=("$name")
  fi
done

awk -v core="$core" '
  BEGIN {
    printf "%-26s %-34s %10s %10s %9s %9s %4s\n", "benchmark", "goal", "figure ms", "ref. ms", "ratio", "goal", "met"
  }
  {
    delete f
    for (i = 3; i <= NF; ++i) { split($i, kv, "="); f[kv[1]] = kv[2] }
    printf "%-26s %-34s %10s %10s %9s %9s %4s\n", $1, $2, f["figure"], f["reference"], f["ratio"], f["goal"], f["met"]
    total++
    if (f["met"] == "yes") met++
  }
  END { printf "\n%d of %d goals met (one core: %s)\n", met, total, core }
' "$rows"
[ ${#without[@]} -eq 0 ] || echo "without goals: ${without[*]}"
[ ${#failed[@]} -eq 0 ] || echo "failed (or ended with an error): ${failed[*]}"
if [ ${#failed[@]} -gt 0 ] || grep -q ' met=no' "$rows" || [ ! -s "$rows" ]; then exit 1; fi
exit 0
