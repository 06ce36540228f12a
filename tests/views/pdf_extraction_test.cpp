/*
 * Exercises PDF loading, drawing, text, link and outline reading, and cancellation against small
 * files built in memory, and checks the order in which a page scheduler hands out pages. A test
 * builds bytes, opens them through a helper that holds the engine's global lock for as long as the
 * document lives, loads pages from it and compares the results with sizes and positions worked out
 * by hand. Pages must be closed before their document, and a document before the lock is released,
 * so the order of declarations carries meaning throughout. Since the lock is not recursive, one
 * thread can hold only one such document at a time, which is why some tests open theirs in inner
 * blocks.
 */
#include "core/page_scheduler.h"
#include "tests/support/test_environment.h"
#include "tests/views/pdf_fixtures.h"
#include "views/pdf_page_extraction.h"
#include "views/pdfium_runtime.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

namespace {

// An engine document opened from memory under the global lock, closed at the end.
class OpenDocument {
public:
    // The lock is taken in the initialiser list, so it is held before the body makes its first
    // engine call. The error is read straight after the load because lastError() takes no document
    // and a later engine call could replace it.
    explicit OpenDocument(const QByteArray& bytes, const char* password = nullptr)
        : lock_(pdfium_runtime::globalMutex())
    {
        pdfium_runtime::ensureLibrary();
        doc = pdf_engine::loadMemDocument(bytes, password);
        error = pdf_engine::lastError();
    }
    // The body runs before the members are destroyed, so the document is closed while lock_ is
    // still held. After a failed load, doc is null here.
    ~OpenDocument() { pdf_engine::closeDocument(doc); }

    pdf_engine::Document* doc = nullptr;
    unsigned long error = 0;

private:
    std::lock_guard<std::mutex> lock_;
};

// Holds one loaded page and closes it on leaving scope. Declare it after its document so that it
// is destroyed first. A null document gives a null page, so a test can still reach its own check
// of the document.
struct PageHandle {
    PageHandle(pdf_engine::Document* doc, int index) : page(doc ? pdf_engine::loadPage(doc, index) : nullptr) {}
    ~PageHandle() { pdf_engine::closePage(page); }
    pdf_engine::Page* page;
};

// A letter-size page with the given texts, opened with its first page.
struct OneTextPage {
    // Members are initialised in the order they are declared, so the document is open by the time
    // its first page is loaded.
    explicit OneTextPage(const std::vector<pdf_fixture::Text>& texts)
        : document(build(texts)), page(document.doc, 0)
    {
    }
    static QByteArray build(const std::vector<pdf_fixture::Text>& texts)
    {
        pdf_fixture::Page one;
        one.texts = texts;
        return pdf_fixture::build({one});
    }
    // The text layer's characters, with a blank before each that starts a run.
    QString layerText(bool markRuns) const
    {
        // 1224 x 1584 is the default 612 x 792 pt page at two pixels per point.
        QString text;
        for (const auto& ch : pdf_page::extractTextChars(page.page, QSize(1224, 1584))) {
            if (markRuns && ch.startsRun)
                text += QLatin1Char(' ');
            text += ch.text;
        }
        return text;
    }
    // Must stay above the page: it is then built first and destroyed last, which keeps the lock
    // held while the page is closed.
    OpenDocument document;
    PageHandle page;
};

} // namespace

TEST(PdfExtractionTest, RasterSizeAndWidthTag)
{
    // A page 2000 x 100 pt, twenty times wider than tall, so that a very narrow raster has a
    // height well under one pixel.
    pdf_fixture::Page wide;
    wide.width = 2000;
    wide.height = 100;
    OpenDocument d(pdf_fixture::build({pdf_fixture::Page(), wide}));
    ASSERT_NE(d.doc, nullptr);
    EXPECT_EQ(pdf_engine::pageCount(d.doc), 2);

    PageHandle letter(d.doc, 0);
    const QImage image = pdf_page::renderPageImage(letter.page, 1200);
    // The height is rounded up: 1200 x 792 / 612 = 1552.94, so 1553 rows.
    EXPECT_EQ(image.size(), QSize(1200, static_cast<int>(std::ceil(1200.0 * 792 / 612))));
    EXPECT_EQ(image.text(QStringLiteral("GlimraPageWidthPt")), QStringLiteral("612"));
    // The width in points is turned into pixels at 96 per inch: 612 x 96 / 72 = 816, whatever
    // width the raster was drawn at.
    EXPECT_DOUBLE_EQ(pdf_page::pageWidthPixels(image), 816.0);
    EXPECT_EQ(image.pixel(5, 5), 0xFFFFFFFFu);

    PageHandle thin(d.doc, 1);
    // One pixel wide, the page would be 100 / 2000 = 0.05 pixels tall; the raster still gets one
    // row. A width of zero gives a null image instead.
    const QImage tiny = pdf_page::renderPageImage(thin.page, 1);
    EXPECT_EQ(tiny.size(), QSize(1, 1));
    EXPECT_TRUE(pdf_page::renderPageImage(thin.page, 0).isNull());

    double w = 0;
    double h = 0;
    EXPECT_TRUE(pdf_engine::pageSizeByIndex(d.doc, 1, &w, &h));
    EXPECT_DOUBLE_EQ(w, 2000);
    EXPECT_DOUBLE_EQ(h, 100);
}

TEST(PdfExtractionTest, RastersMadeAheadMatchTheOnesMadeInPlace)
{
    // Pages of another size between equal ones: blanks made ahead for one
    // size must never serve a page of another.
    pdf_fixture::Page wide;
    wide.width = 2000;
    wide.height = 100;
    pdf_fixture::Page text;
    text.texts.push_back({100, 700, 20, QStringLiteral("Hi")});
    // The order covers a repeated size, a change, a return to the first size and a repeat of the
    // second.
    const std::vector<pdf_fixture::Page> pages {text, text, wide, text, wide, wide};
    OpenDocument d(pdf_fixture::build(pages));
    ASSERT_NE(d.doc, nullptr);
    // Told how many rasters to expect, one for each pass of the loop below.
    pdf_page::BlankRasters blanks(static_cast<int>(pages.size()));
    for (int index = 0; index < static_cast<int>(pages.size()); ++index) {
        // At four bytes a pixel, a letter raster of 1200 x 1553 takes about 7.1 MiB and a wide one
        // of 1200 x 60 about 281 KiB, so the pages fall on both sides of the 2 MiB mark.
        PageHandle page(d.doc, index);
        // Letter pages at this width pass 2 MiB, so blanks ahead take the large-page path.
        const QImage ahead = pdf_page::renderPageImage(page.page, 1200, &blanks);
        const QImage inPlace = pdf_page::renderPageImage(page.page, 1200);
        // Checked first because two null images have equal sizes and compare equal, so the checks
        // below would pass with nothing drawn.
        ASSERT_FALSE(ahead.isNull()) << index;
        EXPECT_EQ(ahead.size(), inPlace.size()) << index;
        EXPECT_TRUE(ahead == inPlace) << index;
    }
    // Asked for more rasters than announced, it still makes them, white.
    for (const QSize size : {QSize(40, 30), QSize(40, 30), QSize(7, 90)}) {
        const QImage extra = blanks.take(size);
        // The size has to be right before the pixel below can be read. That pixel is the bottom
        // right corner, the last to be reached by a fill that stops short.
        ASSERT_EQ(extra.size(), size);
        EXPECT_EQ(extra.pixel(size.width() - 1, size.height() - 1), 0xFFFFFFFFu);
    }
}

TEST(PdfExtractionTest, SliverPageIsDrawnNarrowerWithinThePixelCap)
{
    // At the requested width these pages would need gigabytes of pixels.
    pdf_fixture::Page sliver;
    sliver.width = 3;
    sliver.height = 14400;
    pdf_fixture::Page huge;
    huge.width = 2;
    huge.height = 200000;
    OpenDocument d(pdf_fixture::build({sliver, huge}));
    ASSERT_NE(d.doc, nullptr);
    for (int index = 0; index < 2; ++index) {
        PageHandle page(d.doc, index);
        // The ratios are 14400 / 3 = 4800 and 200000 / 2 = 100000. At 4096 pixels wide the first
        // page would be 19,660,800 pixels tall, about 80 billion pixels.
        const double aspect = pdf_engine::pageHeight(page.page) / pdf_engine::pageWidth(page.page);
        const QImage image = pdf_page::renderPageImage(page.page, 4096);
        ASSERT_FALSE(image.isNull()) << index;
        EXPECT_LT(image.width(), 4096);
        // The product is taken in double so it cannot overflow an int. The one per cent leaves
        // room for sides rounded to whole pixels.
        EXPECT_LE(static_cast<double>(image.width()) * image.height(), pdf_page::kMaxPagePixels * 1.01);
        // Rounding a narrow width to a whole pixel shifts the ratio noticeably, hence the five per
        // cent.
        EXPECT_NEAR(static_cast<double>(image.height()) / image.width(), aspect, aspect * 0.05);
    }
}

TEST(PdfExtractionTest, PageWidthPixelsFallsBackToImageWidth)
{
    // The pixels are never filled in; only the width and the text tag matter here.
    QImage image(300, 10, QImage::Format_ARGB32);
    EXPECT_DOUBLE_EQ(pdf_page::pageWidthPixels(image), 300.0);
    // A width of zero writes no tag, so readers of the image keep using its own width.
    setPageWidthText(&image, 0);
    EXPECT_TRUE(image.text(QStringLiteral("GlimraPageWidthPt")).isEmpty());
    // A tag that is not a number is treated like a missing one.
    image.setText(QStringLiteral("GlimraPageWidthPt"), QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(pdf_page::pageWidthPixels(image), 300.0);
    // Fractions of a point survive in the tag, while a whole width is written without decimals, as
    // the "612" of the first test shows.
    setPageWidthText(&image, 595.2756);
    EXPECT_EQ(image.text(QStringLiteral("GlimraPageWidthPt")), QStringLiteral("595.2756"));
}

TEST(PdfExtractionTest, TextCharsInRasterPixels)
{
    pdf_fixture::Page page;
    page.texts.push_back({100, 700, 20, QStringLiteral("Hi")});
    OpenDocument d(pdf_fixture::build({page}));
    ASSERT_NE(d.doc, nullptr);
    PageHandle p(d.doc, 0);
    const QSize raster(1224, 1584); // two pixels per point
    const auto chars = pdf_page::extractTextChars(p.page, raster);
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_EQ(chars[0].text, QStringLiteral("H"));
    EXPECT_EQ(chars[1].text, QStringLiteral("i"));
    // The baseline at y = 700 pt lies at (792 - 700) * 2 = 184 px from the top.
    EXPECT_NEAR(chars[0].box.left(), 200, 4);
    // Raster y grows downwards, so a letter standing on the baseline has its top at a value below
    // 184.
    EXPECT_LT(chars[0].box.top(), 184);
    EXPECT_GT(chars[0].box.bottom(), 170);
    EXPECT_LT(chars[0].box.right(), chars[1].box.left() + 1);
    EXPECT_DOUBLE_EQ(chars[0].angle, 0);
    // The first character of a page has nothing before it to be parted from, so it is not marked.
    EXPECT_FALSE(chars[0].startsRun);
    // A raster without width has no pixels to place boxes in, so the result is empty.
    EXPECT_TRUE(pdf_page::extractTextChars(p.page, QSize(0, 10)).empty());
}

TEST(PdfExtractionTest, LigatureGlyphsKeepEveryLetter)
{
    // Code 0xAE is the "fi" glyph in the standard encoding ("de" fi "nition").
    pdf_fixture::Page page;
    // The fixture writes Latin-1, so this character reaches the file as the single byte 0xAE.
    page.texts.push_back({100, 700, 20, QStringLiteral("de") + QChar(0xAE) + QStringLiteral("nition")});
    QByteArray bytes = pdf_fixture::build({page});
    const QByteArray winAnsi("/Encoding /WinAnsiEncoding >>");
    const QByteArray standard("/Encoding /StandardEncoding>>"); // same length: the offsets stay right
    // Without a match the replacement below would silently change nothing, and the byte would be
    // read in the other encoding.
    ASSERT_TRUE(bytes.contains(winAnsi));
    bytes.replace(winAnsi, standard);
    OpenDocument d(bytes);
    ASSERT_NE(d.doc, nullptr);
    PageHandle p(d.doc, 0);
    const auto chars = pdf_page::extractTextChars(p.page, QSize(1224, 1584));
    QString text;
    for (const auto& c : chars)
        text += c.text;
    EXPECT_EQ(text, QStringLiteral("definition"));
    // Nine glyphs give ten characters: two for "de", two from the ligature and six for "nition".
    // Indexes 2 and 3 are therefore its "f" and "i".
    ASSERT_EQ(chars.size(), 10u);
    // The two letters split the glyph's width between them.
    EXPECT_GT(chars[2].box.width(), 1);
    EXPECT_NEAR(chars[2].box.width(), chars[3].box.width(), 0.01);
    EXPECT_NEAR(chars[2].box.right(), chars[3].box.left(), 0.01);
    EXPECT_LE(chars[3].box.right(), chars[4].box.left() + 0.5);
    // Splitting a glyph must not look like a gap between words, or find would see a blank inside
    // this one.
    for (const auto& c : chars)
        EXPECT_FALSE(c.startsRun);
}

TEST(PdfExtractionTest, WordsPlacedApartOrOnNewLinesStartRuns)
{
    // Find reads a blank before a character that starts a run, so a phrase
    // reads as the page shows it whether or not the file draws its spaces.
    struct Case {
        const char* name;
        std::vector<pdf_fixture::Text> texts;
        QString expected; // the page's characters, a blank before each run start
    };
    // In the first case "Words" ends near x = 106.7 in 12 pt Helvetica, leaving about 5 pt before
    // "apart" and no space glyph. The line that ends in a drawn space must yield one blank, not a
    // second one for the new line.
    const Case cases[] = {
        {"words placed apart", {{72, 700, 12, QStringLiteral("Words")}, {112, 700, 12, QStringLiteral("apart")}},
         QStringLiteral("Words apart")},
        {"space glyphs drawn", {{72, 700, 12, QStringLiteral("one two")}}, QStringLiteral("one two")},
        {"phrase across a line break",
         {{72, 700, 12, QStringLiteral("ends")}, {72, 686, 12, QStringLiteral("across")}},
         QStringLiteral("ends across")},
        {"line ending in a space glyph",
         {{72, 700, 12, QStringLiteral("ends ")}, {72, 686, 12, QStringLiteral("across")}},
         QStringLiteral("ends across")},
        {"letters of one word", {{72, 700, 12, QStringLiteral("Wavy")}}, QStringLiteral("Wavy")},
    };
    for (const Case& c : cases) {
        // Built anew on each pass, so the document is closed and the lock released before the next
        // case opens its own.
        OneTextPage p(c.texts);
        ASSERT_NE(p.document.doc, nullptr) << c.name;
        EXPECT_EQ(p.layerText(true), c.expected) << c.name;
    }
}

TEST(PdfExtractionTest, TextDrawnAgainOverItselfReadsOnce)
{
    // Producers fake bold type by drawing a line again a fraction of a point
    // to the side; the page shows it once, so copy, find and Markdown read it once.
    struct Case {
        const char* name;
        std::vector<pdf_fixture::Text> texts;
        QString chars;    // the text layer's characters
        QString pageText; // the page text, lines joined by CR LF
    };
    // The copies to be dropped lie within 0.6 pt of the first drawing. The other cases guard
    // against dropping too much: the doubled letters in "little balloon" are neighbours rather
    // than copies, and the repeated lines stand 14 pt apart.
    const Case cases[] = {
        {"faked bold",
         {{72, 700, 12, QStringLiteral("Bold words")}, {72.4, 700, 12, QStringLiteral("Bold words")},
          {72, 680, 12, QStringLiteral("plain")}},
         QStringLiteral("Bold wordsplain"), QStringLiteral("Bold words\r\nplain")},
        {"drawn three times",
         {{72, 700, 12, QStringLiteral("Title")}, {72.3, 700, 12, QStringLiteral("Title")},
          {72.6, 700.2, 12, QStringLiteral("Title")}},
         QStringLiteral("Title"), QStringLiteral("Title")},
        {"doubled letters stay", {{72, 700, 12, QStringLiteral("illicit little balloon")}},
         QStringLiteral("illicit little balloon"), QStringLiteral("illicit little balloon")},
        {"the same words elsewhere",
         {{72, 700, 12, QStringLiteral("again")}, {72, 686, 12, QStringLiteral("again")},
          {76, 672, 12, QStringLiteral("again")}},
         QStringLiteral("againagainagain"), QStringLiteral("again\r\nagain\r\nagain")},
    };
    for (const Case& c : cases) {
        OneTextPage p(c.texts);
        ASSERT_NE(p.document.doc, nullptr) << c.name;
        // Run starts are left unmarked here, so lines join directly, as in "Bold wordsplain". The
        // page text comes from a separate engine call and must drop the same copies.
        EXPECT_EQ(p.layerText(false), c.chars) << c.name;
        EXPECT_EQ(pdf_engine::pageText(p.page.page), c.pageText) << c.name;
    }
}

TEST(PdfExtractionTest, LinksAreNormalisedAndClassified)
{
    pdf_fixture::Page first;
    // Corners reversed: right < left and top < bottom.
    first.links.push_back({172, 600, 72, 700, QStringLiteral("https://example.org/a"), -1});
    // The target is the second page, counted from zero. The fixture writes a destination only for
    // a page that exists, so the file needs both pages.
    first.links.push_back({72, 100, 172, 200, QString(), 1});
    OpenDocument d(pdf_fixture::build({first, pdf_fixture::Page()}));
    ASSERT_NE(d.doc, nullptr);
    PageHandle p(d.doc, 0);
    // At one pixel per point only the y axis changes: the first link's upper edge, 700 pt, becomes
    // 792 - 700 = 92, and the second's, 200 pt, becomes 592.
    const auto links = pdf_page::extractLinks(d.doc, p.page, QSize(612, 792));
    ASSERT_EQ(links.size(), 2u);
    // The links are told apart by their address, so the test does not depend on the order they
    // come in.
    const auto* uri = links[0].url.isEmpty() ? &links[1] : &links[0];
    const auto* internal = links[0].url.isEmpty() ? &links[0] : &links[1];
    EXPECT_EQ(uri->url, QStringLiteral("https://example.org/a"));
    EXPECT_EQ(uri->rect.toRect(), QRect(72, 92, 100, 100));
    EXPECT_EQ(internal->url, QString());
    EXPECT_EQ(internal->page, 1);
    EXPECT_EQ(internal->rect.toRect(), QRect(72, 592, 100, 100));
}

TEST(PdfExtractionTest, OutlineTitlesDepthAndBudget)
{
    // Twelve levels deep, one entry per level.
    pdf_fixture::Outline deep {QStringLiteral("L0"), 0, {}};
    // Each vector receives a single child and the cursor then moves down into it, so no later
    // push_back moves an entry the cursor points to.
    pdf_fixture::Outline* cursor = &deep;
    for (int level = 1; level < 12; ++level) {
        cursor->children.push_back({QStringLiteral("L%1").arg(level), 1, {}});
        cursor = &cursor->children.back();
    }
    // The chain is copied here, so it has to be complete by now. The middle entry has neither
    // title nor target and must still be listed.
    std::vector<pdf_fixture::Outline> outline {{QStringLiteral("Überblick ✓"), 1, {}}, {QString(), -1, {}}, deep};
    {
        // The inner block closes this document and frees the lock before the larger one below is
        // opened; otherwise that second lock would never be obtained.
        OpenDocument d(pdf_fixture::build({pdf_fixture::Page(), pdf_fixture::Page()}, outline));
        ASSERT_NE(d.doc, nullptr);
        const auto entries = pdf_page::readOutline(d.doc);
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries[0].title, QStringLiteral("Überblick ✓"));
        EXPECT_EQ(entries[0].page, 1);
        EXPECT_EQ(entries[1].title, QString());
        EXPECT_EQ(entries[1].page, -1);
        int levels = 0;
        // Follows the first child down from the third entry. Twelve levels were written and nine
        // come back, so deeper ones are cut off without losing the rest.
        for (const auto* e = &entries[2]; e; e = e->children.empty() ? nullptr : &e->children.front())
            ++levels;
        EXPECT_EQ(levels, 9);
    }

    // A hundred entries over the limit: the list is cut at 2000 rather than refused.
    std::vector<pdf_fixture::Outline> many(2100, pdf_fixture::Outline {QStringLiteral("x"), 0, {}});
    OpenDocument big(pdf_fixture::build({pdf_fixture::Page()}, many));
    ASSERT_NE(big.doc, nullptr);
    EXPECT_EQ(pdf_page::readOutline(big.doc).size(), 2000u);
}

TEST(PdfExtractionTest, LoadErrors)
{
    {
        OpenDocument garbage(QByteArray("this is not a PDF at all, just words"));
        EXPECT_EQ(garbage.doc, nullptr);
        EXPECT_EQ(garbage.error, pdf_engine::ErrFormat);
    }
    const QString dir = glimra_test::makeTempDir(QStringLiteral("enc"));
    const QString plain = pdf_fixture::write(dir + QStringLiteral("/plain.pdf"), pdf_fixture::simplePages({QStringLiteral("secret")}));
    const QString locked = dir + QStringLiteral("/locked.pdf");
    // Needs the qpdf program; without it the test fails here.
    ASSERT_TRUE(pdf_fixture::encrypt(plain, locked, QStringLiteral("pw")));
    QFile file(locked);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    {
        OpenDocument none(bytes);
        EXPECT_EQ(none.doc, nullptr);
        EXPECT_EQ(none.error, pdf_engine::ErrPassword);
    }
    {
        // A wrong password gives the same error as a missing one, so the code alone does not tell
        // a caller which it was.
        OpenDocument wrong(bytes, "nope");
        EXPECT_EQ(wrong.error, pdf_engine::ErrPassword);
    }
    {
        OpenDocument right(bytes, "pw");
        ASSERT_NE(right.doc, nullptr);
        EXPECT_EQ(pdf_engine::pageCount(right.doc), 1);
    }
}

TEST(PdfExtractionTest, CustomAccessReadFailureIsAFileError)
{
    const QByteArray bytes = pdf_fixture::simplePages({QStringLiteral("a")});
    // Serves the bytes from memory and can be told to fail, so a bad read can be staged without a
    // damaged file.
    struct Source {
        QByteArray data;
        bool fail = false;
    } source {bytes, true};
    pdf_engine::FileAccess access;
    access.fileLength = static_cast<unsigned long>(bytes.size());
    access.param = &source;
    // Captures nothing and finds its source through param. It returns 0 for a failed read and 1
    // once the whole block has been copied.
    access.getBlock = [](void* param, unsigned long pos, unsigned char* buf, unsigned long size) -> int {
        auto* s = static_cast<Source*>(param);
        if (s->fail)
            return 0;
        memcpy(buf, s->data.constData() + pos, size);
        return 1;
    };
    // This test does not go through OpenDocument, so it takes the lock and prepares the library
    // itself.
    std::lock_guard<std::mutex> lock(pdfium_runtime::globalMutex());
    pdfium_runtime::ensureLibrary();
    EXPECT_EQ(pdf_engine::loadCustomDocument(&access, nullptr), nullptr);
    EXPECT_EQ(pdf_engine::lastError(), pdf_engine::ErrFile);
    // The same access is used again, so the failed read is the sole difference between the two
    // loads.
    source.fail = false;
    pdf_engine::Document* doc = pdf_engine::loadCustomDocument(&access, nullptr);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(pdf_engine::pageCount(doc), 1);
    // Closed by hand while the lock, and the source the document reads from, are still alive.
    pdf_engine::closeDocument(doc);
}

TEST(PageSchedulerTest, OrderWithAndWithoutFocus)
{
    // The end is exclusive: 2, 3 and 4 are handed out, then -1. Without a focus the argument
    // changes nothing.
    PageScheduler inOrder(2, 5);
    EXPECT_EQ(inOrder.next(true), 2);
    EXPECT_EQ(inOrder.next(true), 3);
    EXPECT_EQ(inOrder.next(false), 4);
    EXPECT_EQ(inOrder.next(true), -1);

    auto focus = std::make_shared<std::atomic<int>>(5);
    PageScheduler nearest(0, 10, focus);
    EXPECT_EQ(nearest.next(true), 0); // the first call takes the smallest page
    EXPECT_EQ(nearest.next(true), 5);
    EXPECT_EQ(nearest.next(true), 6); // 4 and 6 are equally near: the later one
    EXPECT_EQ(nearest.next(true), 4);
    // False ignores the focus and takes the smallest page left. With true, the answer would have
    // been 7, as near to 5 as 3 is but later.
    EXPECT_EQ(nearest.next(false), 1);
    focus->store(9);
    EXPECT_EQ(nearest.next(true), 9);
    // A focus beyond the last page is allowed; the nearest page left is 8.
    focus->store(100);
    EXPECT_EQ(nearest.next(true), 8);
    int remaining = 0;
    while (nearest.next(true) >= 0)
        ++remaining;
    // Pages 2, 3 and 7 are left, and each is handed out once.
    EXPECT_EQ(remaining, 3);
}

TEST(PdfEngineCancelTest, ADrawStopsInsideAnExpensivePageOnceItsTokenIsSet)
{
    // About 20 s to draw in full; the cancel comes 150 ms in.
    OpenDocument document(pdf_fixture::strokedLines(5000));
    ASSERT_NE(document.doc, nullptr);
    auto token = std::make_shared<std::atomic<bool>>(false);
    // The constructor has no way to pass a token, so the handle starts empty and is given the page
    // below; its destructor still closes it.
    PageHandle page {nullptr, 0};
    page.page = pdf_engine::loadPage(document.doc, 0, token);
    ASSERT_NE(page.page, nullptr);
    std::chrono::steady_clock::time_point cancelledAt;
    // From here to the join there must be no ASSERT: an early return would destroy a running
    // std::thread and end the program.
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        cancelledAt = std::chrono::steady_clock::now();
        token->store(true);
    });
    const QImage image = pdf_page::renderPageImage(page.page, 1224);
    const auto returnedAt = std::chrono::steady_clock::now();
    // Joining comes before cancelledAt is read, so the other thread's write to it is complete.
    canceller.join();
    // A stopped draw gives no image at all, not a partly drawn one.
    EXPECT_TRUE(image.isNull());
    EXPECT_TRUE(pdf_engine::wasCancelled(page.page));
    // Generous: the draw stops at the next line it strokes.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(returnedAt - cancelledAt).count(), 2000);
    // Nothing more is run on the page once it was stopped.
    EXPECT_TRUE(pdf_engine::textChars(page.page).empty());
    EXPECT_FALSE(pdf_engine::hasContent(page.page));
}

TEST(PdfEngineCancelTest, APageLoadedForWorkAlreadyGoneDrawsNothingAndOthersAreUntouched)
{
    OpenDocument document(pdf_fixture::simplePages({QStringLiteral("kept")}));
    ASSERT_NE(document.doc, nullptr);
    // Set before the page is loaded, so the work is stopped before any drawing starts.
    auto gone = std::make_shared<std::atomic<bool>>(true);
    auto current = std::make_shared<std::atomic<bool>>(false);
    {
        PageHandle page {nullptr, 0};
        page.page = pdf_engine::loadPage(document.doc, 0, gone);
        EXPECT_TRUE(pdf_page::renderPageImage(page.page, 200).isNull());
        EXPECT_TRUE(pdf_engine::pageText(page.page).isEmpty());
        EXPECT_TRUE(pdf_engine::wasCancelled(page.page));
    }
    // The same document is used while the first token stays set, which shows that a cancel belongs
    // to the page loaded with it and not to the document.
    PageHandle page {nullptr, 0};
    page.page = pdf_engine::loadPage(document.doc, 0, current);
    EXPECT_FALSE(pdf_page::renderPageImage(page.page, 200).isNull());
    EXPECT_EQ(pdf_engine::pageText(page.page), QStringLiteral("kept"));
    EXPECT_FALSE(pdf_engine::wasCancelled(page.page));
}
