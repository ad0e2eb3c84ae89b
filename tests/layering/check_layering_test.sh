#!/usr/bin/env bash
# check_layering.sh on made-up trees: a tree that keeps the layering passes,
# and each kind of upward include fails with the offending file and line.
set -euo pipefail
check=$(dirname "$0")/check_layering.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

good=$scratch/good
for folder in platform scenario oob tables search editor app; do mkdir -p "$good/$folder"; done
printf '#include <sys/stat.h>\n#include <vector>\n#include "platform/a.h"\n' >"$good/platform/a.h"
printf '#include "platform/a.h"\n#include "b.h"\n' >"$good/scenario/b.cpp"
printf '#include "../scenario/b.h"\n' >"$good/oob/c.h"
printf '#include "scenario/b.h"\n' >"$good/tables/d.h"
printf '#include "tables/d.h"\n' >"$good/search/e.cpp"
printf '#include "oob/c.h"\n#include "search/e.h"\n' >"$good/editor/f.cpp"
printf '#include <QWidget>\n#include "editor/f.h"\n' >"$good/app/g.cpp"
bash "$check" "$good" || { echo "FAIL: a tree that keeps the layering was refused" >&2; exit 1; }

failures=0
# expect_refused FILE LINE: the tree with LINE added to FILE must fail, naming FILE.
expect_refused() {
  local tree=$scratch/case$((++cases))
  cp -r "$good" "$tree"
  printf '%s\n' "$2" >>"$tree/$1"
  local line
  line=$(wc -l <"$tree/$1")
  if output=$(bash "$check" "$tree" 2>&1); then
    echo "FAIL: '$2' in $1 passed" >&2
    failures=$((failures + 1))
  elif [[ $output != *"$tree/$1:$line:"* ]]; then
    echo "FAIL: '$2' in $1 refused without naming $1:$line: $output" >&2
    failures=$((failures + 1))
  fi
}
cases=0
expect_refused scenario/b.cpp '#include <QString>'
expect_refused platform/a.h '#include <QtCore/qglobal.h>'
expect_refused tables/d.h '#include "oob/c.h"'
expect_refused oob/c.h '#  include "../editor/f.h"'
expect_refused search/e.cpp '#include "app/g.h"'
expect_refused platform/a.h '#include <scenario/b.h>'
exit $((failures > 0))
