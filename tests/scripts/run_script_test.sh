#!/usr/bin/env bash
# ./scripts/run as a newcomer meets it, with cmake, the package tools and the
# editor replaced by stubs that record their calls:
# - without a display it says so and stops before installing or building,
#   writing nothing in HOME or TMPDIR;
# - with one, it builds only the editor and starts it on the sample scenario
#   with the examples as the game folder, unless the caller names a folder or
#   a file, writing nothing outside the checkout.
# Usage: run_script_test.sh SOURCE_DIR
set -u
source_dir=$1
failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL $case_name: $1"
  for log in "$scratch/out" "$scratch/calls"; do
    [ -e "$log" ] && { echo "--- $(basename "$log"):"; cat "$log"; }
  done
  failed=1
}

# Stubs: each records its name, its arguments and the game folder variable.
stubs=$scratch/stubs
mkdir -p "$stubs"
record='echo "$(basename "$0") $* [IRONVALE_GAME_DIR=${IRONVALE_GAME_DIR-unset}]" >>"'$scratch'/calls"'
for tool in cmake apt-get sudo; do
  printf '#!/bin/sh\n%s\n' "$record" >"$stubs/$tool"
done
# dpkg: every package is there, so setup has nothing to install.
printf '#!/bin/sh\n%s\nexit 0\n' "$record" >"$stubs/dpkg"
# cmake --build makes the editor, itself a stub.
cat >>"$stubs/cmake" <<STUB
if [ "\$1" = --build ]; then
  mkdir -p "\$2/src/app"
  printf '#!/bin/sh\n%s\n' '$record' >"\$2/src/app/scenario-editor"
  chmod +x "\$2/src/app/scenario-editor"
fi
STUB
chmod +x "$stubs"/*

# A checkout of its own for the runs that build: the scripts and the examples.
checkout=$scratch/checkout
mkdir -p "$checkout"
cp -R "$source_dir/scripts" "$source_dir/examples" "$checkout/"
sample=$checkout/examples/ironvale-pass.scn
start=$scratch/start  # the folder the script is started from
mkdir -p "$start"

# run_script SCRIPT [VAR=VALUE...] -- [ARGUMENTS...]: runs SCRIPT from the
# start folder with an empty HOME and TMPDIR, the stubs first on PATH, and no
# display unless given.
run_script() {
  local script=$1
  shift
  local settings=()
  while [ "$1" != -- ]; do settings+=("$1"); shift; done
  shift
  rm -rf "$scratch/home" "$scratch/calls"
  mkdir -p "$scratch/home"
  (cd "$start" && env -i PATH="$stubs:/usr/bin:/bin" HOME="$scratch/home" TMPDIR="$scratch/home" \
    ${settings[@]+"${settings[@]}"} bash "$script" "$@") >"$scratch/out" 2>&1
  status=$?
  calls=$(cat "$scratch/calls" 2>/dev/null)
}

home_untouched() {
  [ -z "$(find "$scratch/home" -mindepth 1 -print -quit)" ] || fail "wrote in HOME: $(find "$scratch/home" -mindepth 1)"
}

# No display: the checkout's own script, which must stop before touching anything.
case_name="no display"
mount_point=$(stat -c %m "$source_dir")
program_files="${mount_point%/}/program files"
had_program_files=$([ -e "$program_files" ] && echo yes || echo no)
run_script "$source_dir/scripts/run" --
[ "$status" -ne 0 ] || fail "exit status 0"
grep -q '^run: no display' "$scratch/out" || fail "no message that there is no display"
[ -z "$calls" ] || fail "ran tools before seeing there is no display"
home_untouched
if [ "$had_program_files" = no ] && [ -e "$program_files" ]; then fail "created $program_files"; fi

# With a display. Each case: its settings, its arguments, and the editor call expected.
cases=(
  "no file: the sample, the examples as the game folder|DISPLAY=:99||scenario-editor $sample [IRONVALE_GAME_DIR=$checkout/examples]"
  "no file: the caller's game folder stays|DISPLAY=:99 IRONVALE_GAME_DIR=/games/mine||scenario-editor $sample [IRONVALE_GAME_DIR=/games/mine]"
  "a file given: that file alone|WAYLAND_DISPLAY=wayland-0|--sort nation mine.scn|scenario-editor --sort nation mine.scn [IRONVALE_GAME_DIR=unset]"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r case_name settings arguments expected <<<"$entry"
  # shellcheck disable=SC2086  # the settings and arguments are words
  run_script "$checkout/scripts/run" $settings -- $arguments
  [ "$status" -eq 0 ] || fail "exit status $status"
  grep -q -- "--build build/release --parallel 2 --target scenario-editor " <<<"$calls" || fail "did not build the editor alone"
  [ "$(grep '^scenario-editor ' <<<"$calls")" = "$expected" ] || fail "the editor was not started as: $expected"
  ! grep -q '^\(apt-get\|sudo\) ' <<<"$calls" || fail "installed although nothing was missing"
  home_untouched
  [ -z "$(find "$start" -mindepth 1 -print -quit)" ] || fail "wrote in the folder it was started from"
done

[ "$failed" -eq 0 ] && echo "scripts/run ok"
exit "$failed"
