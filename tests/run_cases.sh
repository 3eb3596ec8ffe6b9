#!/usr/bin/env bash
# Runs the cases of one GoogleTest executable (or one shard of them, through
# GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX) in one process: the sanitizer
# builds register their tests so (ZORVEK_TEST_PER_EXECUTABLE), as starting a
# sanitized process per case costs more than the cases themselves.
#
#   tests/run_cases.sh LIMIT EXECUTABLE [ARGUMENT...]
#
# LIMIT: seconds the process may run; then it is ended (a hanging case). The
# output goes through unchanged. When the process fails, the last lines name
# the failing cases, one "failing case: Suite.Name" each: those GoogleTest
# reports failed, the case running when the process died (a crash, a
# sanitizer's stop or the time limit), and the test bodies in the stacks of a
# sanitizer report given at the end of the process (a leak).
set -u
limit=$1
program=$2
shift 2
out=$(mktemp)
trap 'rm -f "$out"' EXIT

timeout -k 10 "$limit" "$program" "$@" 2>&1 | tee "$out"
status=${PIPESTATUS[0]}
((status == 0)) && exit 0

names=$(
  # Cases GoogleTest reports as failed ("[  FAILED  ] Suite.Name (12 ms)" and
  # the summary's list; parameterised names end before ", where").
  sed -n 's/^\[  FAILED  \] \([A-Za-z_0-9/]*\.[A-Za-z_0-9/]*\).*/\1/p' "$out"
  # The case that was running when the process ended.
  awk '/^\[ RUN      \] / { run = $4 } /^\[       OK \] |^\[  FAILED  \] |^\[  SKIPPED \] / { run = "" }
       END { if (run != "") print run }' "$out"
  # Test bodies in the stacks of a sanitizer report ("in Suite_Name_Test::TestBody()").
  sed -n 's/.* in \([A-Za-z_0-9]*_Test\)::TestBody().*/\1/p' "$out"
)
if ((status == 124 || status == 137)); then
  echo "run_cases: $(basename "$program") did not end within $limit s"
fi
if [ -n "$names" ]; then
  sort -u <<<"$names" | sed 's/^/failing case: /'
else
  echo "run_cases: $(basename "$program") failed (exit status $status) outside any case"
fi
exit 1
