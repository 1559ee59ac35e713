#!/bin/sh
# Installs everything the build, the program and the tests need on a fresh Debian 12, as root.
# With --fuzz it adds clang with its sanitizer and libFuzzer runtimes and llvm-symbolizer, for
# the fuzz build (see "Fuzzing" in README.md). With --windows it adds what the Windows build
# and its tests need (scripts/windows-sysroot.sh, scripts/test-windows.sh): the MinGW-w64 cross
# compiler, zlib for it, the tools that unpack Debian's source packages, GoogleTest's sources,
# Wine, and Xvfb for the real window.
set -e
export DEBIAN_FRONTEND=noninteractive
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
FUZZ=
WINDOWS=
case "$1" in
    "") ;;
    --fuzz) FUZZ="clang libclang-rt-14-dev llvm" ;;
    --windows) WINDOWS="g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev googletest wine64 xvfb" ;;
    *) echo "usage: sh scripts/install-deps.sh [--fuzz | --windows]" >&2; exit 2 ;;
esac
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
    build-essential cmake ninja-build pkg-config \
    qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n qt6-l10n-tools \
    libpugixml-dev zlib1g-dev libzip-dev libpng-dev libcli11-dev nlohmann-json3-dev \
    libgtest-dev libgmock-dev \
    fonts-crosextra-carlito fonts-open-sans fonts-dejavu-core $FUZZ $WINDOWS >/dev/null
