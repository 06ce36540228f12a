#!/usr/bin/env bash
# Glimra's XLSX reading side by side with LibreOffice on the same generated
# workbook (100,000 cells on sheet 0 plus four sheets), and the agreement of
# the values Glimra computes for formulas without cached values with the ones
# LibreOffice recomputes. Installs libreoffice-calc-nogui when Calc is
# missing (no test depends on it).
#   bench/spreadsheet/compare_libreoffice.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${GLIMRA_BUILD_DIR:-build}
runs=${1:-3}

# Calc is a package of its own: soffice may be there for the word processor only.
if ! dpkg -s libreoffice-calc-nogui >/dev/null 2>&1 && ! dpkg -s libreoffice-calc >/dev/null 2>&1; then
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends libreoffice-calc-nogui
fi
cmake --build "$build" --target bench_xlsx --parallel 6 >/dev/null
bench="$build/bin/bench_xlsx"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bench" --write-workbook "$work/large.xlsx"
"$bench" --write-fixture "$work/fixture.xlsx" --stripped

# A profile of its own, set to recalculate every formula when a file loads.
profile="$work/profile"
mkdir -p "$profile/user"
cat >"$profile/user/registrymodifications.xcu" <<'XCU'
<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
XCU
office=(soffice "-env:UserInstallation=file://$profile" --headless --norestore)

echo "== LibreOffice: sheet 0 to CSV (warm, median of $runs runs)"
"${office[@]}" --convert-to csv --outdir "$work/warm" "$work/large.xlsx" >/dev/null 2>&1
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "${office[@]}" --convert-to csv --outdir "$work/csv" "$work/large.xlsx" >/dev/null 2>&1
  times+=($(( ($(date +%s%N) - start) / 1000000 )))
done
office_ms=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
echo "soffice --convert-to csv: ${office_ms} ms (runs: ${times[*]})"

echo "== Glimra"
"$bench" --benchmark_format=console | tee "$work/bench.txt"
parse_ms=$(awk '/BM_WholeParseOfSheet0/ {print $2}' "$work/bench.txt")
first_ms=$(awk '/BM_FirstSnapshotShown/ {print $2}' "$work/bench.txt")
echo "first snapshot shown: ${first_ms} ms (goal 150 ms)"
awk -v glimra="$parse_ms" -v office="$office_ms" \
  'BEGIN { printf "whole parse of sheet 0: %s ms, LibreOffice %s ms: %.1fx faster (goal 3x)\n", glimra, office, office / glimra }'

echo "== Agreement with LibreOffice's recomputed formula fixture"
"${office[@]}" --convert-to "xlsx:Calc MS Excel 2007 XML" --outdir "$work/recomputed" "$work/fixture.xlsx" >/dev/null 2>&1
"$bench" --agreement "$work/recomputed/fixture.xlsx" || true
