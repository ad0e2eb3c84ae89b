#!/usr/bin/env bash
# check_layering.sh on made-up trees: a tree that keeps the layering passes,
# and each kind of upward include fails with the offending file and line.
set -euo pipefail
check=$(dirname "$0")/check_layering.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

good=$scratch/good
for folder in platform scenario oob document tables search window_state map exchange print app; do mkdir -p "$good/src/$folder"; done
mkdir -p "$good/tools"
printf '#include <sys/stat.h>\n#include <vector>\n#include "platform/a.h"\n' >"$good/src/platform/a.h"
printf '#include "platform/a.h"\n#include "b.h"\n' >"$good/src/scenario/b.cpp"
printf '#include "../scenario/b.h"\n' >"$good/src/oob/c.h"
printf '#include "scenario/b.h"\n' >"$good/src/tables/d.h"
printf '#include "tables/d.h"\n' >"$good/src/search/e.cpp"
printf '#include "oob/c.h"\n#include "scenario/b.h"\n' >"$good/src/document/l.cpp"
printf '#include "oob/c.h"\n#include "search/e.h"\n#include "document/l.h"\n' >"$good/src/window_state/f.cpp"
printf '#include "tables/d.h"\n#include "document/l.h"\n' >"$good/src/map/h.cpp"
printf '#include "map/h.h"\n#include "tables/d.h"\n' >"$good/src/exchange/i.cpp"
printf '#include <QPainter>\n#include <QtGui/QImage>\n#include "map/h.h"\n#include "oob/c.h"\n#include "platform/a.h"\n' \
  >"$good/src/print/j.cpp"
printf '#include <QWidget>\n#include <cstdio>\n#include "window_state/f.h"\n#include "exchange/i.h"\n#include "print/j.h"\n' >"$good/src/app/g.cpp"
printf '#include <QGuiApplication>\n#include "exchange/i.h"\n#include "print/j.h"\n#include "k.h"\n' >"$good/tools/k.cpp"
printf '#include <QApplication>\n#include "app/g.h"\n' >"$good/tools/window_screenshot.cpp"
bash "$check" "$good/src" "$good/tools" || { echo "FAIL: a tree that keeps the layering was refused" >&2; exit 1; }

failures=0
# expect_refused FILE LINE: the tree with LINE added to FILE must fail, naming FILE.
expect_refused() {
  local tree=$scratch/case$((++cases))
  cp -r "$good" "$tree"
  printf '%s\n' "$2" >>"$tree/$1"
  local line
  line=$(wc -l <"$tree/$1")
  if output=$(bash "$check" "$tree/src" "$tree/tools" 2>&1); then
    echo "FAIL: '$2' in $1 passed" >&2
    failures=$((failures + 1))
  elif [[ $output != *"$tree/$1:$line:"* ]]; then
    echo "FAIL: '$2' in $1 refused without naming $1:$line: $output" >&2
    failures=$((failures + 1))
  fi
}
cases=0
expect_refused src/scenario/b.cpp '#include <QString>'
expect_refused src/platform/a.h '#include <QtCore/qglobal.h>'
expect_refused src/tables/d.h '#include "oob/c.h"'
expect_refused src/oob/c.h '#  include "../window_state/f.h"'
expect_refused src/search/e.cpp '#include "app/g.h"'
expect_refused src/platform/a.h '#include <scenario/b.h>'
expect_refused src/print/j.cpp '#include "window_state/f.h"'
expect_refused src/print/j.cpp '#include "exchange/i.h"'
expect_refused src/exchange/i.cpp '#include "app/g.h"'
expect_refused src/exchange/i.cpp '#include "window_state/f.h"'
expect_refused src/exchange/i.cpp '#include "print/j.h"'
expect_refused src/map/h.cpp '#include "exchange/i.h"'
expect_refused src/map/h.cpp '#include "window_state/f.h"'
expect_refused src/window_state/f.cpp '#include "exchange/i.h"'
expect_refused src/window_state/f.cpp '#include "map/h.h"'
expect_refused src/exchange/i.cpp '#include <QString>'
expect_refused src/map/h.cpp '#include <QtGui/QColor>'
expect_refused src/window_state/f.cpp '#include <QObject>'
expect_refused src/document/l.cpp '#include "window_state/f.h"'
expect_refused src/document/l.cpp '#include "tables/d.h"'
# Only window-screenshot may reach the window.
expect_refused tools/k.cpp '#include "app/g.h"'
# The window and the tools reach the system only through platform/.
expect_refused src/app/g.cpp '#include <unistd.h>'
expect_refused tools/k.cpp '#include <sys/stat.h>'
expect_refused tools/window_screenshot.cpp '#include <fcntl.h>'
expect_refused tools/k.cpp '#include <windows.h>'
expect_refused src/app/g.cpp '#include <io.h>'
expect_refused src/app/g.cpp '#include <Windows.h>'

# A tools folder that is missing is a failure, not a pass.
mkdir -p "$scratch/no_tools"
cp -r "$good/src" "$scratch/no_tools/src"
if bash "$check" "$scratch/no_tools/src" 2>/dev/null; then
  echo "FAIL: a tree without tools/ passed" >&2
  failures=$((failures + 1))
fi
exit $((failures > 0))
