#!/usr/bin/env bash
# Legacy Excel and PowerPoint side by side with a document converter, on
# files generated for the run: a workbook of 100,000 cells and a deck of 300
# slides, each written by the converter itself from generated sources (so
# both sides read the same files from a real producer), and the same content
# from our own fixture writers. Installs libreoffice-calc-nogui and
# libreoffice-impress-nogui when they are missing (no test depends on them).
#   bench/legacy_xp_vs_soffice.sh [build-dir] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-3}

. bench/install_missing.sh
install_missing libreoffice-calc-nogui libreoffice-impress-nogui
cmake --build "$build" --target bench_legacy_xp --parallel 6 >/dev/null
bench="$build/bin/bench_legacy_xp"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bench" --write-sources "$work/src" 2>/dev/null
"$bench" --write-files "$work/own" 2>/dev/null
office() { soffice "-env:UserInstallation=file://$1" --headless --norestore "${@:2}" >/dev/null 2>&1; }
office "$work/profile-make" --convert-to 'xls:MS Excel 97' --infilter=CSV:44,34,76,1 --outdir "$work/real" "$work/src/book.csv"
office "$work/profile-make" --convert-to 'ppt:MS PowerPoint 97' --outdir "$work/real" "$work/src/deck.fodp"
test -s "$work/real/book.xls" && test -s "$work/real/deck.ppt"

ms_of() { # command... -> elapsed milliseconds
  local start
  start=$(date +%s%N)
  "$@"
  echo $(( ($(date +%s%N) - start) / 1000000 ))
}
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
best_field() { # field, command... -> smallest value of field=... over the runs
  local field=$1 best="" value
  shift
  for _ in $(seq "$runs"); do
    value=$("$@" 2>/dev/null | sed -n "s/.*$field=\([0-9.]*\).*/\1/p")
    if [ -z "$best" ] || awk "BEGIN{exit !($value < $best)}"; then best=$value; fi
  done
  echo "$best"
}
soffice_ms() { # profile, args... -> median of warm runs (the first run warms)
  local times=() profile=$1
  shift
  office "$profile" "$@"
  for _ in $(seq "$runs"); do times+=("$(ms_of office "$profile" "$@")"); done
  median "${times[@]}"
}

echo "== Workbook, 100,000 cells"
for file in "$work/real/book.xls" "$work/own/book.xls"; do
  parse=$(best_field parse_ms "$bench" --xls "$file")
  first=$(best_field first_screen_ms "$bench" --xls "$file")
  warm=$(soffice_ms "$work/profile-calc" --convert-to csv --outdir "$work/csv" "$file")
  awk -v f="${file#$work/}" -v p="$parse" -v s="$first" -v w="$warm" 'BEGIN {
    printf "%-16s parse %7.1f ms  first screen %7.1f ms (goal 150)  soffice csv warm %6d ms  %5.1fx (goal 3x)\n",
           f, p, s, w, w / p }'
done

echo "== Deck, 300 slides"
for file in "$work/real/deck.ppt" "$work/own/deck.ppt"; do
  first=$(best_field first_slide_ms "$bench" --ppt "$file")
  line=$("$bench" --ppt "$file" 2>/dev/null)
  pipeline=$("$bench" --ppt-pipeline "$file" 1280 2>/dev/null)
  cold=$(ms_of office "$work/profile-cold-$(basename "$(dirname "$file")")" --convert-to pdf --outdir "$work/pdf" "$file")
  warm=$(soffice_ms "$work/profile-impress" --convert-to pdf --outdir "$work/pdf" "$file")
  awk -v f="${file#$work/}" -v s="$first" -v c="$cold" -v w="$warm" 'BEGIN {
    printf "%-16s first slide %6.1f ms  soffice pdf cold %6d ms %6.0fx (goal 20x)  warm %6d ms %5.0fx (goal 3x)\n",
           f, s, c, c / s, w, w / s }'
  echo "                 view:     $line"
  echo "                 $pipeline"
done
