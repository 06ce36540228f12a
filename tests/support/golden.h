#pragma once

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

// Golden files: outputs whose exact text is the contract, kept under
// tests/data/golden/. A change shows as a failed comparison with the first
// differing line; scripts/update-golden rewrites the files on purpose
// (GLIMRA_UPDATE_GOLDEN=1), and the diff is reviewed before it is committed.
namespace glimra_test {

// tests/data/golden/<name>.
QString goldenPath(const QString& name);

::testing::AssertionResult matchesGolden(const QString& name, const QByteArray& actual);

} // namespace glimra_test
