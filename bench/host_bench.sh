#!/usr/bin/env bash
# Runs bench_host under a throw-away Xvfb. Medians of 10 runs each.
#   bench/host_bench.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$build/bin/bench_host" \
  --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
