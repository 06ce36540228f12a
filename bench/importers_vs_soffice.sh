#!/usr/bin/env bash
# The RTF, ODT and EPUB imports on generated 30-, 300- and 1000-page books,
# side by side with "soffice --headless --convert-to pdf" of the same RTF and
# ODT files, cold (a fresh user profile, first start) and warm (the same
# profile again). The import runs in a process of its own per file, as the
# renderer's worker would meet it; the goal is at most 1/20 of the cold and
# 1/3 of the warm conversion. EPUB has no peer here: its times are printed
# alone. Also prints each import's peak resident size and the in-process
# figures of Google Benchmark. Installs libreoffice-writer-nogui itself when
# soffice is missing; nothing else in the project depends on it.
#   bench/importers_vs_soffice.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${GLIMRA_BENCH_BUILD_DIR:-build}}

if ! command -v soffice >/dev/null; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends libreoffice-writer-nogui
fi
cmake --build "$build" --target bench_importers >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$build/bin/bench_importers" --write "$work"

now() { date +%s%N; }
import_ms() { # file: the median of three runs, each in its own process
  local times=() start
  for _ in 1 2 3; do
    start=$(now)
    "$build/bin/bench_importers" --time "$1" >/dev/null
    times+=($(( ($(now) - start) / 1000000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n 2p
}
soffice_ms() { # profile file
  local start; start=$(now)
  soffice -env:UserInstallation="file://$1" --headless --convert-to pdf --outdir "$work/pdf" "$2" >/dev/null 2>&1
  echo $(( ($(now) - start) / 1000000 ))
}

echo "== in process (Google Benchmark)"
"$build/bin/bench_importers" --benchmark_min_time=1 2>/dev/null | grep BM_

echo "== peak resident size added by one import"
for kind in rtf odt epub; do
  for pages in 30 300 1000; do "$build/bin/bench_importers" --peak "$work/generated-$pages.$kind"; done
done

echo "== wall times (ms; import = own process, median of 3)"
printf "%-5s %6s %8s %10s %12s %12s %12s %12s\n" kind pages import ms/page soffice_cold soffice_warm cold/import \
  warm/import
for kind in rtf odt; do
  for pages in 30 300 1000; do
    file="$work/generated-$pages.$kind"
    ms=$(import_ms "$file")
    cold=$(soffice_ms "$work/profile-$kind-$pages" "$file")
    warm=$(soffice_ms "$work/profile-$kind-$pages" "$file")
    awk -v k="$kind" -v p="$pages" -v ms="$ms" -v c="$cold" -v w="$warm" 'BEGIN {
      d = ms > 0 ? ms : 1
      printf "%-5s %6d %8d %10.3f %12d %12d %12.1f %12.1f\n", k, p, ms, ms / p, c, w, c / d, w / d }'
  done
done
for pages in 30 300 1000; do
  ms=$(import_ms "$work/generated-$pages.epub")
  awk -v p="$pages" -v ms="$ms" 'BEGIN { printf "%-5s %6d %8d %10.3f %12s %12s\n", "epub", p, ms, ms / p, "-", "-" }'
done
