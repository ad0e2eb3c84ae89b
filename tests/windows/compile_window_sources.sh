#!/bin/bash
# Compiles the window's sources (src/app, src/print) for Windows with the
# MinGW-w64 compiler and the project's warnings as errors, against the Qt
# headers Debian has for Linux: syntax and types only, as no Qt libraries for
# Windows can be installed here to link with. What it finds is what a Windows
# build of the window would meet first: a system header, a name bound to
# std::string that is wide there, a narrowing that only 32-bit longs show.
#   tests/windows/compile_window_sources.sh [COMPILER]
set -euo pipefail
cd "$(dirname "$0")/../.."
compiler=${1:-x86_64-w64-mingw32-g++-posix}
qt=$(dirname "$(find /usr/include -maxdepth 3 -type d -name QtWidgets -path '*qt6*' | head -n 1)")
if [ ! -d "$qt/QtWidgets" ]; then
  echo "compile_window_sources: no Qt 6 headers found" >&2
  exit 1
fi
flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror
  # Qt's Linux headers declare their exports without dllimport, which a
  # Windows compiler notes on every friend function.
  -Wno-attributes
  -DIRONVALE_VERSION='"0"' -Isrc)
for module in "" QtCore QtGui QtWidgets QtPrintSupport QtSvg; do flags+=(-isystem "$qt/$module"); done
printf '%s\n' src/app/*.cpp src/print/*.cpp | xargs -P 2 -n 8 "$compiler" "${flags[@]}"
echo "compile_window_sources: the window's sources compile for Windows"
