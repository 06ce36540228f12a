#!/usr/bin/env bash
# Page painting of the layout benchmark's 300-page document at 873 and 1,200
# pixels, side by side with `mutool draw` of LibreOffice's PDF of the same
# document at the same widths; then chart painting and layout-cache hits
# against misses. For context only: no test depends on these tools. Installs
# libreoffice-writer-nogui and mupdf-tools when they are missing.
#   bench/painter_vs_mutool.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

cmake --build "$build" --target bench_painter bench_layout >/dev/null

. bench/install_missing.sh
install_missing soffice:libreoffice-writer-nogui mutool:mupdf-tools

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
"$build/bin/bench_layout" --write-docx "$work/docx" >/dev/null 2>&1
docx="$work/docx/layout-300.docx"
soffice -env:UserInstallation="file://$work/profile" --headless --convert-to pdf --outdir "$work/pdf" "$docx" \
  >/dev/null 2>&1
pdf="$work/pdf/layout-300.pdf"

for width in 873 1200; do
  echo "== width $width px"
  # No output file: mutool renders every page and discards it, as our painter's
  # images are not encoded either. Warm once, then take its own timing.
  mutool draw -w "$width" "$pdf" >/dev/null 2>&1
  mutool draw -s t -w "$width" "$pdf" 2>&1 | grep -E '^total' |
    awk '{ms = $2 + 0; pages = $6 + 0; printf "mutool draw:    pages %d width %s mean %.2f ms total %d ms\n", pages, w, ms / pages, ms}' w="$width"
  "$build/bin/bench_painter" --docx "$docx" --page-times "$width" 2>/dev/null | sed 's/^/renderLaidPage: /'
done

echo "== benchmarks (median of the repetitions)"
"$build/bin/bench_painter" --docx "$docx" 2>/dev/null | grep -E 'median|Benchmark'
