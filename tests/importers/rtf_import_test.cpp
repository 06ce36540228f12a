/*
 * Feeds small RTF sources to the importer and checks the document model that comes out: text,
 * formatting, tables, pictures, page setup and warnings. Sources are mostly tables of byte strings
 * with the expected result beside them, run through importRtf, which demands success and a sound
 * model before the test looks further. Tests of failing input, and of reading from a path, call
 * the builders directly. Expectations address characters by their offset in the imported text, so
 * the text is compared before formatting is looked up at an offset. Inputs at or past the import
 * limits are built from the constants in import_limits, so they follow those constants when they
 * change.
 */
#include "core/document_format.h"
#include "docmodel/document_json.h"
#include "importers/import_limits.h"
#include "importers/rtf_import.h"
#include "tests/importers/import_test_support.h"
#include "tests/support/image_bytes.h"
#include "tests/support/test_environment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <climits>

using namespace docmodel;
using import_test::blockTexts;
using import_test::charPropsAt;
using import_test::expectSound;

namespace {

// The checks here do not stop the caller: after a failed import the test still gets whatever the
// document holds. Callers therefore assert sizes before they index into the result.
Document importRtf(const QByteArray& rtf)
{
    Document document;
    QString error;
    EXPECT_TRUE(buildRtfPreviewModelFromBytes(rtf, &document, &error)) << error.toStdString();
    expectSound(document);
    return document;
}

// The reference points into the given document, so that document has to be a named object that
// outlives it; passing the result of importRtf directly would leave it dangling. An empty story
// yields a shared blank paragraph instead of undefined behaviour from front(). When the first
// block is a table, this is the block's own paragraph, not the text of a cell.
const Paragraph& firstParagraph(const Document& document)
{
    static const Paragraph none;
    return document.mainStory.empty() ? none : document.mainStory.front().paragraph;
}

TEST(RtfImport, FailuresLeaveTheCallersDocumentAlone)
{
    // The signature is case sensitive, so \RTF1 is refused, and after a byte-order mark only white
    // space may precede the group, so the x is refused as well. The other two sources are
    // recognised as RTF but leave nothing to show: generator, info and a picture with no supported
    // format all count as no content.
    const struct {
        QByteArray rtf;
        const char* message;
    } cases[] = {
        {"{\\RTF1 Hello}", "The file is not an RTF document."},
        {"\xEF\xBB\xBF x{\\rtf1 Hello}", "The file is not an RTF document."},
        {"{\\rtf1}", "The RTF document has no readable content."},
        {"{\\rtf1{\\*\\generator x;}{\\info{\\title T}}{\\pict 0123}}", "The RTF document has no readable content."},
    };
    for (const auto& c : cases) {
        // A fresh prefilled document for every case, so that a change made by one failing import
        // cannot hide behind, or be blamed on, the next.
        Document document = import_test::callersDocument();
        QString error;
        EXPECT_FALSE(buildRtfPreviewModelFromBytes(c.rtf, &document, &error)) << c.rtf.constData();
        EXPECT_EQ(error, QLatin1String(c.message)) << c.rtf.constData();
        import_test::expectCallersDocument(document);
    }

    Document document = import_test::callersDocument();
    QString error;
    // A path that cannot be read reports its own message, distinct from the parse failures above,
    // and leaves the target untouched in the same way.
    EXPECT_FALSE(buildRtfPreviewModel(glimra_test::sandboxRoot() + QStringLiteral("/missing.rtf"), &document, &error));
    EXPECT_EQ(error, QStringLiteral("Cannot read RTF file."));
    import_test::expectCallersDocument(document);
    // The error pointer is optional, and a failing import must cope with null just as a successful
    // one does.
    EXPECT_FALSE(buildRtfPreviewModelFromBytes("{\\rtf1}", &document, nullptr));
}

// What the format detection calls RTF opens: a byte-order mark and white space before the group.
TEST(RtfImport, OpeningsTheDetectionAcceptsAreRead)
{
    for (const QByteArray& rtf : {QByteArray("\xEF\xBB\xBF{\\rtf1 Hello}"), QByteArray(" \r\n\t{\\rtf1 Hello}"),
                                 QByteArray("\xEF\xBB\xBF\n{\\rtf1 Hello}")}) {
        // Detection and import are checked on the same bytes, because a file that detection labels
        // as RTF is of no use if the importer then refuses its opening.
        EXPECT_EQ(detectDocumentFormatInBytes(rtf).format, DocumentFormat::Rtf) << rtf.constData();
        const Document document = importRtf(rtf);
        EXPECT_EQ(blockTexts(document), QStringList{QStringLiteral("Hello")}) << rtf.constData();
    }
}

// A backslash before a line end is a paragraph break; a bare line end is nothing.
TEST(RtfImport, BackslashBeforeALineEndBreaksTheParagraph)
{
    // A backslash followed by CR LF counts as one break, not two, and a lone CR works like a lone
    // LF. Two escaped line ends in a row keep the empty paragraph between them, so A, an empty
    // string and B come out. Without the backslash the line end vanishes and does not even leave a
    // space, which gives JoinedText.
    const struct {
        QByteArray rtf;
        QStringList paragraphs;
    } cases[] = {
        {"{\\rtf1 Test Text\\\nCopyright}", {"Test Text", "Copyright"}},
        {"{\\rtf1 One\\\r\nTwo\\\rThree}", {"One", "Two", "Three"}},
        {"{\\rtf1 Joined\nText}", {"JoinedText"}},
        {"{\\rtf1 A\\\n\\\nB}", {"A", "", "B"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(blockTexts(importRtf(c.rtf)), c.paragraphs) << c.rtf.constData();
}

TEST(RtfImport, PlainTextBecomesOneParagraphOnALetterPage)
{
    // This goes through a real file to cover the path-based entry point. The space after \ansi
    // only ends the control word, so the text is Hello with five characters and the single span
    // covers 0 to 5.
    const QString path = glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/a.rtf"),
                                                "{\\rtf1\\ansi Hello}");
    Document document;
    ASSERT_TRUE(buildRtfPreviewModel(path, &document, nullptr));
    ASSERT_EQ(document.mainStory.size(), 1u);
    const Paragraph& paragraph = firstParagraph(document);
    EXPECT_EQ(paragraph.text, QStringLiteral("Hello"));
    ASSERT_EQ(paragraph.spans.size(), 1u);
    EXPECT_EQ(paragraph.spans[0].start, 0);
    EXPECT_EQ(paragraph.spans[0].length, 5);
    ASSERT_EQ(document.sections.size(), 1u);
    const Section& section = document.sections[0];
    // With no page words in the source the page is US Letter: 8.5 by 11 inches at 1440 twips per
    // inch gives 12240 by 15840, with margins of one inch.
    EXPECT_EQ(section.pageWidthTwips, 12240);
    EXPECT_EQ(section.pageHeightTwips, 15840);
    EXPECT_EQ(section.marginLeftTwips, 1440);
    EXPECT_EQ(section.marginBottomTwips, 1440);
    EXPECT_TRUE(document.objects.empty());

    // The four margins have different values so that a mix-up between sides would show. The page
    // size is A4 in twips.
    const Document sized = importRtf("{\\rtf1\\paperw11906\\paperh16838\\margl1000\\margr900\\margt800\\margb700 x}");
    EXPECT_EQ(sized.sections[0].pageWidthTwips, 11906);
    EXPECT_EQ(sized.sections[0].pageHeightTwips, 16838);
    EXPECT_EQ(sized.sections[0].marginLeftTwips, 1000);
    EXPECT_EQ(sized.sections[0].marginRightTwips, 900);
    EXPECT_EQ(sized.sections[0].marginTopTwips, 800);
    EXPECT_EQ(sized.sections[0].marginBottomTwips, 700);

    // The JSON dump of an import writes the page it set and leaves out defaults.
    const QJsonObject json = QJsonDocument::fromJson(documentToJson(sized)).object();
    const QJsonObject section0 = json.value("sections").toArray().at(0).toObject();
    EXPECT_EQ(section0.value("pageWidthTwips").toInt(), 11906);
    EXPECT_FALSE(section0.contains("columnCount"));
}

// What the scanner makes of escapes, groups, Unicode and binary data.
TEST(RtfImport, ScanningTable)
{
    const struct {
        QByteArray rtf;
        QStringList texts;
    } cases[] = {
        {"{\\rtf1 \\u8364?}", {QStringLiteral("\u20AC")}},
        {"{\\rtf1 \\uc0\\u8364?}", {QStringLiteral("\u20AC?")}},
        {"{\\rtf1 \\uc2\\u8364\\'41\\'42x}", {QStringLiteral("\u20ACx")}},
        {"{\\rtf1 \\uc3\\u8364{ab}}", {QStringLiteral("\u20ACab")}},
        {"{\\rtf1 \\u-3913?}", {QStringLiteral("\uF0B7")}},
        {"{\\rtf1 \\u-3913 xy}", {QStringLiteral("\uF0B7y")}},
        {"{\\rtf1 a\\\\b\\{c\\}d\\~e\\-f\\_g}", {QStringLiteral("a\\b{c}d ef_g")}},
        {"{\\rtf1 a\\tab b\\line c\\bullet\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote}",
         {QStringLiteral("a\tb\nc\u2022\u2014\u2013\u2018\u2019\u201C\u201D")}},
        {"{\\rtf1 one\r\ntwo}", {QStringLiteral("onetwo")}},
        {"{\\rtf1 A\\par\\par\\par B}", {QStringLiteral("A"), QString(), QString(), QStringLiteral("B")}},
        {"{\\rtf1 A{\\*\\bkmkstart x}{\\pict\\pngblip 89504e47}B}", {QStringLiteral("AB")}},
        {"{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt Link}}}", {QStringLiteral("Link")}},
        {"{\\rtf1 end\\", {QStringLiteral("end")}},
        {"{\\rtf1 a}}}b", {QStringLiteral("ab")}},
        // \binN data is neither text nor syntax: in the scan, a skipped group
        // and the fallback of \uN.
        {"{\\rtf1 A\\bin3 {x}B}", {QStringLiteral("AB")}},
        {"{\\rtf1 {\\*\\x \\bin1 {}A}", {QStringLiteral("A")}},
        {"{\\rtf1 \\u8364\\bin2 xyZ}", {QStringLiteral("\u20ACZ")}},
        {"{\\rtf1 A\\bin999 xy", {QStringLiteral("A")}},
        // Hex bytes in the font's code page, else the document's, else 1252.
        {"{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}", {QStringLiteral("\u041F\u0440\u0438")}},
        {"{\\rtf1{\\fonttbl{\\f0\\fcharset161 Greek;}}\\f0 \\'e1}", {QStringLiteral("\u03B1")}},
        {"{\\rtf1\\ansicpg936 \\'c4\\'e3}", {QStringLiteral("\u4F60")}},
        {"{\\rtf1{\\fonttbl{\\f1\\fcharset128 MS Mincho;}}\\f1 \\'83e}", {QStringLiteral("\u30C6")}},
        {"{\\rtf1 \\'93q\\'94 \\'e9}", {QStringLiteral("\u201Cq\u201D \u00E9")}},
        {"{\\rtf1\\ansicpg437 \\'e9}", {QStringLiteral("\u00E9")}},
        // The Mac pages of older writers: Japanese is Shift_JIS there.
        {"{\\rtf1\\mac\\ansicpg10001 \\'82\\'a8}", {QStringLiteral("\u304A")}},
        {"{\\rtf1{\\fonttbl{\\f0\\fcharset78 Hiragino;}{\\f1\\fcharset77 Helvetica;}}\\f0 \\'82\\'a8\\f1 \\'8e}",
         {QStringLiteral("\u304A\u00E9")}},
        {"{\\rtf1\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0 \\'e9}", {QStringLiteral("\u00E9")}},
    };
    // Some byte cases hinge on order. \'83e is one Shift_JIS character whose second byte is the
    // plain letter e, so bytes must be gathered across escapes and literal text before decoding.
    // With \fcharset0 the font's page wins over \ansicpg1251, and \'e9 reads as an accented e. For
    // binary data, the count decides where syntax resumes: \bin3 swallows {x} whole, and \bin999
    // with two bytes left just stops at the end.
    for (const auto& c : cases) {
        const Document document = importRtf(c.rtf);
        EXPECT_EQ(blockTexts(document), c.texts) << c.rtf.constData();
    }
}

TEST(RtfImport, DeepGroupsAndLongParametersStayBounded)
{
    // A deep group's closing braces do not pop the state of the groups around it.
    const Document bold = importRtf("{\\rtf1\\b " + QByteArray(2000, '{') + QByteArray(2000, '}') + "B}");
    ASSERT_NE(charPropsAt(bold, firstParagraph(bold), 0), nullptr);
    EXPECT_TRUE(charPropsAt(bold, firstParagraph(bold), 0)->bold);

    // Numbers too long for an int clamp to its ends instead of wrapping. The cell edges are the
    // extreme ints: the first width would be negative and becomes 1, and the second, a distance of
    // 4294967295, is cut to INT_MAX. Plain int subtraction would overflow here.
    const Document big = importRtf("{\\rtf1\\fs" + QByteArray(400, '9') + "\\li-" + QByteArray(30, '9')
                                   + "\\trowd\\cellx-2147483648\\cellx2147483647\\intbl A\\cell\\row}");
    ASSERT_EQ(big.mainStory.size(), 1u);
    EXPECT_EQ(big.mainStory[0].table.grid, (std::vector<int> {1, INT_MAX}));
    const Paragraph& cellParagraph = big.mainStory[0].table.rows[0].cells[0].blocks[0].paragraph;
    EXPECT_EQ(cellParagraph.paraProps.indentLeftTwips, INT_MIN);
    ASSERT_NE(charPropsAt(big, cellParagraph, 0), nullptr);
    EXPECT_EQ(charPropsAt(big, cellParagraph, 0)->sizeHalfPoints, INT_MAX);
    // \u with a huge parameter keeps one code unit.
    EXPECT_EQ(blockTexts(importRtf("{\\rtf1\\uc0\\u" + QByteArray(50, '9') + " }")).value(0).size(), 1);
}

TEST(RtfImport, TextBeyondTheGroupLimitStays)
{
    // Groups past the limit are read as part of the deepest one kept: their
    // text shows with its formatting, their words still apply, and the
    // destinations skipped anyway stay skipped.
    const auto nested = [](int depth, const QByteArray& open, const QByteArray& inner) {
        QByteArray rtf = "{\\rtf1 ";
        for (int i = 0; i < depth; ++i)
            rtf += open;
        return rtf + inner + QByteArray(depth, '}') + " end}";
    };
    // The two flags describe the character at offset 0, inside the deep groups. The count is of
    // warnings for the whole import, however many groups went past the limit.
    struct Case {
        QByteArray rtf;
        QString text;
        bool deepBold;
        bool deepItalic;
        int warnings;
    };
    // A depth of 1000 passes without a warning, while 2000 and more give one. In the third case \b
    // comes after the word deep, so that word is italic but not bold. The last case has one
    // closing brace too many: it ends the outermost group before " end", and the text after it
    // must still be read.
    const Case cases[] = {
        {nested(1000, "{\\b ", "deep"), QStringLiteral("deep end"), true, false, 0},
        {nested(100000, "{\\b ", "deep"), QStringLiteral("deep end"), true, false, 1},
        {nested(2000, "{", "\\i deep{\\b {\\*\\x hidden}{\\info hidden}{\\fonttbl{\\f0 F;}}}"),
         QStringLiteral("deep end"), false, true, 1},
        // Shape picture groups count too; their words are no text.
        {"{\\rtf1 deep" + QByteArray("{\\*\\shppict").repeated(3000) + "hidden" + QByteArray(3000, '}') + " end}",
         QStringLiteral("deep end"), false, false, 1},
        {nested(2000, "{\\b ", "de}ep"), QStringLiteral("deep end"), true, false, 1},
    };
    for (const Case& c : cases) {
        const Document document = importRtf(c.rtf);
        ASSERT_EQ(blockTexts(document), QStringList {c.text}) << c.rtf.right(80).constData();
        // In "deep end" offset 0 lies in the deep text and offset 5 is the e of end, past the
        // space, so the pair compares formatting inside and after the groups.
        const CharProps* deep = charPropsAt(document, firstParagraph(document), 0);
        const CharProps* after = charPropsAt(document, firstParagraph(document), 5);
        ASSERT_NE(deep, nullptr);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(deep->bold, c.deepBold) << c.rtf.right(80).constData();
        EXPECT_EQ(deep->italic, c.deepItalic) << c.rtf.right(80).constData();
        // The groups around the deep ones restore their own state.
        EXPECT_FALSE(after->bold || after->italic) << c.rtf.right(80).constData();
        EXPECT_EQ(document.warnings.size(), c.warnings) << c.rtf.right(80).constData();
    }
}

// Text and table cells past the document's bounds are left out with one
// warning; what came before them stays as it was.
TEST(RtfImport, TextAndCellsPastTheirBoundsAreLeftOut)
{
    const int chars = int(import_limits::kMaxRtfTextChars);
    const int cells = int(import_limits::kMaxRtfCells);
    // One row with one cell holding one character, so repeating it n times adds n cells, n
    // characters and n tables.
    const QByteArray row = "\\trowd\\cellx100\\intbl c\\cell\\row ";
    struct Case {
        QByteArray rtf;
        qsizetype keptChars; // in all paragraphs, cells included
        int tables;
        bool cut;
    };
    // The first case fills the bound exactly: chars - 4 letters plus the four characters of "
    // end", and no warning is due. Repeating "word " chars / 4 times yields about a quarter more
    // than the bound, so the cut falls inside a single run. In the last case three surplus rows
    // are dropped, yet the five letters of "after" remain, because running out of cells does not
    // stop the text that follows.
    const Case cases[] = {
        {"{\\rtf1 " + QByteArray(chars - 4, 'a') + " end\\par}", chars, 0, false},
        {"{\\rtf1 " + QByteArray(chars - 4, 'a') + " end\\par more\\par}", chars, 0, true},
        // One run of words longer than the bound keeps its start.
        {"{\\rtf1 " + QByteArray("word ").repeated(chars / 4) + "\\par}", chars, 0, true},
        {"{\\rtf1 " + QByteArray(chars / 2, 'a') + "\\par " + QByteArray(chars / 2, 'b') + "\\par tail\\par}",
         chars, 0, true},
        {"{\\rtf1 " + row.repeated(cells) + "\\pard after\\par}", cells + 5, cells, false},
        {"{\\rtf1 " + row.repeated(cells + 3) + "\\pard after\\par}", cells + 5, cells, true},
    };
    for (const Case& c : cases) {
        const Document document = importRtf(c.rtf);
        // Characters are counted in body paragraphs and in cells alike, since both draw on the
        // same text bound.
        qsizetype kept = 0;
        int tables = 0;
        for (const Block& block : document.mainStory) {
            if (block.type == Block::kParagraph)
                kept += block.paragraph.text.size();
            if (block.type != Block::kTable)
                continue;
            ++tables;
            for (const TableRow& r : block.table.rows)
                for (const TableCell& cell : r.cells)
                    for (const Block& inner : cell.blocks)
                        kept += inner.paragraph.text.size();
        }
        // Messages show just the tail of the source, as the whole of it can be as long as the text
        // limit.
        EXPECT_EQ(kept, c.keptChars) << c.rtf.right(40).constData();
        EXPECT_EQ(tables, c.tables) << c.rtf.right(40).constData();
        // The whole list is compared, so a second copy of the warning would fail too, even when
        // several pieces were left out.
        EXPECT_EQ(document.warnings,
                  c.cut ? QStringList {"Part of this document was left out because it goes past a limit of the preview."}
                        : QStringList())
            << c.rtf.right(40).constData();
    }
}

TEST(RtfImport, CharacterFormattingAndColours)
{
    // Each letter in the source marks a state to probe, and its position in BnBUnSszraaahn is the
    // offset used below. The colour table opens with an empty entry, which makes index 0 the
    // automatic colour and index 1 red. \b-1 turns bold on because any parameter other than 0
    // does, and \plain clears it before U.
    const Document document = importRtf(
        "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue300;}"
        "\\b B\\b0 n\\b-1 B\\plain\\ul U\\ul0 n\\i\\strike\\super S\\sub s\\nosupersub\\fs21 z"
        "\\cf1 r\\cf0 a\\cf9 a\\cf2 a\\highlight1 h\\highlight0 n}");
    const Paragraph& p = firstParagraph(document);
    ASSERT_EQ(p.text, QStringLiteral("BnBUnSszraaahn"));
    // Copies the properties out through an unchecked pointer; the text comparison above is what
    // guarantees that offsets 0 to 13 exist.
    const auto at = [&](int offset) { return *charPropsAt(document, p, offset); };
    EXPECT_TRUE(at(0).bold);
    EXPECT_FALSE(at(1).bold);
    EXPECT_TRUE(at(2).bold);
    EXPECT_EQ(at(3).underline, CharProps::kUnderlineSingle);
    EXPECT_FALSE(at(3).bold);
    EXPECT_EQ(at(4).underline, CharProps::kUnderlineNone);
    EXPECT_TRUE(at(5).italic && at(5).strike);
    EXPECT_EQ(at(5).vertAlign, CharProps::kSuperscript);
    EXPECT_EQ(at(6).vertAlign, CharProps::kSubscript);
    EXPECT_EQ(at(7).vertAlign, CharProps::kBaseline);
    EXPECT_EQ(at(7).sizeHalfPoints, 21);
    EXPECT_EQ(at(8).color, QColor(255, 0, 0));
    EXPECT_FALSE(at(9).color.isValid());
    EXPECT_FALSE(at(10).color.isValid()); // beyond the table
    EXPECT_FALSE(at(11).color.isValid()); // a component above 255
    EXPECT_EQ(at(12).highlight, QColor(255, 0, 0));
    EXPECT_FALSE(at(13).highlight.isValid());
    // \highlight0 is in force when the paragraph ends, so its mark carries no highlight from the
    // earlier h.
    EXPECT_EQ(p.paraMarkChp.highlight.isValid(), false);
}

TEST(RtfImport, FontTableNamesTheRuns)
{
    // Nested groups inside a font entry, such as \panose and the alternative name, must not leak
    // into the name, which stays Cambria. The name of \f3 is written as bytes in the code page of
    // its own \fcharset134, so the charset has to be known before the name is decoded. \f7 is not
    // in the table and leaves the run without a font name.
    const Document document = importRtf(
        "{\\rtf1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1 Times New Roman;}"
        "{\\f2\\froman{\\*\\panose 02020603050405020304}{\\*\\falt Alt}Cambria;}"
        "{\\f3\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}"
        "a\\f1 b\\plain c\\f2 d\\f3 e\\f7 f}");
    const Paragraph& p = firstParagraph(document);
    ASSERT_EQ(p.text, QStringLiteral("abcdef"));
    const auto font = [&](int offset) { return charPropsAt(document, p, offset)->fontAscii; };
    EXPECT_EQ(font(0), QString()); // before any \f or \plain
    EXPECT_EQ(font(1), QStringLiteral("Times New Roman"));
    // \plain falls back to font 0 and not to an unset font, which is why c reads Arial although
    // nothing selects \f0.
    EXPECT_EQ(font(2), QStringLiteral("Arial"));
    EXPECT_EQ(font(3), QStringLiteral("Cambria"));
    EXPECT_EQ(font(4), QStringLiteral("\u5B8B\u4F53"));
    EXPECT_EQ(font(5), QString());
    const CharProps& named = *charPropsAt(document, p, 1);
    // One RTF font number fills the Latin and East Asian slots together, while the complex-script
    // slot stays empty.
    EXPECT_EQ(named.fontEastAsia, named.fontAscii);
    EXPECT_EQ(named.fontHAnsi, named.fontAscii);
    EXPECT_TRUE(named.fontCs.isEmpty());
}

TEST(RtfImport, FontsPastTheTableLimitTakeTheDefaultWithAWarning)
{
    const int limit = import_limits::kMaxRtfFonts;
    QByteArray table;
    // The bound is inclusive on purpose: it writes limit + 1 fonts, numbered 0 to limit, so
    // exactly one does not fit.
    for (int i = 0; i <= limit; ++i)
        table += "{\\f" + QByteArray::number(i) + " F" + QByteArray::number(i) + ";}";
    // A font named again within the table keeps its entry.
    table += "{\\f0 Again;}";
    // The highest number that still fits. Testing it beside the first one that does not pins the
    // limit from both sides.
    const QByteArray last = QByteArray::number(limit - 1);
    const Document document = importRtf("{\\rtf1{\\fonttbl" + table + "}\\f0 a\\f" + last + " b\\f"
                                        + QByteArray::number(limit) + " c\\par}");
    const Paragraph& p = firstParagraph(document);
    ASSERT_EQ(p.text, QStringLiteral("abc"));
    // Renaming \f0 works even though the table is already full by then, because it replaces an
    // entry instead of adding one.
    EXPECT_EQ(charPropsAt(document, p, 0)->fontAscii, QStringLiteral("Again"));
    EXPECT_EQ(charPropsAt(document, p, 1)->fontAscii, QStringLiteral("F") + QString::fromLatin1(last));
    EXPECT_EQ(charPropsAt(document, p, 2)->fontAscii, QString());
    EXPECT_EQ(document.warnings,
              QStringList {"Part of this document was left out because it goes past a limit of the preview."});
}

TEST(RtfImport, ParagraphProperties)
{
    // The sign of \sl and the value of \slmult choose the line rule together. A negative \sl with
    // \slmult0 is an exact height, stored as the positive 360; a positive one is a minimum.
    // \slmult1 makes it a multiple in 240ths of a line, so 276 means 1.15 lines, and a source
    // without \slmult is expected to read the same way. The last paragraph has no \par and is
    // still kept.
    const Document document = importRtf("{\\rtf1\\qc\\li720\\ri360\\fi-360\\sb120\\sa240 a\\par"
                                        "\\pard\\qr\\sl-360\\slmult0 b\\par\\pard\\qj\\sl360\\slmult0 c\\par"
                                        "\\pard\\sl276\\slmult1 d\\par\\pard\\sl300 e}");
    ASSERT_EQ(document.mainStory.size(), 5u);
    const ParaProps& a = document.mainStory[0].paragraph.paraProps;
    EXPECT_EQ(a.alignment, ParaProps::kCenter);
    EXPECT_EQ(a.indentLeftTwips, 720);
    EXPECT_EQ(a.indentRightTwips, 360);
    EXPECT_EQ(a.indentFirstLineTwips, -360);
    EXPECT_EQ(a.spacingBeforeTwips, 120);
    EXPECT_EQ(a.spacingAfterTwips, 240);
    const struct {
        int alignment, lineRule, lineValue;
    } expected[] = {{ParaProps::kRight, ParaProps::kLineExact, 360},
                    {ParaProps::kJustify, ParaProps::kLineAtLeast, 360},
                    {ParaProps::kLeft, ParaProps::kLineAuto, 276},
                    {ParaProps::kLeft, ParaProps::kLineAuto, 300}};
    for (int i = 0; i < 4; ++i) {
        // Index 0 is the fully formatted paragraph checked above, so the expected rows start at
        // the second one. The zero indent below shows that \pard dropped its \li720.
        const ParaProps& props = document.mainStory[std::size_t(i) + 1].paragraph.paraProps;
        EXPECT_EQ(props.alignment, expected[i].alignment) << i;
        EXPECT_EQ(props.lineRule, expected[i].lineRule) << i;
        EXPECT_EQ(props.lineValue, expected[i].lineValue) << i;
        EXPECT_EQ(props.indentLeftTwips, 0) << i;
    }
}

TEST(RtfImport, TablesRowByRow)
{
    // Returns a reference into the document, which must stay alive while it is used. The checked
    // at() throws for a missing block, so the test fails instead of reading past the end.
    const auto table = [](const Document& document, std::size_t index) -> const Table& {
        return document.mainStory.at(index).table;
    };
    const Document simple = importRtf("{\\rtf1\\trowd\\cellx3000\\cellx6000 \\intbl A\\cell B\\cell\\row}");
    ASSERT_EQ(blockTexts(simple), QStringList {QStringLiteral("[table]")});
    // \cellx gives right edges, while the grid holds widths: edges 3000 and 6000 become 3000 and
    // 6000 - 3000.
    EXPECT_EQ(table(simple, 0).grid, (std::vector<int> {3000, 3000}));
    ASSERT_EQ(table(simple, 0).rows.size(), 1u);
    ASSERT_EQ(table(simple, 0).rows[0].cells.size(), 2u);
    EXPECT_EQ(table(simple, 0).rows[0].cells[1].blocks.at(0).paragraph.text, QStringLiteral("B"));
    EXPECT_EQ(table(simple, 0).rows[0].cells[0].blocks.size(), 1u);

    // The second edge lies left of the first, so its width becomes the minimum of 1 instead of
    // -1000. The third cell has no \cellx at all and gets a width of 2340. The empty middle cell
    // must still hold one blank paragraph.
    const Document wide = importRtf("{\\rtf1\\trowd\\cellx3000\\cellx2000 \\intbl A\\cell\\cell C\\cell\\row}");
    EXPECT_EQ(table(wide, 0).grid, (std::vector<int> {3000, 1, 2340}));
    const TableCell& empty = table(wide, 0).rows[0].cells[1];
    ASSERT_EQ(empty.blocks.size(), 1u);
    EXPECT_TRUE(empty.blocks[0].paragraph.text.isEmpty());

    // Text left open before \trowd becomes a one-cell table of its own.
    const Document open = importRtf("{\\rtf1 loose\\trowd\\cellx1000\\intbl A\\cell\\row\\pard after\\par}");
    EXPECT_EQ(blockTexts(open), (QStringList {"[table]", "[table]", "after"}));
    EXPECT_EQ(table(open, 0).rows[0].cells.at(0).blocks.at(0).paragraph.text, QStringLiteral("loose"));

    // Cells before a group holding the row's definition give two tables.
    const Document grouped = importRtf("{\\rtf1\\intbl A\\cell{\\trowd\\cellx1000\\row}}");
    ASSERT_EQ(blockTexts(grouped), (QStringList {"[table]", "[table]"}));
    EXPECT_EQ(table(grouped, 0).rows[0].cells.size(), 1u);
    EXPECT_TRUE(table(grouped, 1).rows[0].cells.empty());

    // \sect ends a paragraph into the body even inside a table.
    const Document sect = importRtf("{\\rtf1 \\intbl A\\sect B}");
    EXPECT_EQ(blockTexts(sect), (QStringList {"A", "B"}));
}

TEST(RtfImport, CellBordersShadingAndRowHeight)
{
    // Border words apply to the side named last, and cell properties gather until \cellx closes
    // that cell's definition. Everything before \cellx3000 therefore belongs to the first cell,
    // and the second starts clean. The text comes later and is matched to the definitions by
    // order.
    const Document document = importRtf(
        "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\trowd\\trrh-400\\trbrdrt\\brdrs\\brdrw10"
        "\\clbrdrt\\brdrdb\\brdrw30\\brdrcf1\\clbrdrb\\brdrs\\clcbpat1\\clvertalc\\clvmgf\\cellx3000"
        "\\clbrdrl\\brdrdot\\brdrw10\\clbrdrr\\brdrnone\\clvmrg\\cellx6000"
        "\\intbl A\\cell B\\cell\\row}");
    ASSERT_EQ(document.mainStory.size(), 1u);
    const Table& table = document.mainStory[0].table;
    EXPECT_EQ(table.borders.top.style, Border::kSingle);
    // Widths arrive in twips, 20 to a point, and are stored in eighths of a point: 10 twips are
    // half a point, so 4, and the 30 twips of the cell's top border give 12.
    EXPECT_EQ(table.borders.top.widthEighths, 4);
    ASSERT_EQ(table.rows.size(), 1u);
    // A negative \trrh means an exact height; the sign goes into the rule and the value is stored
    // positive.
    EXPECT_EQ(table.rows[0].heightTwips, 400);
    EXPECT_EQ(table.rows[0].heightRule, TableRow::kHeightExact);
    ASSERT_EQ(table.rows[0].cells.size(), 2u);
    const TableCell& first = table.rows[0].cells[0];
    EXPECT_EQ(first.borders.top.style, Border::kDouble);
    EXPECT_EQ(first.borders.top.widthEighths, 12);
    EXPECT_EQ(first.borders.top.color, QColor(255, 0, 0));
    // A style without a width still draws a hairline.
    EXPECT_EQ(first.borders.bottom.style, Border::kSingle);
    EXPECT_GT(first.borders.bottom.widthEighths, 0);
    EXPECT_EQ(first.borders.left.style, Border::kNone);
    EXPECT_EQ(first.shading, QColor(255, 0, 0));
    EXPECT_EQ(first.verticalAlign, TableCell::kCenter);
    EXPECT_EQ(first.vMerge, TableCell::kMergeRestart);
    const TableCell& second = table.rows[0].cells[1];
    EXPECT_EQ(second.borders.left.style, Border::kDotted);
    EXPECT_EQ(second.borders.right.style, Border::kNone);
    // The double top border of the first cell must not carry over to the second, which names no
    // top side.
    EXPECT_EQ(second.borders.top.style, Border::kNone);
    EXPECT_EQ(second.vMerge, TableCell::kMergeContinue);
}

TEST(RtfImport, PngAndJpegPicturesOthersShowNothing)
{
    // Width and height differ so that swapped dimensions would show in the sizes expected below.
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QByteArray png = glimra_test::imageBytes(image, "PNG");
    const QByteArray jpeg = glimra_test::imageBytes(image, "JPG");
    // A goal size is scaled per axis: 1440 at 50 percent gives 720, and the height of 720 has no
    // scale of its own. Without goals a pixel counts as 15 twips, so 4 by 2 pixels become 60 by
    // 30. The \blipuid digits are hex as well but must stay out of the picture data. In the shape
    // picture the raw PNG may contain braces, so its \bin length has to be honoured.
    const struct {
        const char* name;
        QByteArray rtf;
        QByteArray bytes; // empty: no picture
        int widthTwips, heightTwips;
    } cases[] = {
        {"png with goals", "{\\rtf1 a{\\pict\\pngblip\\picw4\\pich2\\picwgoal1440\\pichgoal720\\picscalex50 "
                           + png.toHex() + "}b}", png, 720, 720},
        {"jpeg at its own size", "{\\rtf1 a{\\pict{\\*\\blipuid 00ff}\\jpegblip\\picw4\\pich2\n" + jpeg.toHex() + "}b}",
         jpeg, 60, 30},
        {"shape picture, fallback left out",
         "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip\\bin" + QByteArray::number(png.size()) + " " + png
             + "}}{\\nonshppict{\\pict\\wmetafile8 0102}}b}",
         png, 60, 30},
        {"metafile", "{\\rtf1 a{\\pict\\wmetafile8\\picwgoal100\\pichgoal100 0102}b}", QByteArray(), 0, 0},
    };
    for (const auto& c : cases) {
        const Document document = importRtf(c.rtf);
        ASSERT_EQ(document.mainStory.size(), 1u) << c.name;
        const Paragraph& paragraph = firstParagraph(document);
        // An unsupported picture leaves neither an object nor a placeholder character, so the text
        // closes up to ab.
        if (c.bytes.isEmpty()) {
            EXPECT_EQ(paragraph.text, QStringLiteral("ab")) << c.name;
            EXPECT_TRUE(document.objects.empty()) << c.name;
            continue;
        }
        // A kept picture stands in the text as one object replacement character, U+FFFC, at the
        // place where its group was.
        EXPECT_EQ(paragraph.text, QStringLiteral("a\uFFFCb")) << c.name;
        ASSERT_EQ(document.objects.size(), 1u) << c.name;
        EXPECT_EQ(document.objects[0].imageBytes, c.bytes) << c.name;
        EXPECT_EQ(document.objects[0].kind, DrawingObject::kImage) << c.name;
        EXPECT_EQ(document.objects[0].widthTwips, c.widthTwips) << c.name;
        EXPECT_EQ(document.objects[0].heightTwips, c.heightTwips) << c.name;
    }
}

TEST(RtfImport, RightToLeftParagraphs)
{
    // \ltrpar switches the direction back without a \pard, and \pard by itself also clears it, as
    // the last paragraph shows.
    const Document document = importRtf("{\\rtf1\\rtlpar\\qr a\\par\\ltrpar b\\par\\pard\\rtlpar c\\par\\pard d}");
    ASSERT_EQ(document.mainStory.size(), 4u);
    EXPECT_TRUE(document.mainStory[0].paragraph.paraProps.bidi);
    // Alignment names the end side of the paragraph's direction.
    EXPECT_EQ(document.mainStory[0].paragraph.paraProps.alignment, ParaProps::kRight);
    EXPECT_FALSE(document.mainStory[1].paragraph.paraProps.bidi);
    EXPECT_TRUE(document.mainStory[2].paragraph.paraProps.bidi);
    EXPECT_FALSE(document.mainStory[3].paragraph.paraProps.bidi);
}

// Interning at every append stays linear: each of these runs has its own
// properties, and the pool keeps every one exactly once.
TEST(RtfImport, TwoHundredThousandDistinctRunsInternOnce)
{
    constexpr int kRuns = 200000;
    QByteArray rtf = "{\\rtf1 ";
    // One run takes at most 11 bytes: three for \fs, up to six digits, a space and the x. Twelve
    // per run therefore avoids repeated reallocation.
    rtf.reserve(kRuns * 12);
    for (int i = 1; i <= kRuns; ++i)
        rtf += "\\fs" + QByteArray::number(i) + " x";
    // Returning to size 1 after all the others opens a new span, hence kRuns + 1 of them, but has
    // to find the very first pool entry again. Comparing with the latest entry alone would add a
    // duplicate.
    rtf += "\\fs1 y}";
    const Document document = importRtf(rtf);
    EXPECT_EQ(document.chpPool.size(), std::size_t(kRuns));
    const Paragraph& p = firstParagraph(document);
    ASSERT_EQ(p.spans.size(), std::size_t(kRuns + 1));
    EXPECT_EQ(p.spans.back().chp, p.spans.front().chp);
}

} // namespace

namespace {

// Symbol-font text arrives as bytes, private-use escapes or plain letters;
// each reads as the character the font draws.
TEST(RtfImport, SymbolFontCharactersReadAsTheirCharacters)
{
    // The space after \'b7 is text, because a hex escape has no delimiter, and the a after it
    // reads as alpha in Symbol. -3917 wraps to U+F0B3, whose low byte B3 is the greater-or-equal
    // sign in Symbol; -3844 wraps to U+F0FC and meets \'fc at the same Wingdings check mark. Back
    // in Arial the same codes stay a middle dot and the bare private-use character, so the mapping
    // depends on the current font.
    const Document document = importRtf(
        "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}{\\f2\\fnil\\fcharset2 Wingdings;}}"
        "\\f1\\'b7 a\\u-3917?\\f2\\u-3844?\\'fc\\f0 \\'b7\\u-3917?}");
    EXPECT_EQ(firstParagraph(document).text, QString::fromUtf8("\xE2\x80\xA2 \xCE\xB1\xE2\x89\xA5\xE2\x9C\x93\xE2\x9C\x93"
                                                               "\xC2\xB7\xEF\x82\xB3"));
}

TEST(RtfImport, HiddenTextAndShapePictureWordsAreNotShown)
{
    const QByteArray png = glimra_test::imageBytes(QImage(2, 2, QImage::Format_RGB32), "PNG");
    // Hiding is character state: in a group it ends with the brace, otherwise with \v0. The two
    // spaces in the result are the one after open and the second one after \v0, whose first space
    // only ends the control word. The nested shape picture groups still yield their picture once,
    // while the word stray beside it is dropped.
    const Document document = importRtf("{\\rtf1 open {\\v secret}\\v more\\v0  end"
                                        "{\\*\\shppict {\\*\\shppict {\\pict\\pngblip " + png.toHex()
                                        + "}stray}}z}");
    EXPECT_EQ(firstParagraph(document).text, QStringLiteral("open  end\uFFFCz"));
    EXPECT_EQ(document.objects.size(), 1u);
}

TEST(RtfImport, ParagraphShadingFillsTheParagraph)
{
    // \shading is in hundredths of a percent and says how much of the pattern colour covers the
    // background. At 10000 the foreground fills everything. At 5000 navy and white mix evenly: (0
    // + 255) / 2 rounds to 128 and (128 + 255) / 2 to 192. \cf2 colours the text and has no effect
    // on the fill.
    const Document document = importRtf("{\\rtf1{\\colortbl;\\red0\\green0\\blue128;\\red255\\green255\\blue255;}"
                                        "\\cbpat1\\cf2 dark\\par"
                                        "\\pard\\cfpat1\\shading10000 fore\\par"
                                        "\\pard\\cfpat1\\cbpat2\\shading5000 half\\par"
                                        "\\pard plain}");
    ASSERT_EQ(document.mainStory.size(), 4u);
    const auto shading = [&](std::size_t i) { return document.mainStory[i].paragraph.paraProps.shading; };
    EXPECT_EQ(shading(0), QColor(0, 0, 128));
    EXPECT_EQ(shading(1), QColor(0, 0, 128));
    EXPECT_EQ(shading(2), QColor(128, 128, 192));
    // \pard clears the shading, so a plain paragraph reports an invalid colour and not white.
    EXPECT_FALSE(shading(3).isValid());
}

} // namespace
