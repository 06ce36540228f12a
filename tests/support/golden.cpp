/*
 * Resolves a test's golden file by name and either compares output with it byte for byte or
 * rewrites it. The environment variable GLIMRA_UPDATE_GOLDEN picks the mode on each call, and in
 * update mode nothing is compared. A mismatch is reported as a single line, not as a full diff.
 */
#include "tests/support/golden.h"

#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace glimra_test {

QString goldenPath(const QString& name)
{
    return dataDir() + QStringLiteral("/golden/") + name;
}

::testing::AssertionResult matchesGolden(const QString& name, const QByteArray& actual)
{
    const QString path = goldenPath(name);
    if (qEnvironmentVariable("GLIMRA_UPDATE_GOLDEN") == QLatin1String("1")) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        // A short write counts as a failure too, so a truncated golden file never passes as
        // updated.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(actual) != actual.size())
            return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
        return ::testing::AssertionSuccess();
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "no golden file " << path.toStdString()
                                             << " (scripts/update-golden writes it)";
    const QByteArray expected = in.readAll();
    if (expected == actual)
        return ::testing::AssertionSuccess();

    const QList<QByteArray> want = expected.split('\n');
    const QList<QByteArray> got = actual.split('\n');
    int line = 0;
    while (line < want.size() && line < got.size() && want.at(line) == got.at(line))
        ++line;
    return ::testing::AssertionFailure()
        << name.toStdString() << " differs at line " << line + 1 << "\n  golden: "
        << (line < want.size() ? want.at(line).toStdString() : std::string("(end)"))
        << "\n  actual: " << (line < got.size() ? got.at(line).toStdString() : std::string("(end)"))
        << "\n(scripts/update-golden rewrites the golden files on purpose)";
}

} // namespace glimra_test
