/*
 * Checks the labels of numbered paragraphs, from the definitions in a numbering part to the
 * finished HTML. The first tests read kNumbering once and ask for labels one by one, with a state
 * object that carries the counters between the calls, so the order of the expectations is part of
 * each test. The last two run whole paragraphs through the builder and see which of them use up a
 * number.
 */
#include "tests/docx_html/docx_fixture.h"

#include <gtest/gtest.h>

using namespace docx_html;

namespace {

// Instances 1 and 2 share one definition, which shows that counters belong to the instance. Level
// 3 is left out on purpose for the lookups below, and levels -1 and 9 lie outside the valid range
// of 0 to 8. Definition 3 stands before 2, so a lookup by position instead of id would give wrong
// labels.
const QByteArray kNumbering =
    "<w:numbering>"
    "<w:abstractNum w:abstractNumId=\"1\">"
    "<w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1.\"/></w:lvl>"
    "<w:lvl w:ilvl=\"1\"><w:start w:val=\"1\"/><w:numFmt w:val=\"lowerLetter\"/><w:lvlText w:val=\"%1.%2.\"/>"
    "<w:pPr><w:ind w:left=\"720\" w:hanging=\"360\"/></w:pPr></w:lvl>"
    "<w:lvl w:ilvl=\"2\"><w:numFmt w:val=\"upperRoman\"/><w:lvlText w:val=\"\"/></w:lvl>"
    "<w:lvl w:ilvl=\"4\"><w:start w:val=\"0\"/><w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%4-%5&amp;&lt;\"/></w:lvl>"
    "<w:lvl w:ilvl=\"-1\"><w:numFmt w:val=\"decimal\"/></w:lvl>"
    "<w:lvl w:ilvl=\"9\"><w:numFmt w:val=\"decimal\"/></w:lvl>"
    "</w:abstractNum>"
    "<w:abstractNum w:abstractNumId=\"3\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"none\"/><w:lvlText w:val=\"\"/></w:lvl>"
    "<w:lvl w:ilvl=\"1\"><w:numFmt w:val=\"none\"/><w:lvlText w:val=\"Part %2:\"/></w:lvl></w:abstractNum>"
    "<w:abstractNum w:abstractNumId=\"2\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"bullet\"/><w:lvlText w:val=\"o\"/></w:lvl></w:abstractNum>"
    "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"1\"/></w:num>"
    "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"1\"/></w:num>"
    "<w:num w:numId=\"3\"><w:abstractNumId w:val=\"2\"/></w:num>"
    "<w:num w:numId=\"4\"><w:abstractNumId w:val=\"3\"/></w:num>"
    "</w:numbering>";

// The archive ends with this function, so the returned definitions must not depend on it.
DocxNumbering numbering()
{
    ZipArchive archive;
    EXPECT_TRUE(archive.openBuffer(docx_fixture::package({{"word/numbering.xml", kNumbering}})));
    return readDocxNumbering(archive);
}

QString label(const DocxNumbering& numbering, DocxNumberState* state, const char* numId, int ilvl)
{
    return docxListLabel(QLatin1String(numId), ilvl, numbering, state, nullptr, nullptr);
}

} // namespace

TEST(ListLabels, CountersAdvanceRestartAndStaySeparatePerInstance)
{
    const DocxNumbering defs = numbering();
    DocxNumberState state;
    EXPECT_EQ(label(defs, &state, "1", 0), QStringLiteral("1."));
    EXPECT_EQ(label(defs, &state, "1", 0), QStringLiteral("2."));
    EXPECT_EQ(label(defs, &state, "1", 0), QStringLiteral("3."));
    // The %1 shows the parent's current 3 without advancing it; only the requested level counts
    // up.
    EXPECT_EQ(label(defs, &state, "1", 1), QStringLiteral("3.a."));
    QString css;
    int level = -1;
    EXPECT_EQ(docxListLabel(QStringLiteral("1"), 1, defs, &state, &css, &level), QStringLiteral("3.b."));
    // Twips divided by 20: left 720 gives 36 pt, and hanging 360 gives an indent of -18 pt.
    EXPECT_EQ(css, QStringLiteral("margin-start:36.00pt;text-indent:-18.00pt;")); // sides named by direction
    EXPECT_EQ(level, 1);
    EXPECT_EQ(label(defs, &state, "1", 0), QStringLiteral("4."));
    // The step to 4 on level 0 has reset level 1, which starts again at a.
    EXPECT_EQ(label(defs, &state, "1", 1), QStringLiteral("4.a."));
    // An empty level text shows the first level's counter; a second instance
    // of the same definition counts on its own.
    EXPECT_EQ(label(defs, &state, "1", 2), QStringLiteral("4."));
    EXPECT_EQ(label(defs, &state, "2", 0), QStringLiteral("1."));
    // Start 0 never advances; undefined ancestors show 1; the label is escaped.
    EXPECT_EQ(label(defs, &state, "2", 4), QStringLiteral("1-1&amp;&lt;"));
    EXPECT_EQ(label(defs, &state, "2", 4), QStringLiteral("1-1&amp;&lt;"));
    EXPECT_EQ(label(defs, &state, "3", 0), docxBulletLabel());
    // Unnumbered outline levels (heading styles as editors save them) show
    // no number: nothing at all, or only their own text.
    EXPECT_EQ(label(defs, &state, "4", 0), QString());
    // The placeholder of a level with format none is replaced by nothing, and the text around it
    // stays.
    EXPECT_EQ(label(defs, &state, "4", 1), QStringLiteral("Part :"));
}

TEST(ListLabels, LevelsOutsideTheFormatTouchNoCounter)
{
    const DocxNumbering defs = numbering();
    DocxNumberState state;
    // -1 and 9 are refused even though kNumbering has entries for them, and 3 is valid but
    // undefined. The smallest int is written as a subtraction because 2147483648 does not fit an
    // int.
    for (const int ilvl : {-1, 9, 3, 2147483647, -2147483647 - 1}) {
        int level = 0;
        EXPECT_EQ(docxListLabel(QStringLiteral("1"), ilvl, defs, &state, nullptr, &level), QString()) << ilvl;
        // The level is reported back unchanged even when there is no label.
        EXPECT_EQ(level, ilvl);
    }
    EXPECT_TRUE(state.empty());
    EXPECT_EQ(label(defs, &state, "9", 0), QString());
    EXPECT_EQ(label(defs, nullptr, "1", 0), QString());
}

// Letters count without a zero digit: 26 is z, 27 is aa, 702 = 26 * 26 + 26 is zz and 703 is aaa.
// The value 0 is shown like 1, and Roman numbers stop at 3999, so 4000 gives mmmcmxcix.
TEST(ListLabels, NumberFormats)
{
    const struct {
        int value;
        const char* format;
        const char* text;
    } cases[] = {
        {27, "lowerLetter", "aa"}, {1, "lowerLetter", "a"},  {26, "lowerLetter", "z"},  {52, "lowerLetter", "az"},
        {53, "lowerLetter", "ba"}, {702, "lowerLetter", "zz"}, {703, "lowerLetter", "aaa"}, {0, "lowerLetter", "a"},
        {3, "upperLetter", "C"},   {4, "upperRoman", "IV"},  {4000, "lowerRoman", "mmmcmxcix"}, {0, "lowerRoman", "i"},
        {1994, "lowerRoman", "mcmxciv"}, {7, "decimalZero", "7"}, {7, "bullet", "\xe2\x80\xa2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatListNumber(c.value, QLatin1String(c.format)), QString::fromUtf8(c.text)) << c.format << c.value;
}

// The blank second item shows no label but still advances the counter, so the next one is 3. Level
// 0 defines no indent, hence the default of 18 pt and -12 pt.
TEST(ListLabels, ParagraphsShowLabelsAndBlankItemsStillCount)
{
    auto item = [](const char* text) {
        return QByteArray("<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr>")
            + (text ? QByteArray("<w:r><w:t>") + text + "</w:t></w:r>" : QByteArray()) + "</w:p>";
    };
    const auto converted = docx_fixture::convert(item("one") + item(nullptr) + item("three"),
                                                 {{"word/numbering.xml", kNumbering}});
    // The parentheses are needed because the macro would split the braced list at its commas.
    EXPECT_EQ(docx_fixture::contentBlocks(converted.result),
              (QStringList {QStringLiteral("<p style=\"margin-left:18pt;text-indent:-12pt;\">1.&nbsp;&nbsp;one</p>"),
                            QStringLiteral("<p style=\"\">&nbsp;</p>"),
                            QStringLiteral("<p style=\"margin-left:18pt;text-indent:-12pt;\">3.&nbsp;&nbsp;three</p>")}));
}

// A del or moveFrom inside the paragraph's rPr marks the paragraph mark itself as removed. Such a
// paragraph uses up no number: the two with removed content vanish, the one with remaining text
// appears without a label, and the last item is therefore 2.
TEST(ListLabels, ADeletedParagraphMarkTakesItsLabel)
{
    auto item = [](const QByteArray& mark, const QByteArray& content) {
        return "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr><w:rPr>" + mark
            + "</w:rPr></w:pPr>" + content + "</w:p>";
    };
    const QByteArray text = "<w:r><w:t>kept</w:t></w:r>";
    const QByteArray removed = "<w:del w:id=\"2\"><w:r><w:delText>removed</w:delText></w:r></w:del>";
    const auto converted = docx_fixture::convert(
        item({}, "<w:r><w:t>one</w:t></w:r>") + item("<w:del w:id=\"1\"/>", removed)
            + item("<w:moveFrom w:id=\"3\"/>", removed) + item("<w:del w:id=\"4\"/>", text)
            + item({}, "<w:r><w:t>two</w:t></w:r>"),
        {{"word/numbering.xml", kNumbering}});
    EXPECT_EQ(docx_fixture::contentBlocks(converted.result),
              (QStringList {QStringLiteral("<p style=\"margin-left:18pt;text-indent:-12pt;\">1.&nbsp;&nbsp;one</p>"),
                            QStringLiteral("<p style=\"\">kept</p>"),
                            QStringLiteral("<p style=\"margin-left:18pt;text-indent:-12pt;\">2.&nbsp;&nbsp;two</p>")}));
}
