#!/bin/sh
# Runs one target of the fuzz build with the limits it is meant to run with:
#   sh scripts/fuzz.sh rda|dds|xml|zip [SECONDS] [BUILD_DIR]
# from the source folder. BUILD_DIR is build/fuzz unless given, which is first configured and
# built with the preset "fuzz". New inputs go to BUILD_DIR/corpus/TARGET (the seeds in
# tests/fuzz stay as they are), findings to BUILD_DIR/artifacts/TARGET. Further libFuzzer
# options may follow the build folder, e.g. -jobs=2 -workers=2.
set -e
target=$1
seconds=${2:-600}
build=${3:-build/fuzz}
case "$target" in
    rda|dds|xml|zip) ;;
    *) echo "usage: sh scripts/fuzz.sh rda|dds|xml|zip [SECONDS] [BUILD_DIR] [libFuzzer options]" >&2; exit 2 ;;
esac
[ $# -ge 3 ] && shift 3 || shift $#
if [ "$build" = build/fuzz ]; then
    [ -f "$build/CMakeCache.txt" ] || cmake --preset fuzz
    cmake --build --preset fuzz
fi
mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
# The targets write each input to a scratch folder; in memory that costs no disk.
if [ -z "$TMPDIR" ] && [ -d /dev/shm ]; then export TMPDIR=/dev/shm; fi
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
exec "$build/fuzz/fuzz-$target" "$build/corpus/$target" "tests/fuzz/$target" \
    -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=65536 -timeout=20 \
    -artifact_prefix="$build/artifacts/$target/" -print_final_stats=1 "$@"
