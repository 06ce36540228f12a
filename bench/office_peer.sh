#!/usr/bin/env bash
# Time to the first page image of generated DOCX documents (2, 30 and 300
# pages), a 100,000-cell workbook (three sheets), PowerPoint decks of 10 and
# 80 slides, and 30-page RTF, ODT and Word 97-2003 documents through the
# Office renderer, side by side in one run with LibreOffice converting the
# same file to PDF cold (a fresh user profile) and warm (the same profile
# again) plus `mutool draw` of its page 1 at our page width. Then the time to
# paint three visible pages again at twice the width, as after a zoom; that
# page 1 of the 300-page document was logged before its pagination ended; and
# the viewer's peak resident size showing it (GNU time -v of --preview-only
# --screenshot). For context only: no test depends on these tools. Installs
# libreoffice-writer-nogui, -calc-nogui, -impress-nogui, mupdf-tools and time
# when they are missing.
#   bench/office_peer.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${GLIMRA_BENCH_BUILD_DIR:-build}}

. bench/office_tools.sh
ensure_office_tools
cmake --build "$build" --target bench_office bench_importers GlimraSettings >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$build/bin/bench_office" --write "$work/files"
"$build/bin/bench_importers" --write "$work/files"

now() { date +%s%N; }
ms_since() { echo $(( ($(now) - $1) / 1000000 )); }
soffice_ms() { # profile file
  local start; start=$(now)
  soffice -env:UserInstallation="file://$1" --headless --convert-to pdf --outdir "$work/pdf" "$2" >/dev/null 2>&1
  ms_since "$start"
}
mutool_ms() { # pdf width
  local start; start=$(now)
  mutool draw -w "$2" -o "$work/page1.png" "$1" 1 >/dev/null 2>&1
  ms_since "$start"
}

echo "== time to the first page image (ms)"
printf "%-18s %6s %6s %8s %12s %12s %7s %10s %10s\n" file pages ours allPages soffice_cold soffice_warm mutool cold/ours warm/ours
files=(generated-2.docx generated-30.docx generated-300.docx workbook.xlsx generated-10.pptx generated-80.pptx
  generated-30.rtf generated-30.odt generated-30.doc)
for name in "${files[@]}"; do
  file="$work/files/$name"
  # Ours: the median of three renders, each in a new page view.
  results=$(for i in 1 2 3; do "$build/bin/bench_office" --first-page "$file" 2>/dev/null; done)
  ours=$(echo "$results" | sed -n 's/.*firstPageMs=\([0-9]*\).*/\1/p' | sort -n | sed -n 2p)
  all=$(echo "$results" | sed -n 's/.*allPagesMs=\([0-9]*\).*/\1/p' | sort -n | sed -n 2p)
  pages=$(echo "$results" | sed -n 's/.*pages=\([0-9]*\).*/\1/p' | head -1)
  width=$(echo "$results" | sed -n 's/.*width=\([0-9]*\).*/\1/p' | head -1)
  cold=$(soffice_ms "$work/profile-${name%%.*}" "$file")
  warm=$(soffice_ms "$work/profile-${name%%.*}" "$file")
  draw=$(mutool_ms "$work/pdf/${name%.*}.pdf" "$width")
  awk -v n="$name" -v p="$pages" -v o="$ours" -v a="$all" -v c="$cold" -v w="$warm" -v d="$draw" 'BEGIN {
    printf "%-18s %6d %6d %8d %12d %12d %7d %9.1fx %9.1fx\n", n, p, o, a, c, w, d, (c + d) / o, (w + d) / o }'
done

echo "== three visible pages painted again at twice the width, as after a zoom (ms, median of three)"
for name in generated-30.docx generated-80.pptx generated-30.odt generated-30.doc; do
  refresh=$(for i in 1 2 3; do "$build/bin/bench_office" --refresh "$work/files/$name" 2>/dev/null; done |
    sed -n 's/.*refreshMs=\([0-9-]*\).*/\1/p' | sort -n | sed -n 2p)
  printf "  %-18s %6s\n" "$name" "$refresh"
done

echo "== page 1 of 300 pages before pagination ends"
log=$(ls "$XDG_DATA_HOME"/Glimra/logs/*.log)
first=$(grep -h -n "OfficeRenderer.firstPageReady type=docx.*generated-300" $log | head -1 | cut -d: -f1)
laid=$(grep -h -n "renderDocx layout ready pages=300" $log | head -1 | cut -d: -f1)
grep -h "OfficeRenderer.firstPageReady type=docx.*generated-300" $log | head -1 | sed 's/.*GlimraHost /  /'
if [ -n "$first" ] && [ -n "$laid" ] && [ "$first" -lt "$laid" ]; then
  echo "  page 1 logged before the layout was ready (log lines $first < $laid)"
else
  echo "  page 1 NOT logged before the layout was ready ($first, $laid)"
fi

echo "== peak resident size of the viewer showing 300 pages"
/usr/bin/time -v "$build/bin/GlimraSettings" --viewer --preview-only --file "$work/files/generated-300.docx" \
  --screenshot "$work/shot.png" --screenshot-delay 6000 2>"$work/time.txt" >/dev/null || true
awk -F: '/Maximum resident set size/ { printf "  peak RSS %.1f MB (goal: under 400 MB)\n", $2 / 1024 }' "$work/time.txt"
