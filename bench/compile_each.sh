#!/bin/bash
# Shows that every source file compiles on its own and without warnings: builds everything (program,
# tools, tests, benchmarks) without unity batches and without the precompiled header, unoptimised and
# without debug information, once with g++ and once with clang++ when it is installed, in the build
# folders build-each-g++ and build-each-clang++. Every failure is listed at once (ninja -k 0); targets
# that need a library that failed are not compiled, so run it again once that library builds.
#   bench/compile_each.sh                     g++ and clang++, on every core
#   bench/compile_each.sh --jobs 8 clang++    only clang++, 8 compile jobs
# Prints for each compiler the files that failed and the warnings, and fails when there are any.
# ccache is used when it is installed, so a second run compiles only what changed.
set -euo pipefail

jobs=$(nproc)
compilers=()
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs=${2:?--jobs needs a number}; shift 2 ;;
    --jobs=*) jobs=${1#--jobs=}; shift ;;
    -*) echo "usage: $0 [--jobs N] [COMPILER...]" >&2; exit 2 ;;
    *) compilers+=("$1"); shift ;;
  esac
done
if [ ${#compilers[@]} = 0 ]; then
  compilers=(g++)
  if command -v clang++ >/dev/null 2>&1; then compilers+=(clang++); else echo "clang++ is not installed: g++ only"; fi
fi

cd "$(dirname "$0")/.."
status=0
for cxx in "${compilers[@]}"; do
  dir=build-each-$(basename "$cxx")
  log=$dir/compile_each.log
  cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DKV_UNITY=OFF -DKV_PCH=OFF -DKV_BUILD_TESTS=ON \
    -DKV_BUILD_BENCH=ON -DKV_SANITIZE=OFF -DKV_FUZZ=OFF -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 >/dev/null
  built=0
  ninja -C "$dir" -k 0 -j "$jobs" >"$log" 2>&1 || built=$?
  failed=$(grep -c '^FAILED: ' "$log" || true)
  warnings=$(grep -E '^[^ :]+:[0-9]+:[0-9]+: warning: ' "$log" | sort -u || true)
  echo "== $cxx: $failed failed, $(printf '%s' "$warnings" | grep -c . || true) warnings (log: $log)"
  grep '^FAILED: ' "$log" | sed 's/^FAILED: /failed: /' || true
  [ -z "$warnings" ] || printf '%s\n' "$warnings"
  if grep -q 'cannot make progress due to previous errors' "$log"; then
    echo "targets that need a failed target were not compiled: run again after the fix"
  fi
  if [ "$built" != 0 ] || [ "$failed" != 0 ] || [ -n "$warnings" ]; then status=1; fi
done
exit $status
