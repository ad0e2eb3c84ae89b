#!/bin/sh
# Runs a Windows program under Wine: run-under-wine.sh LOADER PROGRAM ARGS...
#
# Wine now and then loses a program as it starts or ends (a reset connection
# to its server, a start that never returns). ctest runs a failed test once
# more, but the listing of a test program's tests runs in the build, where a
# lost listing would fail it: a listing is tried up to three times, each
# within a minute, and only the output of the one that succeeded is given.
loader=$1
shift
case " $* " in
  *" --gtest_list_tests "*) ;;
  *) exec "$loader" "$@" ;;
esac
listing=$(mktemp) || exit 1
trap 'rm -f "$listing"' EXIT
for try in 1 2 3; do
  timeout 60 "$loader" "$@" >"$listing"
  status=$?
  if [ "$status" -eq 0 ]; then
    cat "$listing"
    exit 0
  fi
  echo "run-under-wine: listing the tests of $1 failed (status $status, try $try of 3)" >&2
done
exit "$status"
