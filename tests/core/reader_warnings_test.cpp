/*
 * Reader warnings are filtered for display and merged from several lists here, in both cases
 * without repeats and in the order of first appearance.
 */
#include "core/convert_error.h"
#include "core/reader_warnings.h"

#include <gtest/gtest.h>

namespace {

// A note alone shows nothing, but the limit warning, even in last place, lets the notes before it
// through as well. In the "repeated" case five entries become two: the second copies and the empty
// string go.
TEST(ReaderWarnings, ShownOnceTheReaderCutSomethingEachOnceInOrder)
{
    const QString limit = ConvertError::contentLimitWarning();
    const QString note = QStringLiteral("Embedded WMF/EMF pictures are skipped in this Word preview.");
    const QString chapter = QStringLiteral("The chapter c.xhtml was left out.");
    const struct {
        const char* name;
        QStringList warnings;
        QStringList shown;
    } cases[] = {
        {"nothing", {}, {}},
        {"notes only", {note}, {}},
        {"a cut", {limit}, {limit}},
        {"a cut after a note", {note, chapter, limit}, {note, chapter, limit}},
        {"repeated", {limit, chapter, limit, chapter, QString()}, {limit, chapter}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reader_warnings::shown(c.warnings), c.shown) << c.name;
}

TEST(ReaderWarnings, CollectedKeepsEachWarningOnce)
{
    reader_warnings::Collected collected;
    // The two lists overlap in "b", which keeps its first place.
    collected.add({QStringLiteral("a"), QStringLiteral("b")});
    collected.add({QStringLiteral("b"), QStringLiteral("c")});
    EXPECT_EQ(collected.all(), (QStringList {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

} // namespace
