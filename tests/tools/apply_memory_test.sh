#!/usr/bin/env bash
# scenario-tool apply --dry-run on the sample scenario with a DataForm.csv of
# its header and 100 MB of line ends (empty rows, passed over) or of commas
# (one endless row, refused): the peak resident memory stays within 10 times
# the input files plus 64 MiB, the files being the scenario, its order of
# battle and the CSV.
# Usage: apply_memory_test.sh SCENARIO_TOOL EXAMPLES_DIR
set -u
tool=$1
examples=$2
failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
header='Nationality,Unit ID,Unit Name,HQ,Unit Type,Orig Strength,Current Strength,Fatigue,X Coord,Y Coord'

# NAME FILL EXPECTED-STATUS EXPECTED-STDERR
check() {
  local dir=$scratch/$1
  mkdir -p "$dir"
  { printf '%s\r\n' "$header"; head -c 100000000 /dev/zero | tr '\0' "$2"; } >"$dir/DataForm.csv"
  local files_kb=$((($(stat -c %s "$examples/ironvale-pass.scn") + $(stat -c %s "$examples/ironvale-pass.oob") +
    $(stat -c %s "$dir/DataForm.csv")) / 1024))
  local limit_kb=$((10 * files_kb + 64 * 1024))
  env -u IRONVALE_GAME_DIR HOME="$scratch" /usr/bin/time -o "$dir/peak" -f '%M' \
    "$tool" --install-dir "$examples" apply --dry-run "$examples/ironvale-pass.scn" "$dir" "$scratch/out.scn" \
    >"$dir/out" 2>"$dir/err"
  local status=$?
  local peak_kb
  peak_kb=$(tail -n 1 "$dir/peak")
  echo "$1: peak $peak_kb KiB, limit $limit_kb KiB, status $status"
  if [ "$status" != "$3" ] || [ "$(cat "$dir/err")" != "$4" ] || [ -s "$dir/out" ]; then
    echo "FAIL $1: expected status $3 and '$4' on standard error, nothing listed; got:"
    cat "$dir/out" "$dir/err"
    failed=1
  fi
  if ! [ "$peak_kb" -le "$limit_kb" ] 2>/dev/null; then
    echo "FAIL $1: peak resident memory '$peak_kb' KiB over the limit of $limit_kb KiB"
    failed=1
  fi
  rm -f "$dir/DataForm.csv"
}

check empty-rows '\n' 0 ''
check one-row-of-commas ',' 1 'DataForm.csv:2: a row longer than 1 MiB'
exit $failed
