/*
 * Checks how worksheets become page images, first by handing grids straight to the painter, then
 * by rendering whole files. The painter cuts the used cells into bands of columns and rows and
 * delivers each page through callbacks, text before image, which Collector joins again into one
 * record per page. The file tests add what surrounds the painter: page numbers running across
 * sheets, dump files and caps set by environment variables, error messages, and HTML stored under
 * a spreadsheet suffix.
 */
#include "office/office_renderer.h"
#include "office/xlsx_grid_pages.h"
#include "tests/office/office_test_support.h"
#include "tests/support/xlsx_package.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using office_test::ScopedEnv;
using xlsx_fixture::Book;

// An index of -1 marks a page that came with an image but no text call.
struct Page {
    int index = -1;
    QImage image;
    QString text;
};

// Every page a producer hands over, with the text delivered for it.
struct Collector {
    std::vector<Page> pages;
    int refuseAfter = -1; // the callback answers false from this page on

    // Pairs each image with the text call before it. If the last record already has an image, or
    // there is none, this image came without text and gets a new record. A text page, a blank page
    // and another text page thus give the indexes 0, -1 and 2. The callback keeps a pointer to
    // this collector, which must outlive the job and stay where it is.
    PageImageCallback images()
    {
        return [this](QImage image) {
            if (pages.empty() || !pages.back().image.isNull())
                pages.push_back({});
            pages.back().image = std::move(image);
            // The page is stored before the answer is given, so a limit of 1 still keeps one page:
            // after the first image the size is 1, and 1 < 1 is false. A negative limit accepts
            // everything.
            return refuseAfter < 0 || int(pages.size()) < refuseAfter;
        };
    }
    PageTextCallback texts()
    {
        return [this](int page, std::vector<PdfPreviewWidget::TextChar> chars, std::vector<PdfPreviewWidget::PageLink>) {
            Page entry;
            entry.index = page;
            // Characters are joined in the order delivered, with nothing between cells, so cells
            // holding "a" and "m" on one page read "am".
            for (const auto& c : chars)
                entry.text += c.text;
            pages.push_back(entry);
        };
    }
    OfficePageJob job(const QString& path, int width, const OfficePageOptions& options = OfficePageOptions())
    {
        OfficePageJob job = office_test::pageJob(path, width, images(), options);
        job.onText = texts();
        return job;
    }
};

// A window of 300 rows by 80 columns with text only in its first and last cell. Keys are row and
// column counted from zero, and the number after each text is an index into the style list. The
// bounds are set by hand because no file is read that would supply them.
XlsxGridSheet cornerSheet(const QString& topLeft = QStringLiteral("a"))
{
    XlsxGridSheet sheet;
    sheet.name = QStringLiteral("Grid");
    sheet.cells[{0, 0}] = {topLeft, 0};
    sheet.cells[{299, 79}] = {QStringLiteral("z"), 0};
    sheet.firstRow = 0;
    sheet.firstColumn = 0;
    sheet.lastRow = 299;
    sheet.lastColumn = 79;
    return sheet;
}

// Paints a sheet that exists only in memory, hence the empty path. The result is true when every
// page was delivered and false when a limit or the receiver ended the run early. Pass pageIndex to
// see where the page counter stopped.
bool paint(const XlsxGridSheet& sheet, int width, Collector* out, int first = 0, int last = 119, int maxPages = 120,
           int* pageIndex = nullptr)
{
    int index = 0;
    // One default style, enough because the sheets painted through this helper use style 0
    // throughout.
    const std::vector<XlsxCellStyle> styles(1);
    OfficePageJob job = out->job(QString(), width);
    job.firstPage = first;
    job.lastPage = last;
    job.options.dump.maxPages = maxPages;
    return paintXlsxGridPages(sheet, styles, job, pageIndex ? pageIndex : &index);
}

TEST(XlsxGridPagesTest, BandsCutTheWindowIntoPagesRowBandByRowBand)
{
    // The added cells sit on both sides of the cuts: column 13 is the last of the first band,
    // column 14 opens the second, and row 56 opens the second row band. All column bands of one
    // row band come first, so that row starts on page 6.
    XlsxGridSheet sheet = cornerSheet();
    sheet.cells[{0, 13}] = {QStringLiteral("m"), 0};
    sheet.cells[{0, 14}] = {QStringLiteral("n"), 0};
    sheet.cells[{56, 0}] = {QStringLiteral("r"), 0};
    Collector out;
    EXPECT_TRUE(paint(sheet, 960, &out));
    // 14 columns of 68 units (952) per band, 56 rows of 24 (1344): 6 x 6 pages.
    ASSERT_EQ(out.pages.size(), 36u);
    EXPECT_EQ(out.pages[0].text, QStringLiteral("am"));
    EXPECT_EQ(out.pages[1].text, QStringLiteral("n"));
    EXPECT_EQ(out.pages[6].text, QStringLiteral("r")); // the second row band
    EXPECT_EQ(out.pages[35].text, QStringLiteral("z"));
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(out.pages[i].index, i);
        EXPECT_EQ(out.pages[i].image.width(), 960);
        EXPECT_EQ(out.pages[i].image.format(), QImage::Format_ARGB32_Premultiplied);
    }
    // A full band is 56 rows high. The last one holds what is left, 300 - 5 x 56 = 20 rows, and
    // its image is that much shorter. Both have one unit beyond their rows. The width stays 960
    // although the columns take up only 952.
    EXPECT_EQ(out.pages[0].image.height(), 56 * 24 + 1);
    EXPECT_EQ(out.pages[35].image.height(), 20 * 24 + 1);
}

TEST(XlsxGridPagesTest, WideColumnsHiddenRowsAndBandHeightsScaleWithThePage)
{
    XlsxGridSheet sheet;
    sheet.cells[{0, 0}] = {QStringLiteral("a"), 0};
    sheet.cells[{1, 1}] = {QStringLiteral("hidden"), 0};
    sheet.cells[{9, 2}] = {QStringLiteral("c"), 0};
    sheet.firstRow = sheet.firstColumn = 0;
    sheet.lastRow = 9;
    sheet.lastColumn = 2;
    // A page is 960 units wide, so this column fits in no band with its neighbours. Columns A, B
    // and C therefore end up on three pages, although A and C are narrow.
    sheet.columnWidths[1] = 1000; // wider than a page: a band of its own
    sheet.rowHeights[1] = 0;
    Collector out;
    EXPECT_TRUE(paint(sheet, 1920, &out));
    ASSERT_EQ(out.pages.size(), 3u);
    EXPECT_EQ(out.pages[0].text, QStringLiteral("a"));
    EXPECT_EQ(out.pages[1].text, QString()); // the hidden row's cell is not drawn
    EXPECT_EQ(out.pages[2].text, QStringLiteral("c"));
    // Nine visible rows of 24 units at two pixels per unit.
    EXPECT_EQ(out.pages[0].image.height(), int(std::ceil((9 * 24 + 1) * 2.0)));

    XlsxGridSheet tall;
    tall.cells[{9, 0}] = {QStringLiteral("x"), 0};
    tall.firstRow = tall.firstColumn = tall.lastColumn = 0;
    tall.lastRow = 9;
    Collector ten;
    EXPECT_TRUE(paint(tall, 1920, &ten));
    ASSERT_EQ(ten.pages.size(), 1u);
    // The same ten rows with none hidden: 10 x 24 + 1 = 241 units, doubled because 1920 pixels are
    // spread over 960 units.
    EXPECT_EQ(ten.pages[0].image.height(), 482); // ceil(241 x 2)
}

TEST(XlsxGridPagesTest, PageLimitsAndARefusingReceiverStopProduction)
{
    Collector capped;
    int index = 0;
    // The sheet has 36 pages at this width too, since bands are cut in units, not pixels. The cap
    // of 3 ends the run with the counter at 3, and the false result tells the caller that pages
    // are left.
    EXPECT_FALSE(paint(cornerSheet(), 320, &capped, 0, 119, 3, &index));
    EXPECT_EQ(capped.pages.size(), 3u);
    EXPECT_EQ(index, 3);

    Collector window;
    index = 0;
    // Pages 0 and 1 are counted but not delivered, so the first one received has index 2. The run
    // ends after page 4.
    EXPECT_FALSE(paint(cornerSheet(), 320, &window, 2, 4, 120, &index));
    ASSERT_EQ(window.pages.size(), 3u);
    EXPECT_EQ(window.pages[0].index, 2);

    Collector refusing;
    refusing.refuseAfter = 1;
    EXPECT_FALSE(paint(cornerSheet(), 320, &refusing));
    EXPECT_EQ(refusing.pages.size(), 1u);
}

TEST(XlsxGridPagesTest, AMergedRangeIsOneRectangleWithItsFirstCellsText)
{
    // Paints afresh on every call, so ranges added to the sheet between two calls take effect. At
    // a width of 960 one unit is one pixel, so coordinates can be worked out from column and row
    // sizes.
    const auto gridPixelAt = [](const XlsxGridSheet& sheet, int x, int y) {
        Collector out;
        paint(sheet, 960, &out);
        return out.pages.at(0).image.pixel(x, y);
    };
    XlsxGridSheet sheet;
    sheet.cells[{0, 0}] = {QStringLiteral("merged"), 0};
    sheet.cells[{0, 1}] = {QStringLiteral("covered"), 0};
    // An empty cell in D3 extends the sheet past the merged range, so the line at x = 204 lies
    // between two columns, not at the edge of the grid.
    sheet.cells[{2, 3}] = {QString(), 0};
    sheet.firstRow = sheet.firstColumn = 0;
    sheet.lastRow = 2;
    sheet.lastColumn = 3;
    const QRgb gridLine = qRgb(208, 215, 222);
    // The line between A1 and B1 at x = 68, half way down row 1.
    EXPECT_EQ(gridPixelAt(sheet, 68, 12), gridLine);
    sheet.merges.push_back(parseXlsxRange(QStringLiteral("A1:C2")));
    // After the merge the line inside the range is gone and the background shows, while the line
    // at 3 x 68 = 204 is still drawn.
    EXPECT_EQ(gridPixelAt(sheet, 68, 12), qRgb(255, 255, 255));
    EXPECT_EQ(gridPixelAt(sheet, 204, 12), gridLine); // the range's right edge

    Collector out;
    paint(sheet, 960, &out);
    EXPECT_EQ(out.pages[0].text, QStringLiteral("merged"));
}

// A cell that wraps shows a line per line break, any other its text on one
// line; the row keeps its height either way.
TEST(XlsxGridPagesTest, WrappedCellsBreakTheirLinesOthersShowOne)
{
    XlsxGridSheet sheet;
    // Style 1 wraps and style 0 does not. The wrapped text is delivered as two lines without the
    // break characters, "onetwo"; the other has its break turned into a space, "one two".
    sheet.cells[{0, 0}] = {QStringLiteral("one\r\ntwo"), 1};
    sheet.cells[{1, 0}] = {QStringLiteral("one\ntwo"), 0};
    // An explicit height for the wrapping row; the second row keeps the default 24, which gives
    // the 60 + 24 + 1 below.
    sheet.rowHeights[0] = 60;
    sheet.firstRow = sheet.firstColumn = 0;
    sheet.lastRow = 1;
    sheet.lastColumn = 0;
    std::vector<XlsxCellStyle> styles(2);
    styles[1].wrap = true;
    Collector out;
    int index = 0;
    ASSERT_TRUE(paintXlsxGridPages(sheet, styles, out.job(QString(), 960), &index));
    ASSERT_EQ(out.pages.size(), 1u);
    EXPECT_EQ(out.pages[0].text, QStringLiteral("onetwoone two"));
    EXPECT_EQ(out.pages[0].image.height(), 60 + 24 + 1);
}

TEST(XlsxGridPagesTest, EachCellBelongsToTheFirstRangeInFileOrderThatHoldsIt)
{
    // The order of the list decides, not the size of a range: B2 lies in the first two and goes to
    // 0, A1 lies in the second and third and goes to 1. The last range starts below the 300-row
    // window and is pulled to its last row, so it owns CA300 and CB300 but not BZ300, one column
    // to the left.
    const XlsxMergeOwners owners({parseXlsxRange(QStringLiteral("B2:C3")), parseXlsxRange(QStringLiteral("A1:C3")),
                                  parseXlsxRange(QStringLiteral("A1:A1")), parseXlsxRange(QStringLiteral("CA400:ZZ900"))});
    const struct {
        const char* cell;
        int owner;
    } cases[] = {{"B2", 0}, {"C3", 0}, {"A1", 1}, {"C1", 1}, {"A3", 1}, {"D1", -1}, {"A4", -1}, {"CA300", 3},
                 {"CB300", 3}, {"BZ300", -1}};
    for (const auto& c : cases) {
        const auto [row, column] = parseXlsxCellReference(QString::fromLatin1(c.cell));
        EXPECT_EQ(owners.ownerAt(row, column), c.owner) << c.cell;
    }
    // Positions outside the window, a negative row or column 80 of 0 to 79, answer -1 like a cell
    // that no range holds.
    EXPECT_EQ(owners.ownerAt(-1, 0), -1);
    EXPECT_EQ(owners.ownerAt(0, 80), -1);
}

TEST(XlsxGridPagesTest, ASheetFullOfRangesClampedOverTheWindowPaintsOnlyTheFirst)
{
    // Every range covers the whole window; each painted cell used to test them all.
    XlsxGridSheet sheet = cornerSheet(QStringLiteral("first"));
    // After clamping, every range covers the whole window, and the first one owns all the cells.
    // Only A1 keeps its text; the "z" in the last cell is covered, so page 35 comes out empty like
    // the others.
    sheet.merges.assign(xlsx_grid_limits::kMaxMergeRanges, parseXlsxRange(QStringLiteral("A1:ZZ9999")));
    Collector out;
    EXPECT_TRUE(paint(sheet, 320, &out));
    ASSERT_EQ(out.pages.size(), 36u);
    EXPECT_EQ(out.pages[0].text, QStringLiteral("first"));
    for (std::size_t i = 1; i < out.pages.size(); ++i)
        EXPECT_EQ(out.pages[i].text, QString()) << i;
}

QString writeBook(const Book& book, const QString& name = QStringLiteral("book.xlsx"))
{
    return office_test::writeTemp(name, book.package());
}

// A sheet with a single text cell in A1, stored inline so that the book needs no shared string
// table. The text goes into the XML as it is, so a caller has to escape markup characters itself.
QByteArray rows(const QByteArray& cell)
{
    return xlsx_fixture::sheetData("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + cell + "</t></is></c></row>");
}

TEST(XlsxGridPagesTest, AnEmptySheetGetsItsOwnPageAndNumberingGoesOnAcrossSheets)
{
    const QString folder = glimra_test::makeTempDir(QStringLiteral("xlsxdump"));
    const ScopedEnv dir("GLIMRA_OFFICE_DUMP_DIR", QFile::encodeName(folder));
    Book book;
    book.sheet(rows("one"), "First").sheet(xlsx_fixture::sheetData(""), "Blank").sheet(rows("three"), "Third");
    Collector out;
    // A marker that has to survive: only a failure may write to the error text.
    QString error = QStringLiteral("stale");
    ASSERT_TRUE(renderXlsx(out.job(writeBook(book), 1200, office_test::pageOptions(QStringLiteral("xlsx-native"))),
                           &error));
    EXPECT_EQ(error, QStringLiteral("stale")); // success leaves the error text alone
    ASSERT_EQ(out.pages.size(), 3u);
    EXPECT_EQ(out.pages[0].text, QStringLiteral("one"));
    EXPECT_EQ(out.pages[1].index, -1); // the empty-sheet page has no text call
    EXPECT_EQ(out.pages[1].image.size(), QSize(1200, 1697));
    // The blank sheet's page takes number 1 although it has no text call, so the third sheet
    // continues with 2. The dump files count from one, so this page is file 003.
    EXPECT_EQ(out.pages[2].index, 2);
    EXPECT_EQ(out.pages[2].text, QStringLiteral("three"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              QStringList({QStringLiteral("xlsx-native-page-001.png"), QStringLiteral("xlsx-native-page-002.png"),
                           QStringLiteral("xlsx-native-page-003.png")}));
}

TEST(XlsxGridPagesTest, ThePageCapVariableLowersButNeverRaisesTheLimit)
{
    Book book;
    // Four sheets of 36 pages make 144, more than the built-in limit of 120, so each case shows
    // which limit held.
    for (int i = 0; i < 4; ++i) // 36 pages each
        book.sheet(xlsx_fixture::sheetData("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                                           "<row r=\"300\"><c r=\"CB300\"><v>2</v></c></row>"));
    const QString path = writeBook(book);
    const struct {
        QByteArray value;
        // Only a positive number below 120 changes anything; larger, zero, negative and unreadable
        // values all leave the limit at 120.
        std::size_t pages;
    } cases[] = {{"3", 3}, {"500", 120}, {"0", 120}, {"-3", 120}, {"abc", 120}};
    for (const auto& c : cases) {
        const ScopedEnv cap("GLIMRA_OFFICE_DUMP_MAX_PAGES", c.value);
        std::size_t pages = 0;
        OfficePageJob job =
            office_test::pageJob(path, 320, [&](QImage) { return ++pages, true; }, office_test::pageOptions());
        // Moved past the last page so that the requested range does not end the run before the cap
        // does.
        job.lastPage = 1000;
        // Reaching the cap counts as success here, unlike in paintXlsxGridPages, which answers
        // false when it stops early.
        EXPECT_TRUE(renderXlsx(job, nullptr));
        EXPECT_EQ(pages, c.pages) << c.value.constData();
    }
}

TEST(XlsxGridPagesTest, RefusalsAndFailuresCarryTheirMessages)
{
    // Returns result, page count and message together, so that one comparison also shows that no
    // page went out before the failure.
    const auto run = [](const QString& path, int firstPage = 0) {
        QString error;
        std::size_t pages = 0;
        OfficePageJob job = office_test::pageJob(path, 320, [&](QImage) { return ++pages, true; });
        job.firstPage = firstPage;
        const bool ok = renderXlsx(job, &error);
        return std::make_tuple(ok, pages, error);
    };
    EXPECT_EQ(run(office_test::writeTemp(QStringLiteral("text.xlsx"), "plain words")),
              std::make_tuple(false, std::size_t(0), QStringLiteral("File is not a valid OpenXML ZIP package")));
    const QString noSheets = office_test::writeTemp(QStringLiteral("empty.xlsx"),
                                                    zip_fixture::build({{"xl/workbook.xml", "<workbook/>"}}));
    EXPECT_EQ(run(noSheets),
              std::make_tuple(false, std::size_t(0), QStringLiteral("XLSX package is missing workbook worksheets")));
    Book book;
    book.sheet(rows("x"));
    // The book has one page, number 0. A job that starts at page 5 delivers nothing, and that is
    // reported as a failure, not as an empty success.
    EXPECT_EQ(run(writeBook(book), 5), std::make_tuple(false, std::size_t(0), QStringLiteral("XLSX has no renderable pages")));
}

TEST(XlsxGridPagesTest, AnHtmlFileBehindTheSuffixBecomesOnePage)
{
    // The leading white space and the capitals in the document type check that the HTML is
    // recognised by its content wherever it starts and in either case.
    const QString path = office_test::writeTemp(
        QStringLiteral("export.xlsx"), "\n  \t<!DOCTYPE HTML><html><body><table><tr><td>cell</td></tr></table></body></html>");
    QString error;
    std::vector<QImage> pages;
    ASSERT_TRUE(renderXlsx(office_test::pageJob(path, 800, [&](QImage image) { return pages.push_back(image), true; }),
                           &error));
    EXPECT_EQ(error, QString());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_LE(pages[0].width(), 800);
    // The page is limited to the shape of the blank sheet page, 1200 by 1697, scaled to the asked
    // width: 800 / 1200 x 1697 is about 1131 pixels.
    EXPECT_LE(pages[0].height(), qRound(800 / 1200.0 * 1697));
}

// A hang guard under the test's ctest time-out: twenty tables of one row
// inside each other took the rich-text engine half a minute to lay out,
// and every level more doubles that.
TEST(XlsxGridPagesTest, DeeplyNestedHtmlTablesAreFlattened)
{
    // With the cost doubling per level, 24 levels would take 16 times as long as twenty, about
    // eight minutes. Each table sits in the second cell of the one around it, and none is closed,
    // so the flattening also has to cope with missing end tags.
    QByteArray html = "<!DOCTYPE html><html><body>";
    for (int i = 0; i < 24; ++i)
        html += "<table><tr><td>a</td><td>";
    html += "deepest</body></html>";
    std::vector<QImage> pages;
    ASSERT_TRUE(renderXlsx(office_test::pageJob(office_test::writeTemp(QStringLiteral("nested.xlsx"), html), 800,
                                                [&](QImage image) { return pages.push_back(image), true; }),
                           nullptr));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_FALSE(pages[0].isNull());
}

TEST(XlsxGridPagesTest, TheHtmlStandInReadsNoFileItNamesAndOnlyTheHeadOfItsOwn)
{
    // A picture on disk that the HTML names by its absolute path.
    QImage red(300, 200, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString picture = glimra_test::makeTempDir(QStringLiteral("pic")) + QStringLiteral("/red.png");
    ASSERT_TRUE(red.save(picture));
    // The picture is named once as a plain path and once as a file URL, since both forms could
    // reach the disk. The style sheet points at a device that never ends, so reading it would hang
    // the test.
    const QByteArray html = "<html><body><p>before</p><img src=\"" + QFile::encodeName(picture)
        + "\"><img src=\"file://" + QFile::encodeName(picture) + "\"><link rel=\"stylesheet\" href=\"/dev/zero\">"
          "</body></html>";
    std::vector<QImage> pages;
    const auto collect = [&](QImage image) { return pages.push_back(image), true; };
    const QString path = office_test::writeTemp(QStringLiteral("pic.xlsx"), html);
    ASSERT_TRUE(renderXlsx(office_test::pageJob(path, 800, collect), nullptr));
    ASSERT_EQ(pages.size(), 1u);
    // The picture is 200 pixels high, so a shorter page shows that no room was made for it. The
    // loop below then looks for its pure red in every pixel.
    EXPECT_LT(pages[0].height(), 200);
    for (int y = 0; y < pages[0].height(); ++y) {
        for (int x = 0; x < pages[0].width(); ++x)
            ASSERT_NE(pages[0].pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;
    }

    // Larger than any whole-file read: only its head is read and shown.
    const QString huge = office_test::writeSparse(QStringLiteral("huge.xlsx"), "<html><body><p>head</p></body></html>",
                                                  (std::int64_t(1) << 31) + 4096);
    // Emptied so that the count below covers only the second file. That one is 2^31 + 4096 bytes
    // long, beyond what a signed 32-bit size can hold, and is written sparsely so that it takes
    // little disk space.
    pages.clear();
    EXPECT_TRUE(renderXlsx(office_test::pageJob(huge, 800, collect), nullptr));
    EXPECT_EQ(pages.size(), 1u);
}

TEST(XlsxGridPagesTest, TheDumpEntryShowsThePagesUnlessDumpOnly)
{
    Book book;
    book.sheet(rows("one")).sheet(rows("two"));
    const QString path = writeBook(book);
    const QString folder = glimra_test::makeTempDir(QStringLiteral("xlsxentry"));
    const ScopedEnv dir("GLIMRA_OFFICE_DUMP_DIR", QFile::encodeName(folder));
    PdfPreviewWidget view;
    view.resize(900, 700);
    {
        const ScopedEnv only("GLIMRA_OFFICE_DUMP_ONLY", "1");
        QString error;
        // With dump-only on, the call succeeds and the files are written, but the view gets no
        // pages.
        EXPECT_TRUE(renderXlsx(office_test::requestFor(path), view, &error));
        EXPECT_EQ(view.pageCount(), 0);
    }
    {
        const ScopedEnv only("GLIMRA_OFFICE_DUMP_ONLY", QByteArray());
        QString error;
        // Taken before the call, because the pages are expected to be rendered at the width the
        // view prefers at that moment.
        const int width = view.preferredRenderWidth();
        EXPECT_TRUE(renderXlsx(office_test::requestFor(path), view, &error)) << error.toStdString();
        EXPECT_EQ(view.pageCount(), 2);
        EXPECT_EQ(view.pageImageSize(0).width(), width);
    }
    // Both runs dump into the same folder, yet it holds two files, one per page, not four.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
}

} // namespace
