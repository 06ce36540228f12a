#include "docmodel/document.h"
#include "docmodel/docx_import.h"
#include "office/document_import_slots.h"
#include "office/imported_pages.h"
#include "office/office_file_type.h"
#include "office/office_renderer.h"
#include "core/open_document.h"
#include "tests/office/office_test_support.h"

#include <QDir>

#include <map>

#include <gtest/gtest.h>

namespace {

using office_test::docxPageBreak;
using office_test::docxParagraph;
using office_test::ScopedEnv;

// Stand-in importers: every format reads a document of `pages` pages (from a
// DOCX made here), counting its calls; a Word 97-2003 document may come back empty.
class FakeImporters {
public:
    explicit FakeImporters(int pages = 3)
        : docx_(office_test::docxPackage(office_test::docxPages(pages)))
    {
        document_import_services::documentImporters().install(std::make_shared<const Importers>(this));
    }
    ~FakeImporters() { document_import_services::documentImporters().install(nullptr); }

    std::map<DocumentFormat, int> calls;
    bool emptyLegacy_ = false;

private:
    class Importers : public document_import_services::DocumentImporters {
    public:
        explicit Importers(FakeImporters* fake) : fake_(fake) {}
        bool importDocument(DocumentFormat format, const QString&, docmodel::Document* document,
                            QString* error) const override
        {
            ++fake_->calls[format];
            if (format == DocumentFormat::Doc && fake_->emptyLegacy_)
                return true;
            return docmodel::buildDocxPreviewModelFromBytes(fake_->docx_, document, error);
        }
        QString documentToHtml(const docmodel::Document&) const override { return QString(); }

    private:
        FakeImporters* fake_;
    };

    QByteArray docx_;
};

class ImportedPagesTest : public office_test::PageViewTest {
protected:
    struct Produced {
        bool ok = false;
        QString error;
        int pages = 0;
        std::vector<int> textPages;
    };
    Produced produce(DocumentFormat format, const std::shared_ptr<docmodel::DocxLayoutCache>& cache, int refuseAfter = -1)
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
        job.layoutCache = cache;
        out.ok = renderImportedPages(job, &out.error);
        return out;
    }

    const QString file = office_test::writeTemp(QStringLiteral("notes.rtf"), "{\\rtf1 stand-in}");
};

TEST_F(ImportedPagesTest, PagesInOrderAndTheLayoutKeptPerFormat)
{
    FakeImporters importers(3);
    const auto cache = std::make_shared<docmodel::DocxLayoutCache>();
    const Produced first = produce(DocumentFormat::Rtf, cache);
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    EXPECT_EQ(first.pages, 3);
    EXPECT_EQ(first.textPages, (std::vector<int> {0, 1, 2}));
    // The same format again hits its layout; ODT on the same file never hits RTF.
    EXPECT_TRUE(produce(DocumentFormat::Rtf, cache).ok);
    EXPECT_EQ(importers.calls[DocumentFormat::Rtf], 1);
    bool hit = true;
    OfficePageJob odt = office_test::pageJob(file, 400);
    odt.format = DocumentFormat::Odt;
    odt.layoutCache = cache;
    ASSERT_TRUE(loadImportedLayout(odt, nullptr, &hit));
    EXPECT_FALSE(hit);
    EXPECT_EQ(importers.calls[DocumentFormat::Odt], 1);
    ASSERT_TRUE(loadImportedLayout(odt, nullptr, &hit));
    EXPECT_TRUE(hit);

    // A receiver refusing the first page ends the render, which still succeeded.
    const Produced refused = produce(DocumentFormat::Epub, nullptr, 1);
    EXPECT_TRUE(refused.ok);
    EXPECT_EQ(refused.pages, 1);
}

TEST_F(ImportedPagesTest, EmptyLegacyWordDocumentIsRefused)
{
    FakeImporters importers;
    importers.emptyLegacy_ = true;
    const Produced empty = produce(DocumentFormat::Doc, nullptr);
    EXPECT_FALSE(empty.ok);
    EXPECT_EQ(empty.error, QStringLiteral("The document produced no content."));
    importers.emptyLegacy_ = false;
    EXPECT_TRUE(produce(DocumentFormat::Doc, nullptr).ok);
    EXPECT_EQ(importers.calls[DocumentFormat::Doc], 2);
}

TEST_F(ImportedPagesTest, RenderedInTheViewAndDumped)
{
    FakeImporters importers(2);
    OfficeRenderer renderer;
    QString error;
    const std::shared_ptr<OpenDocument> document = OpenDocument::open(RenderRequest::forFile(file), &renderer);
    ASSERT_TRUE(document->renderPages(view, &error)) << error.toStdString();
    ASSERT_TRUE(waitForLog(QStringLiteral("OfficeRenderer.renderComplete type=rtf ok=1 pages=2")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.renderedPageCount() == 2; }, 10000));
    EXPECT_TRUE(document->kept(kLaidDocumentKey));
    EXPECT_TRUE(view.selectTextRangeForTesting(1, 0, 6));
    EXPECT_EQ(view.selectedText(), QStringLiteral("page 2"));

    const QString folder = glimra_test::makeTempDir(QStringLiteral("dump"));
    const ScopedEnv dump("GLIMRA_OFFICE_DUMP_DIR", folder.toLocal8Bit());
    const QString doc = office_test::writeTemp(QStringLiteral("old.doc"), "not read by the stand-in");
    ASSERT_TRUE(renderer.renderFile(doc, view, &error)) << error.toStdString();
    ASSERT_TRUE(renderer.renderFile(file, view, &error)) << error.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList {QStringLiteral("doc-native-page-001.png"), QStringLiteral("doc-native-page-002.png"),
                            QStringLiteral("rtf-native-page-001.png"), QStringLiteral("rtf-native-page-002.png")}));
}

} // namespace
