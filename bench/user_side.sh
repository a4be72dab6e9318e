#!/usr/bin/env bash
# Runs the user-side benchmark (bench_user_side) on an X server of its own:
# Xvfb, with openbox when asked, with the desktop's accessibility bus when
# asked. Everything after "--" goes to bench_user_side; the bare window and
# the floor of the build are added, and the build's pellix as "after".
#   bench/user_side.sh [--build DIR] [--wm] [--a11y] [--before PATH] -- [bench_user_side arguments]
# DIR defaults to build/release. Example, today's program beside an older one:
#   bench/user_side.sh --wm --before /tmp/old/pellix -- --repeats 7 --only startup,keys
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release
wm=0
a11y=0
programs=()
while [ $# -gt 0 ]; do
  case "$1" in
  --build) build=$(cd "$2" && pwd); shift 2 ;;
  --wm) wm=1; shift ;;
  --a11y) a11y=1; shift ;;
  --before) programs+=(--program "before=$2"); shift 2 ;;
  --) shift; break ;;
  *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
driver=$build/bench/bench_user_side
for tool in "$driver" "$build/bench/bench_bare_window" "$build/bench/bench_batch_floor" \
  "$build/workstation/pellix"; do
  [ -x "$tool" ] || { echo "missing $tool: build the benchmarks and pellix in $build first" >&2; exit 1; }
done
programs+=(--program "after=$build/workstation/pellix")
if ! command -v Xvfb >/dev/null; then
  echo "bench/user_side.sh: no Xvfb (package xvfb); nothing measured."
  exit 0
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number.
exec {fd}<>"$work/display"
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$work/display")"
export BENCH_WM=none
if [ $wm = 1 ]; then
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  sleep 1
  export BENCH_WM=openbox
fi
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
if [ $a11y = 1 ]; then
  # A session bus with the accessibility bus, which Qt then serves.
  dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    sleep 1
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    "$@"
    status=$?
    kill %1 2>/dev/null
    exit $status' bash "$driver" "${programs[@]}" --bare "$build/bench/bench_bare_window" \
    --floor "$build/bench/bench_batch_floor" "$@"
  exit
fi
env -u DBUS_SESSION_BUS_ADDRESS "$driver" "${programs[@]}" --bare "$build/bench/bench_bare_window" \
  --floor "$build/bench/bench_batch_floor" "$@"
