/*
 * Drives PdfRenderer against a visible PdfPreviewWidget and checks what reaches the view: pages,
 * notices, links, outline and find results. renderFile and refreshPages refuse bad requests at
 * once, but loading and drawing run on a background worker whose results arrive through the event
 * loop, so most checks wait for a state of the view. Password prompts open while a test waits and
 * are answered by a timer. Some tests count or stop background work, which is shared by the whole
 * process, and therefore stop earlier work first.
 */
#include "core/background_work.h"
#include "core/open_document.h"
#include "tests/support/test_environment.h"
#include "tests/views/pdf_fixtures.h"
#include "views/pdf_backend.h"
#include "views/pdf_markdown_converter.h"
#include "views/pdf_preview_widget.h"
#include "views/pdf_renderer.h"
#include "tests/support/dispatch_request.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <system_error>

namespace {

// Failure notices are shown as text items in the scene, and this is how the tests find them. The
// list follows the scene's stacking order, so callers look for a text in it and do not rely on its
// position.
QStringList sceneTexts(const PdfPreviewWidget& view)
{
    QStringList out;
    for (QGraphicsItem* item : view.scene()->items()) {
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            out << text->toPlainText();
    }
    return out;
}

// qWaitFor keeps handling events while it waits. A plain sleep would block the GUI thread, and
// neither the worker's results nor a password prompt could get through.
bool waitFor(const std::function<bool()>& condition, int ms = 20000)
{
    return QTest::qWaitFor(condition, ms);
}

// Answers every password prompt that opens: each answer in turn, an empty
// optional meaning Cancel. `beforeAnswer` runs while the prompt is open.
class PromptAnswerer {
public:
    // Create it before the render starts and keep it alive while the test waits. The timer also
    // fires inside a dialog's own modal loop, which is what allows a prompt to be answered while
    // it blocks its caller.
    explicit PromptAnswerer(QStringList answers, std::function<void()> beforeAnswer = {})
        : answers_(std::move(answers)), beforeAnswer_(std::move(beforeAnswer))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(20);
    }
    int prompts() const { return prompts_; }

private:
    // Called every 20 ms. A dialog can still be the active one at a later tick, so the last one
    // handled is remembered and is not answered or counted twice.
    void poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == last_)
            return;
        // Recorded before the callback runs: if the callback handles events, another tick may
        // enter here and must find this dialog already taken.
        last_ = dialog;
        ++prompts_;
        if (beforeAnswer_)
            beforeAnswer_();
        // Once the answers are used up, further prompts are accepted with an empty password. An
        // unexpected prompt then shows in `prompts()` and does not leave the test stuck in a modal
        // loop.
        const QString answer = answers_.isEmpty() ? QString() : answers_.takeFirst();
        // This literal text stands for Cancel, while an empty answer is entered and accepted like
        // any other.
        if (answer == QLatin1String("<cancel>")) {
            dialog->reject();
            return;
        }
        if (auto* edit = dialog->findChild<QLineEdit*>())
            edit->setText(answer);
        dialog->accept();
    }

    QStringList answers_;
    std::function<void()> beforeAnswer_;
    QTimer timer_;
    QDialog* last_ = nullptr;
    int prompts_ = 0;
};

// Gives each test a directory, a shown view of 1000 x 800 and a renderer. The renderer keeps no
// view of its own in these tests: `view` is passed to each call.
class PdfRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = glimra_test::makeTempDir(QStringLiteral("pdf"));
        view.resize(1000, 800);
        view.show();
    }
    QString fixture(const QString& name, const QByteArray& bytes) { return pdf_fixture::write(dir + "/" + name, bytes); }
    // Writes an unprotected one-page PDF beside the target and encrypts it into place. An empty
    // string means that encryption failed, and callers assert on it before they use the path.
    QString encrypted(const QString& name, const QString& password)
    {
        const QString plain = fixture(name + ".plain", pdf_fixture::simplePages({QStringLiteral("locked text")}));
        const QString out = dir + "/" + name;
        if (!pdf_fixture::encrypt(plain, out, password))
            return QString();
        return out;
    }

    QString dir;
    PdfPreviewWidget view;
    PdfRenderer renderer;
};

} // namespace

TEST_F(PdfRendererTest, RefusesMissingPathsBeforeRendering)
{
    QString error;
    view.setAllowUpscale(true);
    view.setSmoothTransform(true);
    EXPECT_FALSE(renderer.renderFile(glimra_test::dispatchRequest(dir + QStringLiteral("/missing.pdf")), view, &error));
    EXPECT_EQ(error, QStringLiteral("Unable to open PDF: missing.pdf"));
    // A directory exists but is no PDF file, so it is refused just like a missing path.
    EXPECT_FALSE(renderer.renderFile(glimra_test::dispatchRequest(dir), view, &error));
    EXPECT_TRUE(sceneTexts(view).isEmpty()); // no render was begun
    EXPECT_FALSE(renderer.refreshPages(dir + QStringLiteral("/missing.pdf"), view, 0, 0, 100, &error));

    const QString pdf = fixture(QStringLiteral("a.pdf"), pdf_fixture::simplePages({QStringLiteral("a")}));
    // A negative first page, a last page before the first, and a width of zero. Each is refused
    // with the same message although the file itself is fine.
    for (auto [first, last, width] : {std::tuple {-1, 0, 100}, {2, 1, 100}, {0, 0, 0}}) {
        EXPECT_FALSE(renderer.refreshPages(pdf, view, first, last, width, &error));
        EXPECT_EQ(error, QStringLiteral("Invalid PDF rerender parameters"));
    }
}

TEST_F(PdfRendererTest, AThreadThatCannotStartFailsTheRenderAndTheRefreshWithTheReason)
{
    // Work an earlier test left running in this process is not this test's to count.
    stopBackgroundWork();
    const QString pdf = fixture(QStringLiteral("a.pdf"), pdf_fixture::simplePages({QStringLiteral("a")}));
    // The expected text comes from the standard library's own error code, because its wording
    // differs between platforms.
    const QString reason = QString::fromStdString(std::make_error_code(std::errc::resource_unavailable_try_again).message());
    setBackgroundWorkStartFailsForTesting(true);
    QString renderError;
    QString refreshError;
    // Both outcomes are stored and the switch is turned off before anything is checked, so a
    // failed expectation cannot leave later tests unable to start threads.
    const bool rendered = renderer.renderFile(glimra_test::dispatchRequest(pdf), view, &renderError);
    const bool refreshed = renderer.refreshPages(pdf, view, 0, 0, 100, &refreshError);
    setBackgroundWorkStartFailsForTesting(false);
    EXPECT_FALSE(rendered);
    EXPECT_EQ(renderError, reason);
    EXPECT_FALSE(refreshed);
    EXPECT_EQ(refreshError, reason);
    // A worker that never started must not stay in the count, or whoever waits for the count to
    // fall to zero would wait in vain.
    EXPECT_EQ(runningBackgroundWorkCount(), 0);
}

TEST_F(PdfRendererTest, FailureNoticesReachTheView)
{
    struct Case {
        QByteArray bytes;
        QString notice;
    };
    const Case cases[] = {
        {QByteArray(), QStringLiteral("PDF file is empty.")},
        {QByteArray("not a pdf, only text"), QStringLiteral("This PDF cannot be read. It may be corrupted or encrypted.")},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = fixture(QStringLiteral("bad%1.pdf").arg(n++), c.bytes);
        // The files exist, so the request is accepted and renderFile returns true. That they
        // cannot be read is found out later and appears only as a notice in the view.
        ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, nullptr));
        EXPECT_TRUE(waitFor([&] { return sceneTexts(view).contains(c.notice); })) << c.notice.toStdString();
    }
}

TEST_F(PdfRendererTest, OnePageWithTextLinksAndOutline)
{
    pdf_fixture::Page page;
    page.texts.push_back({72, 700, 14, QStringLiteral("Visit the site")});
    // The link covers x 72 to 300 and y 690 to 720 in page points, around the text at y 700.
    page.links.push_back({72, 690, 300, 720, QStringLiteral("https://example.org/"), -1});
    const QString path = fixture(QStringLiteral("one.pdf"), pdf_fixture::build({page}, {{QStringLiteral("Start"), 0, {}}}));
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, nullptr));
    // Waits for the page and the outline together, since both are checked and either might arrive
    // first.
    ASSERT_TRUE(waitFor([&] { return view.renderedPageCount() == 1 && view.outlineCount() == 1; }));
    EXPECT_EQ(view.pageCount(), 1);
    EXPECT_EQ(view.pageImageSize(0).width(), view.defaultRenderWidth());
    // The position is given as fractions of the page measured from its top left, while PDF
    // measures y from the bottom. Point (150, 705) on a page of 612 x 792 becomes about 0.245
    // across and 87 / 792, about 0.11, down.
    EXPECT_EQ(view.linkAtForTesting(0, 150.0 / 612, (792 - 705.0) / 792), QStringLiteral("https://example.org/"));
    // setFindQuery returns the number of matches and also selects one, which is why the selected
    // text equals the query.
    EXPECT_EQ(view.setFindQuery(QStringLiteral("site")), 1);
    EXPECT_EQ(view.selectedText(), QStringLiteral("site"));
}

TEST_F(PdfRendererTest, MediumDocumentIsLaidOutUpFrontAndCapped)
{
    QStringList texts;
    for (int i = 0; i < 40; ++i)
        texts << QStringLiteral("page %1").arg(i + 1);
    const QString path = fixture(QStringLiteral("forty.pdf"), pdf_fixture::simplePages(texts));
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, nullptr));
    ASSERT_TRUE(waitFor([&] { return view.renderedPageCount() == 40; }));
    EXPECT_EQ(view.pageCount(), 40);
    // Capped from 30 pages: every slot, and every raster the view kept.
    for (int i = 0; i < 40; ++i) {
        // The slot keeps its width of 1500 even when the raster behind it was dropped, so
        // scrolling positions do not move.
        EXPECT_EQ(view.pageRect(i).width(), 1500) << i;
        if (!view.isPageRasterDropped(i)) {
            EXPECT_EQ(view.pageImageSize(i).width(), 1500) << i;
        }
    }
    EXPECT_FALSE(view.isPageRasterDropped(0));
    // "page 40" occurs on the last page only. "page 4" would match page 4 and page 40.
    EXPECT_EQ(view.setFindQuery(QStringLiteral("page 40")), 1);
}

TEST_F(PdfRendererTest, LongDocumentArrivesInPageOrder)
{
    // 301 pages are one more than the 300 up to which the layout is made up front. At 100 x 100
    // points each page becomes 1200 x 1200 pixels, which at 4 bytes a pixel is 5.76 MB, or about
    // 1.7 GB for all of them.
    std::vector<pdf_fixture::Page> pages(301);
    for (auto& page : pages) {
        page.width = 100;
        page.height = 100;
    }
    const QString path = fixture(QStringLiteral("long.pdf"), pdf_fixture::build(pages));
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, nullptr));
    bool alwaysAppended = true;
    // Sampled each time the wait polls. With a layout made up front, pageCount would already be
    // 301 while few pages were rendered, and the flag would turn false for good.
    ASSERT_TRUE(waitFor([&] {
        alwaysAppended = alwaysAppended && view.pageCount() == view.renderedPageCount();
        return view.renderedPageCount() == 301;
    }, 60000));
    EXPECT_TRUE(alwaysAppended); // no layout up front above 300 pages
    // Every page is rendered 1200 px wide; the far ones gave their raster up
    // to keep the 1.7 GB of rasters within the view's budget.
    EXPECT_EQ(view.pageImageSize(0).width(), 1200);
    EXPECT_TRUE(view.isPageRasterDropped(300));
    EXPECT_LE(view.heldRasterBytes(), PdfPreviewWidget::kDefaultRasterBudgetBytes);
}

TEST_F(PdfRendererTest, PasswordAcceptedRememberedAndReused)
{
    const QString path = encrypted(QStringLiteral("locked.pdf"), QStringLiteral("open sesame"));
    ASSERT_FALSE(path.isEmpty()) << "qpdf is needed for encrypted fixtures";
    // Holds one answer only. A second prompt would get an empty password and raise the count to 2.
    PromptAnswerer answerer({QStringLiteral("open sesame")});
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, nullptr));
    ASSERT_TRUE(waitFor([&] { return view.renderedPageCount() == 1; }));
    EXPECT_EQ(answerer.prompts(), 1);
    EXPECT_EQ(view.rememberedPassword(path), QStringLiteral("open sesame"));
    // Passwords are remembered by file, so another path gets none.
    EXPECT_TRUE(view.rememberedPassword(dir + QStringLiteral("/other.pdf")).isEmpty());

    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, nullptr));
    // A prompt would come before the page.
    ASSERT_TRUE(waitFor([&] { return view.renderedPageCount() == 1; }));
    EXPECT_EQ(answerer.prompts(), 1); // no second prompt
}

TEST_F(PdfRendererTest, WrongPasswordsAndDeclinedPrompt)
{
    const QString path = encrypted(QStringLiteral("locked.pdf"), QStringLiteral("right"));
    ASSERT_FALSE(path.isEmpty());
    {
        // The first attempt is made without a password and the next two use the first two answers.
        // The third answer must stay unused; were there another prompt, the count would show it.
        PromptAnswerer answerer({QStringLiteral("wrong"), QStringLiteral("also wrong"), QStringLiteral("never asked")});
        ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, nullptr));
        EXPECT_TRUE(waitFor([&] { return sceneTexts(view).contains(QStringLiteral("The PDF password is incorrect.")); }));
        EXPECT_EQ(answerer.prompts(), 2); // three attempts, two prompts
    }
    {
        // The earlier answerer is gone at the end of its block, so two timers never compete for
        // the same dialog.
        PromptAnswerer answerer({QStringLiteral("<cancel>")});
        ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, nullptr));
        // Declining has a notice of its own, distinct from the one for a wrong password.
        EXPECT_TRUE(waitFor([&] { return sceneTexts(view).contains(QStringLiteral("This PDF requires a password to open.")); }))
            << sceneTexts(view).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(answerer.prompts(), 1);
        // A declined prompt leaves the last accepted (wrong) password in memory.
        EXPECT_EQ(view.rememberedPassword(path), QStringLiteral("also wrong"));
    }
}

TEST_F(PdfRendererTest, MarkdownConversionDuringPasswordPromptDoesNotHang)
{
    const QString locked = encrypted(QStringLiteral("locked.pdf"), QStringLiteral("pw"));
    ASSERT_FALSE(locked.isEmpty());
    const QString other = fixture(QStringLiteral("other.pdf"), pdf_fixture::simplePages({QStringLiteral("other text")}));
    bool converted = false;
    // The callback runs while the prompt is still open, and the password is entered only after it
    // returns. If the waiting worker held the engine lock, the conversion would wait for the
    // worker and the worker for the prompt, and neither could go on.
    PromptAnswerer answerer({QStringLiteral("pw")}, [&] {
        // The GUI thread takes the engine lock while the load worker waits for this prompt.
        office_markdown::ConversionResult result;
        converted = PdfiumMarkdownConverter::convertFileToMarkdown(other, &result, nullptr);
    });
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(locked), view, nullptr));
    ASSERT_TRUE(waitFor([&] { return view.renderedPageCount() == 1; }));
    EXPECT_TRUE(converted);
}

TEST_F(PdfRendererTest, RefreshSharpensAndFollowsAReplacedFile)
{
    const QString path = fixture(QStringLiteral("doc.pdf"), pdf_fixture::simplePages({QStringLiteral("one"), QStringLiteral("two")}));
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, nullptr));
    ASSERT_TRUE(waitFor([&] { return view.renderedPageCount() == 2; }));
    const int before = view.pageImageSize(1).width();

    // A first page beyond the last re-rasterises the last page only.
    ASSERT_TRUE(renderer.refreshPages(path, view, 7, 9, before + 400, nullptr));
    ASSERT_TRUE(waitFor([&] { return view.pageImageSize(1).width() == before + 400; }));
    EXPECT_EQ(view.pageImageSize(0).width(), before);

    // Saved the way editors save: a new file renamed over the old name.
    const QString replacement = fixture(QStringLiteral("doc.new"),
                                        pdf_fixture::simplePages({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // QFile::rename does not overwrite an existing file, so the old one has to be removed first.
    QFile::remove(path);
    ASSERT_TRUE(QFile::rename(replacement, path));
    // Only page 0 is asked for, yet the changed file is noticed and loaded as a whole, which gives
    // the three pages waited for.
    ASSERT_TRUE(renderer.refreshPages(path, view, 0, 0, before + 800, nullptr));
    ASSERT_TRUE(waitFor([&] { return view.renderedPageCount() == 3; }));
}

// The parsed PDF belongs to the open document's backend: refreshes render
// from it, and the render that follows a replaced file loads the new one
// into that backend too.
TEST_F(PdfRendererTest, TheOpenDocumentsBackendOwnsTheParsedDocument)
{
    // Done before the document is opened, so that the document can be given a PdfBackend. The
    // assertion below stops the test if it has another kind.
    installPdfBackend();
    const QString path = fixture(QStringLiteral("owned.pdf"), pdf_fixture::simplePages({QStringLiteral("one"), QStringLiteral("two")}));
    const std::shared_ptr<OpenDocument> document = OpenDocument::open(glimra_test::dispatchRequest(path), &renderer);
    const std::shared_ptr<PdfBackend> backend = backendAs<PdfBackend>(document->backend());
    ASSERT_TRUE(backend);
    ASSERT_TRUE(document->renderPages(view, nullptr));
    ASSERT_TRUE(waitFor([&] { return view.renderedPageCount() == 2; }));
    // Taken once both pages are there, when the backend must hold the parsed document. What is
    // compared later is which document it holds, not what is in it.
    const auto loaded = backend->document();
    ASSERT_TRUE(loaded);
    const int before = view.pageImageSize(0).width();
    ASSERT_TRUE(document->refreshPages(view, 0, 1, before + 400, nullptr));
    ASSERT_TRUE(waitFor([&] { return view.pageImageSize(1).width() == before + 400; }));
    // Sharper pages came from the same parsed document, so the refresh did not load the file
    // again.
    EXPECT_EQ(backend->document(), loaded);

    const QString replacement = fixture(QStringLiteral("owned.new"),
                                        pdf_fixture::simplePages({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    QFile::remove(path);
    ASSERT_TRUE(QFile::rename(replacement, path));
    ASSERT_TRUE(document->refreshPages(view, 0, 0, before + 800, nullptr));
    ASSERT_TRUE(waitFor([&] { return view.renderedPageCount() == 3; }));
    EXPECT_NE(backend->document(), loaded);
}

TEST_F(PdfRendererTest, MarkdownOutputWithTheRender)
{
    const QString path = fixture(QStringLiteral("notes.pdf"), pdf_fixture::simplePages({QStringLiteral("Some notes")}));
    QString markdown;
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, &markdown, nullptr));
    // The Markdown is complete when renderFile returns, before the page is waited for. A single
    // page gets no page heading.
    EXPECT_EQ(markdown, QStringLiteral("# notes\n\nSome notes"));
    ASSERT_TRUE(waitFor([&] { return view.renderedPageCount() == 1; }));
}

TEST_F(PdfRendererTest, LeavingAPageThatIsSlowToDrawEndsItsWorkerSoon)
{
    // Ends work from earlier tests, so that the count of 1 below can only be this render.
    stopBackgroundWork();
    // About 20 s to draw in full.
    const QString path = fixture(QStringLiteral("slow.pdf"), pdf_fixture::strokedLines(5000));
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, nullptr));
    // Long enough for the worker to be at its drawing and far too short for it to finish.
    QTest::qWait(300);
    ASSERT_EQ(runningBackgroundWorkCount(), 1);
    QElapsedTimer stopping;
    stopping.start();
    stopBackgroundWork(); // as the window's closing does
    EXPECT_LT(stopping.elapsed(), 2000); // generous: the draw stops at its next line
    // The interrupted draw must not deliver a half-finished page.
    EXPECT_EQ(view.renderedPageCount(), 0);
}
