#!/bin/bash
# The Windows build's tests under Wine: builds the cross build (preset windows-mingw) and runs
# its tests with wine64 in a fresh Wine prefix below the build folder, without a display.
#
# Needs what `sh scripts/install-deps.sh --windows` installs, and the sample game of the Linux
# build (its tool draws the icons with Qt, which the cross build lacks); the Linux build folder
# (ORVELIN_LINUX_BUILD, default "build") is configured when new and its sample game built.
# Arguments go to the cross build's configuration, e.g. -DORVELIN_WERROR=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
linux_build=${ORVELIN_LINUX_BUILD:-build}
windows_build=build/windows-mingw

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# The sample game from the Linux side.
if [ ! -f "$linux_build/CMakeCache.txt" ]; then
    cmake -S . -B "$linux_build" -G Ninja "${launcher[@]}"
fi
cmake --build "$linux_build" --target samplegame -j2

# The cross build.
cmake --preset windows-mingw -DORVELIN_SAMPLEGAME_DIR="$source_dir/$linux_build/samplegame" "${launcher[@]}" "$@"
cmake --build --preset windows-mingw

# Wine: Debian's wine64 package alone has no wrapper in PATH; its loader does the same.
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
export WINEPREFIX="$source_dir/$windows_build/wineprefix"
export WINEDEBUG=-all WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installer dialogs in a fresh prefix
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$WINEPREFIX"
# Whatever the tests leave running in this prefix (a failed test's probe) ends with its server.
trap '"$wineserver" -k 2>/dev/null || true' EXIT
"$wine" wineboot -i >/dev/null 2>&1
"$wineserver" -w  # the prefix is complete once wineboot's helpers have finished

ctest --preset windows-mingw --timeout 600
