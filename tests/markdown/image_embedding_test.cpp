/*
 * Turns Markdown picture links into data URIs and checks which links are left as written. The
 * fixture fills a temporary folder with small picture files, and its tests run Markdown through
 * embedLocalImages with that folder as the base, comparing mostly whole output strings so that the
 * surrounding text is checked too. The bytes written to disk are the same ones that are
 * base64-coded into the expected URI. Later cases cover SVG conversion, files that must not be
 * read, the size budget shared by a document, and the helpers that split and classify link
 * targets.
 */
#include "markdown/image_embedding.h"
#include "markdown/markdown_limits.h"
#include "markdown/markdown_renderer.h"
#include "tests/markdown/markdown_test_helpers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace markdown;
using namespace markdown_test;

class EmbedLocalImages : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = glimra_test::makeTempDir(QStringLiteral("embed"));
        png = pngBytes(3, 2);
        // The same PNG bytes go under each name whatever its suffix, so an image/jpeg or image/bmp
        // type in a result can come only from the file name, not from the content.
        for (const char* name : {"pic.png", "my pic.png", "PHOTO.JPG", "anim.gif", "old.bmp", "pic(1).png", "p.webp"})
            glimra_test::writeFile(folder + '/' + QString::fromUtf8(name), png);
        // Two targets that exist and end in .png but hold no picture, a file without content and a
        // directory. Links to them must stay as written.
        glimra_test::writeFile(folder + QStringLiteral("/empty.png"), QByteArray());
        QDir(folder).mkdir(QStringLiteral("dir.png"));
    }
    QString uri(const char* type = "image/png") const
    {
        return QStringLiteral("data:%1;base64,%2").arg(QString::fromLatin1(type), QString::fromLatin1(png.toBase64()));
    }
    QString embed(const QString& markdown) const { return MarkdownRenderer::embedLocalImages(markdown, folder); }

    QString folder;
    QByteArray png;
};

TEST_F(EmbedLocalImages, InlineImagesBecomeDataUris)
{
    const QString pngUri = uri();
    const QString fileUrl = QUrl::fromLocalFile(folder + QStringLiteral("/pic.png")).toString();
    // An embedded link keeps its alt text but loses its title and angle brackets. The target may
    // be a plain or percent-coded name, a file URL or an absolute path. Links that cannot be
    // embedded come back unchanged, title included. Parentheses in a title do not end the link
    // early, while pic(1).png stays a path although that file exists. One arg call fills both %1
    // marks where a row shows the same picture twice.
    const struct {
        QString markdown;
        QString expected;
    } cases[] = {
        {QStringLiteral("![A cat](pic.png \"Title\")"), QStringLiteral("![A cat](%1)").arg(pngUri)},
        {QStringLiteral("x ![](pic.png) y ![b](pic.png)"), QStringLiteral("x ![](%1) y ![b](%1)").arg(pngUri)},
        {QStringLiteral("![a](<my pic.png> 'T')"), QStringLiteral("![a](%1)").arg(pngUri)},
        {QStringLiteral("![a](my%20pic.png)"), QStringLiteral("![a](%1)").arg(pngUri)},
        {QStringLiteral("![a](%1)").arg(fileUrl), QStringLiteral("![a](%1)").arg(pngUri)},
        {QStringLiteral("![a](%1/pic.png)").arg(folder), QStringLiteral("![a](%1)").arg(pngUri)},
        {QStringLiteral("![a](PHOTO.JPG)"), QStringLiteral("![a](%1)").arg(uri("image/jpeg"))},
        {QStringLiteral("![a](anim.gif) ![b](old.bmp)"),
         QStringLiteral("![a](%1) ![b](%2)").arg(uri("image/gif"), uri("image/bmp"))},
        {QStringLiteral("![a](p.webp)"), QStringLiteral("![a](p.webp)")},
        {QStringLiteral("![a](HTTPS://example.org/pic.png)"), QStringLiteral("![a](HTTPS://example.org/pic.png)")},
        {QStringLiteral("![a](http://x/pic.png) ![b](Data:image/png;base64,AA) ![c](MAILTO:a@b) ![d](#pic.png)"),
         QStringLiteral("![a](http://x/pic.png) ![b](Data:image/png;base64,AA) ![c](MAILTO:a@b) ![d](#pic.png)")},
        {QStringLiteral("![a](missing.png) ![b](dir.png) ![c](empty.png)"),
         QStringLiteral("![a](missing.png) ![b](dir.png) ![c](empty.png)")},
        {QStringLiteral("![a](pic(1).png)"), QStringLiteral("![a](pic(1).png)")},
        {QStringLiteral("![a](pic.png \"Logo (big)\") end"), QStringLiteral("![a](%1) end").arg(pngUri)},
        {QStringLiteral("![a](<my pic.png> 'a (b)')"), QStringLiteral("![a](%1)").arg(pngUri)},
        {QStringLiteral("![a](missing.png \"x (y)\")"), QStringLiteral("![a](missing.png \"x (y)\")")},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(embed(c.markdown), c.expected) << qPrintable(c.markdown);
    // Without a base folder a relative name has nothing to resolve against, so the link stays even
    // though the fixture's folder holds pic.png.
    EXPECT_EQ(MarkdownRenderer::embedLocalImages(QStringLiteral("![a](pic.png)"), QString()),
              QStringLiteral("![a](pic.png)"));
}

TEST_F(EmbedLocalImages, ReferenceImagesUseTheirDefinitions)
{
    const QString pngUri = uri();
    // Labels match regardless of letter case and outer blanks, and empty brackets take the alt
    // text as the label. The reference turns into an inline picture while its definition line
    // stays. Where x is defined twice and missing.png cannot be read, the later PHOTO.JPG is used.
    const struct {
        QString markdown;
        QString expected;
    } cases[] = {
        {QStringLiteral("![Alt][ Logo ]\n\n[logo]: pic.png \"t\"\n"),
         QStringLiteral("![Alt](%1)\n\n[logo]: pic.png \"t\"\n").arg(pngUri)},
        {QStringLiteral("![Logo][]\n\n  [LOGO]: <my pic.png>\n"),
         QStringLiteral("![Logo](%1)\n\n  [LOGO]: <my pic.png>\n").arg(pngUri)},
        {QStringLiteral("![a][x]\n\n[x]: missing.png\n[x]: PHOTO.JPG\n"),
         QStringLiteral("![a](%1)\n\n[x]: missing.png\n[x]: PHOTO.JPG\n").arg(uri("image/jpeg"))},
        {QStringLiteral("![a][r]\n\n[r]: https://example.org/pic.png\n"),
         QStringLiteral("![a][r]\n\n[r]: https://example.org/pic.png\n")},
        {QStringLiteral("![a][none] ![b](pic.png)\n"), QStringLiteral("![a][none] ![b](%1)\n").arg(pngUri)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(embed(c.markdown), c.expected) << qPrintable(c.markdown);
}

TEST_F(EmbedLocalImages, CodeEscapesAndRawHtmlAreNotImages)
{
    const QString pngUri = uri();
    // A live picture after the inert one shows that scanning resumes at the right place behind
    // code, raw HTML or a formula. One backslash escapes the exclamation mark, but two make a
    // literal backslash, so the picture after them is real.
    const struct {
        QString markdown;
        QString expected;
    } cases[] = {
        {QStringLiteral("```\n![a](pic.png)\n```\n![b](pic.png)\n"),
         QStringLiteral("```\n![a](pic.png)\n```\n![b](%1)\n").arg(pngUri)},
        {QStringLiteral("    ![a](pic.png)\n\ntext `![b](pic.png)` ![c](pic.png)\n"),
         QStringLiteral("    ![a](pic.png)\n\ntext `![b](pic.png)` ![c](%1)\n").arg(pngUri)},
        {QStringLiteral("> - ~~~md\n>   ![a](pic.png)\n>   ~~~\n"),
         QStringLiteral("> - ~~~md\n>   ![a](pic.png)\n>   ~~~\n")},
        {QStringLiteral("\\![a](pic.png) \\\\![b](pic.png)"),
         QStringLiteral("\\![a](pic.png) \\\\![b](%1)").arg(pngUri)},
        {QStringLiteral("<div>\n![a](pic.png)\n</div>\n\n![b](pic.png)\n"),
         QStringLiteral("<div>\n![a](pic.png)\n</div>\n\n![b](%1)\n").arg(pngUri)},
        {QStringLiteral("$![a](pic.png)$ ![b](pic.png)"), QStringLiteral("$![a](pic.png)$ ![b](%1)").arg(pngUri)},
        // A definition inside a code block defines nothing.
        {QStringLiteral("![a][x]\n\n```\n[x]: pic.png\n```\n"), QStringLiteral("![a][x]\n\n```\n[x]: pic.png\n```\n")},
        // Positions stay right after characters of every UTF-8 length.
        {QStringLiteral("\u00e9\u4e2d\U0001F600 `![a](pic.png)` ![b](pic.png)"),
         QStringLiteral("\u00e9\u4e2d\U0001F600 `![a](pic.png)` ![b](%1)").arg(pngUri)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(embed(c.markdown), c.expected) << qPrintable(c.markdown);

    // Far into a long text, beyond the first position checkpoints.
    const QString padding = QStringLiteral("\u00e9\U0001F600 word\n").repeated(500);
    // A padding line is 9 UTF-16 units but 12 UTF-8 bytes, so after 500 lines the text goes on at
    // unit 4500 and byte 6000. Confusing the two counts would put the replacement 1500 positions
    // off.
    EXPECT_EQ(embed(padding + QStringLiteral("`![a](pic.png)` ![b](pic.png)")),
              padding + QStringLiteral("`![a](pic.png)` ![b](%1)").arg(pngUri));
}

TEST_F(EmbedLocalImages, SvgPicturesAreRasterised)
{
    // An SVG that names no size gets 640 by 360. In the last row the width of 4000 is cut to 1600
    // while the height stays 300, so the picture's proportions are not kept.
    const struct {
        QByteArray svg;
        QSize size;
    } cases[] = {
        {svgBytes(QStringLiteral("width=\"40\" height=\"20\"")), QSize(40, 20)},
        {QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>"), QSize(640, 360)},
        {svgBytes(QStringLiteral("width=\"4000\" height=\"300\"")), QSize(1600, 300)},
    };
    for (const auto& c : cases) {
        // Each round overwrites the same v.svg, so a result remembered by path alone would show
        // the size of the round before.
        const QString path = glimra_test::writeFile(folder + QStringLiteral("/v.svg"), c.svg);
        EXPECT_EQ(QImage::fromData(svgToPng(path), "PNG").size(), c.size) << c.svg.constData();
        const QString out = embed(QStringLiteral("![v](v.svg)"));
        ASSERT_TRUE(out.startsWith(QLatin1String("![v](data:image/png;base64,"))) << qPrintable(out);
        // The start checked above is 27 characters long. The 28th character taken off is the
        // closing parenthesis.
        const QByteArray base64 = out.mid(27, out.size() - 28).toLatin1();
        EXPECT_EQ(QImage::fromData(QByteArray::fromBase64(base64), "PNG").size(), c.size);
    }
    glimra_test::writeFile(folder + QStringLiteral("/bad.svg"), QByteArray("not svg"));
    EXPECT_EQ(embed(QStringLiteral("![v](bad.svg)")), QStringLiteral("![v](bad.svg)"));
}

TEST_F(EmbedLocalImages, FifosAndHugePicturesAreNotRead)
{
    const QString fifo = folder + QStringLiteral("/pipe.png");
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here. Code
    // that opened it because of its .png suffix would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(embed(QStringLiteral("![p](pipe.png) ![z](/dev/zero.png)")),
              QStringLiteral("![p](pipe.png) ![z](/dev/zero.png)"));
    EXPECT_TRUE(imageDataUri(QStringLiteral("/dev/zero"), folder).isEmpty());

    // Sparse files: one just over the limit stays a path, for raster and SVG pictures alike.
    for (const char* name : {"huge.png", "huge.svg"}) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte past the limit is the smallest size that must be refused. Growing the file with
        // resize avoids writing that much data.
        ASSERT_TRUE(file.resize(kMaxEmbeddedPictureBytes + 1));
        const QString markdown = QStringLiteral("![h](%1)").arg(QLatin1String(name));
        EXPECT_EQ(embed(markdown), markdown) << name;
    }
}

TEST_F(EmbedLocalImages, AllPicturesTogetherStayWithinTheBudget)
{
    // A 4 MiB picture shown twenty times, inline and by reference: only as
    // many copies as the budget holds are embedded, the rest keep their path.
    QFile file(folder + QStringLiteral("/big.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The content is bytes of value zero, not a PNG. That is enough, because a raster file is
    // embedded by its suffix without being decoded.
    ASSERT_TRUE(file.resize(4 * 1024 * 1024));
    file.close();
    // Base64 makes four characters from three bytes, so these 4,194,304 bytes become 5,592,408
    // characters plus the data prefix. The budget counts these characters, not the bytes of the
    // file.
    const qint64 uriChars = imageDataUri(QStringLiteral("big.png"), folder).size();
    ASSERT_GT(uriChars, 4 * 1024 * 1024);
    // The division rounds down because a picture is embedded whole or not at all. The next
    // assertion makes sure that twenty copies overrun the budget, as the test would otherwise
    // prove nothing.
    const int fits = int(kMaxEmbeddedTotalChars / uriChars);
    ASSERT_LT(fits, 20);

    QString markdown = QStringLiteral("[b]: big.png\n\n");
    for (int i = 0; i < 10; ++i)
        markdown += QStringLiteral("![i](big.png) ![r][b]\n");
    const QString out = embed(markdown);
    EXPECT_EQ(out.count(QStringLiteral("data:image/png;base64,")), fits);
    // An inline link left alone still contains (big.png), and a reference left alone still ends in
    // [b] before the line break. The definition line matches neither, since a colon follows its
    // label.
    EXPECT_EQ(out.count(QStringLiteral("(big.png)")) + out.count(QStringLiteral("[b]\n")), 20 - fits);
    EXPECT_LE(out.size(), markdown.size() + kMaxEmbeddedTotalChars);
}

TEST(LinkTargets, SplitUnwrapAndClassify)
{
    // The destination keeps its brackets or quotes, and blanks inside them do not split it. A
    // doubled quote does not close a quoted destination. A bracket that is never closed protects
    // nothing, so that target splits at its first blank.
    const struct {
        const char* target;
        const char* destination;
        const char* rest;
    } splits[] = {
        {"  a.png  ", "a.png", ""},
        {"a.png \"A title\"", "a.png", "\"A title\""},
        {"<my pic.png> 'T'", "<my pic.png>", "'T'"},
        {"\"my pic.png\" t", "\"my pic.png\"", "t"},
        {"'it''s x.png' t", "'it''s x.png'", "t"},
        {"<open.png x", "<open.png", "x"},
    };
    for (const auto& s : splits) {
        const auto [destination, rest] = splitLinkTarget(QString::fromUtf8(s.target));
        EXPECT_EQ(destination, QString::fromUtf8(s.destination)) << s.target;
        EXPECT_EQ(rest, QString::fromUtf8(s.rest)) << s.target;
    }
    // One pair of delimiters is removed, so a doubled bracket keeps its inner pair, and percent
    // codes are decoded as UTF-8. A lone bracket is no pair and stays.
    const struct {
        const char* destination;
        const char* path;
    } unwraps[] = {
        {"<a b.png>", "a b.png"}, {"\"a.png\"", "a.png"}, {"'a.png'", "a.png"},
        {"<<a.png>>", "<a.png>"}, {"a%20b%C3%A9.png", "a b\u00e9.png"}, {"<", "<"},
    };
    for (const auto& u : unwraps)
        EXPECT_EQ(unwrapLinkDestination(QString::fromUtf8(u.destination)), QString::fromUtf8(u.path)) << u.destination;

    for (const char* external : {"http://a", " HTTPS://a", "data:x", "Mailto:x", "#top"})
        EXPECT_TRUE(isExternalImageTarget(QString::fromUtf8(external))) << external;
    for (const char* local : {"a.png", "file:///a.png", "ftp://a.png", "/http://"})
        EXPECT_FALSE(isExternalImageTarget(QString::fromUtf8(local))) << local;

    EXPECT_EQ(imageMimeType(QStringLiteral("a.JPEG")), QStringLiteral("image/jpeg"));
    EXPECT_EQ(imageMimeType(QStringLiteral("dir/b.Svg")), QStringLiteral("image/svg+xml"));
    // No type means no embedding, which is why p.webp keeps its path in the inline cases. The bare
    // word png has no dot and therefore no suffix.
    EXPECT_EQ(imageMimeType(QStringLiteral("c.webp")), QString());
    EXPECT_EQ(imageMimeType(QStringLiteral("png")), QString());
}
