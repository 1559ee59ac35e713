#!/bin/bash
# The Windows program, built here and tested under Wine:
#   1. the Windows libraries (scripts/windows-sysroot.sh; a cache outside the clone);
#   2. what the cross build takes from the Linux build: the sample game, the default data and
#      the layout's drawings as PNG (ORVELIN_LINUX_BUILD, default "build", configured when new);
#   3. the cross build (preset windows-mingw) and its tests under Wine, without a display;
#   4. orvelin-cli.exe against the Linux build's orvelin-cli on the same game, byte for byte;
#   5. the real window under Xvfb and Wine: a screenshot with an item shown;
#   6. the package: the ZIP unpacked into a folder with umlauts and blanks, started from there.
#
# Needs what `sh scripts/install-deps.sh --windows` installs. Arguments go to the cross build's
# configuration, e.g. -DORVELIN_WERROR=ON. Screenshots and the package stay in
# build/windows-mingw/check and build/windows-mingw/package.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
linux_build=$(realpath -m "${ORVELIN_LINUX_BUILD:-build}")
windows_build=$source_dir/build/windows-mingw
check=$windows_build/check
started=$SECONDS
step() { echo "== test-windows: $* ($(( (SECONDS - started) / 60 )) min)"; }
fail() {
    echo "test-windows: $*" >&2
    exit 1
}

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

step "the Windows libraries"
ORVELIN_WINDOWS_SYSROOT=$(bash scripts/windows-sysroot.sh | tail -n 1)
export ORVELIN_WINDOWS_SYSROOT

step "the sample game, the default data and the drawings from the Linux build"
if [ ! -f "$linux_build/CMakeCache.txt" ]; then
    cmake -S . -B "$linux_build" -G Ninja "${launcher[@]}"
fi
cmake --build "$linux_build" --target samplegame defaultdata drawings orvelin-cli -j2

step "the cross build"
# Fresh each time: nothing from an earlier configuration (another sysroot) lingers in the cache.
cmake --preset windows-mingw --fresh -DORVELIN_HOST_BUILD="$linux_build" "${launcher[@]}" "$@"
cmake --build --preset windows-mingw

# Wine: Debian's wine64 package alone has no wrapper in PATH; its loader does the same. A
# UTF-8 locale, so that arguments with umlauts reach the Windows programs whole.
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
export WINEPREFIX="$windows_build/wineprefix"
export WINEDEBUG=-all WINEARCH=win64 LC_ALL=C.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installer dialogs in a fresh prefix
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$WINEPREFIX"
xvfb_pid=
# Whatever the tests leave running in this prefix (a failed test's probe) ends with its server.
trap '"$wineserver" -k 2>/dev/null || true; [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true' EXIT
"$wine" wineboot -i >/dev/null 2>&1
"$wineserver" -w  # the prefix is complete once wineboot's helpers have finished

step "the tests under Wine"
# Wine now and then fails to start a child process under load ("Internal error" from
# CreateProcessW: the new process died in Wine's own start-up, before any of our code ran). A test
# program that fails runs once more; a real fault fails twice.
ctest --preset windows-mingw --timeout 900 --repeat until-pass:2

# Runs a Windows program of the build quietly; its standard output on ours.
run() { "$wine" "$@" 2>>"$check/wine.log"; }
# A Linux path as the Windows programs see it (Wine's drive Z: is the host's "/").
win() { echo "Z:$1"; }

step "orvelin-cli.exe against the Linux orvelin-cli"
rm -rf "$check"
mkdir -p "$check"
game=$linux_build/samplegame
"$linux_build/bin/orvelin-cli" prepare --game "$game" --root "$check/linux" --quiet
run "$windows_build/bin/orvelin-cli.exe" prepare --game "$(win "$game")" --root "$(win "$check/windows")" --quiet
for folder in XMLN/XML XMLN/ICO; do
    # ORIGIN.txt says when each set was made; everything else is the same, byte for byte.
    diff -r -I "^made " "$check/linux/$folder" "$check/windows/$folder" >/dev/null ||
        fail "the Windows preparation wrote other files in $folder than the Linux one"
done
compare() {  # a command of both programs over their own prepared data: the same bytes
    "$linux_build/bin/orvelin-cli" "$@" --root "$check/linux" >"$check/linux.out"
    run "$windows_build/bin/orvelin-cli.exe" "$@" --root "$(win "$check/windows")" >"$check/windows.out"
    cmp -s "$check/linux.out" "$check/windows.out" || fail "orvelin-cli $* differs between Linux and Windows"
}
compare export --format json
compare export --format markdown
compare list --json
compare describe 112548
compare filters

# A PNG of the laid-out window's size (1153 × 864) that is not one flat colour (such a picture
# compresses to a few kilobytes; the window's to well over a hundred).
check_screenshot() {
    [ -f "$1" ] || fail "no screenshot $1"
    local size
    size=$(od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
    [ "$size" = 1153x864 ] || fail "$1 is $size, not the window's 1153x864"
    [ "$(stat -c %s "$1")" -gt 40000 ] || fail "$1 looks blank"
}

step "the real window under Xvfb"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 2
for item in 112548 112388; do
    DISPLAY=$display ORVELIN_ROOT=$(win "$check/window") run "$windows_build/bin/orvelin.exe" \
        --screenshot "$(win "$check/window-$item.png")" --item "$item"
    check_screenshot "$check/window-$item.png"
done

step "the package"
(cd "$windows_build" && cpack -G ZIP >/dev/null)
zip=$(ls "$windows_build"/package/Orvelin-*-win64.zip)
echo "test-windows: $(basename "$zip"): $(( $(stat -c %s "$zip") / 1024 / 1024 )) MB"
place="$WINEPREFIX/drive_c/Spiele/Jürgen Łódź"
mkdir -p "$place"
(cd "$place" && cmake -E tar xf "$zip")
folder=$(basename "$zip" .zip)
app="$place/$folder"
app_win="C:\\Spiele\\Jürgen Łódź\\$folder"
# The first start, without a game: the window opens on the data it carries, unpacked beside it.
DISPLAY=$display run "$app/orvelin.exe" --screenshot "$app_win\\first.png"
check_screenshot "$app/first.png"
[ -f "$app/XMLN/XML/NPCShortItemAssets.xml" ] || fail "the first start left no data beside orvelin.exe"
# Reading the sample game as a player would read the game, then showing it.
run "$app/orvelin-cli.exe" prepare --game "$(win "$game")" --root "$app_win" --quiet
DISPLAY=$display run "$app/orvelin.exe" --screenshot "$app_win\\prepared.png" --item 112548
check_screenshot "$app/prepared.png"
run "$app/orvelin-cli.exe" list >"$check/package-list.out"
"$linux_build/bin/orvelin-cli" list --root "$check/linux" >"$check/linux-list.out"
cmp -s "$check/package-list.out" "$check/linux-list.out" || fail "the unpacked package lists other items"

step "done"
