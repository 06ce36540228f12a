#!/usr/bin/env bash
# The DOCX import against "soffice --headless --convert-to txt" on the same
# generated 30-, 300- and 1000-page documents, side by side: the viewer's
# --dump-docx-model (program start, build and JSON), the bytes and the lazy
# entries alone, and soffice cold (a fresh user profile, first start) and
# warm (the same profile again). Also prints the peak resident size each
# build adds and compares the model's paragraph texts with soffice's text.
# Installs libreoffice-writer-nogui itself when soffice is missing; nothing
# else in the project depends on it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${GLIMRA_BENCH_BUILD_DIR:-build}

. bench/install_missing.sh
install_missing soffice:libreoffice-writer-nogui
cmake --build "$build" --target bench_docmodel GlimraSettings >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/bench_docmodel" --write "$work"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

now() { date +%s%N; }
ms_since() { echo $(( ($(now) - $1) / 1000000 )); }
dump_ms() { # file
  local start; start=$(now)
  "$build/bin/GlimraSettings" --viewer --file "$1" --dump-docx-model "$work/model.json" >/dev/null 2>&1
  ms_since "$start"
}
soffice_ms() { # profile file
  local start; start=$(now)
  soffice -env:UserInstallation="file://$1" --headless --convert-to txt:Text --outdir "$work/out" "$2" >/dev/null 2>&1
  ms_since "$start"
}

echo "== entries alone (Google Benchmark)"
"$build/bin/bench_docmodel" --benchmark_min_time=1 2>/dev/null | grep BM_

echo "== peak resident size added by one build"
for pages in 30 300 1000; do
  for mode in bytes lazy; do "$build/bin/bench_docmodel" --peak "$work/generated-$pages.docx" "$mode"; done
done

echo "== wall times (ms)"
printf "%6s %10s %10s %10s %10s %12s %14s\n" pages dump_cold dump_warm soffice_cold soffice_warm dump_ms/page soffice_warm/dump
for pages in 30 300 1000; do
  file="$work/generated-$pages.docx"
  dump_cold=$(dump_ms "$file")
  dump_warm=$(dump_ms "$file")
  cold=$(soffice_ms "$work/profile-$pages" "$file")
  warm=$(soffice_ms "$work/profile-$pages" "$file")
  awk -v p="$pages" -v dc="$dump_cold" -v dw="$dump_warm" -v sc="$cold" -v sw="$warm" \
    'BEGIN { printf "%6d %10d %10d %10d %10d %12.3f %14.1f\n", p, dc, dw, sc, sw, dw / p, sw / dw }'
done

echo "== paragraph text: model against soffice"
for pages in 30 300 1000; do
  file="$work/generated-$pages.docx"
  # soffice indents list items and writes note marks without brackets; the
  # model's lines carry their label and the "[n]" marks of the import.
  "$build/bin/bench_docmodel" --text "$file" | sed -e 's/\[\([0-9]\+\)\]/\1/g' -e 's/[[:space:]]*$//' \
    | grep -v '^$' > "$work/model.txt"
  sed -e '1s/^\xEF\xBB\xBF//' -e 's/\r$//' -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' \
    "$work/out/generated-$pages.txt" | grep -v '^$' > "$work/soffice.txt"
  differing=$(diff "$work/model.txt" "$work/soffice.txt" | grep -c '^[<>]' || true)
  printf "%6d pages: model %d lines, soffice %d lines, %d lines differ\n" "$pages" \
    "$(wc -l < "$work/model.txt")" "$(wc -l < "$work/soffice.txt")" "$differing"
  diff "$work/model.txt" "$work/soffice.txt" | head -8 || true
done
