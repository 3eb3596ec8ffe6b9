#!/usr/bin/env bash
# Starts a program offscreen in a fresh folder, asks it to end as the system
# does at shutdown, and expects a clean exit. A second argument names a
# station folder (the demo station) whose files are copied into the fresh
# folder first, so the program gets past its start-up into its running state.
set -u
program=$1
station=${2:-}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
if [ -n "$station" ]; then cp -R "$station/." "$home/"; fi
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$home
export OSTREL_HOME=$home KESTAN_HOME=$home PRENTA_HOME=$home
"$program" >"$home/out.log" 2>&1 &
pid=$!
# Wait (bounded) until the process is up and idle in its event loop.
for _ in $(seq 1 100); do
  state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null) || break
  [ "$state" = "S" ] && break
  sleep 0.05
done
sleep 0.5
kill -TERM "$pid" 2>/dev/null
wait "$pid"
rc=$?
if [ $rc -ne 0 ]; then cat "$home/out.log"; fi
exit $rc
