#!/bin/bash
# compare-outputs.sh BUILD_DIR OUT_DIR: what orvelin-cli prints of the default data, the full-size
# sample game and an update, for a before/after comparison of a change that must not alter any
# output (diff -r the OUT_DIRs of two builds).
# The update is the sample game against a copy of its sources with three values and two German
# names changed; the sets' times are masked. Needs the build's orvelin-cli, orvelin-samplegame
# and default data (a whole build); takes about a minute.
set -euo pipefail
build=$(realpath "$1"); out=$2; src=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$out"; mkdir -p "$out"
cli=$build/bin/orvelin-cli; sg=$build/tools/samplegame/orvelin-samplegame
work=$(mktemp -d /tmp/snap-XXXXXX); trap 'rm -rf "$work"' EXIT
snap() {  # root name
  local root=$1 name=$2
  for lang in de en; do
    "$cli" export --root "$root" --language $lang --format json > "$out/$name-export-$lang.json"
    "$cli" list --root "$root" --language $lang --json > "$out/$name-list-$lang.json"
  done
  "$cli" filters --root "$root" --json > "$out/$name-filters.json"
  "$cli" list --root "$root" | awk '{print $1}' > "$work/guids"
  : > "$out/$name-describe.txt"
  while read -r g; do
    for lang in de en; do
      echo "== $g $lang" >> "$out/$name-describe.txt"
      "$cli" describe --root "$root" --language $lang --json "$g" >> "$out/$name-describe.txt" 2>&1 || echo "exit $?" >> "$out/$name-describe.txt"
    done
  done < "$work/guids"
}
snap "$build/bin" default
"$sg" --full-size "$work/full" >/dev/null
"$cli" prepare --game "$work/full" --root "$work/fullroot" --quiet
snap "$work/fullroot" fullsize
# An update: a copy of the sample game's sources with a few edits, prepared over the first set.
cp -r "$src/data/samplegame" "$work/src2"
python3 - "$work/src2" <<'PY'
import sys,re
d=sys.argv[1]
a=open(d+'/assets.xml',encoding='utf-8').read()
a=a.replace('<Value>20</Value>','<Value>25</Value>',3)
open(d+'/assets.xml','w',encoding='utf-8').write(a)
t=open(d+'/texts_german.xml',encoding='utf-8').read()
t=t.replace('Taucherglocke','Tauchglocke',2)
open(d+'/texts_german.xml','w',encoding='utf-8').write(t)
PY
"$sg" "$work/gameA" >/dev/null; "$sg" --data "$work/src2" "$work/gameB" >/dev/null
"$cli" prepare --game "$work/gameA" --root "$work/chroot" --quiet
"$cli" prepare --game "$work/gameB" --root "$work/chroot" --quiet
for lang in de en; do
  "$cli" changes --root "$work/chroot" --language $lang --json | sed -E 's/"date": "[^"]*"/"date": "X"/g' > "$out/changes-$lang.json"
  "$cli" changes --root "$work/chroot" --language $lang | sed -E 's/([0-9]{1,2}[.][0-9]{1,2}[.][0-9]{4}|[0-9]{4}-[0-9]{2}-[0-9]{2}),? [0-9]{1,2}:[0-9]{2}/TIME/g' > "$out/changes-$lang.txt"
done
wc -c "$out"/* | tail -1
