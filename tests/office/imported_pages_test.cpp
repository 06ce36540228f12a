#include "core/office_open_error.h"
#include "core/open_document.h"
#include "layout/paginator.h"
#include "office/early_first_page.h"
#include "office/imported_pages.h"
#include "office/office_backends.h"
#include "office/office_file_type.h"
#include "office/office_renderer.h"
#include "tests/office/office_test_support.h"
#include "tests/support/word_fixture.h"
#include "tests/support/dispatch_request.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using office_test::ScopedEnv;

// An RTF file of `pages` pages reading "page 1", "page 2" ...: the space
// after each paragraph is taller than what is left of its page.
QByteArray rtfPages(int pages)
{
    QByteArray rtf = "{\\rtf1\\ansi\\sa13000 ";
    for (int i = 1; i <= pages; ++i)
        rtf += "page " + QByteArray::number(i) + "\\par ";
    return rtf + "}";
}

// A Word 97-2003 file of these paragraphs.
QByteArray wordFile(const QStringList& paragraphs)
{
    word_fixture::Document source;
    for (const QString& text : paragraphs) {
        word_fixture::Paragraph paragraph;
        paragraph.text = text;
        source.paragraphs.push_back(paragraph);
    }
    return word_fixture::buildFile(source);
}

class ImportedPagesTest : public office_test::PageViewTest {
protected:
    struct Produced {
        bool ok = false;
        QString error;
        int pages = 0;
        std::vector<int> textPages;
    };
    Produced produce(const QString& file, DocumentFormat format, const std::shared_ptr<LaidDocumentBackend>& backend,
                     int refuseAfter = -1, const FormatDetection& detection = FormatDetection())
    {
        Produced out;
        OfficePageJob job = office_test::pageJob(file, 400, [&](QImage image) {
            EXPECT_FALSE(image.isNull());
            ++out.pages;
            return refuseAfter < 0 || out.pages < refuseAfter;
        });
        job.onText = [&](int page, std::vector<PdfPreviewWidget::TextChar>, std::vector<PdfPreviewWidget::PageLink>) {
            out.textPages.push_back(page);
        };
        job.format = format;
        job.detection = detection;
        job.document = backend;
        out.ok = renderImportedPages(job, &out.error);
        return out;
    }

    const QString file = office_test::writeTemp(QStringLiteral("notes.rtf"), rtfPages(3));
};

TEST_F(ImportedPagesTest, PagesInOrderAndTheLayoutKeptPerFormat)
{
    RenderRequest request = glimra_test::dispatchRequest(file);
    const std::shared_ptr<LaidDocumentBackend> backend = laidDocumentBackendFor(request);
    const Produced first = produce(file, DocumentFormat::Rtf, backend);
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    EXPECT_EQ(first.pages, 3);
    EXPECT_EQ(first.textPages, (std::vector<int> {0, 1, 2}));
    // The same backend again hits its layout; ODT on the same file never takes
    // the RTF's layout (its own backend reads the file and fails).
    OfficePageJob job = office_test::pageJob(file, 400);
    job.format = DocumentFormat::Rtf;
    job.document = backend;
    bool hit = false;
    ASSERT_TRUE(loadImportedLayout(job, nullptr, &hit));
    EXPECT_TRUE(hit);
    QString error;
    job.format = DocumentFormat::Odt;
    job.document = nullptr;
    EXPECT_FALSE(loadImportedLayout(job, &error, &hit));
    EXPECT_FALSE(hit);
    EXPECT_FALSE(error.isEmpty());

    // A receiver refusing the first page ends the render, which still succeeded.
    const Produced refused = produce(file, DocumentFormat::Rtf, nullptr, 1);
    EXPECT_TRUE(refused.ok);
    EXPECT_EQ(refused.pages, 1);
}

// A Word 97-2003 file is read with the legacy Word reader: its text comes
// out as a page, a file without text is refused with the reader's message.
TEST_F(ImportedPagesTest, LegacyWordDocumentsThroughTheWordReader)
{
    const Produced text = produce(office_test::writeTemp(QStringLiteral("text.doc"), wordFile({QStringLiteral("Hello")})),
                                  DocumentFormat::Doc, nullptr);
    ASSERT_TRUE(text.ok) << text.error.toStdString();
    EXPECT_EQ(text.pages, 1);
    const Produced empty =
        produce(office_test::writeTemp(QStringLiteral("empty.doc"), wordFile({})), DocumentFormat::Doc, nullptr);
    EXPECT_FALSE(empty.ok);
    EXPECT_EQ(empty.error, QStringLiteral("No readable Word document content was found."));

    // The reader goes by what the dispatch found, not by a second look at the file.
    const QString named = office_test::writeTemp(QStringLiteral("named.doc"), wordFile({QStringLiteral("Hello")}));
    FormatDetection encrypted = detectDocumentFormat(named);
    encrypted.compoundKind = CompoundEncrypted;
    const Produced refused = produce(named, DocumentFormat::Doc, nullptr, -1, encrypted);
    EXPECT_FALSE(refused.ok);
    OfficeOpenError reason;
    reason.kind = OfficeOpenError::Encrypted;
    EXPECT_EQ(refused.error, reason.message());
}

TEST_F(ImportedPagesTest, RenderedInTheViewAndDumped)
{
    OfficeRenderer renderer;
    QString error;
    const std::shared_ptr<OpenDocument> document = OpenDocument::open(glimra_test::dispatchRequest(file), &renderer);
    ASSERT_TRUE(document->renderPages(view, &error)) << error.toStdString();
    ASSERT_TRUE(waitForLog(QStringLiteral("OfficeRenderer.renderComplete type=rtf ok=1 pages=3")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.renderedPageCount() == 3; }, 10000));
    EXPECT_TRUE(backendAs<ImportedTextBackend>(document->backend()));
    EXPECT_TRUE(view.selectTextRangeForTesting(1, 0, 6));
    EXPECT_EQ(view.selectedText(), QStringLiteral("page 2"));

    const QString folder = glimra_test::makeTempDir(QStringLiteral("dump"));
    const ScopedEnv dump("GLIMRA_OFFICE_DUMP_DIR", folder.toLocal8Bit());
    const QString doc = office_test::writeTemp(QStringLiteral("old.doc"), wordFile({QStringLiteral("Hello")}));
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(doc), view, &error)) << error.toStdString();
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(file), view, &error)) << error.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList {QStringLiteral("doc-native-page-001.png"), QStringLiteral("rtf-native-page-001.png"),
                            QStringLiteral("rtf-native-page-002.png"), QStringLiteral("rtf-native-page-003.png")}));
}

} // namespace

namespace {

// A dump's job of `path` that writes at most `cap` pages.
OfficePageJob dumpJob(const QString& path, DocumentFormat format, int cap)
{
    OfficePageOptions options;
    options.dumpLabel = QStringLiteral("rtf-native");
    options.dump.maxPages = cap;
    OfficePageJob job = office_test::pageJob(path, 400, {}, options);
    job.format = format;
    return job;
}

// `pages` pages, each one paragraph and a page break; page `countOn` (from
// 0, < 0: none) shows the page count.
docmodel::Document pageCountDocument(int pages, int countOn)
{
    docmodel::Document doc;
    doc.sections.emplace_back();
    const int chp = doc.internCharProps(docmodel::CharProps());
    for (int i = 0; i < pages; ++i) {
        docmodel::Paragraph p;
        p.text = QStringLiteral("page 9");
        p.spans.push_back(docmodel::Span(0, 5, chp));
        p.spans.push_back(docmodel::Span(5, 1, chp, -1, QString(),
                                         i == countOn ? docmodel::Span::kNumPagesField : docmodel::Span::kNoField));
        doc.mainStory.push_back(docmodel::makeParagraphBlock(std::move(p)));
        doc.mainStory.push_back(docmodel::makePageBreakBlock());
    }
    return doc;
}

} // namespace

// A dump lays out only the pages it writes, and its partial layout is not
// kept for the document's refreshes.
TEST_F(ImportedPagesTest, ADumpLaysOutOnlyThePagesItWrites)
{
    const QString longFile = office_test::writeTemp(QStringLiteral("long.rtf"), rtfPages(6));
    const std::shared_ptr<LaidDocumentBackend> backend =
        laidDocumentBackendFor(glimra_test::dispatchRequest(longFile));
    OfficePageJob dump = dumpJob(longFile, DocumentFormat::Rtf, 2);
    dump.document = backend;
    bool hit = true;
    const auto partial = loadImportedLayout(dump, nullptr, &hit);
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->layout.pages.size(), 2u);
    EXPECT_TRUE(partial->layout.partial);

    OfficePageJob preview = office_test::pageJob(longFile, 400);
    preview.format = DocumentFormat::Rtf;
    preview.document = backend;
    const auto whole = loadImportedLayout(preview, nullptr, &hit);
    ASSERT_TRUE(whole);
    EXPECT_FALSE(hit);
    EXPECT_EQ(whole->layout.pages.size(), 6u);
    EXPECT_FALSE(whole->layout.partial);
}

// A written page that shows the page count needs the whole layout; one past
// the pages written does not; a job that is no dump never stops early.
TEST_F(ImportedPagesTest, APageCountOnAWrittenPageLaysOutTheWholeDocument)
{
    const struct {
        int countOn;
        std::size_t laid;
    } cases[] = {{-1, 2}, {0, 6}, {1, 6}, {4, 2}};
    const docmodel::DocxLayoutCache::Enough none = paintedPagesEnough(office_test::pageJob(file, 400));
    EXPECT_FALSE(none);
    for (const auto& c : cases) {
        const docmodel::Document doc = pageCountDocument(6, c.countOn);
        docmodel::PaginateOptions options;
        options.enough = paintedPagesEnough(dumpJob(file, DocumentFormat::Rtf, 2));
        const docmodel::PageLayout laid = docmodel::paginate(doc, options);
        EXPECT_EQ(laid.pages.size(), c.laid) << c.countOn;
        EXPECT_EQ(laid.partial, c.laid < 6) << c.countOn;
    }
}
