/*
 * Shows converted documents in the preview's text view and checks which pictures appear and which
 * names the view tries to load. The show helper registers the converted pictures with the
 * document, sets the HTML, forces a layout and collects the picture names found in the text. A
 * recording subclass notes each load request that reaches the view, which happens only for names
 * the document does not already hold. An empty list therefore means that the HTML asked for
 * nothing beyond the registered pictures.
 */
#include "preview/preview_text_browser.h"
#include "tests/docx_html/docx_fixture.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <gtest/gtest.h>

using docx_fixture::rel;
using docx_fixture::relationshipsXml;

namespace {

// The preview's text view, noting every name it is asked to load itself.
class RecordingBrowser : public PreviewTextBrowser {
public:
    // The document calls this for a resource it cannot find among its own. The request is noted
    // and then answered by the base class, so the view behaves as it would without the recording.
    QVariant loadResource(int type, const QUrl& name) override
    {
        loaded.append(name.toString());
        return PreviewTextBrowser::loadResource(type, name);
    }
    // Names in the order they were asked for, repeats included. It is never cleared, so each test
    // uses a browser of its own.
    QStringList loaded;
};

// Shows the conversion as the text-document preview does; returns the
// picture names the laid-out document holds.
QStringList show(RecordingBrowser& browser, const DocxHtmlResult& result)
{
    // Registration comes before the layout, because a picture missing at that point would be
    // requested through loadResource and end up in the list.
    for (const auto& [name, image] : result.images)
        browser.document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    browser.setHtml(docx_html::adaptDocxHtmlToMode(result.html, false));
    browser.resize(600, 400);
    // The layout needs a width, and asking for the size then makes it happen at once. Without this
    // step pictures might not be requested yet, and an empty list would prove nothing.
    browser.document()->setTextWidth(580);
    browser.document()->size(); // lays the document out, pictures included
    QStringList pictures;
    // Pictures are fragments with an image format, so walking each fragment of each block finds
    // them in reading order.
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                pictures << format.toImageFormat().name();
        }
    }
    return pictures;
}

} // namespace

TEST(DocxInTextView, RegisteredPicturesShowAndNothingElseIsLoaded)
{
    const QByteArray picture = "<w:p><w:r><w:drawing><wp:inline><wp:extent cx=\"254000\" cy=\"127000\"/><a:blip r:embed=\"rId1\"/>"
                               "</wp:inline></w:drawing></w:r></w:p>";
    // The same picture is used twice through one relationship, and each use still gets a numbered
    // name of its own.
    const auto converted = docx_fixture::convert(picture + picture,
                                                 {{"word/_rels/document.xml.rels", relationshipsXml(rel("rId1", "image", "media/a.png"))},
                                                  {"word/media/a.png", docx_fixture::png(20, 10, Qt::blue)}},
                                                 true);
    RecordingBrowser browser;
    EXPECT_EQ(show(browser, converted.result), (QStringList {QStringLiteral("docx-image:1"), QStringLiteral("docx-image:2")}));
    // The blue pixel shows that the name leads to the picture from the package, not merely to some
    // entry.
    const QVariant resource = browser.document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("docx-image:1")));
    EXPECT_EQ(resource.value<QImage>().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_TRUE(browser.loaded.isEmpty()) << browser.loaded.join(QLatin1Char(' ')).toStdString();
}

TEST(DocxInTextView, HostileDocumentLoadsNoOtherName)
{
    // Names and values that try to leave their CSS string or attribute and
    // bring in pictures, links, style sheets or scripts of their own.
    const QByteArray evil = "x&quot;&gt;&lt;img src=&quot;file:///etc/passwd&quot;&gt;&lt;a href=&quot;http://e/&quot;&gt;";
    // The XML parser decodes the entities, so the converter sees real quotes and angle brackets in
    // the font name.
    const QByteArray styles =
        "<w:styles><w:style w:styleId=\"S\"><w:rPr><w:rFonts w:ascii=\"" + evil + "\"/></w:rPr></w:style></w:styles>";
    // The values reach different places in the output: a font family, the text itself, two picture
    // references, a cell's fill, border colour and column span, and a list item.
    const QByteArray body =
        "<w:p><w:pPr><w:pStyle w:val=\"S\"/></w:pPr><w:r><w:rPr><w:rFonts w:eastAsia=\"');background-image:url(file:///etc/passwd);\"/>"
        "</w:rPr><w:t>&lt;img src=\"file:///etc/hosts\"&gt;</w:t></w:r>"
        "<w:r><w:pict><v:shape style=\"width:10pt\"><v:imagedata r:id=\"rIdX\"/></v:shape></w:pict></w:r>"
        "<w:r><w:drawing><wp:inline><a:blip r:embed=\"rIdL\"/></wp:inline></w:drawing></w:r></w:p>"
        "<w:tbl><w:tr><w:tc><w:tcPr><w:shd w:fill=\"" + evil + "\"/><w:tcBorders><w:top w:val=\"single\" w:color=\"" + evil
        + "\"/></w:tcBorders><w:gridSpan w:val=\"3&quot; onclick=&quot;x\"/></w:tcPr><w:p/></w:tc></w:tr></w:tbl>"
        "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr><w:r><w:t>item</w:t></w:r></w:p>";
    // The label pattern puts the markup after the item number, so it has to come out as visible
    // text.
    const QByteArray numbering = "<w:numbering><w:abstractNum w:abstractNumId=\"1\"><w:lvl w:ilvl=\"0\"><w:lvlText w:val=\"%1"
                                 + evil + "\"/></w:lvl></w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"1\"/></w:num></w:numbering>";
    // One picture relationship names a file URL, and the other climbs out of the package with ../
    // steps. Neither may give a picture.
    const auto converted = docx_fixture::convert(
        body,
        {{"word/styles.xml", styles},
         {"word/numbering.xml", numbering},
         {"word/_rels/document.xml.rels",
          relationshipsXml(rel("rIdX", "image", "file:///etc/passwd", true) + rel("rIdL", "image", "../../../../etc/passwd"))}},
        true);
    // A failed conversion could leave an empty document, and the checks for absent pictures and
    // links would then pass without meaning anything.
    ASSERT_TRUE(converted.ok);
    RecordingBrowser browser;
    EXPECT_TRUE(show(browser, converted.result).isEmpty());
    EXPECT_TRUE(browser.loaded.isEmpty()) << browser.loaded.join(QLatin1Char(' ')).toStdString();
    // The would-be markup is shown as text, and no part of it became a link.
    EXPECT_TRUE(browser.document()->toPlainText().contains(QStringLiteral("<img src=\"file:///etc/hosts\">")));
    // A link would show as an anchor format on some fragment, so each one is checked, and the text
    // of a failing fragment is printed.
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            EXPECT_FALSE(it.fragment().charFormat().isAnchor()) << it.fragment().text().toStdString();
    }
}
