/*
 * Checks the passes that prepare page HTML for the text view: equations and mermaid blocks become
 * inline PNG tags, and wide local pictures get a capped size. Expected tags come from the same
 * renderTex(), renderMermaid() and pngImageTag() calls, so comparing them pins size, colour, place
 * and surrounding markup rather than the drawn shapes; the contrast test looks at the pixels
 * themselves. Font size and colours travel as CSS text from markdownStyleSheet() into
 * renderMathAndDiagrams(). The local picture tests work on a folder that their fixture fills
 * before each test.
 */
#include "core/appearance.h"
#include "core/color_value.h"
#include "markdown/html_postprocess.h"
#include "markdown/markdown_limits.h"
#include "markdown/markdown_renderer.h"
#include "markdown/mermaid_render.h"
#include "markdown/tex_render.h"
#include "tests/markdown/markdown_test_helpers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>

using namespace markdown;
using namespace markdown_test;

namespace {

// Builds the tag a correct replacement must equal. A size of 10.5 points becomes 10.5 * 96 / 72 =
// 14 pixels, and 12 points become 16. The 2.0 goes to both calls: the picture is drawn at double
// density and the tag's width and height are halved again.
QString equationTag(const QString& tex, double size, const QColor& colour, bool display)
{
    // Equations are typeset at the text view's pixel size of the page's points.
    return pngImageTag(renderTex(tex, size * 96.0 / 72.0, colour, display, 2.0), 2.0);
}

// The odd text colour and the fractional size differ from the defaults of black and 12 points, so
// a value lost on its way through the style sheet changes the picture and fails the comparison.
QString pageCss()
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(QStringLiteral("#ffffff")));
    palette.setColor(QPalette::Text, QColor(QStringLiteral("#123456")));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.5);
    return markdownStyleSheet(palette, font);
}

} // namespace

TEST(RenderMathAndDiagrams, TypesetsInThePageFontAndColours)
{
    const QColor text(QStringLiteral("#123456"));
    const QString mermaid = QStringLiteral("graph TD\nA --> B");
    // The page holds escaped text while the expected pictures are made from "x < y" and "A --> B",
    // so the pass has to unescape the source before it typesets. The line break before </code> is
    // part of the diagram source, hence the added newline below.
    const QString html = QStringLiteral("<p>a <x-equation>x &lt; y</x-equation></p>\n"
                                        "<pre><code class=\"language-mermaid\">graph TD\nA --&gt; B\n</code></pre>\n");
    // Diagram lines: the rule colour darkened until it reads on the white page.
    const auto lines = [](const QColor& towards) {
        // The darkening goes towards the text colour, so the expected lines differ between the two
        // halves of this test even though both start from the same rule colour.
        return color_value::withContrast(QColor(QStringLiteral("#e0e3e7")), towards, Qt::white, 4.5);
    };
    // The inline equation stays inside its paragraph, while the whole <pre> block gives way to a
    // centred paragraph of its own.
    const QString expected =
        QStringLiteral("<p>a %1</p>\n<p style=\"text-align:center;line-height:100%\">%2</p>\n")
            .arg(equationTag(QStringLiteral("x < y"), 10.5, text, false),
                 pngImageTag(renderMermaid(mermaid + QLatin1Char('\n'), text, lines(text),
                                           QColor(QStringLiteral("#f3f5f8")), 2.0),
                             2.0));
    EXPECT_EQ(renderMathAndDiagrams(html, pageCss()), expected);

    // A style sheet without the four properties: 12 pt, black, default diagram colours.
    const QString plain = QStringLiteral("<p>a %1</p>\n<p style=\"text-align:center;line-height:100%\">%2</p>\n")
                              .arg(equationTag(QStringLiteral("x < y"), 12, Qt::black, false),
                                   pngImageTag(renderMermaid(mermaid + QLatin1Char('\n'), Qt::black, lines(Qt::black),
                                                             QColor(QStringLiteral("#f3f5f8")), 2.0),
                                               2.0));
    EXPECT_EQ(renderMathAndDiagrams(html, QStringLiteral("p{margin:0}")), plain);
}

// A diagram's arrows and their labels stand on the page itself: in either
// theme they read at 4.5 : 1 or better against the page background.
TEST(RenderMathAndDiagrams, DiagramLinesAndLabelsReadInBothThemes)
{
    // Each theme is tried with a bare arrow and with a labelled one. The arrows are written
    // escaped because they are pasted into HTML, not into mermaid source.
    for (const auto& [theme, edge] : {std::pair<ThemeMode, const char*> {ThemeMode::Light, "--&gt;"},
                                      {ThemeMode::Dark, "--&gt;"}, {ThemeMode::Light, "--&gt;|label|"},
                                      {ThemeMode::Dark, "--&gt;|label|"}}) {
        const QPalette palette = paletteForTheme(theme);
        const QColor page = palette.color(QPalette::Base);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(10.5);
        const QString html = renderMathAndDiagrams(
            QStringLiteral("<pre><code class=\"language-mermaid\">graph TD\nA[a] %1 B[b]\n</code></pre>\n")
                .arg(QLatin1String(edge)),
            markdownStyleSheet(palette, font));
        // The src value is a data URI; what follows its first comma is the base64 text of the PNG.
        const QString source = htmlAttributeValue(html.mid(html.indexOf(QLatin1String("<img"))), QStringLiteral("src"));
        const QImage image = QImage::fromData(
            QByteArray::fromBase64(source.mid(source.indexOf(QLatin1Char(',')) + 1).toLatin1()), "PNG");
        ASSERT_FALSE(image.isNull()) << int(theme);
        // What shows between the two boxes is the arrow and its label, drawn
        // over the page: the strongest colour there, blended onto the page.
        const int x = image.width() / 2;
        // 1 is the lowest contrast ratio there is, that of the page colour against itself, so an
        // empty gap between the boxes fails the check below. Taking the maximum keeps the faint,
        // antialiased edge pixels from counting against the line.
        double strongest = 1;
        // "graph TD" puts A above B, so the gap lies around the middle: a picture 200 pixels high
        // is sampled from row 80 to row 119, 30 pixels to each side of the centre column.
        for (int y = image.height() * 2 / 5; y < image.height() * 3 / 5; ++y) {
            for (int dx = -30; dx <= 30; ++dx) {
                const QColor pixel = image.pixelColor(x + dx, y);
                const double a = pixel.alphaF();
                // The picture is transparent where nothing is drawn, so its raw colours say
                // nothing about what a reader sees. With alpha 0 the result is the page colour,
                // with alpha 1 the pixel's own.
                const QColor shown = QColor::fromRgbF(pixel.redF() * a + page.redF() * (1 - a),
                                                      pixel.greenF() * a + page.greenF() * (1 - a),
                                                      pixel.blueF() * a + page.blueF() * (1 - a));
                strongest = std::max(strongest, color_value::contrastRatio(shown, page));
            }
        }
        EXPECT_GE(strongest, 4.5) << (theme == ThemeMode::Dark ? "dark " : "light ") << edge;
    }
}

// A display equation alone in its paragraph gets the paragraph centred; with text beside it the
// paragraph stays plain, yet the equation is still typeset in display form, as x and y are here.
// Equations and diagrams that yield no picture, such as \text{}, an empty one or a
// sequenceDiagram, keep their markup, and their neighbours are replaced all the same.
TEST(RenderMathAndDiagrams, ReplacesEquationsByPlace)
{
    const QString css = QStringLiteral("body{font-size:12pt;color:#000000;}");
    const QString x = equationTag(QStringLiteral("x"), 12, Qt::black, true);
    const QString y = equationTag(QStringLiteral("y"), 12, Qt::black, true);
    const QString z = equationTag(QStringLiteral("z"), 12, Qt::black, false);
    const struct {
        QString html;
        QString expected;
    } cases[] = {
        {QStringLiteral("<p><x-equation type=\"display\">x</x-equation></p>"),
         QStringLiteral("<p style=\"text-align:center;line-height:100%\">%1</p>").arg(x)},
        {QStringLiteral("<p>see <x-equation type=\"display\">x</x-equation> here</p>"),
         QStringLiteral("<p>see %1 here</p>").arg(x)},
        // A display equation followed by text must not swallow the next paragraph.
        {QStringLiteral("<p><x-equation type=\"display\">x</x-equation> then</p>\n"
                        "<p><x-equation type=\"display\">y</x-equation></p>"),
         QStringLiteral("<p>%1 then</p>\n<p style=\"text-align:center;line-height:100%\">%2</p>").arg(x, y)},
        {QStringLiteral("<p><x-equation>z</x-equation><x-equation>\\text{}</x-equation></p>"),
         QStringLiteral("<p>%1<x-equation>\\text{}</x-equation></p>").arg(z)},
        // Only the two opening forms count; an unclosed opener stays as written.
        {QStringLiteral("<x-equation type=\"displayed\">q</x-equation><x-equationz>z</x-equation>"),
         QStringLiteral("<x-equation type=\"displayed\">q</x-equation><x-equationz>z</x-equation>")},
        {QStringLiteral("<x-equation></x-equation><x-equation>z</x-equation><x-equation>"),
         QStringLiteral("<x-equation></x-equation>%1<x-equation>").arg(z)},
        {QStringLiteral("<pre><code class=\"language-mermaid\">sequenceDiagram\n</code></pre>"),
         QStringLiteral("<pre><code class=\"language-mermaid\">sequenceDiagram\n</code></pre>")},
        {QStringLiteral("<p>no math</p>"), QStringLiteral("<p>no math</p>")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(renderMathAndDiagrams(c.html, css), c.expected) << qPrintable(c.html);
}

// Equations past a limit are not dropped: they stay in the page as their source markup, which is
// why the leftovers are counted too.
TEST(RenderMathAndDiagrams, ManyEquationsStopAtThePageLimits)
{
    const QString one = QStringLiteral("<x-equation>x</x-equation>");
    QString out = renderMathAndDiagrams(one.repeated(kMaxEquationImagesPerPage + 5), QString());
    EXPECT_EQ(out.count(QLatin1String("<img ")), kMaxEquationImagesPerPage);
    EXPECT_EQ(out.count(one), 5);

    // Long formulas use up the page's typesetting budget sooner.
    const QString longFormula =
        QStringLiteral("<x-equation>x%1y</x-equation>").arg(QString(1998, QLatin1Char(' ')));
    // Each formula is x, 1998 spaces and y, so 2000 characters, and the spaces count towards the
    // budget. The division rounds down because a formula that fits only in part is not typeset.
    // The check holds only while this number stays within kMaxEquationImagesPerPage, or the image
    // limit would be met first.
    const int fitting = kMaxTexCharsPerPage / 2000;
    out = renderMathAndDiagrams(longFormula.repeated(fitting + 3), QString());
    EXPECT_EQ(out.count(QLatin1String("<img ")), fitting);
    EXPECT_EQ(out.count(longFormula), 3);
}

// Raw opening tags that are never closed: each is looked at once, not once
// per opener up to the end of the page.
TEST(RenderMathAndDiagrams, UnclosedEquationOpenersStayAsWritten)
{
    const QString z = equationTag(QStringLiteral("z"), 12, Qt::black, false);
    const QString openers =
        QStringLiteral("<x-equation>").repeated(100000) + QStringLiteral("<x-equation type=\"display\">").repeated(50000);
    // The closed equation in front must still be replaced, so giving up on the whole page would
    // fail here. The empty style sheet means 12 points and black, the values z was built with.
    EXPECT_EQ(renderMathAndDiagrams(QStringLiteral("<x-equation>z</x-equation>") + openers, QString()), z + openers);
}

TEST(HtmlHelpers, TagsEscapesAndAttributes)
{
    QImage image(301, 120, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QString tag = pngImageTag(image, 2.0);
    EXPECT_TRUE(tag.startsWith(QLatin1String("<img src=\"data:image/png;base64,")));
    // 301 / 2 = 150.5 is rounded up to 151, and 120 / 2 gives 60.
    EXPECT_TRUE(tag.endsWith(QLatin1String("\" width=\"151\" height=\"60\" />")));
    // 22 is the length of "data:image/png;base64,". The decoded picture keeps all its 301 x 120
    // pixels; only the tag's size is halved.
    const QString base64 = htmlAttributeValue(tag, QStringLiteral("src")).mid(22);
    EXPECT_EQ(QImage::fromData(QByteArray::fromBase64(base64.toLatin1()), "PNG").size(), QSize(301, 120));
    // Half of one pixel must not become a size of 0, which would hide the picture.
    QImage tiny(1, 1, QImage::Format_ARGB32);
    EXPECT_TRUE(pngImageTag(tiny, 2.0).endsWith(QLatin1String("width=\"1\" height=\"1\" />")));
    // A null image gives no tag at all, not a tag with an empty source.
    EXPECT_TRUE(pngImageTag(QImage(), 2.0).isEmpty());

    // Entities are decoded once: "&amp;lt;" becomes "&lt;" and must not go on to become "<".
    EXPECT_EQ(htmlUnescape(QStringLiteral("&lt;a&gt; &quot;b&quot; &#39;c&#39; &amp;lt; &amp;")),
              QStringLiteral("<a> \"b\" 'c' &lt; &"));
    // An ampersand that starts no known entity, as in "&x", passes through unchanged.
    EXPECT_EQ(decodeAttributeValue(QStringLiteral("a&amp;lt;b&quot;&#39;&apos;&lt;&gt;&x")),
              QStringLiteral("a&lt;b\"''<>&x"));
    EXPECT_EQ(htmlAttributeValue(QStringLiteral("<img alt=\"a\" src = \"p.png\">"), QStringLiteral("src")),
              QStringLiteral("p.png"));
    EXPECT_EQ(htmlAttributeValue(QStringLiteral("<img alt=\"a\">"), QStringLiteral("src")), QString());
    // The later attribute goes together with the space before it; one at the very start of the
    // text stays.
    EXPECT_EQ(removeHtmlAttribute(QStringLiteral("width=\"1\" src=\"a\" width = \"2\""), QStringLiteral("width")),
              QStringLiteral("width=\"1\" src=\"a\""));
}

// Gives each test a fresh folder of pictures and a base URL that points into it.
class LimitLocalImages : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = glimra_test::makeTempDir(QStringLiteral("limit"));
        // These widths sit on both sides of the edges for a limit of 900: 900 just fits, 1800 fits
        // when halved, and 1801 needs a third.
        for (int width : {900, 1000, 1800, 1801})
            writeFile(QStringLiteral("w%1.png").arg(width), pngBytes(width, 100));
        writeFile(QStringLiteral("vector.svg"), svgBytes(QStringLiteral("width=\"1000\" height=\"500\"")));
        writeFile(QStringLiteral("header.png"), pngHeaderOnly(1000, 300));
        writeFile(QStringLiteral("huge.svg"), svgBytes(QStringLiteral("width=\"2147483647\" height=\"3\"")));
        writeFile(QStringLiteral("my pic.png"), pngBytes(1000, 100));
        // Bytes that are not what their suffix says.
        writeFile(QStringLiteral("png-named.jpg"), pngBytes(1000, 100));
        writeFile(QStringLiteral("vector-named.png"), svgBytes(QStringLiteral("width=\"1000\" height=\"500\"")));
        writeFile(QStringLiteral("raster-named.SVG"), pngBytes(1000, 100));
        // The closing slash matters: without it, resolving "w1000.png" would replace the folder's
        // own name instead of looking inside it.
        base = QUrl::fromLocalFile(folder + QLatin1Char('/'));
    }
    // The namespace has to be spelled out, since a bare writeFile in here would find this method
    // itself.
    void writeFile(const QString& name, const QByteArray& bytes) { glimra_test::writeFile(folder + '/' + name, bytes); }

    QString folder;
    QUrl base;
};

// Raster pictures are divided by the smallest whole number that makes them fit: at a limit of 900,
// 1000 x 100 becomes 500 x 50, and 1801 x 100 is divided by 3 to give 600 x 33. Vector pictures
// scale smoothly to the limit itself, so 1000 x 500 becomes 900 x 450. A height never falls below
// 1, as huge.svg shows.
TEST_F(LimitLocalImages, CapsWideLocalPictures)
{
    // Tags that need no cap, or whose picture is remote, inline or missing, must come back exactly
    // as written. In "my%20pic.png" the name is decoded to find the file but kept encoded in the
    // tag, and the "%2" in its alt text would be lost if the tag were filled in by chained
    // QString::arg() calls.
    const struct {
        const char* html;
        const char* expected;
    } cases[] = {
        {"<img src=\"w1000.png\" alt=\"a\">", "<img src=\"w1000.png\" alt=\"a\" width=\"500\" height=\"50\" />"},
        {"<img src=\"w1800.png\" alt=\"a\" />", "<img src=\"w1800.png\" alt=\"a\" width=\"900\" height=\"50\" />"},
        {"<img src=\"w1801.png\">", "<img src=\"w1801.png\" width=\"600\" height=\"33\" />"},
        {"<img src=\"w900.png\">", "<img src=\"w900.png\">"},
        {"<img src=\"vector.svg\">", "<img src=\"vector.svg\" width=\"900\" height=\"450\" />"},
        {"<img src=\"png-named.jpg\">", "<img src=\"png-named.jpg\" width=\"500\" height=\"50\" />"},
        // The suffix tells vector from raster: an SVG named .png is sized as a
        // raster picture, a PNG named .svg takes the limit.
        {"<img src=\"vector-named.png\">", "<img src=\"vector-named.png\" width=\"500\" height=\"250\" />"},
        {"<img src=\"raster-named.SVG\">", "<img src=\"raster-named.SVG\" width=\"900\" height=\"90\" />"},
        {"<IMG src=\"w1000.png\" width=\"7\" alt=\"x\" height=\"8\">",
         "<img src=\"w1000.png\" alt=\"x\" width=\"500\" height=\"50\" />"},
        {"<img width=\"7\" src=\"w1000.png\">", "<img width=\"7\" src=\"w1000.png\" width=\"500\" height=\"50\" />"},
        {"<img src=\"my%20pic.png\" alt=\"100%2 off\">",
         "<img src=\"my%20pic.png\" alt=\"100%2 off\" width=\"500\" height=\"50\" />"},
        // The size comes from the header alone; a hostile width does not overflow.
        {"<img src=\"header.png\">", "<img src=\"header.png\" width=\"500\" height=\"150\" />"},
        {"<img src=\"huge.svg\">", "<img src=\"huge.svg\" width=\"900\" height=\"1\" />"},
        {"<img src=\"https://example.org/w1000.png\">", "<img src=\"https://example.org/w1000.png\">"},
        {"<img src=\"data:image/png;base64,AAAA\">", "<img src=\"data:image/png;base64,AAAA\">"},
        {"<img src=\"missing.png\">", "<img src=\"missing.png\">"},
        {"<img alt=\"no source\">", "<img alt=\"no source\">"},
        {"<p>a</p><img src=\"w1000.png\"><p>b</p>",
         "<p>a</p><img src=\"w1000.png\" width=\"500\" height=\"50\" /><p>b</p>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(limitLocalImageSizes(QString::fromUtf8(c.html), base, 900), QString::fromUtf8(c.expected)) << c.html;

    // A full file URL needs no base, so an empty one is passed.
    const QString absolute =
        QStringLiteral("<img src=\"%1\">").arg(QUrl::fromLocalFile(folder + "/w1000.png").toString());
    EXPECT_TRUE(limitLocalImageSizes(absolute, QUrl(), 900).endsWith(QLatin1String("width=\"500\" height=\"50\" />")));
    const QString html = QStringLiteral("<img src=\"w1000.png\">");
    // A limit of 0 turns the capping off, even for a picture that is capped at 900.
    EXPECT_EQ(limitLocalImageSizes(html, base, 0), html);
}

// Opening a pipe for reading waits until someone writes to it, and /dev/zero never ends, so a page
// naming either could hang the viewer. Such sources must leave the tag untouched.
TEST_F(LimitLocalImages, NeverOpensFifosOrDevices)
{
    const QString fifo = folder + QStringLiteral("/pipe.png");
    // The pipe is named .png so that its suffix gives no reason to skip it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QElapsedTimer timer;
    timer.start();
    // The sources cover a relative name, absolute paths, a file URL and a folder.
    for (const QString& source : {QStringLiteral("pipe.png"), QStringLiteral("/dev/zero"), QStringLiteral("/dev/null"),
                                  QStringLiteral("file:///dev/urandom"), QStringLiteral(".")}) {
        const QString tag = QStringLiteral("<img src=\"%1\">").arg(source);
        EXPECT_EQ(limitLocalImageSizes(tag, base, 900), tag);
    }
    // This bound catches slow, endless reading; a blocked open of the pipe would never get this
    // far and shows up as a hanging test.
    EXPECT_LT(timer.elapsed(), 5000);
}
