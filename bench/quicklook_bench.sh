#!/usr/bin/env bash
# Runs bench_quicklook under a throw-away Xvfb (no window manager, as in the
# tests). Medians of 10 runs each. There is no peer to compare with: the
# desktops' own quick-look tools need their own file manager.
#   bench/quicklook_bench.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
exec xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" "$build/bin/bench_quicklook" \
  --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
