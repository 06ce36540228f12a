#!/bin/sh
# Median of three first-page dumps of each workbook given:
#   bench/xlsx_first_page.sh BIN_DIR FILE.xlsx...
# A workbook with many rows and merges comes from bench/make_merged_xlsx.py.
set -eu
bin=$1
shift
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for file in "$@"; do
    times=""
    for _ in 1 2 3; do
        rm -rf "$out/pages"
        start=$(date +%s%N)
        GLIMRA_OFFICE_DUMP_MAX_PAGES=1 QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 \
            "$bin/GlimraSettings" --viewer --file "$file" --dump-office-pages "$out/pages" >/dev/null 2>&1
        end=$(date +%s%N)
        times="$times $(((end - start) / 1000000))"
    done
    median=$(printf '%s\n' $times | sort -n | sed -n 2p)
    printf '%6s ms  (%s )  %s\n' "$median" "$times" "$(basename "$file")"
done
