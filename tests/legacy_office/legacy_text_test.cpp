/*
 * Checks the small helpers below the legacy readers: the defaults of a fresh record, text decoding
 * by code page and as UTF-16, the cleaning of control characters, and the conversion of bitmaps
 * without a file header to PNG. The functions are called directly on short byte arrays, with no
 * file involved. Text ranges and bitmaps that cannot be right give an empty result, while an
 * unknown code page falls back to another codec.
 */
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_text.h"
#include "tests/support/word_fixture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(LegacyRecord, DefaultsAndKindNames)
{
    const LegacyOfficeDocument doc;
    EXPECT_EQ(doc.kind, LegacyKindUnknown);
    EXPECT_EQ(doc.slideWidth, 5760);
    EXPECT_EQ(doc.slideHeight, 4320);
    EXPECT_TRUE(doc.blocks.empty() && doc.sheets.empty() && doc.slideImages.empty() && doc.warnings.isEmpty());
    const LegacyOfficeBlock block;
    EXPECT_EQ(block.type, LegacyBlockParagraph);
    // -1 stands for no page, because 0 is already the first page. The colour indexes below follow
    // the same rule.
    EXPECT_EQ(block.pageIndex, -1);
    const LegacyCharacterStyle style;
    EXPECT_EQ(style.colorIndex, -1);
    EXPECT_EQ(style.highlightIndex, -1);
    EXPECT_EQ(style.characterScale, 100);
    EXPECT_EQ(LegacyOfficeParser::kindDisplayName(LegacyKindWord), QStringLiteral("Word 97-2003"));
    // A value outside the enum gets the general name, so the function has an answer for it.
    EXPECT_EQ(LegacyOfficeParser::kindDisplayName(LegacyOfficeKind(7)), QStringLiteral("Legacy Office"));
}

TEST(LegacyText, CodePagesFallBackWhenTheConversionFails)
{
    EXPECT_EQ(decodeCodePageText(QByteArrayLiteral("\xD6\xD0\xCE\xC4"), 936), QString::fromUtf8("中文"));
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1. The result
    // shows that page 0, and a negative page below, are read as Windows-1252.
    EXPECT_EQ(decodeCodePageText(QByteArrayLiteral("\x80"), 0), QString(QChar(0x20AC)));
    EXPECT_EQ(decodeCodePageText(QByteArrayLiteral("\x80"), -5), QString(QChar(0x20AC)));
    // An unknown page uses the local 8-bit codec.
    EXPECT_EQ(decodeCodePageText(QByteArrayLiteral("abc"), 4242), QStringLiteral("abc"));
    EXPECT_TRUE(decodeCodePageText(QByteArray(), 1252).isEmpty());
    EXPECT_EQ(decodeLatin1Text(QByteArrayLiteral("\xE9")), QString(QChar(0xE9)));
}

TEST(LegacyText, Utf16Ranges)
{
    // The units are A, zero and B. The explicit length of 6 is needed because the constructor
    // would otherwise stop at the first zero byte.
    const QByteArray bytes("A\0\0\0B\0", 6);
    struct Case {
        int offset, length;
        QString expected;
    };
    const Case cases[] = {
        {0, 6, QStringLiteral("A")},   // stops at the zero unit
        {4, 2, QStringLiteral("B")},
        {0, 5, QStringLiteral("A")},   // odd last byte ignored
        {2, 5, QString()},             // runs past the end
        {-1, 2, QString()},
        {0, 0, QString()},
        {0x7FFFFFFF, 0x7FFFFFFF, QString()}, // the sum must not wrap into range
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeUtf16LeText(bytes, c.offset, c.length), c.expected) << c.offset << " " << c.length;
    const QByteArray ab("a\0b\0", 4);
    // Five bytes are asked for and four exist. The whole range is refused, not shortened to what
    // fits. Three bytes do fit and give one full unit.
    EXPECT_EQ(decodeUtf16LeText(ab, 0, 5), QString());
    EXPECT_EQ(decodeUtf16LeText(ab, 0, 3), QStringLiteral("a"));
}

TEST(LegacyText, CleanText)
{
    // Characters 7 and 1 are dropped, 0x0B becomes a line feed and the space at the end is
    // trimmed.
    const QString raw = QString(QChar(7)) + QLatin1Char('a') + QChar(0x0B) + QLatin1Char('b') + QChar(1) + QLatin1Char(' ');
    EXPECT_EQ(cleanLegacyText(raw), QStringLiteral("a\nb"));
    // Carriage return and form feed inside the text stay, and the no-break space becomes a plain
    // space.
    EXPECT_EQ(cleanLegacyText(QStringLiteral("x\ry\fz") + QChar(0xA0) + QLatin1Char('w')), QStringLiteral("x\ry\fz w"));
}

TEST(LegacyText, DibHeadersAndLimits)
{
    // 8-bit, 40-byte header, colours used 0: the 1024-byte palette puts the pixels at 1078.
    const QByteArray dib = word_fixture::dib8(3, 2);
    // The offset of 1078 is the 14-byte file header, the 40-byte info header and 256 palette
    // entries of 4 bytes. A wrong offset would shift the pixels checked below.
    const QImage image = QImage::fromData(dibToPng(dib), "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0x40, 255 - 0x40, 0x40)); // palette entry 0x40 (BGR order)

    // Core header: 12 bytes, 24-bit, no palette.
    QByteArray core = word_fixture::le32(12) + word_fixture::le16(2) + word_fixture::le16(1) + word_fixture::le16(1)
        + word_fixture::le16(24);
    // Colours are stored as blue, green, red, so 00 00 FF is red. Two pixels take 6 bytes, and
    // rows are padded to a multiple of 4.
    core += QByteArray("\x00\x00\xFF\x00\x00\xFF\x00\x00", 8); // two red pixels, row padded to 8
    const QImage coreImage = QImage::fromData(dibToPng(core), "PNG");
    ASSERT_FALSE(coreImage.isNull());
    EXPECT_EQ(coreImage.pixel(1, 0), qRgb(255, 0, 0));

    QByteArray lying = dib;
    // The header claims to be 5000 bytes long, more than the data holds, and must be refused
    // before anything is read at that offset.
    lying.replace(0, 4, word_fixture::le32(5000));
    EXPECT_TRUE(dibToPng(lying).isEmpty());
    // Eleven bytes are one short of the smallest header, which has 12.
    EXPECT_TRUE(dibToPng(dib.left(11)).isEmpty());
    // A header that claims more pixels than the decoder allows is never decoded.
    QByteArray huge = dib;
    // Bytes 4 to 11 of the 40-byte header hold width and height. 100000 by 100000 is ten thousand
    // million pixels, which also does not fit in 32 bits.
    huge.replace(4, 8, word_fixture::le32(100000) + word_fixture::le32(100000));
    EXPECT_TRUE(dibToPng(huge).isEmpty());
}

} // namespace
