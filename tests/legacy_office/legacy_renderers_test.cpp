/*
 * Drives the spreadsheet, PowerPoint and Word renderers from end to end: a small file is built in
 * memory, written to a test directory and rendered into a real widget, which is then read back.
 * Workbook and Word results are checked as soon as the call returns. Slide pages come from
 * background workers that post them to the main thread, so those tests wait for the workers and
 * run the event loop before they look. The count of running workers and the log belong to the
 * whole process, not to one test.
 */
#include "core/background_work.h"
#include "core/open_document.h"
#include "legacy_office/legacy_backend.h"
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_renderers.h"
#include "legacy_office/legacy_word_html.h"
#include "tests/legacy_office/word_test_support.h"
#include "tests/support/legacy_fixture.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_environment.h"
#include "views/pdf_preview_widget.h"
#include "views/spreadsheet_preview_widget.h"
#include "legacy_office/legacy_spreadsheet_workbook.h"
#include "tests/support/legacy_parse.h"
#include "tests/support/dispatch_request.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <system_error>

namespace {

// The open documents of these tests get the legacy backend, as the program's.
class InstallLegacyBackend : public ::testing::Environment {
public:
    void SetUp() override { installLegacyBackend(); }
};

// The variable exists only so that this call runs during static initialisation, before the tests
// start. GoogleTest takes ownership of the environment and deletes it, so it must not be deleted
// here.
const ::testing::Environment* const kLegacyBackend = ::testing::AddGlobalTestEnvironment(new InstallLegacyBackend);


class LegacyRendererTest : public ::testing::Test {
protected:
    void SetUp() override { dir = glimra_test::makeTempDir(QStringLiteral("legacy-render")); }
    void TearDown() override
    {
        // A test that stops early at a failed ASSERT can leave workers running. They are stopped
        // here so that they do not count in the next test's runningBackgroundWorkCount().
        stopBackgroundWork();
    }

    QString file(const QString& name, const QByteArray& bytes)
    {
        return glimra_test::writeFile(dir + QLatin1Char('/') + name, bytes);
    }

    // Slides are numbered from 0, so the title "Title 1" belongs to page index 1. The name is free
    // to carry a wrong extension, which the refusal tests use.
    QString deck(const QString& name, int slides)
    {
        std::vector<QStringList> texts;
        for (int i = 0; i < slides; ++i)
            texts.push_back({QStringLiteral("Title %1").arg(i), QStringLiteral("Point of slide %1").arg(i)});
        return file(name, ppt_fixture::pptFile(ppt_fixture::deckStream(texts)));
    }

    // qWaitFor runs the event loop while it polls, so pages may already arrive during this wait.
    // It returns false after 20 seconds. A count of zero does not prove that the last posted pages
    // were handled, which is why tests call deliverQueued() afterwards.
    static bool workersDone()
    {
        return QTest::qWaitFor([] { return runningBackgroundWorkCount() == 0; }, 20000);
    }

    QString dir;
};

// Runs the deliveries the workers have posted.
void deliverQueued()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The count is in characters, so 7 covers "Title 1". If the range cannot be selected, the result
// is an empty string and the comparison fails instead of reading an old selection.
QString pageText(PdfPreviewWidget& view, int page, int count)
{
    return view.selectTextRangeForTesting(page, 0, count) ? view.selectedText() : QString();
}

QString placeholderText(PdfPreviewWidget& view)
{
    QString text;
    // The scene also holds items that are not text, for which the cast gives null, and text that
    // is currently hidden. Only what a user would see is collected.
    for (QGraphicsItem* item : view.scene()->items())
        if (auto* textItem = dynamic_cast<QGraphicsTextItem*>(item); textItem && textItem->isVisible())
            text += textItem->toPlainText();
    return text;
}

// Lines are picked by process id and not by test, so the needle has to be specific enough, such as
// a page count, to leave out lines of earlier tests.
QStringList logLines(const QString& needle)
{
    return glimra_test::processLogLines(QCoreApplication::applicationPid()).filter(needle);
}

TEST_F(LegacyRendererTest, WorkbookFillsTheGrid)
{
    using namespace biff_fixture;
    // Two records fill the same cell and the later one must win. The merge covers rows 1 to 2 and
    // runs to column 250, beyond the columns the grid shows.
    const QByteArray cells = label(0, 0, QStringLiteral("first")) + label(0, 0, QStringLiteral("last wins"))
        + number(3, 2, 4.5) + mergedCells({{1, 2, 0, 250}});
    const QString path = file(QStringLiteral("book.xls"),
                              xlsFile(workbookStream(QByteArray(), {{QStringLiteral("Costs"), cells},
                                                                    {QStringLiteral("Empty"), blank(0, 0)}})));
    SpreadsheetPreviewWidget view;
    QString error;
    ASSERT_TRUE(LegacySpreadsheetRenderer().renderFile(glimra_test::dispatchRequest(path), view, &error))
        << error.toStdString();
    const SpreadsheetWorkbook& workbook = view.currentWorkbook();
    EXPECT_EQ(workbook.path, path);
    ASSERT_EQ(workbook.cellFormats.size(), 1u);
    EXPECT_EQ(workbook.cellFormats[0].alignment, 0x81);
    ASSERT_EQ(workbook.sheets.size(), 2u);
    const SpreadsheetSheet& sheet = workbook.sheets[0];
    EXPECT_EQ(sheet.name, QStringLiteral("Costs"));
    EXPECT_EQ(sheet.cells.at(cellKey(0, 0)).text, QStringLiteral("last wins"));
    EXPECT_EQ(sheet.cells.at(cellKey(3, 2)).text, QStringLiteral("4.5"));
    // Row 3 comes from the number cell, since the merge ends at row 2. The merge would reach
    // column 250, but the grid stops at 200 columns, so the last index is 199 and there are 200
    // widths.
    EXPECT_EQ(sheet.lastRow, 3);
    EXPECT_EQ(sheet.lastColumn, 199);
    EXPECT_EQ(sheet.columnWidths.size(), 200u);
    EXPECT_EQ(sheet.columnWidths.at(0), 96);
    EXPECT_EQ(sheet.columnWidths.at(199), 96);
    EXPECT_EQ(sheet.merges.size(), 1u);
    // A blank record holds no text, so the second sheet keeps its name and place in the workbook
    // but gets no cells and no column widths.
    EXPECT_TRUE(workbook.sheets[1].cells.empty());
    EXPECT_TRUE(workbook.sheets[1].columnWidths.empty());

    // The file is named .xls but holds a deck. The renderer judges the content, so the name does
    // not help it through.
    EXPECT_FALSE(LegacySpreadsheetRenderer().renderFile(
        glimra_test::dispatchRequest(deck(QStringLiteral("slides.xls"), 1)), view, &error));
    EXPECT_EQ(error, QStringLiteral("The selected file is not a supported legacy Excel workbook."));
}

TEST(LegacySpreadsheetWorkbook, NegativePositionsAreSkippedNotClamped)
{
    LegacyOfficeDocument doc;
    doc.kind = LegacyKindExcel;
    doc.sheets.resize(1);
    // Clamped to zero, both bad cells would land on cell (0, 0) and two cells would remain.
    // Skipped, they leave only the cell at row 2, column 1, which alone sets the extent of three
    // rows and two columns.
    doc.sheets[0].cells = {{-1, 0, QStringLiteral("up")}, {0, -3, QStringLiteral("left")}, {2, 1, QStringLiteral("kept")}};
    const SpreadsheetWorkbook workbook = legacySpreadsheetWorkbook(doc, QStringLiteral("x.xls"));
    ASSERT_EQ(workbook.sheets[0].cells.size(), 1u);
    EXPECT_EQ(workbook.sheets[0].lastRow, 2);
    EXPECT_EQ(workbook.sheets[0].lastColumn, 1);
    EXPECT_EQ(workbook.sheets[0].columnWidths.size(), 2u);
}

TEST_F(LegacyRendererTest, SlidePagesArriveWithTheirText)
{
    const QString path = deck(QStringLiteral("deck.ppt"), 3);
    PdfPreviewWidget view;
    view.resize(900, 700);
    QString error;
    ASSERT_TRUE(LegacyPowerPointRenderer().renderFile(glimra_test::dispatchRequest(path), view, &error))
        << error.toStdString();
    // The render call returns before the pages exist. This wait runs the event loop that delivers
    // them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.renderedPageCount() == 3; }, 20000));
    ASSERT_TRUE(workersDone());
    deliverQueued();
    EXPECT_EQ(pageText(view, 1, 7), QStringLiteral("Title 1"));
    // A first render takes the width the view prefers but never less than 960 pixels.
    EXPECT_EQ(view.pageImageSize(0).width(), std::max(960, view.preferredRenderWidth()));
    // A finished render writes one line for its whole range, not one for each page.
    EXPECT_EQ(logLines(QStringLiteral("Legacy PPT pages rendered first=0 count=3 refresh=0")).size(), 1);
}

TEST_F(LegacyRendererTest, SupersededRenderLeavesNothing)
{
    // Many slides at a large width keep the first render busy, so that it is very likely still
    // working when the second takes over the same view.
    const QString big = deck(QStringLiteral("big.ppt"), 120);
    const QString small = deck(QStringLiteral("small.ppt"), 2);
    PdfPreviewWidget view;
    view.resize(900, 700);
    // The range 0 to -1 means from the first slide to the end of the deck, and 4096 is the page
    // width in pixels.
    ASSERT_TRUE(
        LegacyPowerPointRenderer::renderPages(glimra_test::dispatchRequest(big), view, 0, -1, 4096, false, nullptr));
    ASSERT_TRUE(
        LegacyPowerPointRenderer::renderPages(glimra_test::dispatchRequest(small), view, 0, -1, 960, false, nullptr));
    ASSERT_TRUE(workersDone());
    deliverQueued(); // deliveries queued before the token changed arrive and are dropped
    // If a late page of the big deck were accepted, the page count, the title or the width of 960
    // would be wrong.
    EXPECT_EQ(view.pageCount(), 2);
    EXPECT_EQ(pageText(view, 0, 7), QStringLiteral("Title 0"));
    EXPECT_EQ(view.pageImageSize(0).width(), 960);
    // The summary line belongs to a completed render, so the replaced one must not have written
    // it.
    EXPECT_TRUE(logLines(QStringLiteral("count=120")).isEmpty());
}

TEST_F(LegacyRendererTest, RefreshReplacesOnlyItsPages)
{
    const QString path = deck(QStringLiteral("zoom.ppt"), 5);
    PdfPreviewWidget view;
    view.resize(900, 700);
    ASSERT_TRUE(
        LegacyPowerPointRenderer::renderPages(glimra_test::dispatchRequest(path), view, 0, -1, 960, false, nullptr));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.renderedPageCount() == 5; }, 20000));
    ASSERT_TRUE(workersDone());
    // Kept to show that a sharper picture does not change the size or place of the page in the
    // scene.
    const QRectF before = view.pageRect(2);

    LegacyPowerPointRenderer renderer;
    QString error;
    // Both ends of the range are included: pages 2 and 3 are painted again, which the log reports
    // as count=2.
    ASSERT_TRUE(renderer.refreshShownPages(glimra_test::dispatchRequest(path), view, 2, 3, 1920, &error));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.pageImageSize(3).width() == 1920; }, 20000));
    ASSERT_TRUE(workersDone());
    EXPECT_EQ(view.pageImageSize(2).width(), 1920);
    // The neighbours on both sides of the range keep their first width, so an error of one at
    // either end would show.
    EXPECT_EQ(view.pageImageSize(1).width(), 960);
    EXPECT_EQ(view.pageImageSize(4).width(), 960);
    EXPECT_EQ(view.pageCount(), 5);
    EXPECT_EQ(view.pageRect(2), before);
    // The title's boxes were scaled into the existing page: the title band of
    // the page (62 to 110 px of a 960 px card) selects exactly the title.
    ASSERT_TRUE(view.selectTextRectForTesting(2, QRectF(0, 50, before.width(), 40)));
    EXPECT_EQ(view.selectedText(), QStringLiteral("Title 2"));
    EXPECT_EQ(logLines(QStringLiteral("Legacy PPT pages rendered first=2 count=2 refresh=1")).size(), 1);
}

// The deck is read once per open document: a refresh paints from what its
// render parsed, even when the file on disk no longer holds a deck.
TEST_F(LegacyRendererTest, ARefreshPaintsFromTheDeckItsRenderRead)
{
    const QString path = deck(QStringLiteral("kept.ppt"), 3);
    PdfPreviewWidget view;
    view.resize(900, 700);
    LegacyPowerPointRenderer renderer;
    // The document gets the renderer's address. The renderer is declared first, so it is destroyed
    // after this handle.
    const std::shared_ptr<OpenDocument> document = OpenDocument::open(glimra_test::dispatchRequest(path), &renderer);
    ASSERT_TRUE(document->renderPages(view, nullptr));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.renderedPageCount() == 3; }, 20000));
    ASSERT_TRUE(workersDone());
    const int width = view.pageImageSize(0).width();
    // If the first render were already 1920 wide, the wait after the refresh would succeed at once
    // and prove nothing.
    ASSERT_LT(width, 1920);
    glimra_test::writeFile(path, QByteArray("not a deck"));

    ASSERT_TRUE(document->refreshPages(view, 1, 2, 1920, nullptr));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.pageImageSize(2).width() == 1920; }, 20000));
    ASSERT_TRUE(workersDone());
    EXPECT_EQ(view.pageImageSize(1).width(), 1920);
    // Page 0 lies outside the refreshed range of 1 to 2 and keeps its old picture.
    EXPECT_EQ(view.pageImageSize(0).width(), width);
}

TEST_F(LegacyRendererTest, RefusalsOfThePowerPointRenderer)
{
    PdfPreviewWidget view;
    view.resize(900, 700);
    // A good deck is shown first, so that the next step can tell a view left alone from one that
    // was cleared.
    ASSERT_TRUE(LegacyPowerPointRenderer::renderPages(glimra_test::dispatchRequest(deck(QStringLiteral("one.ppt"), 1)),
                                                      view, 0, -1, 960, false, nullptr));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.renderedPageCount() == 1; }, 20000));
    ASSERT_TRUE(workersDone());

    // A missing file fails at once and leaves the view alone.
    QString error;
    // A missing file is found before any worker starts, so the call itself returns false and fills
    // the error. The message holds only the file name, not its directory.
    EXPECT_FALSE(LegacyPowerPointRenderer::renderPages(
        glimra_test::dispatchRequest(dir + QStringLiteral("/gone/missing.ppt")), view, 0, -1, 960, false, &error));
    EXPECT_EQ(error, QStringLiteral("Unable to open legacy PowerPoint document: missing.ppt"));
    EXPECT_EQ(view.pageCount(), 1);

    // A workbook, whatever its name, starts and finishes with a notice.
    const QString workbook = file(QStringLiteral("book.ppt"),
                                  biff_fixture::xlsFile(biff_fixture::workbookStream(
                                      QByteArray(), {{QStringLiteral("S"), biff_fixture::number(0, 0, 1)}})));
    // The call succeeds because the kind of file is known only after a worker has parsed it. From
    // then on a failure can reach the user only through the view, so the test waits for the notice
    // there.
    ASSERT_TRUE(
        LegacyPowerPointRenderer::renderPages(glimra_test::dispatchRequest(workbook), view, 0, -1, 960, false, &error));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return placeholderText(view).contains(QStringLiteral("not a supported legacy PowerPoint presentation")); },
        20000));
    // The page of the first deck must be gone, or the notice would stand next to slides of another
    // file.
    EXPECT_EQ(view.pageCount(), 0);

    // A damaged file: the parser's message.
    ASSERT_TRUE(LegacyPowerPointRenderer::renderPages(
        glimra_test::dispatchRequest(file(QStringLiteral("bad.ppt"), QByteArray("not a deck"))), view, 0, -1, 960,
        false, &error));
    // The awaited text differs from the workbook's notice, so the placeholder still on screen
    // cannot end this wait too early.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return placeholderText(view).contains(QStringLiteral("The file is not an OLE Compound File document.")); },
        20000));
}

TEST_F(LegacyRendererTest, WorkersStopAndAreWaitedForAtExit)
{
    // 200 slides at 4096 pixels leave plenty of work undone when the first page arrives, so the
    // stop falls in the middle of the render.
    const QString path = deck(QStringLiteral("long.ppt"), 200);
    PdfPreviewWidget view;
    ASSERT_TRUE(
        LegacyPowerPointRenderer::renderPages(glimra_test::dispatchRequest(path), view, 0, -1, 4096, false, nullptr));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.renderedPageCount() >= 1; }, 20000));
    stopBackgroundWork();
    // The count is read without waiting: stopBackgroundWork() must return only after the workers
    // have ended, not merely ask them to stop.
    EXPECT_EQ(runningBackgroundWorkCount(), 0);
    deliverQueued();
    // Pages already posted may still arrive, so the exact number is open, but the render must not
    // have completed or logged its summary.
    EXPECT_LT(view.pageCount(), 200);
    EXPECT_TRUE(logLines(QStringLiteral("count=200")).isEmpty());
}

TEST_F(LegacyRendererTest, AThreadThatCannotStartFailsTheRenderWithTheReason)
{
    // Work an earlier test left running in this process is not this test's to count.
    stopBackgroundWork();
    PdfPreviewWidget view;
    QString error;
    setBackgroundWorkStartFailsForTesting(true);
    const bool started = LegacyPowerPointRenderer::renderPages(
        glimra_test::dispatchRequest(deck(QStringLiteral("a.ppt"), 2)), view, 0, -1, 960, false, &error);
    // The switch acts on the whole process, so it is turned off right after the call and before
    // the checks. Left on, it would make later renders fail too.
    setBackgroundWorkStartFailsForTesting(false);
    EXPECT_FALSE(started);
    // The wording of this message depends on the platform, so the expected text is built from the
    // same standard error code that std::thread reports when it cannot start a thread.
    EXPECT_EQ(error,
              QString::fromStdString(std::make_error_code(std::errc::resource_unavailable_try_again).message()));
    EXPECT_EQ(runningBackgroundWorkCount(), 0);
}

TEST_F(LegacyRendererTest, WordDocumentShowsItsModelPage)
{
    word_fixture::Document source;
    source.paragraphs.push_back(wordParagraph(QStringLiteral("Body of the letter")));
    const QString path = file(QStringLiteral("Letter.doc"), word_fixture::buildFile(source));

    QTextBrowser browser;
    QString error;
    ASSERT_TRUE(LegacyWordRenderer().renderFile(glimra_test::dispatchRequest(path), browser, &error))
        << error.toStdString();
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Body of the letter")));
    // The page of the record adapted to the document model.
    LegacyOfficeDocument parsed;
    // The file is parsed a second time, apart from the renderer, to build the page the browser
    // ought to show.
    ASSERT_TRUE(glimra_test::parseLegacyFile(path, &parsed, &error));
    QTextBrowser expected;
    // toHtml() writes the default font into the body's style, so both documents need the same font
    // or the comparison would fail on that alone. The margin is set to match as well.
    expected.document()->setDefaultFont(browser.document()->defaultFont());
    expected.document()->setDocumentMargin(20);
    expected.setHtml(legacyWordPageHtml(parsed));
    EXPECT_EQ(browser.toHtml(), expected.toHtml());
    EXPECT_EQ(browser.document()->documentMargin(), 20);
    EXPECT_EQ(browser.document()->defaultFont().pointSize(), 10);
    // The cursor stands at the start, so a new document does not open scrolled to its end.
    EXPECT_EQ(browser.textCursor().position(), 0);

    // The name says .doc and the content is a deck, and again the content decides.
    EXPECT_FALSE(LegacyWordRenderer().renderFile(glimra_test::dispatchRequest(deck(QStringLiteral("deck.doc"), 1)),
                                                 browser, &error));
    EXPECT_EQ(error, QStringLiteral("The selected file is not a supported legacy Word document."));
    // Only the failure is checked for a missing file, not the wording of its message.
    EXPECT_FALSE(LegacyWordRenderer().renderFile(glimra_test::dispatchRequest(dir + QStringLiteral("/none.doc")),
                                                 browser, &error));
}

} // namespace
