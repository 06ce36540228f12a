// PowerPoint packages to Markdown: what the golden file does not show.

#include "tests/markdown/office_fixtures.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace office_markdown;
using namespace office_fixture;

namespace {

// Puts a stub ppt/presentation.xml in front of the given parts, so a test lists only the parts it
// is about. The stub names no slides, so slides have to be found by their part names. A test
// passes result when it also checks warnings or the asset directory.
QString convertSlides(const QVector<Entry>& entries, ConversionResult* result = nullptr)
{
    return convertText(writePackage(QStringLiteral("deck.pptx"), QVector<Entry> {{"ppt/presentation.xml", "<p/>"}} + entries),
                       result);
}

} // namespace

// Each case becomes the only slide of a package and is compared with the whole Markdown output, so
// stray blank lines or text taken twice fail as well as missing text.
TEST(OfficeMarkdownPptx, SlideText)
{
    const struct {
        const char* what;
        QByteArray shapes;
        const char* markdown;
    } cases[] = {
        {"a space in a run of its own",
         "<p:sp><p:txBody><a:p><a:r><a:t>Hello</a:t></a:r><a:r><a:t> </a:t></a:r><a:r><a:t>World</a:t></a:r></a:p>"
         "</p:txBody></p:sp>",
         "Hello World"},
        {"a table gives one line per non-empty cell paragraph",
         "<p:graphicFrame><a:tbl><a:tr><a:tc><a:txBody><a:p><a:r><a:t>r1c1</a:t></a:r></a:p><a:p/></a:txBody></a:tc>"
         "<a:tc><a:txBody><a:p><a:r><a:t>r1c2</a:t></a:r></a:p></a:txBody></a:tc></a:tr>"
         "<a:tr><a:tc><a:txBody><a:p><a:r><a:t>r2c1</a:t></a:r></a:p></a:txBody></a:tc></a:tr></a:tbl></p:graphicFrame>",
         "r1c1\n\nr1c2\n\nr2c1"},
        {"a text box with a fallback counts once",
         "<mc:AlternateContent xmlns:mc=\"urn:mc\"><mc:Choice Requires=\"a14\">" + slideText("once")
             + "</mc:Choice><mc:Fallback>" + slideText("once") + "</mc:Fallback></mc:AlternateContent>",
         "once"},
        {"markup stays text", slideText("&lt;i&gt;a&lt;/i&gt; &amp;amp; *b* _c_ # d"),
         "\\<i>a\\</i> \\&amp; \\*b\\* \\_c\\_ # d"},
    };
    // The expected text is the file title, the slide heading and then the case's Markdown.
    // Paragraphs are separated by a blank line, which is why the table case has two line breaks
    // between cells and nothing for its empty paragraph.
    for (const auto& c : cases) {
        EXPECT_EQ(convertSlides({{"ppt/slides/slide1.xml", slide(c.shapes)}}),
                  QStringLiteral("# deck.pptx\n\n## Slide 1\n\n%1\n").arg(QString::fromUtf8(c.markdown)))
            << c.what;
    }
}

TEST(OfficeMarkdownPptx, SlidePartsAndTheirOrder)
{
    // Part names are matched with case, so a package whose only slide is spelled
    // PPT/Slides/Slide1.xml counts as having none.
    EXPECT_EQ(convertSlides({{"PPT/Slides/Slide1.xml", slide(slideText("x"))}}),
              QStringLiteral("ERROR: PPTX has no slide XML files"));
    // A relationships part in the slides folder is not a slide, even though its name contains
    // slide1.xml.
    EXPECT_EQ(convertSlides({{"ppt/slides/_rels/slide1.xml.rels", relationships({})}}),
              QStringLiteral("ERROR: PPTX has no slide XML files"));

    // Numbered parts by number, then any others by name; numbers come from the position.
    const QStringList names {
        QStringLiteral("ppt/slides/slide1a.xml"), QStringLiteral("ppt/slides/slide10.xml"),
        QStringLiteral("ppt/slides/slide2.xml"),  QStringLiteral("ppt/slides/slide99999999999.xml"),
        QStringLiteral("ppt/slides/slide.xml"),   QStringLiteral("ppt/slides/slide3.xml.rels"),
        QStringLiteral("ppt/slides/slide1.xml"),
    };
    // Slide 10 after slide 2 shows that numbers are compared as numbers, not as text. 99999999999
    // does not fit a 32-bit int, and the part is expected first rather than dropped. The names
    // without a plain number come last, slide.xml before slide1a.xml because '.' sorts before '1'.
    // The .rels name is left out.
    EXPECT_EQ(numberedXmlParts(names, QStringLiteral("ppt/slides/slide")),
              (QStringList {QStringLiteral("ppt/slides/slide99999999999.xml"), QStringLiteral("ppt/slides/slide1.xml"),
                            QStringLiteral("ppt/slides/slide2.xml"), QStringLiteral("ppt/slides/slide10.xml"),
                            QStringLiteral("ppt/slides/slide.xml"), QStringLiteral("ppt/slides/slide1a.xml")}));
}

// Slide 1 has a picture of an unsupported type, and slides 2 to kMaxImages + 2 each show the same
// PNG. That makes kMaxImages + 1 usable references, one more than allowed. With a limit of 100 the
// last slide is 102, and it is the one that gets the plain placeholder.
TEST(OfficeMarkdownPptx, PicturesAndPlaceholders)
{
    const QByteArray png = markdown_test::pngBytes(2, 2);
    QVector<Entry> entries {
        {"ppt/slides/slide1.xml", slide(slidePicture("rIdEmf"))},
        {"ppt/slides/_rels/slide1.xml.rels", relationships({{"rIdEmf", "../media/image1.emf"}})},
        {"ppt/media/image1.emf", "EMF"},
    };
    // Then more slides with pictures than the limit allows.
    for (int i = 2; i <= kMaxImages + 2; ++i) {
        // Relationship ids belong to one slide, so rId1 can be used again on every slide as long
        // as each has its own .rels part.
        const QByteArray n = QByteArray::number(i);
        entries.append({"ppt/slides/slide" + n + ".xml", slide(slidePicture("rId1"))});
        entries.append({"ppt/slides/_rels/slide" + n + ".xml.rels", relationships({{"rId1", "../media/p.png"}})});
    }
    entries.append({"ppt/media/p.png", png});
    ConversionResult result;
    const QString markdown = convertSlides(entries, &result);
    EXPECT_TRUE(markdown.startsWith(QStringLiteral("# deck.pptx\n\n## Slide 1\n\n_This slide has no text._\n\n"
                                                   "_[Unsupported image: image1.emf]_\n\n## Slide 2\n\n"
                                                   "_This slide has no text._\n\n![Slide 2 image](ppt/media/p.png)\n\n")))
        << markdown.left(300).toStdString();
    // The unsupported picture uses up none of the limit, or this count would be one lower.
    // References are counted here, not distinct files, since all of them name one part.
    EXPECT_EQ(markdown.count(QLatin1String("](ppt/media/p.png)")), kMaxImages);
    EXPECT_TRUE(markdown.endsWith(QStringLiteral("## Slide 102\n\n_This slide has no text._\n\n[Image]\n")));
    EXPECT_EQ(result.warnings.size(), 2); // the unsupported picture and the limit
}

TEST(OfficeMarkdownPptx, SlidesPastTheCapAreNotRead)
{
    // Two halves alone nearly fill the cap, and the title and headings push them over it. The cut
    // therefore falls among the x characters of slide 2, before "gone" is reached.
    const QByteArray text(kMaxMarkdownChars / 2, 'x');
    ConversionResult result;
    const QString markdown = convertSlides(
        {
            {"ppt/slides/slide1.xml", slide(slideText(text))},
            {"ppt/slides/slide2.xml", slide(slideText(text) + slideText("gone"))},
            {"ppt/slides/slide3.xml", slide(slidePicture("rId1"))},
            {"ppt/slides/_rels/slide3.xml.rels", relationships({{"rId1", "../media/p.png"}})},
            {"ppt/media/p.png", markdown_test::pngBytes(1, 1)},
        },
        &result);
    EXPECT_TRUE(markdown.endsWith(QStringLiteral("x\n\n> Preview content was truncated.\n")));
    EXPECT_FALSE(markdown.contains(QLatin1String("gone")));
    EXPECT_FALSE(markdown.contains(QLatin1String("Slide 3")));
    // Slide 3 lies wholly past the cap. Copying its picture would have created the ppt folder, so
    // a missing folder shows that the slide's relationships were not followed.
    EXPECT_FALSE(QDir(result.assetDirectory + QStringLiteral("/ppt")).exists());
}
