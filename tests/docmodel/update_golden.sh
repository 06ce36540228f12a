#!/bin/sh
# Rewrites the golden dumps in tests/data/docmodel from the current build,
# after a deliberate change to the document model or its JSON. Review the
# diff before committing it.
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target docmodel_tests
GLIMRA_UPDATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen "$build/bin/docmodel_tests" --gtest_filter='DumpDocxModel.MatchesTheGoldenFiles'
git -C "$root" diff --stat -- tests/data/docmodel
