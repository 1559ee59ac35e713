#!/bin/bash
# Builds the libraries the Windows build needs and Debian ships for Linux only (Qt's base
# modules, pugixml, libpng, libzip) from Debian's source packages of the versions the Linux
# build uses, for MinGW-w64, static, into a folder of their own; adds the header-only CLI11 and
# nlohmann-json. Prints that folder as its last line.
#
# The folder is a cache outside the clone, named by a key over the source versions, the
# compiler, the toolchain file and this script: /var/cache/orvelin/mingw-<key> (or below
# $XDG_CACHE_HOME when /var/cache cannot be written; ORVELIN_WINDOWS_SYSROOT names another).
# A complete folder is reused. It is built beside its final place and renamed into it as the
# last step, so a killed build leaves no folder that a later run could take for complete.
#
# Needs what `sh scripts/install-deps.sh --windows` installs. About 30 minutes on two cores.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
triple=x86_64-w64-mingw32
toolchain=$source_dir/cmake/mingw-w64.cmake

# Source package and the Linux build's binary package that pins its version.
sources=(qt6-base:qt6-base-dev pugixml:libpugixml-dev libpng1.6:libpng-dev libzip:libzip-dev)

versions=
for entry in "${sources[@]}"; do
    versions+="${entry%%:*}=$(dpkg-query -W -f '${source:Version}' "${entry#*:}")"$'\n'
done
compiler="$($triple-g++-posix -dumpfullversion) zlib=$(dpkg-query -W -f '${Version}' libz-mingw-w64-dev)"
key=$({ printf '%s%s\n' "$versions" "$compiler"; cat "$0" "$toolchain"; } | sha256sum | cut -c1-16)

if [ -n "${ORVELIN_WINDOWS_SYSROOT:-}" ]; then
    sysroot=$ORVELIN_WINDOWS_SYSROOT
elif mkdir -p /var/cache/orvelin 2>/dev/null && [ -w /var/cache/orvelin ]; then
    sysroot=/var/cache/orvelin/mingw-$key
else
    sysroot=${XDG_CACHE_HOME:-$HOME/.cache}/orvelin/mingw-$key
fi
stamp=$sysroot/orvelin-sysroot.txt
mkdir -p "$(dirname "$sysroot")"

# One build at a time per folder; a second caller waits and then finds it complete.
exec 9>"$sysroot.lock"
flock 9
if [ -f "$stamp" ]; then
    echo "$sysroot"
    exit 0
fi
if [ -e "$sysroot" ]; then
    echo "windows-sysroot: $sysroot has no stamp (a build that did not finish); building it again" >&2
    rm -rf "$sysroot"
fi

work=$sysroot.work
rm -rf "$work"
mkdir -p "$work"
# Everything is installed below $stage with the final paths inside the files (the CMake and
# pkg-config files name their prefix), then moved into place at once.
stage=$work/stage
prefix_in_stage=$stage$sysroot
started=$SECONDS
step() { echo "windows-sysroot: $* ($(( (SECONDS - started) / 60 )) min)" >&2; }

# Debian's sources through a source list of our own, made from the system's: the same archive
# and suites, without changing the system's apt set-up.
apt_dir=$work/apt
mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
: >"$apt_dir/sources.list"
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed 's/^Types:.*$/Types: deb-src/' "$f" >"$apt_dir/parts/$(basename "$f")"
done
if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >"$apt_dir/sources.list"
fi
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o APT::Sandbox::User=root)
step "fetching the sources"
apt-get -qq "${apt_options[@]}" update
mkdir -p "$work/src"
fetched=
fetch() {  # package, version: downloads and unpacks with Debian's patches applied
    (cd "$work/src" && apt-get -qq "${apt_options[@]}" source --download-only "$1=$2" >/dev/null 2>&1) || return 1
    dpkg-source --no-copy -x "$work/src/${1}_${2#*:}.dsc" "$work/src/$1" >>"$work/dpkg-source.log" 2>&1
    fetched+="$1=$2"$'\n'
}
while IFS='=' read -r package version; do
    [ -n "$package" ] || continue
    fetch "$package" "$version" && continue
    # A mirror may lack the newest security upload of a version; then the newest Debian
    # revision of the same upstream release that it serves.
    others=$(apt-cache "${apt_options[@]}" showsrc "$package" | sed -n 's/^Version: //p' |
        grep -F "${version%-*}-" | grep -vxF "$version" | sort -Vr || true)
    for other in $others; do
        if fetch "$package" "$other"; then
            echo "windows-sysroot: $package $version is not on the mirror; built $other" >&2
            continue 2
        fi
    done
    echo "windows-sysroot: cannot fetch the sources of $package $version" >&2
    exit 1
done <<<"$versions"

jobs=$(nproc)
configure() {  # source folder, build folder, further options
    local src=$1 build=$2
    shift 2
    cmake -S "$src" -B "$build" -G Ninja -Wno-dev --log-level=WARNING \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$sysroot" -DCMAKE_PREFIX_PATH="$prefix_in_stage" \
        -DBUILD_SHARED_LIBS=OFF -DZLIB_USE_STATIC_LIBS=ON "$@" >/dev/null
}
build_and_stage() {  # build folder
    cmake --build "$1" -j "$jobs" >/dev/null
    DESTDIR=$stage cmake --install "$1" >/dev/null
    rm -rf "$1"
}
# The libraries below find each other in the stage while it is built: the toolchain searches
# below ORVELIN_WINDOWS_SYSROOT, which for this run is the stage's copy of the final folder.
export ORVELIN_WINDOWS_SYSROOT=$prefix_in_stage

step "pugixml"
configure "$work/src/pugixml" "$work/build-pugixml" -DPUGIXML_BUILD_TESTS=OFF
build_and_stage "$work/build-pugixml"

step "libpng"
configure "$work/src/libpng1.6" "$work/build-libpng" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_FILES=ON
build_and_stage "$work/build-libpng"

step "libzip"
configure "$work/src/libzip" "$work/build-libzip" -DENABLE_WINDOWS_CRYPTO=ON -DENABLE_COMMONCRYPTO=OFF \
    -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF \
    -DENABLE_ZSTD=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
build_and_stage "$work/build-libzip"

# Qt: Core, Gui, Widgets and Test with the Windows and the offscreen platform, static, with
# Debian's own moc, rcc and uic. Off what the program does not use. Tablet input must be off:
# Debian's tarball leaves out the library it needs.
step "qtbase (the long part)"
configure "$work/src/qt6-base" "$work/build-qtbase" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF -DQT_BUILD_MANUAL_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no \
    -DFEATURE_opengl_dynamic=OFF -DFEATURE_vulkan=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_jpeg=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_androiddeployqt=OFF -DFEATURE_testlib=ON \
    -DFEATURE_png=ON -DFEATURE_system_png=ON -DFEATURE_system_zlib=ON \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
build_and_stage "$work/build-qtbase"

# Header-only libraries: their headers and CMake files below the sysroot, so that the cross
# build does not search the host's /usr/include (glibc's headers would come before MinGW's).
step "CLI11 and nlohmann-json"
mkdir -p "$prefix_in_stage/include" "$prefix_in_stage/share/cmake"
cp -r /usr/include/CLI /usr/include/nlohmann "$prefix_in_stage/include/"
cp -r /usr/share/cmake/CLI11 /usr/share/cmake/nlohmann_json "$prefix_in_stage/share/cmake/"

# The licences of what a Windows program links from here, for the package's notices.
mkdir -p "$prefix_in_stage/share/licenses"
for package in qt6-base pugixml libpng1.6 libzip; do
    cp "$work/src/$package/debian/copyright" "$prefix_in_stage/share/licenses/$package.copyright"
done

printf 'key %s\n%s%s\n' "$key" "$fetched" "$compiler" >"$prefix_in_stage/orvelin-sysroot.txt"
mv "$prefix_in_stage" "$sysroot"
rm -rf "$work"
step "done: $(du -sh "$sysroot" | cut -f1) in $sysroot"
echo "$sysroot"
