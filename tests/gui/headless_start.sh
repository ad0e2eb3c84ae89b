#!/usr/bin/env bash
# Started where there is no desktop session, scenario-editor prints only what
# it was asked for: --version and --help their text, with no display at all,
# and the window (offscreen, no runtime folder) nothing.
# Usage: headless_start.sh EDITOR VERSION
set -u
editor=$1
version=$2
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect WHAT STDOUT-PATTERN ARGUMENTS...: exit status 0, standard output
# matching the pattern (a bash glob), standard error empty.
expect() {
  local what=$1 pattern=$2
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$editor" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  local out
  out=$(cat "$work/out")
  if [ "$status" -ne 0 ] || [[ "$out" != $pattern ]] || [ -s "$work/err" ]; then
    echo "FAIL $what: exit status $status"
    echo "--- standard output:"; cat "$work/out"
    echo "--- standard error:"; cat "$work/err"
    failed=1
  fi
}

expect "--version" "scenario-editor $version" --version
expect "-v" "scenario-editor $version" -v
expect "--version among Qt's options" "scenario-editor $version" -platform xcb --version
expect "--version after --sort" "scenario-editor $version" --sort oob --version
expect "--help" "Usage: *FILE.scn*--version*--sort*" --help
expect "-h with a file" "Usage: *FILE.scn*" -h some.scn
expect "--help-all" "Usage: *FILE.scn*--version*" --help-all

# The window runs until stopped; its settings go to a folder of the test's own.
HOME=$work XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen timeout 3 \
  env -u XDG_RUNTIME_DIR "$editor" >"$work/out" 2>"$work/err"
status=$?
if [ "$status" -ne 124 ] || [ -s "$work/out" ] || [ -s "$work/err" ]; then
  echo "FAIL the window without a runtime folder: exit status $status (124: still running, as it should)"
  cat "$work/out" "$work/err"
  failed=1
fi
exit $failed
