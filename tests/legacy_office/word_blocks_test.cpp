#include "core/convert_error.h"
#include "legacy_office/legacy_limits.h"
#include "legacy_office/word_reader.h"
#include "tests/legacy_office/word_test_support.h"

#include <gtest/gtest.h>


using namespace word_fixture;

namespace {

const QByteArray kInTable = sprm8(0x2416, 1);
const QByteArray kRowEnd = sprm8(0x2416, 1) + sprm8(0x2417, 1);

TEST(WordTables, EachTableStandsWhereTheTextHoldsIt)
{
    Document doc;
    const QChar cell(7);
    doc.paragraphs = {
        wordParagraph(QStringLiteral("Intro")),
        // One record holding three cells: its cell marks split it.
        wordParagraph(QStringLiteral("A") + cell + QStringLiteral("B") + cell + QStringLiteral("C"), kInTable),
        wordParagraph(QString(), kRowEnd + tableDefinition({0, 1000, 2000, 3000}, {tc80(0x0001), tc80(0x0002), tc80(0x0002)})),
        wordParagraph(QStringLiteral("Between the tables")),
        // A cell of two paragraphs, then two cells of one.
        wordParagraph(QStringLiteral("x1"), kInTable),
        wordParagraph(QStringLiteral("x2"), kInTable),
        wordParagraph(QStringLiteral("y"), kInTable),
        wordParagraph(QStringLiteral("z"), kInTable),
        wordParagraph(QString(), kRowEnd + tableDefinition({0, 500, 1500})),
        wordParagraph(QStringLiteral("After")),
    };
    for (int i : {1, 2, 5, 6, 7, 8})
        doc.paragraphs[std::size_t(i)].mark = cell;
    LegacyOfficeDocument out;
    ASSERT_TRUE(readWordBytes(buildFile(doc), &out));
    ASSERT_EQ(out.blocks.size(), 5u);
    EXPECT_EQ(out.blocks[0].text, QStringLiteral("Intro"));
    EXPECT_EQ(out.blocks[2].text, QStringLiteral("Between the tables"));
    EXPECT_EQ(out.blocks[4].text, QStringLiteral("After"));

    const LegacyOfficeBlock& first = out.blocks[1];
    ASSERT_EQ(first.type, LegacyBlockTable);
    ASSERT_EQ(first.tableRows.size(), 1u);
    EXPECT_EQ(first.tableRows[0], (std::vector<QString> {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(first.columnWidths, (std::vector<int> {1000, 1000, 1000}));
    EXPECT_EQ(first.tableCellStyles[0][0].colSpan, 3);
    EXPECT_TRUE(first.tableCellStyles[0][1].hidden && first.tableCellStyles[0][2].hidden);

    const LegacyOfficeBlock& second = out.blocks[3];
    ASSERT_EQ(second.type, LegacyBlockTable);
    // Three cells, but the definition has two: the last one goes.
    EXPECT_EQ(second.tableRows[0], (std::vector<QString> {QStringLiteral("x1\nx2"), QStringLiteral("y")}));
    EXPECT_EQ(second.columnWidths, (std::vector<int> {500, 1000}));
    ASSERT_EQ(second.tableCellParagraphs[0][0].size(), 2u);
    EXPECT_EQ(second.tableCellParagraphs[0][0][1].runs.at(0).text, QStringLiteral("x2"));
}

// Rows with cells of their own widths share one grid; borders the cells
// leave open come from the table's borders, and none where nothing gives one.
TEST(WordTables, RowsShareOneGridAndTableBordersFillOpenSides)
{
    const QChar cell(7);
    // Table borders: top, left, bottom, right 8 eighths; inside 2 eighths.
    QByteArray borders;
    for (int side = 0; side < 6; ++side)
        borders += QByteArray(1, char(side < 4 ? 8 : 2)) + QByteArray(1, '\1') + QByteArray(2, '\0');
    const QByteArray tableBorders = sprmVariable(0xD605, borders);
    Document doc;
    doc.paragraphs = {
        wordParagraph(QStringLiteral("a"), kInTable),
        wordParagraph(QStringLiteral("b"), kInTable),
        wordParagraph(QString(), kRowEnd + tableDefinition({0, 3000, 6000}, {tc80(0), tc80(0, 12, 1)}) + tableBorders),
        wordParagraph(QStringLiteral("wide"), kInTable),
        wordParagraph(QStringLiteral("narrow"), kInTable),
        wordParagraph(QStringLiteral("last"), kInTable),
        wordParagraph(QString(), kRowEnd + tableDefinition({0, 4000, 5000, 6000}) + tableBorders),
        wordParagraph(QStringLiteral("bare"), kInTable),
        wordParagraph(QString(), kRowEnd + tableDefinition({0, 6000})),
    };
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8})
        doc.paragraphs[std::size_t(i)].mark = cell;
    LegacyOfficeDocument out;
    ASSERT_TRUE(readWordBytes(buildFile(doc), &out));
    ASSERT_EQ(out.blocks.size(), 1u);
    const LegacyOfficeBlock& table = out.blocks[0];
    EXPECT_EQ(table.columnWidths, (std::vector<int> {3000, 1000, 1000, 1000}));
    const auto spans = [&](std::size_t row) {
        std::vector<int> result;
        for (const LegacyTableCellStyle& style : table.tableCellStyles[row])
            result.push_back(style.colSpan);
        return result;
    };
    EXPECT_EQ(spans(0), (std::vector<int> {1, 3}));
    EXPECT_EQ(spans(1), (std::vector<int> {2, 1, 1}));
    EXPECT_EQ(spans(2), (std::vector<int> {4}));
    const LegacyTableCellStyle& a = table.tableCellStyles[0][0];
    EXPECT_EQ(std::vector<int>({a.borderTopEighths, a.borderLeftEighths, a.borderBottomEighths, a.borderRightEighths}),
              (std::vector<int> {8, 8, 2, 2}));
    const LegacyTableCellStyle& b = table.tableCellStyles[0][1];
    EXPECT_EQ(b.borderTopEighths, 12) << "the cell's own border wins";
    const LegacyTableCellStyle& bare = table.tableCellStyles[2][0];
    EXPECT_EQ(std::vector<int>({bare.borderTopEighths, bare.borderLeftEighths, bare.borderBottomEighths,
                                bare.borderRightEighths}),
              (std::vector<int> {0, 0, 0, 0}));
}

// A row whose properties outgrow their page keeps them in the Data stream
// (sprmPHugePapx): its cells and the table's borders come from there.
TEST(WordTables, RowPropertiesKeptInTheDataStream)
{
    const QChar cell(7);
    QByteArray borders;
    for (int side = 0; side < 6; ++side)
        borders += QByteArray(1, char(8)) + QByteArray(1, '\1') + QByteArray(2, '\0');
    const QByteArray row = tableDefinition({0, 2000, 6000}) + sprmVariable(0xD605, borders);
    const QByteArray stored = QByteArray(4, 'x') + le16(std::uint16_t(row.size())) + row;
    const struct {
        const char* name;
        std::uint32_t offset;
        std::vector<int> widths;
        int top;
    } cases[] = {
        {"in the Data stream", 4, {2000, 4000}, 8},
        {"past the stream's end", 4000, {}, 0},
        {"size past the end", 5, {}, 0},
    };
    for (const auto& c : cases) {
        Document doc;
        doc.paragraphs = {
            wordParagraph(QStringLiteral("a"), kInTable),
            wordParagraph(QStringLiteral("b"), kInTable),
            wordParagraph(QString(), kRowEnd + sprm32(0x6646, c.offset)),
        };
        for (auto& paragraph : doc.paragraphs)
            paragraph.mark = cell;
        doc.data = stored;
        LegacyOfficeDocument out;
        ASSERT_TRUE(readWordBytes(buildFile(doc), &out)) << c.name;
        ASSERT_EQ(out.blocks.size(), 1u) << c.name;
        const LegacyOfficeBlock& table = out.blocks[0];
        if (!c.widths.empty()) {
            EXPECT_EQ(table.columnWidths, c.widths) << c.name;
        }
        const LegacyTableCellStyle& first = table.tableCellStyles.at(0).at(0);
        EXPECT_EQ(first.borderTopEighths, c.top) << c.name;
        EXPECT_EQ(first.borderLeftEighths, c.top) << c.name;
    }
}

TEST(WordTables, OnlyATableGivesNoTextBlocks)
{
    Document doc;
    doc.paragraphs = {wordParagraph(QStringLiteral("cell"), kInTable), wordParagraph(QString(), kRowEnd)};
    doc.paragraphs[0].mark = doc.paragraphs[1].mark = QChar(7);
    LegacyOfficeDocument out;
    ASSERT_TRUE(readWordBytes(buildFile(doc), &out));
    EXPECT_EQ(blockTexts(out), QStringList {QStringLiteral("3:")});
    // Without a table definition the row has the cells its marks close.
    EXPECT_EQ(out.blocks[0].tableRows[0], (std::vector<QString> {QStringLiteral("cell")}));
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
    ASSERT_TRUE(buildWordBlocks(text, records, {}, WordStoryContext(), &doc));
    std::vector<int> types;
    for (const LegacyOfficeBlock& block : doc.blocks)
        types.push_back(block.type);
    EXPECT_EQ(types, (std::vector<int> {0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}));
}

TEST(WordParagraphs, RunsHiddenTextTabsAndPageBreaks)
{
    const QString text = QStringLiteral("secret\rvisible\tword\r");
    std::vector<WordParagraphRecord> records = {record(0, 7), record(7, 20)};
    records[0].paragraphStyle.pageBreakBefore = true; // at the top of the document: no empty first page
    records[1].paragraphStyle.pageBreakBefore = true;
    WordCharacterRun hidden;
    hidden.cpStart = 0;
    hidden.cpEnd = 7;
    hidden.grpprl = sprm8(0x083C, 1);
    LegacyOfficeDocument doc;
    ASSERT_TRUE(buildWordBlocks(text, records, {hidden}, WordStoryContext(), &doc));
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
    // After the nested field the outer result goes on, still linked.
    EXPECT_EQ(runs, (QStringList {QStringLiteral("See |"), QStringLiteral("the |http://x.org"),
                                  QStringLiteral("3|http://x.org"), QStringLiteral(" site|http://x.org"),
                                  QStringLiteral(" now|"), QStringLiteral("Go|")}));
    EXPECT_EQ(withoutWordFieldInstructions(text), QStringLiteral("See the 3 site nowGo"));

    // A field inside an instruction is part of it: its result makes the target.
    const QString nested = begin + QStringLiteral(" HYPERLINK ") + begin + QStringLiteral(" REF target ") + sep
        + QStringLiteral("http://y.org") + end + QStringLiteral(" ") + sep + QStringLiteral("link text") + end;
    WordRunState inner;
    appendWordRunText(nested, LegacyCharacterStyle(), -1, QByteArray(), &inner);
    ASSERT_EQ(inner.runs.size(), 1u);
    EXPECT_EQ(inner.runs[0].text + QLatin1Char('|') + inner.runs[0].href, QStringLiteral("link text|http://y.org"));
    EXPECT_EQ(withoutWordFieldInstructions(nested), QStringLiteral("link text"));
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
    ASSERT_TRUE(buildWordBlocks(text, records, {}, WordStoryContext(), &doc));
    ASSERT_EQ(doc.blocks.size(), 3u);
    EXPECT_EQ(doc.blocks[0].tableRows[0], (std::vector<QString> {QStringLiteral("Intro"), QStringLiteral("By Ann and")}));
    EXPECT_EQ(doc.blocks[1].text, QString()) << "a field without result shows nothing";
    ASSERT_EQ(doc.blocks[2].runs.size(), 2u);
    EXPECT_EQ(doc.blocks[2].runs[0].text + doc.blocks[2].runs[1].text, QStringLiteral("Dated 1 May"));
    for (const LegacyOfficeBlock& block : doc.blocks)
        EXPECT_FALSE(block.text.contains(QLatin1String("DOCVARIABLE"))) << block.text;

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
    // Of [1500, 2040) the second piece holds [2000, 2020): characters 10 to 20.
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

// A fast save appends new text at the end of the stream and leaves old text
// behind: bin-table entries count only where the pieces hold their bytes.
TEST(WordBinTables, RangesMapToThePiecesThatHoldThem)
{
    // Characters 0-9 at 1000 (8-bit), 10-11 at 5000 (UTF-16), 12-19 at 1010.
    const std::vector<WordPiece> pieces = {{0, 10, 1000, true}, {10, 12, 5000, false}, {12, 20, 1010, true}};
    const struct {
        const char* name;
        std::uint32_t from, to;
        std::vector<std::uint32_t> expected; // cpStart, cpEnd, entryEnd per stretch
    } cases[] = {
        {"inside one piece", 1002, 1005, {2, 5, 1}},
        {"across the gap in the file order", 1008, 1013, {8, 10, 0, 12, 15, 1}},
        {"left behind by a fast save", 3000, 3100, {}},
        {"the appended text", 5000, 5004, {10, 12, 1}},
        {"a range ending past its piece", 5002, 5100, {11, 12, 0}},
    };
    for (const auto& c : cases) {
        std::vector<std::uint32_t> got;
        for (const WordBinSegment& segment : mapWordBinRanges({c.from, c.to}, pieces))
            got.insert(got.end(), {segment.cpStart, segment.cpEnd, std::uint32_t(segment.entryEnd)});
        EXPECT_EQ(got, c.expected) << c.name;
    }

    // Pieces that each start inside the ranges and hold the rest of them
    // cannot multiply the stretches: unbounded, every range would give one
    // per piece, a million in all.
    std::vector<WordPiece> overlapping;
    for (std::uint32_t i = 0; i < 1000; ++i)
        overlapping.push_back({100000 * i, 100000 * i + 50000, 2000 + i, true});
    std::vector<std::uint32_t> ranges;
    for (int i = 0; i < 1000; ++i)
        ranges.insert(ranges.end(), {2000, 40000});
    EXPECT_LE(mapWordBinRanges(ranges, overlapping).size(), 2u * (1000 + 1000) + 64);
}

// The paragraphs are the marks': a record that ends before its mark lends
// its text to the paragraph that goes on, and the record holding the mark
// gives the properties.
TEST(WordParagraphs, MarksMakeTheParagraphs)
{
    const QString text = QStringLiteral("one two\rthree\r");
    std::vector<WordParagraphRecord> records = {record(0, 4), record(4, 8), record(8, 14)};
    records[1].paragraphStyle.alignment = LegacyAlignCenter;
    records[2].paragraphStyle.alignment = LegacyAlignRight;
    LegacyOfficeDocument doc;
    ASSERT_TRUE(buildWordBlocks(text, records, {}, WordStoryContext(), &doc));
    ASSERT_EQ(doc.blocks.size(), 2u);
    EXPECT_EQ(doc.blocks[0].text, QStringLiteral("one two"));
    EXPECT_EQ(doc.blocks[0].paragraphStyle.alignment, LegacyAlignCenter);
    EXPECT_EQ(doc.blocks[1].text, QStringLiteral("three"));
}

// Page breaks inside paragraphs start new pages; a section mark starts one
// unless the next section goes on on the same page; empty paragraphs stay
// as the author's blank lines.
TEST(WordParagraphs, PageBreaksSectionsAndBlankLines)
{
    const QChar ff(0x0C);
    const QString text = QStringLiteral("Intro\r\r") + ff + QStringLiteral("Annex\rEnd of part") + ff
        + QStringLiteral("Same page") + ff + QStringLiteral("Next page\r");
    std::vector<WordParagraphRecord> records = {record(0, std::uint32_t(text.size()))};
    WordStoryContext context;
    const std::uint32_t firstMark = std::uint32_t(text.indexOf(ff, 10));
    context.sectionMarks[firstMark] = true;
    context.sectionMarks[std::uint32_t(text.indexOf(ff, int(firstMark) + 1))] = false;
    LegacyOfficeDocument doc;
    ASSERT_TRUE(buildWordBlocks(text, records, {}, context, &doc));
    EXPECT_EQ(blockTexts(doc), (QStringList {QStringLiteral("0:Intro"), QStringLiteral("1:"), QStringLiteral("2:"),
                                             QStringLiteral("1:Annex"), QStringLiteral("1:End of part"),
                                             QStringLiteral("1:Same page"), QStringLiteral("2:"),
                                             QStringLiteral("1:Next page")}));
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
    ASSERT_TRUE(buildWordBlocks(text, records, runs, WordStoryContext(), &doc));
    EXPECT_EQ(doc.blocks.size(), 3000u);
    EXPECT_EQ(doc.blocks.back().text, QStringLiteral("ab"));

    // 100000 records over the same 100000 characters without a mark: the
    // text is looked through once.
    const QString long_(100000, QLatin1Char('x'));
    const std::vector<WordParagraphRecord> same(100000, record(0, std::uint32_t(long_.size())));
    LegacyOfficeDocument one;
    ASSERT_TRUE(buildWordBlocks(long_, same, {}, WordStoryContext(), &one));
    EXPECT_EQ(one.blocks.size(), 1u);
}

// Files made to stress the Word reader: fields nested without end. Each
// walk keeps counts of its open fields, so these take as long as their
// length; scanning the open fields at every character made them take hours.
TEST(WordHostileShapes, DeeplyNestedFieldsShowTheirResults)
{
    constexpr int kDepth = 300000;
    const QChar begin(0x13), sep(0x14), end(0x15);
    QString inResults, inInstruction;
    for (int i = 0; i < kDepth; ++i)
        inResults += begin + QString(sep);
    inResults += QString(kDepth, QLatin1Char('x')) + QString(kDepth, end);
    // One instruction whose nested fields are all in their results: their
    // text is part of it, so nothing shows.
    inInstruction = begin + inResults + sep + QStringLiteral("shown") + end;
    const struct {
        const char* name;
        QString text;
        QString visible;
    } cases[] = {
        {"every field in its result", inResults, QString(kDepth, QLatin1Char('x'))},
        {"results inside an instruction", inInstruction, QStringLiteral("shown")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withoutWordFieldInstructions(c.text), c.visible) << c.name;
        WordRunState state;
        appendWordRunText(c.text, LegacyCharacterStyle(), -1, QByteArray(), &state);
        QString runs;
        for (const LegacyRun& run : state.runs)
            runs += run.text;
        EXPECT_EQ(runs, c.visible) << c.name;
        EXPECT_TRUE(recoverReadableText(c.text.toLatin1(), 1252).contains(c.visible)) << c.name;
    }
}

// Character runs that overlap one another, as a bin table listing one page
// again and again gives them: the text shows once, walked from where the
// runs before left it, and the page's entries are read once.
TEST(WordHostileShapes, RepeatedBinTablePagesAndOverlappingRunsShowTheTextOnce)
{
    const QString text = QStringLiteral("Hello bin table\r");
    WordCharacterRun bold;
    bold.cpStart = 0;
    bold.cpEnd = 16;
    bold.grpprl = sprm8(0x0835, 1);
    const std::vector<WordCharacterRun> runs(5000, bold);
    LegacyOfficeDocument doc;
    ASSERT_TRUE(buildWordBlocks(text, {record(0, 16)}, runs, WordStoryContext(), &doc));
    ASSERT_EQ(doc.blocks.size(), 1u);
    ASSERT_EQ(doc.blocks[0].runs.size(), 1u);
    EXPECT_EQ(doc.blocks[0].runs[0].text, QStringLiteral("Hello bin table"));
    EXPECT_TRUE(doc.blocks[0].runs[0].style.bold);

    // One page of two entries at 512, listed by 20,000 table entries.
    QByteArray wordDocument(512, '\0');
    wordDocument += chpxFkp({{600, 608, sprm8(0x0835, 1)}, {608, 616, QByteArray()}});
    std::vector<std::uint32_t> fcs, pages;
    for (std::uint32_t i = 0; i <= 20000; ++i)
        fcs.push_back(600 + i);
    pages.assign(20000, 1);
    const QByteArray table = plcBte(fcs, pages);
    const std::vector<WordPiece> pieces = {{0, 16, 600, true}};
    const std::vector<WordCharacterRun> read =
        readWordCharacterRuns(wordDocument, table, 0, std::uint32_t(table.size()), pieces, {});
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].cpEnd, 8u);
    EXPECT_EQ(read[1].cpStart, 8u);
}

// Rows padded out to the cells their definition declares: the cells of a
// document are bounded, the rows past the bound are left out with the
// reader's limit warning.
TEST(WordHostileShapes, PaddedRowsStopAtTheDocumentsCellBudget)
{
    constexpr int kRows = 2000;
    constexpr int kDeclared = 63;
    const QChar cell(0x07);
    QString text;
    std::vector<WordParagraphRecord> records;
    for (int row = 0; row < kRows; ++row) {
        const std::uint32_t start = std::uint32_t(text.size());
        text += QStringLiteral("x") + cell;
        WordParagraphRecord value = record(start, std::uint32_t(text.size()));
        value.inTable = true;
        records.push_back(value);
        text += cell;
        WordParagraphRecord end = record(std::uint32_t(text.size()) - 1, std::uint32_t(text.size()));
        end.inTable = end.rowEnd = true;
        end.cellCount = kDeclared;
        records.push_back(end);
    }
    text += QStringLiteral("After\r");
    records.push_back(record(std::uint32_t(text.size()) - 6, std::uint32_t(text.size())));
    LegacyOfficeDocument doc;
    ASSERT_TRUE(buildWordBlocks(text, records, {}, WordStoryContext(), &doc));
    ASSERT_EQ(doc.blocks.size(), 2u);
    // Each row holds one cell and is padded out with 62 more.
    EXPECT_EQ(doc.blocks[0].tableRows.size(), std::size_t(legacy_limits::kMaxDocumentPaddingCells / (kDeclared - 1)));
    EXPECT_EQ(doc.blocks[0].tableRows[0].size(), std::size_t(kDeclared));
    EXPECT_EQ(doc.blocks[1].text, QStringLiteral("After"));
    EXPECT_EQ(doc.warnings, QStringList {ConvertError::contentLimitWarning()});
}

// A table whose rows hold all the cells they declare counts what they hold:
// 20 columns of 4,000 rows (80,000 cells, more than the padding bound) are
// kept whole, as the preview's own page cap would show them.
TEST(WordHostileShapes, FullRowsAreNotCutByThePaddingBudget)
{
    constexpr int kRows = 4000;
    constexpr int kColumns = 20;
    static_assert(kRows * kColumns > legacy_limits::kMaxDocumentPaddingCells);
    const QChar cell(0x07);
    QString text;
    std::vector<WordParagraphRecord> records;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const std::uint32_t start = std::uint32_t(text.size());
            text += QStringLiteral("x") + cell;
            WordParagraphRecord value = record(start, std::uint32_t(text.size()));
            value.inTable = true;
            records.push_back(value);
        }
        text += cell;
        WordParagraphRecord end = record(std::uint32_t(text.size()) - 1, std::uint32_t(text.size()));
        end.inTable = end.rowEnd = true;
        end.cellCount = kColumns;
        records.push_back(end);
    }
    text += QStringLiteral("After\r");
    records.push_back(record(std::uint32_t(text.size()) - 6, std::uint32_t(text.size())));
    LegacyOfficeDocument doc;
    ASSERT_TRUE(buildWordBlocks(text, records, {}, WordStoryContext(), &doc));
    ASSERT_EQ(doc.blocks.size(), 2u);
    EXPECT_EQ(doc.blocks[0].tableRows.size(), std::size_t(kRows));
    EXPECT_EQ(doc.blocks[0].tableRows.back().size(), std::size_t(kColumns));
    EXPECT_TRUE(doc.warnings.isEmpty());
}

// A Word 6.0/95 file of one long paragraph: its text is cut at the bound,
// with the warning; a file within it keeps all of its text.
TEST(WordHostileShapes, Word6TextStopsAtItsBound)
{
    const struct {
        const char* name;
        int length;
        int shown;
        bool cut;
    } cases[] = {
        {"within the bound", 1000, 1000, false},
        {"past the bound", legacy_limits::kMaxWord6TextChars + 5000, legacy_limits::kMaxWord6TextChars, true},
    };
    for (const auto& c : cases) {
        LegacyOfficeDocument doc;
        QString error;
        ASSERT_TRUE(readWordBytes(word6File(QByteArray(c.length, 'a'), false), &doc, &error)) << c.name << error;
        int shown = 0;
        for (const LegacyOfficeBlock& block : doc.blocks)
            shown += block.text.size();
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(doc.warnings.contains(ConvertError::contentLimitWarning()), c.cut) << c.name;
    }
}

} // namespace

namespace {

// Characters of symbol fonts, in runs of such a font or inserted as a
// symbol over a mark character, read as the characters the fonts draw.
TEST(WordParagraphs, SymbolFontCharactersReadAsTheirCharacters)
{
    const QString text = QString(QChar(0xF0B7)) + QStringLiteral(" item(\xB7\r");
    std::vector<WordCharacterRun> runs(3);
    const std::pair<std::uint32_t, std::uint32_t> ranges[] = {{0, 2}, {6, 7}, {7, 8}};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        runs[i].cpStart = ranges[i].first;
        runs[i].cpEnd = ranges[i].second;
    }
    runs[0].grpprl = sprm16(0x4A4F, 1);
    runs[1].grpprl = sprm(0x6A09, le16(2) + le16(0xF0FC));
    runs[2].grpprl = sprm16(0x4A4F, 1);
    WordStoryContext context;
    context.fonts = {QStringLiteral("Arial"), QStringLiteral("Symbol"), QStringLiteral("Wingdings")};
    LegacyOfficeDocument doc;
    ASSERT_TRUE(buildWordBlocks(text, {record(0, 9)}, runs, context, &doc));
    ASSERT_EQ(doc.blocks.size(), 1u);
    QString shown;
    for (const LegacyRun& run : doc.blocks[0].runs)
        shown += run.text;
    EXPECT_EQ(shown, QString::fromUtf8("\xE2\x80\xA2 item\xE2\x9C\x93\xE2\x80\xA2"));
    EXPECT_EQ(doc.blocks[0].runs.back().style.font, QStringLiteral("Symbol"));
}

} // namespace
