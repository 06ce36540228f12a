#!/usr/bin/env bash
# The Office Markdown conversion beside pandoc, in one run on the same
# generated packages: a 300-page DOCX (2 MB of text, 50 pictures), a 50-slide
# PPTX and a 5-sheet workbook. Glimra's figures are in-process (conversion,
# and conversion plus the shown page, on the GUI thread); pandoc's are whole
# runs of "pandoc -f docx -t gfm". Peak RSS is measured per process.
# pandoc is installed here only when missing; nothing else depends on it.
#   bench/office_markdown_vs_pandoc.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${GLIMRA_BUILD_DIR:-build}
runs=${1:-5}

. bench/install_missing.sh
install_missing pandoc:pandoc

cmake --build "$build" --target bench_office_markdown >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Wall time (ms, best and mean of the runs) and peak RSS (MiB) of a command.
measure() {
  python3 - "$runs" "$@" <<'PY'
import resource, subprocess, sys, time
runs, command = int(sys.argv[1]), sys.argv[2:]
times = []
for _ in range(runs):
    start = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    times.append((time.perf_counter() - start) * 1000)
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
print(f"{min(times):.0f} {sum(times) / len(times):.0f} {peak:.0f}")
PY
}

# Glimra: one process per case, so each peak RSS is its own.
printf '%-34s %10s %10s %12s\n' case "best ms" "mean ms" "peak MiB"
for case in DocxConvert DocxShow PptxShow XlsxShow; do
  json="$work/$case.json"
  GLIMRA_BENCH_OUTPUT_DIR="$work/files" QT_QPA_PLATFORM=offscreen "$build/bin/bench_office_markdown" \
    --benchmark_filter="BM_OfficeMarkdown${case}\$" --benchmark_repetitions="$runs" \
    --benchmark_report_aggregates_only=false --benchmark_format=json >"$json" 2>/dev/null
  python3 - "$json" "$case" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
rows = [b for b in data["benchmarks"] if b.get("run_type") == "iteration"]
times = [b["real_time"] for b in rows]
peak = max(b.get("peakRssMiB", 0) for b in rows)
print(f"{'glimra ' + sys.argv[2]:<34} {min(times):>10.0f} {sum(times) / len(times):>10.0f} {peak:>12.0f}")
PY
done

read -r best mean peak < <(measure pandoc -f docx -t gfm "$work/files/bench.docx" -o "$work/pandoc.md")
printf '%-34s %10s %10s %12s\n' "pandoc -f docx -t gfm (DOCX)" "$best" "$mean" "$peak"
echo "DOCX: $(du -h "$work/files/bench.docx" | cut -f1), pandoc $(pandoc --version | head -1 | cut -d' ' -f2)"
