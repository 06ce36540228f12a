/*
 * Feeds whole Word files to readWordBytes and raw bytes to recoverReadableText. Documents come
 * from the fixture helpers, or from withPieces when a test needs a piece table written by hand.
 * The normal path goes from the FIB to the table stream it names, then to the piece table and the
 * stories. When that path breaks, the reader falls back to scanning the stream for readable text,
 * which the tests recognise by the piece-table warning and by blocks without runs. Refused files,
 * Word 6.0/95 files and the limits on size, pieces and fragments are covered too.
 */
#include "legacy_office/word_reader.h"
#include "tests/legacy_office/word_test_support.h"
#include "tests/legacy_office/word_test_support.h"
#include "tests/support/compound_file_writer.h"

#include <QTextCodec>

#include <gtest/gtest.h>

using namespace word_fixture;

namespace {

// Marks the fallback to recovered text. The tests compare whole lists with it, so it has to match
// the reader's wording exactly.
const QString kPieceWarning =
    QStringLiteral("The Word piece table could not be decoded completely; readable text recovery was used.");

// Gives the same three paragraphs in either storage form. The last one differs because Cyrillic
// and Chinese characters have no place in the 8-bit form, while the accented letter fits both. The
// run lengths of the second paragraph cover "Sales " (6) and "rose" (4); the rest of the sentence
// has no entry and must come out as a third run.
Document sampleDocument(bool compressed)
{
    Document doc;
    doc.compressed = compressed;
    doc.paragraphs.push_back(wordParagraph(QStringLiteral("Quarterly report")));
    doc.paragraphs.push_back(wordParagraph(QStringLiteral("Sales rose in every region this quarter."),
                                           sprm8(0x2403, 1),
                                           {{6, QByteArray()}, {4, sprm8(0x0835, 1) + sprm16(0x4A43, 24)}}));
    doc.paragraphs.push_back(wordParagraph(compressed ? QStringLiteral("Caf\u00e9 and tab\there.")
                                                      : QString::fromUtf8("Итоги \u4e2d\u6587 and tab\there.")));
    return doc;
}

TEST(WordReader, ReadsParagraphsRunsAndHeadingsFromBothPieceKinds)
{
    for (bool compressed : {true, false}) {
        SCOPED_TRACE(compressed);
        LegacyOfficeDocument doc;
        QString error;
        ASSERT_TRUE(readWordBytes(buildFile(sampleDocument(compressed)), &doc, &error)) << error.toStdString();
        EXPECT_EQ(doc.kind, LegacyKindWord);
        EXPECT_EQ(doc.title, QStringLiteral("Report.final"));
        EXPECT_TRUE(doc.warnings.isEmpty()) << doc.warnings.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(doc.blocks.size(), 3u);
        // No formatting argument marks the first line as a heading, so the reader takes it for one
        // by itself, while the full sentence stays a paragraph.
        EXPECT_EQ(doc.blocks[0].type, LegacyBlockHeading);
        EXPECT_EQ(doc.blocks[1].type, LegacyBlockParagraph);
        EXPECT_EQ(doc.blocks[1].paragraphStyle.alignment, LegacyAlignCenter);
        ASSERT_EQ(doc.blocks[1].runs.size(), 3u);
        EXPECT_EQ(doc.blocks[1].runs[0].text, QStringLiteral("Sales "));
        EXPECT_EQ(doc.blocks[1].runs[1].text, QStringLiteral("rose"));
        EXPECT_TRUE(doc.blocks[1].runs[1].style.bold);
        // The size is kept in half-points, as in the file: 24 stands for 12 points.
        EXPECT_EQ(doc.blocks[1].runs[1].style.sizeHalfPoints, 24);
        EXPECT_FALSE(doc.blocks[1].runs[2].style.bold);
        // The block text keeps the tab, whereas the run text, which is what gets drawn, has it
        // replaced by four spaces.
        const QString third = sampleDocument(compressed).paragraphs[2].text;
        EXPECT_EQ(doc.blocks[2].text, third);
        EXPECT_EQ(doc.blocks[2].runs[0].text, QString(third).replace(QLatin1Char('\t'), QStringLiteral("    ")));
    }
}

TEST(WordReader, RefusesEncryptedShortAndOversizedDocuments)
{
    Document encrypted = sampleDocument(true);
    // Bit 0x0100 of the FIB flags marks an encrypted file. It has to be checked before text is
    // decoded, or scrambled bytes would be shown.
    encrypted.fib.flags |= 0x0100;
    // At 31 bytes the stream is one short of the 32 the reader needs, and it is reported like an
    // absent part. The recovery test below uses 32 and gets past this check.
    const QByteArray shortFile = cfb_fixture::build({{QStringLiteral("WordDocument"), QByteArray(31, 'x')}});
    cfb_fixture::Layout oversized = cfb_fixture::write({{QStringLiteral("WordDocument"), buildStreams(sampleDocument(true)).wordDocument}});
    // A directory entry takes 128 bytes and keeps the stream size at offset 120. Entry 0 is the
    // root, so the single stream is entry 1. The size is set to 256 MiB plus one without adding
    // data: the claimed length alone must cause the refusal.
    cfb_fixture::put64(&oversized.bytes, oversized.entryOffset(1) + 120, 0x10000001ull);
    const struct {
        const char* name;
        QByteArray file;
        QString message;
    } cases[] = {
        {"encrypted", buildFile(encrypted),
         QStringLiteral("This document is encrypted or password-protected and cannot be previewed.")},
        {"short", shortFile,
         QStringLiteral("The document is missing a required part (WordDocument) and cannot be previewed.")},
        {"oversized", oversized.bytes,
         QStringLiteral("This document exceeds an internal safety limit (max_stream_bytes) and cannot be previewed.")},
    };
    for (const auto& c : cases) {
        LegacyOfficeDocument doc;
        QString error;
        EXPECT_FALSE(readWordBytes(c.file, &doc, &error)) << c.name;
        EXPECT_EQ(error, c.message) << c.name;
    }

    // A version 3 file with garbage above the low half of the size is read
    // at the low half, not refused.
    const Streams sample = buildStreams(sampleDocument(true));
    cfb_fixture::Layout garbage = cfb_fixture::write(
        {{QStringLiteral("WordDocument"), sample.wordDocument}, {QStringLiteral("1Table"), sample.table}});
    // 0x1000000000 sets bit 36, above the low 32 bits, so the low half still holds the true size.
    // Version 3 files may have garbage up there, so it is ignored, unlike the large value above,
    // which lies within the low half.
    cfb_fixture::put64(&garbage.bytes, garbage.entryOffset(2) + 120, 0x1000000000ull + std::uint64_t(sample.wordDocument.size()));
    CompoundFile compound;
    ASSERT_TRUE(compound.open(garbage.bytes, nullptr));
    EXPECT_EQ(compound.findStream(QStringLiteral("WordDocument"))->size, std::uint64_t(sample.wordDocument.size()));
    LegacyOfficeDocument read;
    QString error;
    EXPECT_TRUE(readWordBytes(garbage.bytes, &read, &error)) << error;
    EXPECT_FALSE(read.blocks.empty());
}

TEST(WordReader, WrongSignatureWarnsOnceAndStillReadsThePieceTable)
{
    // A wrong signature is a warning, not a refusal. The three runs of the second paragraph show
    // that the piece table and formatting were still used, not plain text recovery.
    Document doc = sampleDocument(true);
    doc.fib.wIdent = 0x1234;
    LegacyOfficeDocument out;
    ASSERT_TRUE(readWordBytes(buildFile(doc), &out));
    EXPECT_EQ(out.warnings, QStringList {QStringLiteral("Unexpected Word FIB signature; attempting recovery.")});
    EXPECT_EQ(out.blocks.size(), 3u);
    EXPECT_EQ(out.blocks[1].runs.size(), 3u);
}

TEST(WordReader, TableStreamFollowsTheFibFlag)
{
    Document doc = sampleDocument(true);
    doc.fib.flags = 0; // says 0Table
    LegacyOfficeDocument zeroTable;
    // The second argument of fileOf picks the name the table stream is stored under: false gives
    // 0Table, which agrees with the cleared flag, and true gives 1Table.
    ASSERT_TRUE(readWordBytes(fileOf(buildStreams(doc), false), &zeroTable));
    EXPECT_TRUE(zeroTable.warnings.isEmpty());
    EXPECT_EQ(zeroTable.blocks[1].runs.size(), 3u);

    // The table stream only exists as 1Table: recovery.
    LegacyOfficeDocument recovered;
    // The reader does not try the other table name when the one in the flag is absent. It recovers
    // the text instead.
    ASSERT_TRUE(readWordBytes(fileOf(buildStreams(doc), true), &recovered));
    EXPECT_EQ(recovered.warnings, QStringList {kPieceWarning});
    ASSERT_FALSE(recovered.blocks.empty());
    // Recovered blocks have text but no runs, since formatting is read through the table stream.
    EXPECT_TRUE(recovered.blocks[0].runs.empty());
    EXPECT_TRUE(blockTexts(recovered).join(QLatin1Char('|')).contains(QStringLiteral("Quarterly report")));
}

TEST(WordReader, RecoveryWithNothingReadableFailsWithTheWarningKept)
{
    Fib fib;
    // The local variable hides the helper function of the same name, hence the qualified call.
    // Cutting the FIB to 32 bytes leaves just enough to be accepted and nothing to recover text
    // from.
    QByteArray stream = word_fixture::fib(fib).left(32);
    const QByteArray file = cfb_fixture::build({{QStringLiteral("WordDocument"), stream}, {QStringLiteral("1Table"), QByteArray()}});
    LegacyOfficeDocument doc;
    QString error;
    EXPECT_FALSE(readWordBytes(file, &doc, &error));
    EXPECT_EQ(error, QStringLiteral("No readable Word document content was found."));
    // The warnings are kept on failure, so a caller can still tell that recovery was tried.
    EXPECT_EQ(doc.warnings, QStringList {kPieceWarning});
}

TEST(WordReader, MainAndTextBoxStoriesFollowTheCharacterCounts)
{
    Document doc;
    // The text-box story lies behind the main one in the same text, and the character counts in
    // the FIB are the only thing that separates them.
    doc.paragraphs.push_back(wordParagraph(QStringLiteral("Main story")));
    doc.textBoxStory = QStringLiteral("First box\rSecond box\r");
    LegacyOfficeDocument out;
    ASSERT_TRUE(readWordBytes(buildFile(doc), &out));
    EXPECT_EQ(blockTexts(out), (QStringList {QStringLiteral("0:Main story"), QStringLiteral("4:First box"),
                                             QStringLiteral("4:Second box")}));
    EXPECT_EQ(out.warnings, QStringList {QStringLiteral(
                                "Text box content was recovered without original shape position or text direction.")});

    // ccpTxbx 0: no text-box story even though text follows the main story.
    Streams streams = buildStreams(doc);
    Fib fib;
    // Finds ccpTxbx in the FIB: 32 bytes of base plus the 2-byte count csw make 34, then come csw
    // 16-bit words, a 2-byte count, and nine 4-byte values before the wanted one. With a csw of 14
    // that is 34 + 28 + 2 + 36 = 100.
    const int ccpTxbxAt = 34 + 2 * fib.csw + 2 + 4 * 9;
    streams.wordDocument.replace(ccpTxbxAt, 4, le32(0));
    LegacyOfficeDocument noBoxes;
    ASSERT_TRUE(readWordBytes(fileOf(streams), &noBoxes));
    EXPECT_EQ(blockTexts(noBoxes), QStringList {QStringLiteral("0:Main story")});
}

// The streams of a document whose piece table is written by hand.
QByteArray withPieces(const std::vector<Piece>& pieces, const QByteArray& text, std::int32_t ccpText = 0,
                      const QByteArray& prcsOnly = QByteArray())
{
    // Pads the FIB with zeros to 1024 bytes so that the text starts at a fixed offset that the
    // pieces can name. The FIB must not outgrow this, or the offsets would miss the text. The CLX
    // fills the table stream from offset 0, which is what entry 33 states; prcsOnly takes its
    // place when given.
    Fib fib;
    fib.ccp[0] = ccpText;
    QByteArray table = prcsOnly.isEmpty() ? clx(pieces) : prcsOnly;
    fib.pairs[33] = {0, std::uint32_t(table.size())};
    QByteArray stream = word_fixture::fib(fib);
    stream.append(QByteArray(1024 - stream.size(), '\0'));
    stream += text;
    return cfb_fixture::build({{QStringLiteral("WordDocument"), stream}, {QStringLiteral("1Table"), table}});
}

TEST(WordReader, PiecesDecodeByTheirFlagAndOrder)
{
    // An 8-bit piece at byte 1024 (stored as 2048 with bit 30) and a UTF-16
    // piece at 1030 that stops at its U+0000.
    QByteArray text("Hello\r", 6);
    text += QByteArray("W\0o\0\0\0x\0", 8);
    // The first piece covers bytes 1024 to 1029 and the second the four UTF-16 units from 1030, of
    // which "x" after the U+0000 is dropped. The third is empty and adds nothing.
    const std::vector<Piece> pieces = {{0, 6, compressedFc(1024)}, {6, 10, 1030}, {10, 10, 1024}};
    LegacyOfficeDocument doc;
    ASSERT_TRUE(readWordBytes(withPieces(pieces, text), &doc));
    EXPECT_EQ(blockTexts(doc), (QStringList {QStringLiteral("0:Hello"), QStringLiteral("0:Wo")}));

    // ccpText 0 makes the whole text the main story; ccpText 3 cuts it.
    LegacyOfficeDocument cut;
    // The count ends the main story inside the first piece, so "Hello" is cut after three
    // characters and the second piece does not appear.
    ASSERT_TRUE(readWordBytes(withPieces(pieces, text, 3), &cut));
    EXPECT_EQ(blockTexts(cut), QStringList {QStringLiteral("0:Hel")});

    // A CLX of only Prc entries has no piece table.
    const QByteArray prcs = QByteArray("\x01\x02\x00", 3) + QByteArray(2, 'p');
    LegacyOfficeDocument recovered;
    ASSERT_TRUE(readWordBytes(withPieces({}, QByteArray("Readable words"), 0, prcs), &recovered));
    EXPECT_EQ(recovered.warnings, QStringList {kPieceWarning});
}

TEST(WordReader, PiecesSharingBytesCannotMultiplyTheText)
{
    // 20000 pieces of 1000 characters each, all over the same 1000 bytes.
    std::vector<Piece> pieces;
    // The character ranges join up without gaps, so position checks alone would accept them.
    // Decoded in full they would give 20 million characters from 1000 bytes.
    for (std::uint32_t i = 0; i < 20000; ++i)
        pieces.push_back({i * 1000, (i + 1) * 1000, compressedFc(1024)});
    const QByteArray text = QByteArray(999, 'a') + '\r';
    LegacyOfficeDocument doc;
    ASSERT_TRUE(readWordBytes(withPieces(pieces, text), &doc));
    EXPECT_EQ(doc.warnings, QStringList {kPieceWarning});
    qint64 total = 0;
    for (const LegacyOfficeBlock& block : doc.blocks)
        total += block.text.size();
    // The stream is 1024 bytes of FIB and padding plus 1000 of text. The text shown may not be
    // longer than the stream it came from.
    EXPECT_LE(total, 1024 + 1000);
}

TEST(WordRecovery, KeepsDistinctFragmentsOfBothPassesUpToTheCap)
{
    // The literals are split because the hex escape before "abc" would otherwise take in its
    // letters. The size 22 counts 21 written bytes and the closing zero, an even number, so the
    // UTF-16 text added next begins on a 2-byte boundary.
    QByteArray bytes = QByteArray("alpha beta\x01" "gamma\x02" "abc\x03", 22);
    for (const char c : QByteArray("delta words"))
        bytes += QByteArray(1, c) + '\0';
    bytes += QByteArray(2, '\0');
    const QString recovered = recoverReadableText(bytes, 1252);
    const QStringList parts = recovered.split(QChar(0x0D));
    ASSERT_GE(parts.size(), 3);
    // Byte-pass fragments come first; fragments under four characters are dropped.
    EXPECT_EQ(parts.mid(0, 2), (QStringList {QStringLiteral("alpha beta"), QStringLiteral("gamma")}));
    EXPECT_EQ(parts.last(), QStringLiteral("delta words"));
    EXPECT_FALSE(parts.contains(QStringLiteral("abc")));

    // The same words as 8-bit and as UTF-16 text come out once.
    QByteArray twice = QByteArray("several words\x01", 14);
    // The 8-bit copy takes 14 bytes and 2 more are put in front, so the UTF-16 copy begins at 16,
    // again an even offset. Both passes find the words, and the second find must be dropped as a
    // duplicate.
    for (const char c : QByteArray("several words"))
        twice += QByteArray(1, c) + '\0';
    twice.prepend(QByteArray(2, '\x01'));
    EXPECT_EQ(recoverReadableText(twice, 1252).split(QChar(0x0D)).count(QStringLiteral("several words")), 1);

    QByteArray many;
    // Of the 700 distinct fragments the first 600 are kept in order, so the cap cuts the end and
    // not the beginning.
    for (int i = 0; i < 700; ++i)
        many += "fragment " + QByteArray::number(i) + '\x01';
    const QStringList kept = recoverReadableText(many, 1252).split(QChar(0x0D));
    ASSERT_EQ(kept.size(), 600);
    EXPECT_EQ(kept.first(), QStringLiteral("fragment 0"));
    EXPECT_EQ(kept.last(), QStringLiteral("fragment 599"));
}

// Recovered text shows what a reader sees: field results without their
// codes, and each piece of text in the one encoding it was written in.
TEST(WordRecovery, FieldCodesAndTextReadTwiceStayOut)
{
    // Writes each character as a little-endian 16-bit unit, the form Word uses for UTF-16 text.
    const auto utf16 = [](const QString& text) {
        QByteArray bytes;
        for (const QChar c : text)
            bytes += word_fixture::le16(c.unicode());
        return bytes;
    };
    const QString chinese = QStringLiteral("中文内容测试文本");
    const QString russian = QStringLiteral("Привет мир, вот текст");
    const struct {
        const char* name;
        QByteArray bytes;
        int codePage;
        QString expected;
    } cases[] = {
        {"fields", QByteArray("Visit \x13 HYPERLINK \"http://a\" \x14our site\x15 now; \x13 IF \x13 REF x \x14nested result\x15"
                              " = 1 \x14outer result\x15 done"),
         1252, QStringLiteral("Visit\rour site\rnow;\router result\rdone")},
        {"8-bit Latin", QByteArray("plain words here"), 1252, QStringLiteral("plain words here")},
        {"8-bit Cyrillic", QTextCodec::codecForName("windows-1251")->fromUnicode(russian), 1251, russian},
        {"UTF-16 Chinese", utf16(chinese), 936, chinese},
        {"UTF-16 Russian", utf16(russian), 1251, russian},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recoverReadableText(c.bytes, c.codePage), c.expected) << c.name;
}

// Word 6.0 and 95 files hold 8-bit text in their own FIB layout; it comes
// out in the author's order, plain, without field codes.
TEST(WordReader, Word6TextComesOutPlainInOrder)
{
    // The literal is split after the 0x14 byte because the hex escape would otherwise take in the
    // digits of "12". The PAGE code is dropped and its result stays, giving "12 of the book".
    const QByteArray text = QByteArray("Title\rFirst paragraph ends here.\r\x13 PAGE \x14" "12\x15 of the book\rLast one.\r");
    // The same text is stored both ways, with and without the complex layout, and both must give
    // the same blocks in the same order.
    for (bool complex : {false, true}) {
        SCOPED_TRACE(complex);
        LegacyOfficeDocument doc;
        QString error;
        ASSERT_TRUE(readWordBytes(word_fixture::word6File(text, complex), &doc, &error)) << error;
        EXPECT_EQ(blockTexts(doc), (QStringList {QStringLiteral("0:Title"), QStringLiteral("1:First paragraph ends here."),
                                                 QStringLiteral("0:12 of the book"), QStringLiteral("1:Last one.")}));
        EXPECT_EQ(doc.warnings, QStringList {QStringLiteral(
                                    "This Word 6.0/95 document is shown as plain text, without its formatting.")});
        ASSERT_EQ(doc.blocks[1].runs.size(), 1u);
        // Without formatting from the file, the run gets fixed defaults: Times New Roman at 20
        // half-points, which is 10 points.
        EXPECT_EQ(doc.blocks[1].runs[0].style.font, QStringLiteral("Times New Roman"));
        EXPECT_EQ(doc.blocks[1].runs[0].style.sizeHalfPoints, 20);
    }
    // The language gives the code page.
    LegacyOfficeDocument russian;
    // Language 0x0419 is Russian, which selects windows-1251, where the six bytes from 0xCF on
    // spell the expected word. Under a Western code page they would come out as accented Latin
    // letters.
    ASSERT_TRUE(readWordBytes(word_fixture::word6File(QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2\r"), false, 0x0419), &russian));
    EXPECT_EQ(russian.blocks.at(0).text, QStringLiteral("Привет"));
}

} // namespace
