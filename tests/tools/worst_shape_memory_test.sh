#!/usr/bin/env bash
# scenario-tool roundtrip on the worst shape of scenario: the sample's header,
# one group line whose count is 100000000, then 10^8 empty lines (LF alone, so
# the file is about 100 MB). It ends with exit status 0, keeps its peak
# resident memory within 10 times the scenario and its order of battle plus
# 64 MiB, and writes back exactly what the reading rules give.
# WORST_SHAPE_LINES sets another number of empty lines (to try the test on a
# smaller file; the limit then follows from that file).
# Usage: worst_shape_memory_test.sh SCENARIO_TOOL EXAMPLES_DIR
set -u
tool=$(realpath "$1")
examples=$(realpath "$2")
lines=${WORST_SHAPE_LINES:-100000000}

if [ ! -x /usr/bin/time ]; then
  echo "/usr/bin/time is missing (scripts/setup installs it)" >&2
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$examples/ironvale-pass.oob" "$scratch/"
head -n 15 "$examples/ironvale-pass.scn" >"$scratch/header"
{ cat "$scratch/header"; printf '2 0 0 0 0 0 0 0 0 0 0 100000000\n'; head -c "$lines" /dev/zero | tr '\0' '\n'; } \
  >"$scratch/worst.scn"

files_kb=$((($(stat -c %s "$scratch/worst.scn") + $(stat -c %s "$scratch/ironvale-pass.oob")) / 1024))
limit_kb=$((10 * files_kb + 64 * 1024))
# An address space of three times the limit: a run that grows far past the
# limit fails at once with an allocation error instead of filling the machine.
status=0
(
  ulimit -v $((3 * limit_kb))
  cd "$scratch" && exec env -u IRONVALE_GAME_DIR HOME="$scratch" /usr/bin/time -o "$scratch/peak" -f '%M' \
    "$tool" --install-dir "$examples" roundtrip worst.scn out.scn >"$scratch/stdout" 2>"$scratch/stderr"
) || status=$?
peak_kb=$(tail -n 1 "$scratch/peak")
echo "$lines empty lines: files $files_kb KiB, peak $peak_kb KiB, limit $limit_kb KiB, status $status"

failed=0
if [ "$status" -ne 0 ] || [ -s "$scratch/stdout" ] || [ -s "$scratch/stderr" ]; then
  echo "FAIL: expected exit status 0 and no output; got status $status and:" >&2
  head -c 2000 "$scratch/stdout" "$scratch/stderr" >&2
  failed=1
fi
if ! [[ $peak_kb =~ ^[0-9]+$ ]] || [ "$peak_kb" -gt "$limit_kb" ]; then
  echo "FAIL: peak resident memory '$peak_kb' KiB over the limit of $limit_kb KiB" >&2
  failed=1
fi

# A count holds at most 8 digits, so 100000000 reads as 10000000: that many
# lines (or all, if fewer) are members, written back as four blanks; the lines
# after them are pass-through text, here empty. Every line end becomes CR LF.
members=$((lines < 10000000 ? lines : 10000000))
if [ "$status" -eq 0 ] && ! {
  cat "$scratch/header"
  printf '2 0 0 0 0 0 0 0 0 0 0 10000000\r\n'
  yes $'    \r' | head -n "$members"
  yes $'\r' | head -n $((lines - members))
} | cmp - "$scratch/out.scn" >&2; then
  echo "FAIL: the round trip did not write the header, the group line, $members member lines" \
    "and $((lines - members)) empty lines" >&2
  failed=1
fi
exit "$failed"
