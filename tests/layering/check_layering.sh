#!/usr/bin/env bash
# The folders depend downward only and the core is plain C++: fails, naming
# file and line, when a folder includes a Qt header it may not or a header of
# a folder it may not use (the same order the libraries link in
# src/*/CMakeLists.txt and tools/CMakeLists.txt).
# Usage: check_layering.sh [SRC_DIR [TOOLS_DIR]]; TOOLS_DIR defaults to the
# tools folder beside SRC_DIR.
set -euo pipefail
src=${1:-$(dirname "$0")/../../src}
tools=${2:-$src/../tools}

# What each folder may include from src/, besides itself.
declare -A below=(
  [platform]=""
  [scenario]="platform"
  [oob]="scenario platform"
  [tables]="document scenario platform"
  [search]="tables scenario platform"
  [document]="oob scenario platform"
  # What the window shows over the document, and its named event handlers.
  [window_state]="document search tables oob scenario platform"
  # The map model reads the records and the tables, never the window state.
  [map]="document tables scenario platform"
  # The exports, import, scripts, diff and check read and edit through tables/, never the window state.
  [exchange]="map document search tables oob scenario platform"
  # Draws what it is handed; it never opens a scenario itself.
  [print]="map oob platform"
  [app]="print exchange map window_state document search tables oob scenario platform"
  [tools]="print exchange map window_state document search tables oob scenario platform"
)
# Single files that may use more than their folder. window-screenshot draws
# the editor window itself; scenario-tool and the rest run without it.
declare -A file_may=(
  [tools/window_screenshot.cpp]="app"
)
# The folders that may include Qt headers. print/ draws with QPainter; tools/
# because scenario-tool needs a QGuiApplication for print's drawing (fonts)
# and window-screenshot runs the window. Everything else stays plain C++.
declare -A qt_allowed=([print]=1 [app]=1 [tools]=1)
# The folders that must build on every system: they reach the system only
# through platform/, so they include no POSIX or Windows header.
declare -A posix_banned=([app]=1 [tools]=1)
posix_header='^(unistd|fcntl|dirent|pwd|grp|poll|termios|spawn|dlfcn|signal|sys/.*|netinet/.*|arpa/.*)\.h$'
windows_header='^(windows|winbase|winnt|winerror|fileapi|handleapi|processthreadsapi|shellapi|shlobj|aclapi|io|direct|process|share)\.h$'
include_line='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"]'

status=0
for folder in "${!below[@]}"; do
  dir=$src/$folder
  [ "$folder" != tools ] || dir=$tools
  if [ ! -d "$dir" ]; then
    echo "$dir: no such folder" >&2
    status=1
    continue
  fi
  while IFS=: read -r file line text; do
    [[ $text =~ $include_line ]] || continue
    bracket=${BASH_REMATCH[1]} header=${BASH_REMATCH[2]}
    if [[ $bracket == '<' && $header == Q* ]]; then
      if [ -z "${qt_allowed[$folder]:-}" ]; then
        echo "$file:$line: includes Qt header <$header>" >&2
        status=1
      fi
      continue
    fi
    if [[ $bracket == '<' && -n ${posix_banned[$folder]:-} && $header =~ $posix_header ]]; then
      echo "$file:$line: includes POSIX header <$header>; $folder/ reaches the system only through platform/" >&2
      status=1
      continue
    fi
    if [[ $bracket == '<' && -n ${posix_banned[$folder]:-} && ${header,,} =~ $windows_header ]]; then
      echo "$file:$line: includes Windows header <$header>; $folder/ reaches the system only through platform/" >&2
      status=1
      continue
    fi
    while [[ $header == ./* || $header == ../* ]]; do header=${header#*/}; done
    [[ $header == */* ]] || continue
    top=${header%%/*}
    # Only folders of src/ count: <sys/stat.h> is the system's.
    [ -d "$src/$top" ] || continue
    allowed=" ${below[$folder]} ${file_may[$folder/${file#"$dir"/}]:-} "
    if [[ $top != "$folder" && $allowed != *" $top "* ]]; then
      echo "$file:$line: $folder/ includes $header, but may use only: ${below[$folder]:-nothing else}" >&2
      status=1
    fi
  done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' '^[[:space:]]*#[[:space:]]*include' "$dir")
done
exit $status
