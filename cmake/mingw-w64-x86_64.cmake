# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the POSIX
# threads flavour, which std::thread and std::mutex need), and runs what it
# built (test discovery, ctest) under Wine:
#   cmake -S . -B build/windows --toolchain cmake/mingw-w64-x86_64.cmake -DIRONVALE_WITH_QT=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The runtime linked in (libstdc++, libgcc, winpthread): each program is one
# .exe that runs without MinGW's DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Wine runs the programs, quiet and offline (no Mono or Gecko download
# prompt), in a prefix of the build's own, so a developer's ~/.wine neither
# changes the results nor gets changed.
set(IRONVALE_WINE_LOADER /usr/lib/wine/wine64 CACHE FILEPATH "The Wine loader that runs the Windows programs")
set(IRONVALE_WINEPREFIX ${CMAKE_BINARY_DIR}/wine CACHE PATH "The Wine prefix the Windows programs run in")
set(CMAKE_CROSSCOMPILING_EMULATOR
    /usr/bin/env WINEPREFIX=${IRONVALE_WINEPREFIX} WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml="
    /bin/sh ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh ${IRONVALE_WINE_LOADER})
