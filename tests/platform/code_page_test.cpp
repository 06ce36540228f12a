/*
 * Checks the mapping from code page numbers, charsets and language ids to codecs, and the decoding
 * built on it.
 */
#include "platform/code_page.h"

#include <QTextCodec>

#include <gtest/gtest.h>

namespace {

TEST(CodePage, EveryTablePageHasACodecAndUnknownPagesFail)
{
    // The name must also be one that Qt can resolve, since a table entry without a codec could not
    // decode anything.
    for (int page : {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 10000, 10001}) {
        const QByteArray name = code_page::codecName(page);
        ASSERT_FALSE(name.isEmpty()) << page;
        EXPECT_NE(QTextCodec::codecForName(name), nullptr) << page << " " << name.constData();
    }
    EXPECT_EQ(code_page::codecName(950), QByteArrayLiteral("Big5"));
    // A marker value: both failing calls, an unknown page and empty input on a known page, must
    // leave the output as it was.
    QString out = QStringLiteral("kept");
    EXPECT_FALSE(code_page::toUnicode(12345, QByteArrayLiteral("abc"), &out));
    EXPECT_FALSE(code_page::toUnicode(1252, QByteArray(), &out));
    EXPECT_EQ(out, QStringLiteral("kept"));
}

TEST(CodePage, DecodesWindowsPagesAndTakesZeroAsAnsi)
{
    QString out;
    // Two bytes for each character, so four bytes give two.
    ASSERT_TRUE(code_page::toUnicode(936, QByteArrayLiteral("\xD6\xD0\xCE\xC4"), &out));
    EXPECT_EQ(out, QString::fromUtf8("中文"));
    // 0x80 is the euro sign in 1252, not a C1 control as in Latin-1.
    ASSERT_TRUE(code_page::toUnicode(0, QByteArrayLiteral("\x80"), &out));
    EXPECT_EQ(out, QString(QChar(0x20AC)));
    ASSERT_TRUE(code_page::toUnicode(1251, QByteArrayLiteral("\xC0"), &out));
    EXPECT_EQ(out, QString(QChar(0x0410)));
}

TEST(CodePage, CharsetsAndLanguagesName)
{
    // A result of 0 means the charset names no page of its own, as for 1, 2, -1 and the unknown
    // 999.
    const std::pair<int, int> charsets[] = {{0, 1252}, {1, 0}, {2, 0}, {77, 10000}, {78, 10001}, {128, 932}, {134, 936},
                                            {136, 950}, {204, 1251}, {238, 1250}, {255, 850}, {-1, 0}, {999, 0}};
    for (const auto& [charset, page] : charsets)
        EXPECT_EQ(code_page::forCharset(charset), page) << charset;
    // Language 0 falls back to 1252, unlike an unknown charset, which gives 0.
    const std::pair<std::uint16_t, int> languages[] = {{0x0409, 1252}, {0x0411, 932}, {0x0804, 936},
                                                       {0x0404, 950}, {0x0419, 1251}, {0x0000, 1252}};
    for (const auto& [lid, page] : languages)
        EXPECT_EQ(code_page::ansiCodePageForLanguage(lid), page) << lid;
}

} // namespace
