#!/usr/bin/env bash
# buildDocxHtml against "soffice --headless --convert-to html" on the same
# generated 30-, 300- and 1000-page documents, side by side. soffice is timed
# cold (a fresh user profile, first start) and warm (the same profile again).
# Installs libreoffice-writer-nogui itself when soffice is missing; nothing
# else in the project depends on it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${GLIMRA_BENCH_BUILD_DIR:-build}

. bench/install_missing.sh
install_missing soffice:libreoffice-writer-nogui
cmake --build "$build" --target bench_docx_html >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/bench_docx_html" --write "$work" >/dev/null

now() { date +%s.%N; }
soffice_seconds() { # profile file
  local start end
  start=$(now)
  soffice -env:UserInstallation="file://$1" --headless --convert-to html --outdir "$work/out" "$2" >/dev/null 2>&1
  end=$(now)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", e - s }'
}

echo "== buildDocxHtml"
"$build/bin/bench_docx_html" --benchmark_min_time=1 2>/dev/null | grep BM_
for pages in 30 300 1000; do "$build/bin/bench_docx_html" --peak "$pages"; done

echo "== soffice --convert-to html"
printf "%6s %10s %10s\n" pages cold_s warm_s
for pages in 30 300 1000; do
  file="$work/generated-$pages.docx"
  profile="$work/profile-$pages"
  cold=$(soffice_seconds "$profile" "$file")
  warm=$(soffice_seconds "$profile" "$file")
  printf "%6s %10.2f %10.2f\n" "$pages" "$cold" "$warm"
done
