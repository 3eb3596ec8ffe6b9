#!/usr/bin/env bash
# Starts a program offscreen in a fresh folder, asks it to end as the system
# does at shutdown, and expects a clean exit. A second argument names a
# station folder (the demo station) whose files are copied into the fresh
# folder first, so the program gets past its start-up into its running state.
# A third gives the exit code expected instead of 0: a program asked to end
# while a notice that stops its start-up is shown ends with that notice's
# code.
set -u
program=$1
station=${2:-}
expected=${3:-0}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
if [ -n "$station" ]; then cp -R "$station/." "$home/"; fi
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$home
export OSTREL_HOME=$home KESTAN_HOME=$home PRENTA_HOME=$home
"$program" >"$home/out.log" 2>&1 &
pid=$!
# Wait (bounded: a cold font cache on a fresh machine can take seconds) until
# the program catches SIGTERM (its termination handler is in place; before
# that the signal would simply kill it) and is idle, then a little longer so
# that it is in its event loop.
sigterm_bit=$((1 << (15 - 1)))
for _ in $(seq 1 600); do
  status=$(cat "/proc/$pid/status" 2>/dev/null) || break
  caught=$(awk '/^SigCgt:/ {print $2}' <<<"$status")
  state=$(awk '/^State:/ {print $2}' <<<"$status")
  [ "$state" = "Z" ] && break
  if [ -n "$caught" ] && (( 16#$caught & sigterm_bit )) && [ "$state" = "S" ]; then break; fi
  sleep 0.05
done
sleep 0.5
# The program must still be running (not a zombie): one that ended by itself
# did not start.
state=$(awk '/^State:/ {print $2}' "/proc/$pid/status" 2>/dev/null)
if [ -z "$state" ] || [ "$state" = "Z" ] || ! kill -TERM "$pid" 2>/dev/null; then
  wait "$pid"
  echo "the program ended before it was asked to (exit code $?)"
  cat "$home/out.log"
  exit 1
fi
wait "$pid"
rc=$?
if [ $rc -ne "$expected" ]; then
  echo "exit code $rc, expected $expected"
  cat "$home/out.log"
  exit 1
fi
exit 0
