/*
 * Exercises DOCX rendering from two sides. Some tests open a file through OfficeRenderer and wait
 * for the pages to reach the view; others call renderDocxPages directly with a job whose callback
 * takes the images. What the pages can't show, such as the order of events, a layout taken from
 * the cache or the path that was used, is read from the log. The wording of those log lines is
 * therefore part of what the tests rely on, and changing it means changing them here.
 */
#include "docmodel/docx_import.h"
#include "layout/layout_cache.h"
#include "office/docx_pages.h"
#include "office/office_backends.h"
#include "office/office_renderer.h"
#include "core/open_document.h"
#include "office/office_file_type.h"
#include "tests/office/office_test_support.h"
#include "tests/support/zip_fixture.h"
#include "tests/support/dispatch_request.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using office_test::docxPageBreak;
using office_test::docxParagraph;
using office_test::ScopedEnv;

using office_test::docxPages;

QString writeDocx(const QString& name, const QByteArray& body, const QByteArray& rels = QByteArray())
{
    return office_test::writeTemp(name, office_test::docxPackage(body, rels));
}

class DocxPagesTest : public office_test::PageViewTest {
protected:
    // Position of the first matching line since the test's logStart, or -1. The numbers serve to
    // compare which of two events was logged first.
    int logIndex(const QString& needle) const
    {
        const QStringList lines = office_test::logLines().mid(logStart);
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].contains(needle))
                return i;
        }
        return -1;
    }
    // The completion line says that the renderer is done, not that the view has all the pages, so
    // tests that read pages also wait for renderedPageCount.
    bool waitForComplete() { return waitForLog(QStringLiteral("OfficeRenderer.renderComplete"), 20000); }
    QString pageText(int page, int length)
    {
        // A failed selection returns a visible marker, so it can't pass for an empty text.
        return view.selectTextRangeForTesting(page, 0, length) ? view.selectedText() : QStringLiteral("<none>");
    }

    // Declared in the derived fixture, so it is destroyed before the view it draws on, which
    // belongs to the base class.
    OfficeRenderer renderer;
};

TEST_F(DocxPagesTest, PagesArriveWithTheirTextFieldsAndLinks)
{
    // The PAGE field on the second page has a stored result of 1. The test expects "Page 2", so
    // the number has to be worked out while laying out and not copied from the file.
    const QByteArray body =
        docxParagraph("first") + docxPageBreak()
        + "<w:p><w:r><w:t xml:space=\"preserve\">Page </w:t></w:r><w:fldSimple w:instr=\" PAGE \"><w:r><w:t>1</w:t>"
          "</w:r></w:fldSimple></w:p>"
          "<w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr><w:hyperlink r:id=\"rIdLink\"><w:r><w:t>web</w:t></w:r>"
          "</w:hyperlink></w:p>"
        + docxPageBreak() + docxParagraph("third");
    const QString path = writeDocx(QStringLiteral("letter.docx"), body,
                                   "<Relationship Id=\"rIdLink\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                                   "2006/relationships/hyperlink\" Target=\"https://example.org/\" TargetMode=\"External\"/>");
    QString error;
    const int width = view.preferredRenderWidth(); // the view's own layout may change it later
    const std::shared_ptr<OpenDocument> document = OpenDocument::open(glimra_test::dispatchRequest(path), &renderer);
    ASSERT_TRUE(document->renderPages(view, &error)) << error.toStdString();
    ASSERT_NE(backendAs<DocxBackend>(document->backend()), nullptr);
    ASSERT_TRUE(waitForComplete());
    // The first 55 characters end inside the name of the next field. That leaves out its changing
    // value and still proves that the count is 3 and not the start of a longer number.
    EXPECT_EQ(logSince(QStringLiteral("OfficeRenderer.renderComplete")).value(0).left(55),
              QStringLiteral("OfficeRenderer.renderComplete type=docx ok=1 pages=3 el"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.renderedPageCount() == 3; }, 10000));
    EXPECT_EQ(pageText(0, 5), QStringLiteral("first"));
    EXPECT_EQ(pageText(1, 6), QStringLiteral("Page 2"));
    EXPECT_EQ(pageText(2, 5), QStringLiteral("third"));
    EXPECT_EQ(view.pageImageSize(1).width(), width);
    // The right-aligned link sits at the right margin, right of the page's middle.
    const QSize size = view.pageImageSize(1);
    // Starts at the full width, so if no point hits the link the last check fails. Testing every
    // second pixel both ways is enough to find a word.
    int leftmost = size.width();
    for (int y = 0; y < size.height(); y += 2) {
        for (int x = 0; x < size.width(); x += 2) {
            if (view.linkAt(1, QPointF(x, y)) == QStringLiteral("https://example.org/"))
                leftmost = std::min(leftmost, x);
        }
    }
    EXPECT_GT(leftmost, size.width() / 2);
    EXPECT_LT(leftmost, size.width());
}

TEST_F(DocxPagesTest, PageOneIsShownBeforePaginationEndsAndNotPaintedAgain)
{
    const QString path = writeDocx(QStringLiteral("long.docx"), docxPages(60));
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, nullptr));
    ASSERT_TRUE(waitForComplete());
    // Both lines are looked up by position: the first page has to be reported before the layout of
    // all 60 pages is. The cacheHit=0 part makes sure the layout was really computed in this run.
    const int first = logIndex(QStringLiteral("OfficeRenderer.firstPageReady type=docx"));
    const int laidOut = logIndex(QStringLiteral("renderDocx layout ready pages=60 cacheHit=0"));
    ASSERT_GE(first, 0);
    ASSERT_GE(laidOut, 0);
    EXPECT_LT(first, laidOut);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.renderedPageCount() == 60; }, 20000));
    EXPECT_EQ(view.pageCount(), 60);
    EXPECT_EQ(pageText(0, 6), QStringLiteral("page 1"));
    EXPECT_EQ(pageText(59, 7), QStringLiteral("page 60"));
    // Page 1 has no field that depends on the total, so its first painting has to stand.
    EXPECT_TRUE(logSince(QStringLiteral("PdfPreviewWidget.replaceRenderedPage index=0 ")).isEmpty());
}

TEST_F(DocxPagesTest, APageCountFieldOnPageOneIsPaintedAgainWithTheFinalCount)
{
    // The stored result is 1, while the real count is 12. Page 1 is shown before the total is
    // known, so it has to be replaced, and exactly once.
    const QByteArray count = "<w:p><w:fldSimple w:instr=\"NUMPAGES\"><w:r><w:t>1</w:t></w:r></w:fldSimple></w:p>";
    ASSERT_TRUE(renderer.renderFile(
        glimra_test::dispatchRequest(writeDocx(QStringLiteral("count.docx"), docxPages(12, count))), view, nullptr));
    ASSERT_TRUE(waitForComplete());
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.renderedPageCount() == 12; }, 20000));
    EXPECT_EQ(logSince(QStringLiteral("PdfPreviewWidget.replaceRenderedPage index=0 ")).size(), 1);
    EXPECT_EQ(pageText(0, 2), QStringLiteral("12"));
}

TEST_F(DocxPagesTest, ASecondRenderWithTheSameBackendPaintsFromTheStoredLayout)
{
    const QString path = writeDocx(QStringLiteral("twice.docx"), docxPages(3));
    const auto backend = std::make_shared<DocxBackend>(glimra_test::dispatchRequest(path));
    int images = 0;
    // The comma operator counts the image and then returns true.
    const PageImageCallback count = [&](QImage) { return ++images, true; };
    OfficePageJob job = office_test::pageJob(path, 320, count, office_test::pageOptions());
    // Both rounds use this one backend, which is where the second round finds the layout of the
    // first.
    job.document = backend;
    for (int round = 0; round < 2; ++round)
        ASSERT_TRUE(renderDocxPages(job, nullptr));
    // Two rounds of three pages: the second one paints them again and saves the build and layout
    // steps alone, as the log lines below show.
    EXPECT_EQ(images, 6);
    const QStringList done = logSince(QStringLiteral("renderDocx via layout engine pages=3"));
    ASSERT_EQ(done.size(), 2);
    EXPECT_TRUE(done[0].contains(QStringLiteral(" cacheHit=0 paintMs=")));
    EXPECT_TRUE(done[1].contains(QStringLiteral(" buildMs=0 layoutMs=0 cacheHit=1 paintMs=")));
}

// When the model path fails, the HTML builder's pages follow; a package
// neither reads ends with the builder's message.
TEST_F(DocxPagesTest, AFailingModelPathEndsWithTheBuildersMessage)
{
    // A valid archive without word/document.xml, so it opens as a zip but has no document to read.
    const QByteArray broken = zip_fixture::build({{"word/other.xml", "<x/>"}});
    docmodel::Document model;
    // Makes sure the model path fails by itself; otherwise the message below would say nothing
    // about what follows it.
    ASSERT_FALSE(docmodel::buildDocxPreviewModelFromBytes(broken, &model, nullptr));
    const QString expected = QStringLiteral("DOCX is missing word/document.xml");
    const QString path = office_test::writeTemp(QStringLiteral("broken.docx"), broken);

    QString error;
    const PageImageCallback accept = [](QImage) { return true; };
    EXPECT_FALSE(renderDocxPages(office_test::pageJob(path, 320, accept, office_test::pageOptions()), &error));
    EXPECT_EQ(error, expected);

    ASSERT_TRUE(
        renderer.renderFile(glimra_test::dispatchRequest(path), view, &error)); // the worker reports it on the view
    // The render call has already returned true, so the failure has to be awaited as a text in the
    // view's scene.
    EXPECT_TRUE(QTest::qWaitFor([&] { return office_test::sceneTexts(view).contains(expected); }, 10000));
    EXPECT_EQ(logSince(QStringLiteral("renderComplete type=docx ok=0 pages=0")).size(), 1);
}

TEST_F(DocxPagesTest, OnlyTheExactValueZeroTurnsTheModelPathOff)
{
    const QString path = writeDocx(QStringLiteral("switch.docx"), docxPages(1));
    const struct {
        QByteArray value;
        bool model;
    } cases[] = {{"0", false}, {"00", true}, {"false", true}, {"", true}};
    for (const auto& c : cases) {
        const ScopedEnv via("GLIMRA_DOCX_VIA_MODEL", c.value);
        // Remembers where the log stands in this round, so that lines from earlier values are not
        // counted.
        const int before = office_test::logLines().size();
        QString error;
        const PageImageCallback accept = [](QImage) { return true; };
        EXPECT_TRUE(renderDocxPages(office_test::pageJob(path, 320, accept, office_test::pageOptions()), &error))
            << c.value.constData();
        // The two log lines mark the two paths, and exactly one of them has to appear per render.
        // With "0" that is the HTML line, with the other values the layout line.
        EXPECT_EQ(office_test::logLinesSince(before, QStringLiteral("renderDocx layout ready")).size(), c.model ? 1 : 0);
        EXPECT_EQ(office_test::logLinesSince(before, QStringLiteral("renderDocx html built")).size(), c.model ? 0 : 1);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
}

TEST_F(DocxPagesTest, ACancelledRequestStopsWithoutAMessage)
{
    const QString path = writeDocx(QStringLiteral("cancel.docx"), docxPages(2));
    // Set before the job starts, so not even the first page may be delivered.
    const auto cancel = std::make_shared<std::atomic<bool>>(true);
    // A filled string shows that a cancelled run leaves the message alone, which lets a caller
    // tell it from a real failure.
    QString error = QStringLiteral("untouched");
    int images = 0;
    const PageImageCallback count = [&](QImage) { return ++images, true; };
    OfficePageJob job = office_test::pageJob(path, 320, count, office_test::pageOptions());
    job.cancel = cancel;
    EXPECT_FALSE(renderDocxPages(job, &error));
    EXPECT_EQ(images, 0);
    EXPECT_EQ(error, QStringLiteral("untouched"));
}

TEST_F(DocxPagesTest, TheDumpWritesCappedPageFilesAndShowsThemUnlessDumpOnly)
{
    const QString path = writeDocx(QStringLiteral("dump.docx"), docxPages(10));
    const QString folder = glimra_test::makeTempDir(QStringLiteral("docxdump"));
    const ScopedEnv dir("GLIMRA_OFFICE_DUMP_DIR", QFile::encodeName(folder));
    // Below the ten pages of the document, so the cap is what ends the dump.
    const ScopedEnv cap("GLIMRA_OFFICE_DUMP_MAX_PAGES", "7");
    {
        // Limited to this block, so the render further down also fills the view.
        const ScopedEnv only("GLIMRA_OFFICE_DUMP_ONLY", "1");
        QString error;
        ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, &error)) << error.toStdString();
        EXPECT_EQ(view.pageCount(), 0);
    }
    QStringList expected;
    // Page numbers are padded to three digits, as in docx-native-page-001.png, which makes the
    // order by name the order of the pages.
    for (int i = 1; i <= 7; ++i)
        expected << QStringLiteral("docx-native-page-%1.png").arg(i, 3, 10, QLatin1Char('0'));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
    // The dump ran without the worker, so the files are complete when renderFile returns and can
    // be listed without waiting.
    EXPECT_TRUE(logSince(QStringLiteral("OfficeRenderer.worker")).isEmpty());

    const ScopedEnv only("GLIMRA_OFFICE_DUMP_ONLY", QByteArray());
    // Read before rendering, because the view's own layout may change the preferred width
    // afterwards.
    const int width = view.preferredRenderWidth();
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, nullptr));
    // The view gets the capped set of pages, seven and not ten, and has them as soon as the call
    // returns.
    EXPECT_EQ(view.renderedPageCount(), 7);
    EXPECT_EQ(QImage(folder + QStringLiteral("/docx-native-page-001.png")).width(), width);
}

} // namespace
