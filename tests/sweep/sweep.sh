#!/usr/bin/env bash
# Runs the viewer's command line over many real files and tabulates what
# happened, for a sweep by hand (not part of ctest).
#   tests/sweep/sweep.sh <list-of-paths> <out-dir> [viewer options...]
# Each option "@" becomes <out-dir>/out/<n> (give it a suffix: "@.png").
# Writes <out-dir>/results.tsv: n, exit code (124 = timeout, 128+N = signal),
# seconds, peak RSS in KiB, path; the stderr of run n is <out-dir>/logs/<n>.err.
# Environment: JOBS (default nproc), TIMEOUT seconds (default 30),
# GLIMRA_BIN (default build/bin/GlimraSettings), QT_QPA_PLATFORM as usual,
# SETTINGS: text for each run's fresh GlimraSettings.conf, e.g.
#   SETTINGS=$'[preview]\npdfRenderAsMarkdown=true'.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: tests/sweep/sweep.sh <list-of-paths> <out-dir> [viewer options...]" >&2
  exit 2
fi
list=$(realpath -- "$1")
out=$(realpath -m -- "$2")
shift 2
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${GLIMRA_BIN:-$root/build/bin/GlimraSettings}
mkdir -p "$out/logs" "$out/out" "$out/home"
: >"$out/results.tsv"

run_one() {
  local n=$1 path=$2 out=$3 bin=$4
  shift 4
  local args=() a
  for a in "$@"; do args+=("${a//@/$out/out/$n}"); done
  local home="$out/home/$n"
  mkdir -p "$home/.config/Glimra"
  mkdir -p -m 700 "$home/run"
  [ -z "${SETTINGS:-}" ] || printf '%s\n' "$SETTINGS" >"$home/.config/Glimra/GlimraSettings.conf"
  local rc=0
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$home/run" GLIMRA_REGISTRY_ROOT="$home/registry" \
    /usr/bin/time -f '%e %M' -o "$out/logs/$n.time" \
    timeout -s KILL "${TIMEOUT:-30}" "$bin" --viewer --file "$path" "${args[@]}" \
    >"$out/logs/$n.out" 2>"$out/logs/$n.err" </dev/null || rc=$?
  local t m
  read -r t m < <(grep -E '^[0-9.]+ [0-9]+$' "$out/logs/$n.time" || echo "- -")
  rm -rf "$home"
  printf '%s\t%s\t%s\t%s\t%s\n' "$n" "$rc" "$t" "$m" "$path"
}
jobs=${JOBS:-$(nproc)}
n=0
while IFS= read -r path; do
  [ -n "$path" ] || continue
  n=$((n + 1))
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$n" "$path" "$out" "$bin" "$@" >>"$out/results.tsv" &
done <"$list"
wait
sort -n -o "$out/results.tsv" "$out/results.tsv"
awk -F'\t' '{c[$2]++} END {for (k in c) printf "exit %s: %d\n", k, c[k]}' "$out/results.tsv" | sort
