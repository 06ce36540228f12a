/*
 * Builds the JSON format report for four fixture files and compares each one with its recorded
 * text.
 */
#include "renderers/install_renderers.h"
#include "tests/support/golden.h"
#include "viewer/dump_commands.h"

#include <QDir>

#include <gtest/gtest.h>

// The --dump-format report is read by scripts: its exact text is the contract.
TEST(GoldenFormatReport, FixtureReportsReadAsRecorded)
{
    installGlimraRenderers();
    const QString folder = QDir(glimra_test::goldenPath(QStringLiteral("format"))).absolutePath();
    for (const char* name : {"notes.md", "report.docx", "script.py", "table.csv"}) {
        SCOPED_TRACE(name);
        QByteArray report = formatReportJson(folder + QLatin1Char('/') + QLatin1String(name));
        // An absolute fixture path in the report would differ between checkouts, so a fixed
        // placeholder takes its place before the comparison.
        report.replace(folder.toUtf8(), "${GOLDEN}");
        EXPECT_TRUE(glimra_test::matchesGolden(QStringLiteral("format/%1.report.json").arg(QLatin1String(name)), report));
    }
}
