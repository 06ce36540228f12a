#!/usr/bin/env bash
# How close our Office pages come to LibreOffice's: each document is dumped by
# the viewer (--dump-office-pages, at the never-shown view's width of 613
# pixels) and converted to PDF by soffice, whose pages `mutool draw` renders
# at the same width. Prints the page counts, per-page ink-box offsets and the
# correlation of the dark-pixel row profiles, and writes side-by-side PNGs
# (ours left). References are made here at run time, never committed, and
# read by no test. Installs libreoffice-writer-nogui, libreoffice-calc-nogui
# and mupdf-tools when they are missing.
#   bench/office_fidelity.sh [--out DIR] [document ...]
# Without documents it compares the benchmark's generated 2- and 30-page
# documents, its workbook and its 10-slide deck.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${GLIMRA_BENCH_BUILD_DIR:-build}
width=613
out=""
if [ "${1:-}" = "--out" ]; then
  out=$(realpath -m "$2")
  shift 2
fi
documents=()
for f in "$@"; do documents+=("$(realpath "$f")"); done

. bench/office_tools.sh
ensure_office_tools
cmake --build "$build" --target bench_office GlimraSettings >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -n "$out" ] || out="$work/out"
mkdir -p "$out"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
if [ ${#documents[@]} -eq 0 ]; then
  "$root/$build/bin/bench_office" --write "$work/files"
  documents=("$work/files/generated-2.docx" "$work/files/generated-30.docx" "$work/files/workbook.xlsx"
    "$work/files/generated-10.pptx")
fi

for document in "${documents[@]}"; do
  name=$(basename "$document")
  stem=${name%.*}
  case "${name##*.}" in
    docx|DOCX|docm|DOCM) label=docx-native ;;
    xlsx|XLSX|xlsm|XLSM) label=xlsx-native ;;
    pptx|PPTX|pptm|PPTM) label=pptx-native ;;
    *) echo "== $name: not a DOCX, XLSX or PPTX file, skipped"; continue ;;
  esac
  echo "== $name"
  ours="$out/$stem/ours" reference="$out/$stem/reference" side="$out/$stem/side-by-side"
  rm -rf "$out/$stem" && mkdir -p "$ours" "$reference"
  GLIMRA_OFFICE_DUMP_MAX_PAGES=120 "$root/$build/bin/GlimraSettings" --viewer --dump-office-pages "$ours" \
    --file "$document" >/dev/null 2>&1 || echo "  our dump failed"
  soffice -env:UserInstallation="file://$work/profile" --headless --convert-to pdf --outdir "$work/pdf" "$document" \
    >/dev/null 2>&1 || true
  if [ -f "$work/pdf/$stem.pdf" ]; then
    mutool draw -w "$width" -o "$reference/page-%d.png" "$work/pdf/$stem.pdf" >/dev/null 2>&1 || true
  fi
  log=$(ls "$XDG_DATA_HOME"/Glimra/logs/*.log 2>/dev/null || true)
  total=$( (grep -h -o -E "renderDocx layout ready pages=[0-9]+|renderXlsx pages ready count=[0-9]+" $log 2>/dev/null || true) |
    tail -1 | grep -o -E "[0-9]+$" || true)
  # Every slide of a deck (80 at most) is dumped.
  [ "$label" = pptx-native ] && total=$(ls "$ours" | wc -l)
  echo "  pages: ours ${total:-?} (dumped $(ls "$ours" | wc -l)), LibreOffice $(ls "$reference" | wc -l)"
  "$root/$build/bin/bench_office" --compare "$ours" "$label-page-%1.png" "$reference" "page-%1.png" "$side" |
    sed 's/^/  /' || echo "  nothing to compare"
  rm -f "$log"
done
echo "side-by-side images (ours left): $out/*/side-by-side"
[ "$out" = "$work/out" ] && echo "(temporary: pass --out DIR to keep them)"
true
