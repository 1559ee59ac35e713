#!/bin/bash
# The catalogue of the program's own texts, translation/orvelin_en.ts: Qt's lupdate reads every
# Tr("Context", "German") and TrNoop(...) of the programs' sources and adds what is new, keeping
# the translations already written (new texts arrive "unfinished": translate them in the file,
# or with Qt Linguist, and drop the mark). Texts that left the sources leave the catalogue.
#
#   bash scripts/update-translations.sh          updates the catalogue
#   bash scripts/update-translations.sh --check  fails when the catalogue misses a text of the
#                                                sources or keeps one they no longer have
# Needs Qt's lupdate (Debian: qt6-l10n-tools, which scripts/install-deps.sh installs).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
[ -x "$lupdate" ] || { echo "update-translations: lupdate is missing: install qt6-l10n-tools" >&2; exit 1; }
catalogue=translation/orvelin_en.ts
# The program's own layers and tools; tests, benchmarks and the sample game's generator show no
# player a text.
sources=(base xml dataset rda texture platform prep browser translation app tools/orvelin-cli tools/extract)
run_lupdate() {
    "$lupdate" -silent -locations none -no-obsolete -source-language de -target-language en \
        -extensions cpp,h -tr-function-alias translate+=Tr,QT_TRANSLATE_NOOP+=TrNoop \
        "${sources[@]}" -ts "$1" 2> >(grep -v "Ignoring definition of undeclared qualified class" >&2)
}
if [ "${1:-}" = "--check" ]; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    cp "$catalogue" "$scratch/orvelin_en.ts"
    run_lupdate "$scratch/orvelin_en.ts"
    if ! cmp -s "$catalogue" "$scratch/orvelin_en.ts"; then
        diff -u "$catalogue" "$scratch/orvelin_en.ts" | head -n 60 >&2
        echo "update-translations: $catalogue is not up to date with the sources: run bash scripts/update-translations.sh" >&2
        exit 1
    fi
    exit 0
fi
run_lupdate "$catalogue"
