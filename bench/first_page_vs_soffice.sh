#!/usr/bin/env bash
# The windowless dump's first page of real documents, side by side with
# "soffice --headless --convert-to pdf" of the same files, cold (a fresh
# user profile, first start) and warm (the same profile again). Each time is
# a whole process, the median of three runs (the conversions interleaved
# with the dumps). Installs libreoffice itself when soffice is missing;
# nothing else in the project depends on it.
#   bench/first_page_vs_soffice.sh [build-dir] FILE|FOLDER ...
# A folder stands for the Office documents below it (its ref/ folder left out).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
if [ $# -gt 0 ] && [ -x "$1/bin/GlimraSettings" ]; then build=$1; shift; fi
[ $# -gt 0 ] || { echo "usage: $0 [build-dir] FILE|FOLDER ..." >&2; exit 2; }

. bench/install_missing.sh
install_missing soffice:libreoffice-writer-nogui libreoffice-calc-nogui libreoffice-impress-nogui
cmake --build "$build" --target GlimraSettings >/dev/null

files=()
for arg in "$@"; do
  if [ -d "$arg" ]; then
    while IFS= read -r -d '' f; do files+=("$f"); done < <(find "$arg" -type f \( -iname '*.doc' \
      -o -iname '*.docx' -o -iname '*.odt' -o -iname '*.rtf' -o -iname '*.epub' -o -iname '*.ppt' \
      -o -iname '*.pptx' -o -iname '*.xls' -o -iname '*.xlsx' \) -not -path '*/ref/*' -print0 | sort -z)
  else
    files+=("$arg")
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

now() { date +%s%N; }
dump_ms() { # file
  rm -rf "$work/pages" && mkdir -p "$work/pages"
  local start; start=$(now)
  GLIMRA_OFFICE_DUMP_MAX_PAGES=1 "$build/bin/GlimraSettings" --viewer --file "$1" \
    --dump-office-pages "$work/pages" >/dev/null 2>&1 || true
  echo $(( ($(now) - start) / 1000000 ))
}
soffice_ms() { # profile file
  rm -rf "$work/pdf"
  local start; start=$(now)
  soffice -env:UserInstallation="file://$1" --headless --convert-to pdf --outdir "$work/pdf" "$2" \
    >/dev/null 2>&1 || true
  echo $(( ($(now) - start) / 1000000 ))
}
median() { printf '%s\n' "$@" | sort -n | sed -n 2p; }

printf "%-48s %8s %8s %8s %8s %8s\n" file dump_ms cold_ms warm_ms cold/dump warm/dump
ratios_cold=() ratios_warm=()
n=0
for file in "${files[@]}"; do
  dumps=() colds=() warms=()
  for round in 1 2 3; do
    n=$((n + 1))
    profile="$work/profile-$n"
    dumps+=("$(dump_ms "$file")")
    colds+=("$(soffice_ms "$profile" "$file")")
    warms+=("$(soffice_ms "$profile" "$file")")
    rm -rf "$profile"
  done
  d=$(median "${dumps[@]}") c=$(median "${colds[@]}") w=$(median "${warms[@]}")
  line=$(awk -v f="$(basename "$file")" -v d="$d" -v c="$c" -v w="$w" 'BEGIN {
    q = d > 0 ? d : 1
    printf "%-48.48s %8d %8d %8d %8.1f %8.1f", f, d, c, w, c / q, w / q }')
  echo "$line"
  ratios_cold+=("$(awk -v d="$d" -v c="$c" 'BEGIN { printf "%.1f", c / (d > 0 ? d : 1) }')")
  ratios_warm+=("$(awk -v d="$d" -v w="$w" 'BEGIN { printf "%.1f", w / (d > 0 ? d : 1) }')")
done
mid() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "median ratio: cold/dump $(mid "${ratios_cold[@]}"), warm/dump $(mid "${ratios_warm[@]}")"
