#!/usr/bin/env bash
# The Word 97-2003 reader against a PDF conversion of the same generated
# .doc files (30, 300 and 1000 pages), cold (fresh profile) and warm.
#   bench/legacy_word_vs_soffice.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target bench_legacy_word >/dev/null
. bench/install_missing.sh
install_missing soffice:libreoffice-writer-nogui
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/bench_legacy_word" --write-docs "$work/docs"

now_ms() { date +%s%3N; }
convert_ms() { # profile, file
  local start end
  start=$(now_ms)
  soffice -env:UserInstallation="file://$1" --headless --convert-to pdf --outdir "$work/out" "$2" >/dev/null 2>&1
  end=$(now_ms)
  echo $((end - start))
}

printf '%-6s %10s %10s %12s %14s %14s %9s %9s\n' pages reader_ms ms_per_pg peak_rss_MB soffice_cold_ms soffice_warm_ms cold/rd warm/rd
for pages in 30 300 1000; do
  doc="$work/docs/doc-$pages.doc"
  best=""
  for i in 1 2 3 4 5; do
    line=$("$build/bin/bench_legacy_word" --read "$doc" 2>/dev/null)
    ms=$(echo "$line" | sed 's/.*ms=\([0-9.]*\).*/\1/')
    rss=$(echo "$line" | sed 's/.*peak_rss_kb=\([0-9]*\).*/\1/')
    if [ -z "$best" ] || awk "BEGIN{exit !($ms < $best)}"; then best=$ms; fi
  done
  cold=$(convert_ms "$work/profile-cold-$pages" "$doc")
  convert_ms "$work/profile-warm" "$doc" >/dev/null # warm the profile and caches
  warm=$(convert_ms "$work/profile-warm" "$doc")
  test -s "$work/out/doc-$pages.pdf" || echo "warning: no PDF for $pages pages" >&2
  awk -v p="$pages" -v r="$best" -v rss="$rss" -v c="$cold" -v w="$warm" 'BEGIN{
    printf "%-6d %10.1f %10.3f %12.1f %14d %14d %9.0f %9.0f\n", p, r, r / p, rss / 1024, c, w, c / r, w / r }'
done
