#include "legacy_office/word_reader.h"
#include "tests/legacy_office/word_test_support.h"

#include <gtest/gtest.h>

#include <random>

using namespace word_fixture;

namespace {

const QByteArray kInTable = sprm8(0x2416, 1);
const QByteArray kRowEnd = sprm8(0x2416, 1) + sprm8(0x2417, 1);

TEST(WordTables, OneTableBlockWithSpansBeforeEveryParagraph)
{
    Document doc;
    const QString cell = QString(QChar(7));
    doc.paragraphs = {
        wordParagraph(QStringLiteral("Intro")),
        wordParagraph(QStringLiteral("A") + cell + QStringLiteral("B") + cell + QStringLiteral("C") + cell, kInTable),
        wordParagraph(cell, kRowEnd + tableDefinition({0, 1000, 2000, 3000}, {tc80(0x0001), tc80(0x0002), tc80(0x0002)})),
        wordParagraph(QStringLiteral("Between the tables")),
        wordParagraph(QStringLiteral("x") + cell, kInTable),
        wordParagraph(QStringLiteral("y") + cell, kInTable),
        wordParagraph(QStringLiteral("z") + cell, kInTable),
        wordParagraph(cell, kRowEnd + tableDefinition({0, 500, 1500})),
    };
    // Each in-table paragraph holds its cells as one paragraph here: split them.
    doc.paragraphs[1].mark = QChar(7);
    doc.paragraphs[1].text = QStringLiteral("A") + cell + QStringLiteral("B") + cell + QStringLiteral("C");
    doc.paragraphs[4].mark = doc.paragraphs[5].mark = doc.paragraphs[6].mark = QChar(7);
    doc.paragraphs[4].text = QStringLiteral("x");
    doc.paragraphs[5].text = QStringLiteral("y");
    doc.paragraphs[6].text = QStringLiteral("z");
    doc.paragraphs[2].mark = doc.paragraphs[7].mark = QChar(7);
    doc.paragraphs[2].text = doc.paragraphs[7].text = QString();
    LegacyOfficeDocument out;
    ASSERT_TRUE(readWordBytes(buildFile(doc), &out));
    ASSERT_EQ(out.blocks.size(), 3u);
    const LegacyOfficeBlock& table = out.blocks[0];
    EXPECT_EQ(table.type, LegacyBlockTable);
    ASSERT_EQ(table.tableRows.size(), 2u);
    EXPECT_EQ(table.tableRows[0].size(), 3u);
    EXPECT_EQ(table.tableRows[0][0], QStringLiteral("A\tB\tC"));
    // The second row: three cells, but its definition has two; the empty end-mark cell is not among them.
    EXPECT_EQ(table.tableRows[1], (std::vector<QString> {QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_EQ(table.columnWidths, (std::vector<int> {500, 1000}));
    ASSERT_EQ(table.tableCellStyles[0].size(), 3u);
    EXPECT_EQ(table.tableCellStyles[0][0].colSpan, 3);
    EXPECT_TRUE(table.tableCellStyles[0][1].hidden && table.tableCellStyles[0][2].hidden);
    EXPECT_EQ(blockTexts(out).mid(1), (QStringList {QStringLiteral("0:Intro"), QStringLiteral("1:Between the tables")}));
}

TEST(WordTables, OnlyATableGivesNoTextBlocks)
{
    Document doc;
    doc.paragraphs = {wordParagraph(QStringLiteral("cell"), kInTable), wordParagraph(QString(), kRowEnd)};
    doc.paragraphs[0].mark = doc.paragraphs[1].mark = QChar(7);
    LegacyOfficeDocument out;
    ASSERT_TRUE(readWordBytes(buildFile(doc), &out));
    EXPECT_EQ(blockTexts(out), QStringList {QStringLiteral("3:")});
    // Without a table definition the row keeps the end mark's empty cell.
    EXPECT_EQ(out.blocks[0].tableRows[0], (std::vector<QString> {QStringLiteral("cell"), QString()}));
}

WordParagraphRecord record(std::uint32_t start, std::uint32_t end, int sizeHalfPoints = 24, int heading = 0)
{
    WordParagraphRecord r;
    r.cpStart = start;
    r.cpEnd = end;
    r.characterStyle.sizeHalfPoints = sizeHalfPoints;
    r.headingLevel = heading;
    return r;
}

TEST(WordParagraphs, HeadingRules)
{
    QString text;
    std::vector<WordParagraphRecord> records;
    const auto add = [&](const QString& paragraph, int size, int heading = 0) {
        const std::uint32_t start = std::uint32_t(text.size());
        text += paragraph + QChar(0x0D);
        records.push_back(record(start, std::uint32_t(text.size()), size, heading));
    };
    add(QStringLiteral("Word"), 24);            // counter 0, short: Heading
    add(QStringLiteral("Word"), 24);            // counter 1: Paragraph
    add(QStringLiteral("Styled"), 20, 2);       // heading style: Heading
    for (int i = 0; i < 8; ++i)
        add(QStringLiteral("Body %1").arg(i), 24);
    add(QStringLiteral("Big eleven"), 32);      // counter 11: Heading
    add(QStringLiteral("Big twelve"), 32);      // counter 12: Paragraph
    LegacyOfficeDocument doc;
    ASSERT_TRUE(buildWordParagraphBlocks(text, records, {}, {}, QByteArray(), &doc));
    std::vector<int> types;
    for (const LegacyOfficeBlock& block : doc.blocks)
        types.push_back(block.type);
    EXPECT_EQ(types, (std::vector<int> {0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}));
}

TEST(WordParagraphs, RunsHiddenTextTabsAndPageBreaks)
{
    const QString text = QStringLiteral("secret\rvisible\tword\r");
    std::vector<WordParagraphRecord> records = {record(0, 7), record(7, 20)};
    records[1].paragraphStyle.pageBreakBefore = true;
    WordCharacterRun hidden;
    hidden.cpStart = 0;
    hidden.cpEnd = 7;
    hidden.grpprl = sprm8(0x083C, 1);
    LegacyOfficeDocument doc;
    ASSERT_TRUE(buildWordParagraphBlocks(text, records, {hidden}, {}, QByteArray(), &doc));
    EXPECT_EQ(blockTexts(doc), (QStringList {QStringLiteral("0:secret"), QStringLiteral("2:"),
                                             QStringLiteral("1:visible\tword")}));
    // The only run was hidden: the block keeps one run of its whole text.
    ASSERT_EQ(doc.blocks[0].runs.size(), 1u);
    EXPECT_EQ(doc.blocks[0].runs[0].text, QStringLiteral("secret"));
    EXPECT_EQ(doc.blocks[2].runs[0].text, QStringLiteral("visible    word"));
}

TEST(WordFields, LinkTargetsPassTheSchemeFilter)
{
    const struct {
        QString instruction;
        QString target;
    } cases[] = {
        {QStringLiteral(" HYPERLINK \"https://example.com/a b\" "), QStringLiteral("https://example.com/a b")},
        {QStringLiteral("HYPERLINK \\l \"Chapter2\""), QStringLiteral("#Chapter2")},
        {QStringLiteral("HYPERLINK \"JavaScript:alert(1)\""), QString()},
        {QStringLiteral("HYPERLINK \\o tip Intro"), QStringLiteral("#tip")},
        {QStringLiteral("HYPERLINK docs/readme.txt"), QString()},
        {QStringLiteral("HYPERLINK \"mailto:a@b.c\""), QStringLiteral("mailto:a@b.c")},
        {QStringLiteral("hyperlink \"file:///etc/passwd\""), QString()},
        {QStringLiteral("MACROBUTTON HYPERLINK x"), QString()},
        {QStringLiteral("PAGE"), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wordFieldLinkTarget(c.instruction), c.target) << c.instruction.toStdString();
    const QString longest = QStringLiteral("https://") + QString(2040, QLatin1Char('a'));
    EXPECT_EQ(sanitizeWordLinkTarget(longest), longest);
    EXPECT_TRUE(sanitizeWordLinkTarget(longest + QLatin1Char('a')).isEmpty());
    EXPECT_EQ(sanitizeWordLinkTarget(QStringLiteral("bookmark")), QStringLiteral("#bookmark"));
}

TEST(WordFields, RunWalkKeepsInstructionsOutAndLinksTheResult)
{
    const QChar begin(0x13), sep(0x14), end(0x15);
    const QString text = QStringLiteral("See ") + begin + QStringLiteral("HYPERLINK \"http://x.org\"") + sep
        + QStringLiteral("the ") + begin + QStringLiteral("PAGE") + sep + QStringLiteral("3") + end
        + QStringLiteral(" site") + end + QStringLiteral(" now") + begin + QStringLiteral("MACROBUTTON Go") + sep
        + QStringLiteral("Go") + end;
    WordRunState state;
    appendWordRunText(text, LegacyCharacterStyle(), -1, QByteArray(), &state);
    QStringList runs;
    for (const LegacyRun& run : state.runs)
        runs << run.text + QLatin1Char('|') + run.href;
    // The nested field's end clears the link and the rest of the outer result
    // counts as instruction text, shown in no run.
    EXPECT_EQ(runs, (QStringList {QStringLiteral("See |"), QStringLiteral("the |http://x.org"),
                                  QStringLiteral("3|http://x.org"), QStringLiteral(" now|"), QStringLiteral("Go|")}));
}

// Real producers put fields in cells, in paragraphs of their own and in text
// boxes (table-of-contents links, form letters); their instructions are code,
// never text the reader should see.
TEST(WordFields, InstructionsShowInNoCellParagraphOrTextBox)
{
    const QChar begin(0x13), sep(0x14), end(0x15), cell(0x07);
    const auto field = [&](const char* instruction, const char* result) {
        return begin + QLatin1String(instruction) + (result ? sep + QLatin1String(result) : QString()) + end;
    };
    QString text;
    std::vector<WordParagraphRecord> records;
    const auto add = [&](const QString& paragraph, bool inTable = false, bool rowEnd = false) {
        const std::uint32_t start = std::uint32_t(text.size());
        text += paragraph;
        WordParagraphRecord r = record(start, std::uint32_t(text.size()));
        r.inTable = inTable;
        r.rowEnd = rowEnd;
        r.cellCount = rowEnd ? 2 : 0;
        records.push_back(r);
    };
    add(field(" HYPERLINK \\l \"intro\" ", "Intro") + cell, true);
    add(QStringLiteral("By ") + field(" USERNAME ", "Ann") + QStringLiteral(" and ") + field("DOCVARIABLE Co", nullptr)
            + cell,
        true);
    add(QString(cell), true, true);
    add(field("DOCVARIABLE Salutation", nullptr) + QChar(0x0D));
    add(QStringLiteral("Dated ") + field("DATE \\@ \"d MMMM\"", "1 May") + QChar(0x0D));

    LegacyOfficeDocument doc;
    ASSERT_TRUE(buildWordTableBlock(text, records, &doc));
    ASSERT_TRUE(buildWordParagraphBlocks(text, records, {}, {}, QByteArray(), &doc));
    ASSERT_EQ(doc.blocks.size(), 2u); // the paragraph of a field without result shows nothing
    EXPECT_EQ(doc.blocks[0].tableRows[0], (std::vector<QString> {QStringLiteral("Intro"), QStringLiteral("By Ann and")}));
    ASSERT_EQ(doc.blocks[1].runs.size(), 2u);
    EXPECT_EQ(doc.blocks[1].runs[0].text + doc.blocks[1].runs[1].text, QStringLiteral("Dated 1 May"));

    std::vector<WordTextBoxEntry> boxes;
    addWordTextBoxEntry(&boxes, QStringLiteral("Co: ") + field("DOCVARIABLE Company", "Acme"), nullptr);
    addWordTextBoxEntry(&boxes, field("DOCVARIABLE Street", nullptr), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Co: Acme"));
}

TEST(WordPlainText, BlockTypesAndPageBreaks)
{
    QString text = QStringLiteral("Short first.\rSecond\rThird\rFourth\rFifth ends.\r");
    text += QString(90, QLatin1Char('x')) + QChar(0x0D);
    for (int i = 7; i <= 13; ++i)
        text += QStringLiteral("Line %1\r").arg(i);
    text += QChar(0x0C);
    LegacyOfficeDocument doc;
    buildWordPlainBlocks(text, &doc);
    std::vector<int> types;
    for (const LegacyOfficeBlock& block : doc.blocks)
        types.push_back(block.type);
    EXPECT_EQ(types, (std::vector<int> {0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 2}));
}

// Bin tables: pages in a WordDocument stream of their own.
QByteArray pagesAt(int firstPage, const std::vector<QByteArray>& pages)
{
    QByteArray stream(firstPage * 512, '\0');
    for (const QByteArray& page : pages)
        stream += page;
    return stream;
}

TEST(WordBinTables, ParagraphAndCharacterPages)
{
    const std::vector<WordPiece> pieces = {{0, 10, 1000, true}, {10, 20, 2000, false}};
    // cb 3: a 5-byte GrpPrlAndIstd holding the istd and sprmPJc with its one byte.
    const QByteArray papx = papxFkp({{1000, 1004, 0, sprm8(0x2461, 2)}, {1004, 1010, 0, QByteArray(), true},
                                     {1500, 2040, 0, QByteArray()}});
    EXPECT_EQ(int(papx[int(std::uint8_t(papx[4 * 4]) * 2)]), 3);
    const QByteArray table = plcBte({1000, 2040}, {1});
    const QByteArray stream = pagesAt(1, {papx});
    WordStylesheet sheet;
    sheet.styles[0].paragraphStyle.keepNext = true;
    const std::vector<WordParagraphRecord> records = readWordParagraphRecords(stream, table, 0, table.size(), pieces, &sheet);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].paragraphStyle.alignment, LegacyAlignRight);
    EXPECT_TRUE(records[0].paragraphStyle.keepNext);
    EXPECT_FALSE(records[1].paragraphStyle.keepNext); // bOffset 0: zero style whatever the stylesheet says
    // 1500 falls between the pieces: the next piece's start; 2040 lies beyond both: the last end.
    EXPECT_EQ(records[2].cpStart, 10u);
    EXPECT_EQ(records[2].cpEnd, 20u);

    const QByteArray chpx = chpxFkp({{1000, 1004, sprm8(0x0835, 1)}, {1004, 1010, QByteArray()}});
    const QByteArray runTable = plcBte({1000, 1010}, {1});
    const std::vector<WordCharacterRun> runs = readWordCharacterRuns(pagesAt(1, {chpx}), runTable, 0, runTable.size(), pieces, {});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].characterStyle.bold);
    EXPECT_TRUE(runs[1].grpprl.isEmpty());
    EXPECT_EQ(runs[1].pictureOffset, -1);

    for (int crun : {0, 30}) {
        const QByteArray bad = papxFkp({{1000, 1004, 0, QByteArray()}}, crun);
        EXPECT_TRUE(readWordParagraphRecords(pagesAt(1, {bad}), table, 0, table.size(), pieces, nullptr).empty()) << crun;
    }
    const QByteArray badChpx = chpxFkp({{1000, 1004, QByteArray()}}, 101);
    EXPECT_TRUE(readWordCharacterRuns(pagesAt(1, {badChpx}), runTable, 0, runTable.size(), pieces, {}).empty());
    EXPECT_TRUE(readWordCharacterRuns(pagesAt(1, {chpx}), runTable, 0xFFFFFFF8u, 16, pieces, {}).empty());
}

TEST(WordBinTables, SortedOffsetMapGivesTheFirstMatchingPiece)
{
    // Against the plain scan of the pieces in table order, on overlapping pieces.
    std::mt19937 random(7);
    std::vector<WordPiece> pieces;
    for (int i = 0; i < 300; ++i) {
        const std::uint32_t cp = random() % 5000;
        pieces.push_back({cp, cp + 1 + std::uint32_t(random() % 50), std::uint32_t(random() % 4000), bool(random() % 2)});
    }
    std::vector<std::uint32_t> offsets;
    for (int i = 0; i < 2000; ++i)
        offsets.push_back(std::uint32_t(random() % 4500));
    const std::vector<std::uint32_t> mapped = WordOffsetMap(pieces).map(offsets);
    for (std::size_t q = 0; q < offsets.size(); ++q) {
        const std::uint64_t f = offsets[q];
        std::uint32_t expected = pieces.back().cpEnd;
        bool found = false;
        for (const WordPiece& p : pieces) {
            const std::uint64_t span = std::uint64_t(p.cpEnd - p.cpStart) * (p.compressed ? 1 : 2);
            if (p.fc <= f && f <= p.fc + span) {
                expected = std::uint32_t(p.cpStart + (p.compressed ? f - p.fc : (f - p.fc) / 2));
                found = true;
                break;
            }
        }
        if (!found)
            for (const WordPiece& p : pieces)
                if (p.fc > f) {
                    expected = p.cpStart;
                    break;
                }
        ASSERT_EQ(mapped[q], expected) << f;
    }
}

TEST(WordParagraphs, OverlappingRunsCannotStallTheWalk)
{
    // 3000 paragraphs, 100000 runs that all cover the whole text.
    QString text;
    std::vector<WordParagraphRecord> records;
    for (int i = 0; i < 3000; ++i) {
        records.push_back(record(std::uint32_t(text.size()), std::uint32_t(text.size() + 3)));
        text += QStringLiteral("ab\r");
    }
    std::vector<WordCharacterRun> runs(100000);
    for (WordCharacterRun& run : runs)
        run.cpEnd = std::uint32_t(text.size());
    LegacyOfficeDocument doc;
    ASSERT_TRUE(buildWordParagraphBlocks(text, records, runs, {}, QByteArray(), &doc));
    EXPECT_EQ(doc.blocks.size(), 3000u);
    EXPECT_EQ(doc.blocks.back().text, QStringLiteral("ab"));
}

} // namespace
