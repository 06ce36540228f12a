#!/usr/bin/env bash
# The preview handler as the shell meets it: GlimraSurrogate --bench times
# DoPreview until the fixture's colour fills the pane, cold (no host
# running), warm (host running, a new handler object) and for a file switch;
# medians of 10 runs each. Runs under a throw-away Xvfb in a private HOME.
#   bench/handler_bench.sh [build dir] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
runs=${2:-10}
sandbox=$(mktemp -d)
trap 'rm -rf "$sandbox"' EXIT
for name in HOME XDG_DATA_HOME XDG_STATE_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR; do
  mkdir -p -m 700 "$sandbox/$name"
  export "$name=$sandbox/$name"
done
unset GLIMRA_TELEMETRY_KEY GLIMRA_TELEMETRY_URL
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$build/bin/GlimraSurrogate" --bench --runs "$runs"
