#!/usr/bin/env bash
# Pagination of the generated 30, 300 and 1,000-page documents, side by side
# with a warm `soffice --headless --convert-to pdf` of the same documents as
# DOCX files. For context only: LibreOffice also imports and renders, and no
# test depends on it. Installs libreoffice-writer-nogui when it is missing.
#   bench/layout_vs_soffice.sh [build-dir]
# SOFFICE_RUNS (default 5) runs per file, median reported; documents over 300
# pages get one run, since a single conversion there takes minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

cmake --build "$build" --target bench_layout >/dev/null

. bench/install_missing.sh
install_missing soffice:libreoffice-writer-nogui

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
"$build/bin/bench_layout" --write-docx "$work/docx" >"$work/pages.txt"

profile="file://$work/profile"
convert() {
  soffice -env:UserInstallation="$profile" --headless --convert-to pdf --outdir "$work/pdf" "$1" >/dev/null 2>&1
}
# Warm up: the first start creates the profile and fills the file cache.
convert "$work/docx/layout-30.docx"

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

runs=${SOFFICE_RUNS:-5}
echo "== soffice --headless --convert-to pdf (warm, median of $runs; 1 run above 300 pages; page counts as laid here)"
while read -r file pages; do
  times=()
  n=$runs
  [ "$pages" -gt 300 ] && n=1
  for _ in $(seq "$n"); do
    start=$(date +%s%N)
    convert "$file"
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000000 )))
  done
  ms=$(printf '%s\n' "${times[@]}" | median)
  awk -v f="$(basename "$file")" -v p="$pages" -v ms="$ms" \
    'BEGIN { printf "%-18s %5d pages %8d ms %8.2f ms/page\n", f, p, ms, ms / p }'
done <"$work/pages.txt"

echo "== docmodel::paginate (median of 5)"
"$build/bin/bench_layout" --benchmark_filter=BM_Paginate 2>/dev/null | grep -E 'median|Benchmark'
