#!/usr/bin/env bash
# The core is plain C++ and its folders depend downward only: fails, naming
# file and line, when a core folder includes a Qt header or a header of a
# folder it may not use (the same order the libraries link in
# src/*/CMakeLists.txt). Usage: check_layering.sh [SRC_DIR]
set -euo pipefail
src=${1:-$(dirname "$0")/../../src}

# What each core folder may include from src/, besides itself.
declare -A below=(
  [platform]=""
  [scenario]="platform"
  [oob]="scenario platform"
  [tables]="scenario platform"
  [search]="tables scenario platform"
  [document]="oob scenario platform"
  [editor]="document search tables oob scenario platform"
)
include_line='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"]'

status=0
for folder in "${!below[@]}"; do
  if [ ! -d "$src/$folder" ]; then
    echo "$src/$folder: no such folder" >&2
    status=1
    continue
  fi
  while IFS=: read -r file line text; do
    [[ $text =~ $include_line ]] || continue
    bracket=${BASH_REMATCH[1]} header=${BASH_REMATCH[2]}
    if [[ $bracket == '<' && $header == Q* ]]; then
      echo "$file:$line: includes Qt header <$header>" >&2
      status=1
      continue
    fi
    while [[ $header == ./* || $header == ../* ]]; do header=${header#*/}; done
    [[ $header == */* ]] || continue
    top=${header%%/*}
    # Only folders of src/ count: <sys/stat.h> is the system's.
    [ -d "$src/$top" ] || continue
    if [[ $top != "$folder" && " ${below[$folder]} " != *" $top "* ]]; then
      echo "$file:$line: $folder/ includes $header, but may use only: ${below[$folder]:-nothing else}" >&2
      status=1
    fi
  done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' '^[[:space:]]*#[[:space:]]*include' "$src/$folder")
done
exit $status
