#!/usr/bin/env bash
# Start-up time of the whole program, in one of two modes:
#   bench/bench_startup.sh [N]
#       starts kalvenor offscreen N times (N defaults to 20); it quits right after the main window's
#       first paint (KALVENOR_QUIT_AFTER_PAINT=1). Prints the mean in milliseconds.
#   bench/bench_startup.sh --window [N] [COMMAND [ARG...]]
#       starts kalvenor under X N times and times each start until its first top-level window is
#       visible (xdotool polled every 10 ms); the program is then ended. Given a second command
#       (e.g. kmplot), that command is timed the same way, alternating with kalvenor start by start,
#       and the ratio kalvenor / command is printed.
#       Needs: xdotool (Debian xdotool); an X display: $DISPLAY (an Xvfb of your own needs -noreset,
#       or it resets whenever the last program has gone and drops the next one's connection), or
#       else Xvfb (Debian xvfb), which the script starts at 1920x1080 on a free display and stops at
#       the end; for programs that want one (KDE's), a D-Bus session: the existing one, or else
#       dbus-run-session (Debian dbus) when that is installed.
# KALVENOR_BIN names another executable than build/app/kalvenor. The offscreen mode times beside it, start
# by start, the reference kv_start_reference of the same build (an empty Qt Widgets window that quits after
# its first paint; KALVENOR_START_REFERENCE names another) and prints the ratio.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
bin=${KALVENOR_BIN:-$here/build/app/kalvenor}

fail() {
  echo "bench_startup.sh: $*" >&2
  exit 1
}

[ -x "$bin" ] || fail "no executable at $bin (build first, or set KALVENOR_BIN)"

now_us() { echo $(( ${EPOCHREALTIME/[.,]/} )); }

# KDE programs end at once without a session bus: the window mode runs inside one of its own.
if [ "${1:-}" = "--window" ] && [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- "$0" "$@" 2> >(grep -v "Failed to set fd limit" >&2)
fi

home=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$home" "$runtime"
}
trap cleanup EXIT

offscreen_mode() {
  local runs=${1:-20}
  start_once() {
    KALVENOR_HOME=$home KALVENOR_QUIT_AFTER_PAINT=1 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime \
      "$bin" >/dev/null 2>&1
  }
  # The first start fills the program folder and writes the settings files; it is shown on its own.
  local t0 t1
  t0=$(now_us)
  start_once
  t1=$(now_us)
  echo "first start (fills the program folder): $(( (t1 - t0) / 1000 )) ms"
  local reference=${KALVENOR_START_REFERENCE:-$(dirname "$bin")/../bench/kv_start_reference}
  [ -x "$reference" ] || reference=""
  local total=0 reference_total=0 i=0
  while [ "$i" -lt "$runs" ]; do
    t0=$(now_us)
    start_once
    t1=$(now_us)
    total=$(( total + t1 - t0 ))
    if [ -n "$reference" ]; then
      t0=$(now_us)
      QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime "$reference" >/dev/null 2>&1
      t1=$(now_us)
      reference_total=$(( reference_total + t1 - t0 ))
    fi
    i=$(( i + 1 ))
  done
  echo "start-up to the first paint, mean of $runs starts: $(( total / runs / 1000 )) ms"
  if [ -n "$reference" ]; then
    awk -v a="$total" -v b="$reference_total" -v n="$runs" \
      'BEGIN { printf "reference start (an empty window to its first paint), mean: %.1f ms, ratio %.2f\n", b / n / 1000, a / b }'
  fi
}

# Microseconds from the start of "$@" until one of its top-level windows is visible; the program
# is then ended. Prints nothing and returns 1 when no window shows within 20 s, telling why.
time_to_window() {
  local t0 t1 pid status
  t0=$(now_us)
  "$@" >"$home/output" 2>&1 &
  pid=$!
  while :; do
    if xdotool search --all --onlyvisible --pid "$pid" --name '' >/dev/null 2>&1; then
      t1=$(now_us)
      break
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
      status=0
      wait "$pid" 2>/dev/null || status=$?
      echo "bench_startup.sh: $1 ended with status $status before it showed a window; its output:" >&2
      tail -n 12 "$home/output" >&2
      return 1
    fi
    if [ $(( $(now_us) - t0 )) -gt 20000000 ]; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      echo "bench_startup.sh: $1 showed no window within 20 s" >&2
      return 1
    fi
    sleep 0.01
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo $(( t1 - t0 ))
}

# Mean and median in milliseconds (one decimal) of the microsecond figures given.
summary() {
  printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1; s += $1 }
    END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
          printf "mean %.1f ms, median %.1f ms, min %.1f ms, max %.1f ms", s / NR / 1000, m / 1000, v[1] / 1000, v[NR] / 1000 }'
}

median_us() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
mean_us() { printf '%s\n' "$@" | awk '{ s += $1 } END { print s / NR }'; }

window_mode() {
  local runs=20
  if [ $# -gt 0 ] && [[ $1 =~ ^[0-9]+$ ]]; then
    runs=$1
    shift
  fi
  [ "$runs" -gt 0 ] || fail "N must be at least 1"
  command -v xdotool >/dev/null || fail "xdotool is missing (Debian package xdotool)"
  if [ $# -gt 0 ]; then command -v "$1" >/dev/null || fail "the command $1 is not found"; fi

  if [ -z "${DISPLAY:-}" ]; then
    command -v Xvfb >/dev/null || fail "no X display: set DISPLAY, or install Xvfb (Debian package xvfb)"
    local displayfile=$home/display
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$displayfile" >/dev/null 2>&1 &
    xvfb_pid=$!
    local waited=0
    until [ -s "$displayfile" ]; do
      sleep 0.05
      waited=$(( waited + 1 ))
      [ "$waited" -lt 200 ] || fail "Xvfb did not start"
    done
    export DISPLAY=:$(head -n1 "$displayfile")
  fi
  xdotool getdisplaygeometry >/dev/null 2>&1 || fail "cannot reach the X display $DISPLAY"

  # Both programs see the same fresh user folders; the warm-up starts fill them.
  export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
    XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$runtime KALVENOR_HOME=$home/kalvenor
  unset QT_QPA_PLATFORM KALVENOR_QUIT_AFTER_PAINT

  echo "display $DISPLAY ($(xdotool getdisplaygeometry | tr ' ' 'x')), $runs starts each, first window visible"
  local missing_window="${1:-} showed no window (KDE programs also need a D-Bus session: Debian dbus)"
  time_to_window "$bin" >/dev/null || fail "kalvenor showed no window"
  if [ $# -gt 0 ]; then time_to_window "$@" >/dev/null || fail "$missing_window"; fi

  local ours=() theirs=() i=0 t
  while [ "$i" -lt "$runs" ]; do
    t=$(time_to_window "$bin") || fail "kalvenor showed no window"
    ours+=("$t")
    if [ $# -gt 0 ]; then
      t=$(time_to_window "$@") || fail "$missing_window"
      theirs+=("$t")
    fi
    i=$(( i + 1 ))
  done
  echo "kalvenor: $(summary "${ours[@]}")"
  [ $# -gt 0 ] || return 0
  echo "$1: $(summary "${theirs[@]}")"
  awk -v a="$(median_us "${ours[@]}")" -v b="$(median_us "${theirs[@]}")" \
    -v c="$(mean_us "${ours[@]}")" -v d="$(mean_us "${theirs[@]}")" -v name="$1" \
    'BEGIN { printf "ratio kalvenor / %s: %.2f (medians), %.2f (means)\n", name, a / b, c / d }'
}

if [ "${1:-}" = "--window" ]; then
  shift
  window_mode "$@"
else
  offscreen_mode "$@"
fi
