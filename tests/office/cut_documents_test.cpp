/*
 * Runs one file per format through its page producer twice, once cut and once whole, and compares
 * page 1 and the dump's warnings with a table of expected notices. The builders make the files in
 * memory; their `cut` argument pushes one part past a limit of its reader. producePage1 picks the
 * producer, catches the first page's text from the callbacks and then reads the collected
 * warnings. Expected and actual text are both stripped of white space, because a notice may wrap
 * anywhere on the page.
 */
#include "core/convert_error.h"
#include "core/reader_warnings.h"
#include "importers/import_limits.h"
#include "legacy_office/legacy_limits.h"
#include "office/docx_pages.h"
#include "office/imported_pages.h"
#include "office/pptx_slides.h"
#include "office/pptx_theme.h"
#include "tests/office/office_test_support.h"
#include "tests/office/pptx_fixture.h"
#include "tests/support/image_bytes.h"
#include "tests/support/word_fixture.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A document that a reader cut says so first on page 1, in the page's text,
// and in the warnings a dump prints; a whole one says nothing.
namespace {

// Takes its argument by value because remove() edits the string in place. Both sides of a
// comparison have to pass through here.
QString squeezed(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The characters' text without white space: lines and paragraphs break it
// where each producer places them.
QString pageText(const std::vector<PageTextChar>& chars)
{
    QString text;
    for (const PageTextChar& c : chars)
        text += c.text;
    return squeezed(text);
}

// An RTF table of `cells` cells, a hundred to a row.
QByteArray rtfTable(int cells)
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    for (int done = 0; done < cells;) {
        rtf += "\\trowd\\cellx500\\cellx1000 ";
        // The last row takes what is left: 250 cells become rows of 100, 100 and 50.
        const int row = std::min(100, cells - done);
        for (int i = 0; i < row; ++i)
            rtf += "c\\cell ";
        rtf += "\\row ";
        done += row;
    }
    return rtf + "\\pard After\\par}";
}

// A book of a well-formed chapter and, when `cut`, a malformed one past the
// size the tolerant reader takes.
QByteArray epubBook(bool cut)
{
    const QByteArray container =
        "<?xml version=\"1.0\"?><container xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">"
        "<rootfiles><rootfile full-path=\"OEBPS/content.opf\"/></rootfiles></container>";
    const QByteArray good = "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>Kept "
                            "chapter.</p></body></html>";
    QByteArray malformed = "<html><body><p>lost ";
    // Pads the chapter to exactly one byte over the limit, counting the opening tags already
    // there. The tags stay unclosed, which is what makes it malformed.
    malformed += QByteArray(import_limits::kMaxTolerantHtmlBytes + 1 - malformed.size(), 'x');
    QByteArray manifest = "<item id=\"a\" href=\"a.xhtml\" media-type=\"application/xhtml+xml\"/>";
    QByteArray spine = "<itemref idref=\"a\"/>";
    // The EPUB container format wants the mimetype entry first in the archive, so other entries go
    // after it.
    QVector<zip_fixture::Entry> entries {{"mimetype", "application/epub+zip", false},
                                         {"META-INF/container.xml", container},
                                         {"OEBPS/a.xhtml", good}};
    // The second chapter has to be added to the manifest, the spine and the archive together. It
    // follows the good chapter in the spine, so the document's own text still starts with that
    // one.
    if (cut) {
        manifest += "<item id=\"b\" href=\"b.xhtml\" media-type=\"application/xhtml+xml\"/>";
        spine += "<itemref idref=\"b\"/>";
        entries.append({"OEBPS/b.xhtml", malformed});
    }
    // Added last because the manifest and spine strings are complete at this point.
    entries.append({"OEBPS/content.opf", "<package xmlns=\"http://www.idpf.org/2007/opf\"><manifest>" + manifest
                                             + "</manifest><spine>" + spine + "</spine></package>"});
    return zip_fixture::build(entries);
}

// A Word 6.0/95 file of short paragraphs, past its text bound when `cut`.
QByteArray word6Text(bool cut)
{
    const int length = cut ? legacy_limits::kMaxWord6TextChars + 1000 : 2000;
    // A paragraph is 99 * 5 + 4 = 499 bytes. For 2000 characters it is repeated 2000 / 499 + 1 = 5
    // times, giving 2495 bytes, and then trimmed to the exact length.
    QByteArray paragraph = QByteArray("word ").repeated(99) + "end\r";
    return paragraph.repeated(length / paragraph.size() + 1).left(length);
}

// A PNG of a few kilobytes past the decoder's pixel limit.
QByteArray hugePng()
{
    // One bit per pixel holds the 67,240,000 pixels in about 8 MB of memory, and a single flat
    // value compresses to very little.
    QImage bomb(8200, 8200, QImage::Format_Mono);
    bomb.fill(0);
    return glimra_test::imageBytes(bomb, "PNG");
}

QByteArray docxWithPicture(bool huge)
{
    // The r:embed id has to match the relationship below. 914400 EMU is one inch, so the picture's
    // place on the page is the same for both images.
    const QByteArray drawing =
        "<w:p><w:r><w:drawing><wp:inline><wp:extent cx=\"914400\" cy=\"914400\"/><a:graphic><a:graphicData>"
        "<pic:pic><pic:blipFill><a:blip r:embed=\"rIdPic\"/></pic:blipFill></pic:pic></a:graphicData></a:graphic>"
        "</wp:inline></w:drawing></w:r></w:p>";
    // The target is relative to the word folder, so the image itself is stored as
    // word/media/picture.png.
    const QByteArray rels = "<Relationship Id=\"rIdPic\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                            "relationships/image\" Target=\"media/picture.png\"/>";
    const QByteArray picture = huge ? hugePng() : pptx_fixture::png(QSize(4, 4), Qt::red);
    return office_test::docxPackage(office_test::docxParagraph("Body text.") + drawing, rels,
                                    {{"word/media/picture.png", picture}});
}

// A deck whose layout holds more tags than a part may.
QByteArray deck(bool cut)
{
    pptx_fixture::Deck deck;
    pptx_fixture::Slide slide;
    slide.shapes = pptx_fixture::textShape(pptx_fixture::paragraph("Slide title"),
                                           pptx_fixture::xfrm(914400, 914400, 6000000, 900000));
    deck.slides = {slide, slide};
    // One element more than the limit is enough; the slides' own shapes are the same in both
    // decks.
    if (cut)
        deck.layoutShapes = QByteArray("<a/>").repeated(pptx_limits::kMaxPartXmlTags + 1);
    return pptx_fixture::build(deck);
}

// The text stays empty if no callback delivered page 0, so a missing page fails the comparison
// with a notice.
struct Page1 {
    bool ok = false;
    QString error;
    QString text;
    QStringList dumped;
};

// Page 1 of the file as its producer gives it, and what a dump would print.
Page1 producePage1(const QString& path, DocumentFormat format)
{
    Page1 out;
    OfficePageOptions options;
    // Has to be set before pageJob receives the options. The same pointer is read again once the
    // producer has returned.
    options.dump.warnings = std::make_shared<reader_warnings::Collected>();
    OfficePageJob job = office_test::pageJob(path, 600, [](QImage) { return true; }, options);
    job.format = format;
    job.lastPage = 0;
    // Text and slide callbacks are both set whatever the format, so the caller need not know which
    // one a producer uses. Both capture `out` by reference and must not run after this function
    // returns.
    job.onText = [&out](int page, std::vector<PageTextChar> chars, std::vector<PageLink>) {
        if (page == 0)
            out.text = pageText(chars);
    };
    job.onSlide = [&out](PptxRenderedPage page) {
        if (page.pageIndex == 0)
            out.text = pageText(page.chars);
        return true;
    };
    if (format == DocumentFormat::Pptx)
        out.ok = renderPptxSlides(job, &out.error);
    else if (format == DocumentFormat::Docx)
        out.ok = renderDocxPages(job, &out.error);
    else
        out.ok = renderImportedPages(job, &out.error);
    // Read after rendering, since warnings are added while the reader works.
    out.dumped = reader_warnings::shown(options.dump.warnings->all());
    return out;
}

TEST(CutDocuments, EachReaderSaysTheCutFirstOnPageOneAndToTheDump)
{
    const QString limit = ConvertError::contentLimitWarning();
    // Has to match the reader's message word for word, including the path of the chapter inside
    // the book.
    const QString chapter = QStringLiteral(
        "The chapter OEBPS/b.xhtml is not well-formed XHTML and too large to read as HTML; it was left out.");
    const QString word6 = QStringLiteral("This Word 6.0/95 document is shown as plain text, without its formatting.");
    struct Case {
        const char* name;
        QString file;
        DocumentFormat format;
        std::function<QByteArray(bool)> make;
        QStringList notices; // in their order on page 1 when cut
        QStringList whole;   // what page 1 begins with when whole
    };
    // The plain-text notice of Word 6 belongs to the format and not to a cut, so it is also
    // expected on the whole file, and on the cut one it comes before the limit notice.
    const std::vector<Case> cases {
        {"RTF table cells", "cells.rtf", DocumentFormat::Rtf,
         [](bool cut) { return rtfTable(cut ? int(import_limits::kMaxRtfCells) + 100 : 300); }, {limit}, {}},
        {"EPUB chapter", "book.epub", DocumentFormat::Epub, epubBook, {chapter, limit}, {}},
        {"Word 6 text bound", "old.doc", DocumentFormat::Doc,
         [](bool cut) { return word_fixture::word6File(word6Text(cut), false); }, {word6, limit}, {word6}},
        {"DOCX picture", "picture.docx", DocumentFormat::Docx, docxWithPicture, {limit}, {}},
        {"PPTX part", "deck.pptx", DocumentFormat::Pptx, deck, {limit}, {}},
    };
    for (const Case& c : cases) {
        for (const bool cut : {true, false}) {
            const QString path = office_test::writeTemp(c.file, c.make(cut));
            const Page1 page = producePage1(path, c.format);
            ASSERT_TRUE(page.ok) << c.name << ' ' << page.error.toStdString();
            // The notices are joined without a separator because the squeezed page text has none
            // between them. For a format with no notice when whole, the prefix is empty and
            // matches anything, so the check after it does the work there.
            const QString notices = squeezed((cut ? c.notices : c.whole).join(QString()));
            EXPECT_TRUE(page.text.startsWith(notices))
                << c.name << (cut ? " cut" : " whole") << ": " << page.text.left(300).toStdString();
            // The text after the notices is the document's own.
            EXPECT_FALSE(page.text.mid(notices.size()).contains(squeezed(limit))) << c.name;
            // A whole Word 6 file shows its format notice on the page and still has to leave the
            // dump empty.
            if (cut)
                EXPECT_TRUE(page.dumped.contains(limit)) << c.name;
            else
                EXPECT_TRUE(page.dumped.isEmpty()) << c.name;
            // A notice other than the limit may be missing from the dump, but none may be printed
            // twice.
            for (const QString& notice : c.notices)
                EXPECT_LE(page.dumped.count(notice), 1) << c.name;
        }
    }
}

} // namespace
