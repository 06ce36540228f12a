#!/usr/bin/env bash
# Long PDF books in the page view beside `mutool draw` of the same pages at
# the same width: in-process times to the first and the last page, find while
# pages arrive, scrolling back to a dropped page until it is sharp (bench_pdf);
# then the standalone viewer's peak resident set on 30, 300 and 1,000 pages
# (bench_pdf_viewer). For context only: no test depends on mutool. Installs
# mupdf-tools and time when they are missing.
#   bench/pdf_vs_mutool.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

cmake --build "$build" --target bench_pdf bench_pdf_viewer >/dev/null

. bench/install_missing.sh
install_missing mutool:mupdf-tools time

export QT_QPA_PLATFORM=offscreen
"$build/bin/bench_pdf" --benchmark_filter=NONE 2>&1 | grep -v -e '^QStandardPaths' -e '^Failed to match'
"$build/bin/bench_pdf_viewer" 2>&1 | grep -v '^QStandardPaths'
