#!/usr/bin/env bash
# scenario-tool diff of two scenarios that differ in every one of a million
# lines keeps its peak resident memory under 10 times the files it reads
# plus 64 MiB, and gives the stretch as removed lines, then added ones.
# Usage: diff_memory_test.sh SCENARIO-TOOL EXAMPLES-FOLDER
set -euo pipefail
tool=$(realpath "$1")
examples=$(realpath "$2")
lines=1000000

if [ ! -x /usr/bin/time ]; then
  echo "/usr/bin/time is missing (scripts/setup installs it)" >&2
  exit 1
fi

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$examples/ironvale-pass.oob" "$dir/"
# The example's header: its lines up to the first record.
header=$(awk '/^[0-9]+ / { exit } { print }' "$examples/ironvale-pass.scn")
for side in a b; do
  { printf '%s\n' "$header"; awk -v s="$side" -v n="$lines" 'BEGIN { for (i = 0; i < n; i++) printf "%s\r\n", s }'; } \
    >"$dir/$side.scn"
done

status=0
peak_kb=$(cd "$dir" && env -u IRONVALE_GAME_DIR HOME="$dir" /usr/bin/time -f '%M' "$tool" --install-dir "$examples" \
  diff a.scn b.scn 2>&1 >"$dir/out.txt" | tail -n 1) || status=$?
files_kb=$(( ($(stat -c %s "$dir/a.scn") + $(stat -c %s "$dir/b.scn") + $(stat -c %s "$dir/ironvale-pass.oob")) / 1024 ))
limit_kb=$(( 10 * files_kb + 64 * 1024 ))
echo "files $files_kb KiB, peak $peak_kb KiB, limit $limit_kb KiB"

fail=0
if [ "$status" -ne 1 ]; then echo "diff exited $status, not 1 (the scenarios differ)" >&2; fail=1; fi
if ! [[ $peak_kb =~ ^[0-9]+$ ]] || [ "$peak_kb" -gt "$limit_kb" ]; then
  echo "peak resident memory $peak_kb KiB over the limit of $limit_kb KiB" >&2
  fail=1
fi
# Every "a" removed, then every "b" added, each with its line number.
if ! awk -v n="$lines" '
  { want = NR <= n ? "line after the releases " NR ": removed \"a\"" : "line after the releases " (NR - n) ": added \"b\""
    if ($0 != want) { print "line " NR ": " $0; bad = 1; exit } }
  END { if (!bad && NR != 2 * n) { print NR " lines, not " 2 * n; bad = 1 } exit bad }' "$dir/out.txt" >&2; then
  fail=1
fi
exit "$fail"
