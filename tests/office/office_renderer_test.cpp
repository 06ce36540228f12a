/*
 * Runs OfficeRenderer and its worker entry point on small generated files and judges the outcome
 * by the error text, the log lines and what the view shows. A render is either refused at once,
 * leaving the view as it was, or goes to a background worker that takes the shared
 * officeRenderMutex before producing pages. Tests that need a worker to wait hold that mutex
 * themselves and release it after the view has been superseded or destroyed. With the dump folder
 * set, renderFile works without a worker.
 */
#include "core/background_work.h"
#include "office/office_file_type.h"
#include "office/office_render_worker.h"
#include "office/office_renderer.h"
#include "tests/office/office_test_support.h"
#include "tests/support/compound_file_writer.h"
#include "tests/support/xlsx_package.h"
#include "tests/support/zip_fixture.h"
#include "tests/support/dispatch_request.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace {

using office_test::ScopedEnv;

const QString kEncrypted = QStringLiteral("This document is encrypted or password-protected and cannot be previewed.");
const QString kUnsupported = QStringLiteral(
    "Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB and legacy .doc. "
    "Legacy .xls/.ppt no longer use COM automation.");

// The suffix is expected in lower case: book.XLSX is reported as .xlsx.
QString legacyText(const char* suffix)
{
    return QStringLiteral("This file has a .%1 extension, but its content is a legacy Office binary document. Native "
                          "preview currently supports standard OOXML packages only; macros are never executed.")
        .arg(QLatin1String(suffix));
}

// Both streams hold only filler, so recognition rests on their names in the directory, not on real
// encryption data.
QByteArray encryptedPackage()
{
    return cfb_fixture::build({{QStringLiteral("EncryptionInfo"), QByteArray(64, 'i')},
                               {QStringLiteral("EncryptedPackage"), QByteArray(64, 'p')}});
}

QByteArray wordBinary()
{
    return cfb_fixture::build({{QStringLiteral("WordDocument"), QByteArray(64, 'w')}});
}

// Two sheets, which the tests expect as two pages. The first cell's text tells one workbook from
// another; it goes into the XML unescaped, so it must hold no markup characters.
QString workbook(const QString& name, const QByteArray& firstCell = "one")
{
    xlsx_fixture::Book book;
    book.sheet(xlsx_fixture::sheetData("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + firstCell
                                       + "</t></is></c></row>"))
        .sheet(xlsx_fixture::sheetData("<row r=\"1\"><c r=\"A1\"><v>2</v></c></row>"));
    return office_test::writeTemp(name, book.package());
}

class OfficeRendererTest : public office_test::PageViewTest {
protected:
    // The view has one page from an earlier document.
    void showEarlierPage()
    {
        QImage image(100, 140, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        ASSERT_TRUE(view.setPages({image}, nullptr));
    }

    OfficeRenderer renderer;
};

TEST_F(OfficeRendererTest, PackageContentNamesTheTypeAndTheSuffixTheRest)
{
    // In slides.pptx the package is a workbook, so the content wins and the type is xlsx.
    // notes.TXT has no recognisable content, so its suffix is used, in lower case.
    const struct {
        const char* name;
        QByteArray content;
        const char* type;
    } cases[] = {
        {"letter.docm", zip_fixture::officePackage("docx"), "docx"},
        {"deck.pptm", zip_fixture::officePackage("pptx"), "pptx"},
        {"slides.pptx", zip_fixture::officePackage("xlsx"), "xlsx"},
        {"notes.TXT", "not a package", "txt"},
        {"notes.rtf", "{\\rtf1 hello}", "rtf"},
        {"old.doc", wordBinary(), "doc"},
    };
    for (const auto& c : cases) {
        const RenderRequest request = office_test::requestFor(office_test::writeTemp(QLatin1String(c.name), c.content));
        EXPECT_EQ(officeTypeName(request.format, request.path), QLatin1String(c.type)) << c.name;
    }
    EXPECT_EQ(renderer.name(), QStringLiteral("Zozovo Zivuro"));
    EXPECT_EQ(renderer.target(), PreviewTarget::PdfPreview);
}

TEST_F(OfficeRendererTest, RefusedFilesKeepTheEarlierPagesAndSayWhy)
{
    const struct {
        const char* name;
        QByteArray content;
        QString message;
        const char* docViaModel;
    } cases[] = {
        {"secret.docx", encryptedPackage(), kEncrypted, nullptr},
        {"old.rtf", cfb_fixture::build({{QStringLiteral("Workbook"), "x"}}), legacyText("rtf"), nullptr},
        {"old.xlsx", cfb_fixture::build({{QStringLiteral("PowerPoint Document"), "x"}}), legacyText("xlsx"), nullptr},
        {"book.XLSX", cfb_fixture::build({{QStringLiteral("Workbook"), "x"}}), legacyText("xlsx"), nullptr},
        {"old.dot", wordBinary(), kUnsupported, "0"},
        {"notes.txt", "plain", kUnsupported, nullptr},
    };
    for (const auto& c : cases) {
        showEarlierPage();
        // Held by pointer so that the variable is changed only for cases that ask, and put back at
        // the end of each iteration.
        std::unique_ptr<ScopedEnv> model;
        if (c.docViaModel)
            model = std::make_unique<ScopedEnv>("GLIMRA_DOC_VIA_MODEL", c.docViaModel);
        QString error;
        EXPECT_FALSE(renderer.renderFile(
            glimra_test::dispatchRequest(office_test::writeTemp(QLatin1String(c.name), c.content)), view, &error))
            << c.name;
        EXPECT_EQ(error, c.message) << c.name;
        // The one page is from showEarlierPage, so a refusal has neither cleared the view nor
        // added to it.
        EXPECT_EQ(view.renderedPageCount(), 1) << c.name;
        EXPECT_FALSE(renderer.renderFile(
            glimra_test::dispatchRequest(office_test::writeTemp(QLatin1String(c.name), c.content)), view, nullptr));
    }
    showEarlierPage();
    QString error;
    EXPECT_FALSE(renderer.renderFile(
        glimra_test::dispatchRequest(glimra_test::makeTempDir() + QStringLiteral("/gone.docx")), view, &error));
    EXPECT_EQ(error, QStringLiteral("Unable to open Office document: gone.docx"));
    // A folder named like a document is refused as well, and the page of the earlier document is
    // still there afterwards.
    EXPECT_FALSE(renderer.renderFile(
        glimra_test::dispatchRequest(glimra_test::makeTempDir(QStringLiteral("folder.docx"))), view, &error));
    EXPECT_EQ(view.renderedPageCount(), 1);
    EXPECT_TRUE(logSince(QStringLiteral("OfficeRenderer.worker")).isEmpty());
}

TEST_F(OfficeRendererTest, AThreadThatCannotStartFailsTheRenderAndTheRefreshWithTheReason)
{
    // Work an earlier test left running in this process is not this test's to count.
    stopBackgroundWork();
    // Built from the error code because the wording of the message differs between platforms; it
    // is the code std::thread reports when no thread can be started.
    const QString reason = QString::fromStdString(std::make_error_code(std::errc::resource_unavailable_try_again).message());
    const QString docx = office_test::writeTemp(QStringLiteral("letter.docx"), zip_fixture::officePackage("docx"));
    const QString pptx = office_test::writeTemp(QStringLiteral("deck.pptx"), zip_fixture::officePackage("pptx"));
    setBackgroundWorkStartFailsForTesting(true);
    QString errors[4];
    // Two renders and two refreshes, each with its own error slot. The results are kept and the
    // switch is turned off before anything is checked, so later tests can start threads again.
    const bool results[] = {
        renderer.renderFile(glimra_test::dispatchRequest(docx), view, &errors[0]),
        renderer.renderFile(glimra_test::dispatchRequest(workbook(QStringLiteral("book.xlsx"))), view, &errors[1]),
        renderer.refreshDocumentPages(office_test::requestFor(docx), view, 0, 0, 100, &errors[2]),
        renderer.refreshPptxPages(office_test::requestFor(pptx), view, 0, 0, 100, &errors[3]),
    };
    setBackgroundWorkStartFailsForTesting(false);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(results[i]) << i;
        EXPECT_EQ(errors[i], reason) << i;
    }
    EXPECT_EQ(runningBackgroundWorkCount(), 0);
    EXPECT_TRUE(logSince(QStringLiteral("OfficeRenderer.worker")).isEmpty());
}

// The size is 2147483648 + 4096 bytes, just past what a signed 32-bit integer can hold, so a size
// kept in an int would go wrong. The shift is done on a 64-bit 1 for the same reason. writeSparse
// extends the file without writing the added bytes out.
TEST_F(OfficeRendererTest, AnEncryptedPackageTooLargeToReadWholeIsStillRecognised)
{
    // The probe reads the container's header, FAT and directory only.
    const QString path = office_test::writeSparse(QStringLiteral("huge.docx"), encryptedPackage(),
                                                  (std::int64_t(1) << 31) + 4096);
    EXPECT_TRUE(detectDocumentFormat(path).encrypted());
    EXPECT_EQ(legacyContentMessage(detectDocumentFormat(path), QStringLiteral("docx")), kEncrypted);
    QString error;
    EXPECT_FALSE(renderer.renderFile(glimra_test::dispatchRequest(path), view, &error));
    EXPECT_EQ(error, kEncrypted);
}

TEST_F(OfficeRendererTest, AWorkbookRendersOnAWorkerWithItsTextAndCompletes)
{
    const QString path = workbook(QStringLiteral("book.xlsx"));
    QString error;
    const int width = view.preferredRenderWidth(); // the view's own layout may change it later
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, &error)) << error.toStdString();
    EXPECT_EQ(view.rasterBudget(), qint64(192) << 20);
    // The completion line does not prove that the view has taken the pages, so the page count is
    // waited for separately.
    ASSERT_TRUE(waitForLog(QStringLiteral("OfficeRenderer.renderComplete type=xlsx ok=1 pages=2")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.renderedPageCount() == 2; }, 10000));
    EXPECT_EQ(view.pageImageSize(0).width(), width);
    ASSERT_TRUE(view.selectTextRangeForTesting(0, 0, 3));
    EXPECT_EQ(view.selectedText(), QStringLiteral("one"));
    // One request line covers both pages and carries the width read before the render began.
    EXPECT_EQ(logSince(QStringLiteral("OfficeRenderer.rasterRequest")),
              QStringList(QStringLiteral("OfficeRenderer.rasterRequest type=xlsx width=%1").arg(width)));
    EXPECT_EQ(logSince(QStringLiteral("OfficeRenderer.firstPageReady")).size(), 1);
    EXPECT_TRUE(logSince(QStringLiteral("lockWait")).isEmpty());
    EXPECT_EQ(logSince(QStringLiteral("OfficeRenderer.worker ")).size(), 1); // its timing span
}

TEST_F(OfficeRendererTest, WithTheDumpFolderSetARenderRunsSynchronouslyAndWritesItsPages)
{
    const QString folder = glimra_test::makeTempDir(QStringLiteral("rendump"));
    const ScopedEnv dir("GLIMRA_OFFICE_DUMP_DIR", QFile::encodeName(folder));
    const ScopedEnv only("GLIMRA_OFFICE_DUMP_ONLY", "1");
    QString error;
    // A workbook behind a presentation suffix is dumped as a workbook.
    ASSERT_TRUE(
        renderer.renderFile(glimra_test::dispatchRequest(workbook(QStringLiteral("really.pptx"))), view, &error))
        << error.toStdString();
    // Read straight after renderFile returns, without running events or waiting: the files must
    // already be there.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              QStringList({QStringLiteral("xlsx-native-page-001.png"), QStringLiteral("xlsx-native-page-002.png")}));
    EXPECT_EQ(view.pageCount(), 0);
    EXPECT_TRUE(logSince(QStringLiteral("OfficeRenderer.worker")).isEmpty());

    // The dump path refuses what it cannot render with the same text as the normal path.
    const ScopedEnv model("GLIMRA_DOC_VIA_MODEL", "0");
    EXPECT_FALSE(renderer.renderFile(
        glimra_test::dispatchRequest(office_test::writeTemp(QStringLiteral("old.doc"), wordBinary())), view, &error));
    EXPECT_EQ(error, kUnsupported);
}

TEST_F(OfficeRendererTest, ASupersededWaitingWorkerLeavesWithoutTouchingTheView)
{
    const QString first = workbook(QStringLiteral("first.xlsx"));
    const QString second = workbook(QStringLiteral("second.xlsx"), "two");
    // Taken before either render starts, so both workers have to wait. A unique_lock also lets go
    // if an ASSERT leaves the test early, which a bare lock would not.
    std::unique_lock<std::mutex> held(officeRenderMutex());
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(first), view, nullptr));
    // Starting on the same view makes the first request stale while its worker is still waiting.
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(second), view, nullptr));
    // The mutex is still held here, so the first worker has to notice this during its wait, not
    // after getting the lock.
    ASSERT_TRUE(waitForLog(QStringLiteral("OfficeRenderer.worker canceledWhileWaiting type=xlsx")));
    EXPECT_TRUE(logSince(QStringLiteral("canceledWhileWaiting")).value(0).endsWith(QStringLiteral("ms path=") + first));
    held.unlock();
    ASSERT_TRUE(waitForLog(QStringLiteral("OfficeRenderer.renderComplete type=xlsx ok=1")));
    EXPECT_TRUE(logSince(QStringLiteral("OfficeRenderer.renderComplete")).value(0).endsWith(QStringLiteral("path=") + second));
    EXPECT_EQ(logSince(QStringLiteral("renderXlsx start")).size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.renderedPageCount() == 2; }, 10000));
    ASSERT_TRUE(view.selectTextRangeForTesting(0, 0, 3));
    EXPECT_EQ(view.selectedText(), QStringLiteral("two"));
}

TEST_F(OfficeRendererTest, AViewDestroyedWhileItsWorkerWaitsEndsTheWorker)
{
    const QString path = workbook(QStringLiteral("closed.xlsx"));
    std::unique_lock<std::mutex> held(officeRenderMutex());
    // A raw pointer, because the test has to destroy the view at a chosen moment: after the render
    // has started and before its worker can get the lock.
    auto* doomed = new PdfPreviewWidget;
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), *doomed, nullptr));
    delete doomed;
    ASSERT_TRUE(waitForLog(QStringLiteral("canceledWhileWaiting type=xlsx")));
    held.unlock();
    EXPECT_TRUE(logSince(QStringLiteral("renderXlsx start")).isEmpty());
}

TEST_F(OfficeRendererTest, AThrowingProducerEndsTheRenderWithItsTextAndFreesTheLock)
{
    // A std::exception ends the render with its what() text, the thrown int with a fixed text, and
    // a false return with the producer's own message. The last lambda's comma expression sets the
    // message and then yields false.
    const struct {
        OfficeProducer producer;
        QString notice;
    } cases[] = {
        {[](OfficeRenderRequest&, QString*) -> bool { throw std::runtime_error("producer broke"); },
         QStringLiteral("producer broke")},
        {[](OfficeRenderRequest&, QString*) -> bool { throw 42; }, QStringLiteral("Unknown Office rendering error")},
        {[](OfficeRenderRequest&, QString* error) { return *error = QStringLiteral("said no"), false; },
         QStringLiteral("said no")},
    };
    for (const auto& c : cases) {
        startOfficeRenderWorker(office_test::beginRender(view, QStringLiteral("/x/t.docx"), QStringLiteral("docx")),
                                c.producer);
        EXPECT_TRUE(QTest::qWaitFor([&] { return office_test::sceneTexts(view).contains(c.notice); }, 10000))
            << c.notice.toStdString();
        // try_to_lock succeeds only if the failed worker has released the mutex. The lock ends
        // with the iteration, so the next case's worker can take it.
        std::unique_lock<std::mutex> free(officeRenderMutex(), std::try_to_lock);
        EXPECT_TRUE(free.owns_lock());
    }
    EXPECT_EQ(logSince(QStringLiteral("OfficeRenderer.renderComplete type=docx ok=0 pages=0")).size(), 3);
}

TEST_F(OfficeRendererTest, AProducerHandingTheLockBackLetsTheNextRenderStart)
{
    // Keeps the first worker busy for as long as the test needs. It is captured by reference, so
    // the test waits for that worker's completion before it returns.
    std::atomic<bool> release {false};
    // A second view, because another render on the same one would supersede the first.
    PdfPreviewWidget other;
    startOfficeRenderWorker(office_test::beginRender(view, QStringLiteral("/x/a.docx"), QStringLiteral("docx")),
                            [&](OfficeRenderRequest& request, QString*) {
                                // The producer is entered with the lock held; giving it up here
                                // lets others render while this one goes on.
                                request.renderLock->unlock();
                                while (!release)
                                    std::this_thread::yield();
                                return true;
                            });
    // Polls until the lock can be taken; probe releases it again on each return, so the second
    // worker is not blocked by the test.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        std::unique_lock<std::mutex> probe(officeRenderMutex(), std::try_to_lock);
        return probe.owns_lock();
    }, 10000));
    startOfficeRenderWorker(office_test::beginRender(other, QStringLiteral("/x/b.docx"), QStringLiteral("docx")),
                            [](OfficeRenderRequest&, QString*) { return true; });
    EXPECT_TRUE(waitForLog(QStringLiteral("renderComplete type=docx ok=1 pages=0 elapsed")));
    EXPECT_TRUE(logSince(QStringLiteral("path=/x/a.docx")).filter(QStringLiteral("renderComplete")).isEmpty());
    release = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return logSince(QStringLiteral("renderComplete")).size() == 2; }, 10000));
}

} // namespace
