#!/usr/bin/env bash
# Page 1 of long documents against page 1 of a short one, in one run: the
# windowless dump (GLIMRA_OFFICE_DUMP_MAX_PAGES=1, whole process) and the
# window's first page (bench_office --first-page), each the median of three
# runs interleaved across the files. The first file is the reference.
#   bench/first_page_ratios.sh [build-dir] SHORT_FILE LONG_FILE ...
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
if [ $# -gt 0 ] && [ -x "$1/bin/GlimraSettings" ]; then build=$1; shift; fi
[ $# -ge 2 ] || { echo "usage: $0 [build-dir] SHORT_FILE LONG_FILE ..." >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A fresh profile: no settings, caches or log folder of earlier runs.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

dump_ms() { # file
  rm -rf "$work/pages"
  local start end
  start=$(date +%s%N)
  GLIMRA_OFFICE_DUMP_MAX_PAGES=1 "$build/bin/GlimraSettings" --viewer --file "$1" \
    --dump-office-pages "$work/pages" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}
window_ms() { # file
  "$build/bin/bench_office" --first-page "$1" 2>/dev/null | sed -n 's/^firstPageMs=\([0-9]*\).*/\1/p'
}
median() { printf '%s\n' "$@" | sort -n | sed -n 2p; }

declare -A dumps windows
for round in 1 2 3; do
  for f in "$@"; do
    dumps[$f]+="$(dump_ms "$f") "
    windows[$f]+="$(window_ms "$f") "
  done
done
ref=$1
ref_dump=$(median ${dumps[$ref]})
ref_window=$(median ${windows[$ref]})
printf '%-60s %8s %6s %10s %6s\n' file dump_ms ratio window_ms ratio
for f in "$@"; do
  d=$(median ${dumps[$f]})
  w=$(median ${windows[$f]})
  printf '%-60s %8s %6s %10s %6s\n' "$(basename "$f")" "$d" "$(echo "scale=2; $d / $ref_dump" | bc)" \
    "$w" "$(echo "scale=2; $w / $ref_window" | bc)"
done
