// Cached and recomputed values agree: the formula fixture read as written
// shows what a spreadsheet program cached, and read without those values
// shows the same texts, computed by the reader.
#include "tests/spreadsheet/xlsx_fixture.h"
#include "tests/spreadsheet/xlsx_formula_fixture.h"

using namespace xlsx_fixture;

TEST(XlsxAgreement, CachedAndRecomputedCellsShowTheSameTexts)
{
    const auto cached = open(xlsx_formula_fixture::book(true));
    const auto recomputed = open(xlsx_formula_fixture::book(false));
    ASSERT_TRUE(cached && recomputed);
    for (int sheet = 0; sheet < 2; ++sheet) {
        const SpreadsheetSheet asWritten = read(*cached, sheet);
        const SpreadsheetSheet computed = read(*recomputed, sheet);
        for (const xlsx_formula_fixture::Cell& c : xlsx_formula_fixture::cells()) {
            if (qstrcmp(c.sheet, xlsx_formula_fixture::kSheets[sheet]) != 0)
                continue;
            const QString where = QStringLiteral("%1!%2 %3").arg(c.sheet, c.ref, c.formula ? c.formula : "");
            EXPECT_EQ(text(asWritten, c.ref), QString::fromUtf8(c.shown)) << where.toStdString();
            EXPECT_EQ(text(computed, c.ref), QString::fromUtf8(c.shown)) << where.toStdString();
        }
    }
}
