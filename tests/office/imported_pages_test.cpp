#include "docmodel/document.h"
#include "docmodel/docx_import.h"
#include "office/document_import_slots.h"
#include "office/imported_pages.h"
#include "office/office_file_type.h"
#include "office/office_renderer.h"
#include "office/office_layout_caches.h"
#include "tests/office/office_test_support.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using office_test::docxPageBreak;
using office_test::docxParagraph;
using office_test::ScopedEnv;

// Stand-in importers: every kind reads a document of `pages` pages (from a
// DOCX made here), counting its calls.
class FakeImporters {
public:
    explicit FakeImporters(int pages = 3)
        : docx_(office_test::docxPackage(office_test::docxPages(pages)))
    {
        document_import_services::documentImporters().install(std::make_shared<const Importers>(this));
    }
    ~FakeImporters() { document_import_services::documentImporters().install(nullptr); }

    int calls[4] = {0, 0, 0, 0};
    int legacyKind_ = 1;
    bool emptyLegacy_ = false;

private:
    class Importers : public document_import_services::DocumentImporters {
    public:
        explicit Importers(FakeImporters* fake) : fake_(fake) {}
        bool importDocument(int kind, const QString&, docmodel::Document* document, QString* error) const override
        {
            ++fake_->calls[kind];
            return docmodel::buildDocxPreviewModelFromBytes(fake_->docx_, document, error);
        }
        bool readLegacyWordDocument(const QString&, docmodel::Document* document, int* legacyKind,
                                    QString* error) const override
        {
            ++fake_->calls[3];
            *legacyKind = fake_->legacyKind_;
            if (fake_->legacyKind_ == 1 && !fake_->emptyLegacy_)
                return docmodel::buildDocxPreviewModelFromBytes(fake_->docx_, document, error);
            return true;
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
    Produced produce(int kind, const std::shared_ptr<docmodel::DocxLayoutCache>& cache, int refuseAfter = -1)
    {
        Produced out;
        out.ok = renderImportedPages(
            file, 400,
            [&](QImage image) {
                EXPECT_FALSE(image.isNull());
                ++out.pages;
                return refuseAfter < 0 || out.pages < refuseAfter;
            },
            OfficePageOptions(), &out.error,
            [&](int page, std::vector<PdfPreviewWidget::TextChar>, std::vector<PdfPreviewWidget::PageLink>) {
                out.textPages.push_back(page);
            },
            kind, cache, nullptr);
        return out;
    }

    const QString file = office_test::writeTemp(QStringLiteral("notes.rtf"), "{\\rtf1 stand-in}");
};

TEST_F(ImportedPagesTest, PagesInOrderAndTheLayoutKeptPerKind)
{
    FakeImporters importers(3);
    const auto cache = std::make_shared<docmodel::DocxLayoutCache>();
    const Produced first = produce(ImportedRtf, cache);
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    EXPECT_EQ(first.pages, 3);
    EXPECT_EQ(first.textPages, (std::vector<int> {0, 1, 2}));
    // The same kind again hits "imported:0"; ODT on the same file never hits RTF.
    EXPECT_TRUE(produce(ImportedRtf, cache).ok);
    EXPECT_EQ(importers.calls[ImportedRtf], 1);
    bool hit = true;
    ASSERT_TRUE(loadImportedLayout(file, ImportedOdt, cache, nullptr, nullptr, &hit));
    EXPECT_FALSE(hit);
    EXPECT_EQ(importers.calls[ImportedOdt], 1);
    ASSERT_TRUE(loadImportedLayout(file, ImportedOdt, cache, nullptr, nullptr, &hit));
    EXPECT_TRUE(hit);

    // A receiver refusing the first page ends the render, which still succeeded.
    const Produced refused = produce(ImportedEpub, nullptr, 1);
    EXPECT_TRUE(refused.ok);
    EXPECT_EQ(refused.pages, 1);
}

TEST_F(ImportedPagesTest, LegacyWordMessages)
{
    FakeImporters importers;
    struct Case {
        int kind;
        bool empty;
        QString error;
    } cases[] = {
        {3, false, QStringLiteral("The selected file is not a supported legacy Word document.")},
        {2, false, QStringLiteral("The selected file is not a supported legacy Word document.")},
        {1, true, QStringLiteral("The document produced no content.")},
    };
    for (const Case& c : cases) {
        importers.legacyKind_ = c.kind;
        importers.emptyLegacy_ = c.empty;
        QString error;
        EXPECT_FALSE(renderLegacyDocPages(file, 400, [](QImage) { return true; }, OfficePageOptions(), &error, {},
                                          nullptr, nullptr));
        EXPECT_EQ(error, c.error);
    }
    importers.legacyKind_ = 1;
    importers.emptyLegacy_ = false;
    EXPECT_TRUE(renderLegacyDocPages(file, 400, [](QImage) { return true; }, OfficePageOptions(), nullptr, {}, nullptr,
                                     nullptr));
}

TEST_F(ImportedPagesTest, RenderedInTheViewAndDumped)
{
    FakeImporters importers(2);
    OfficeRenderer renderer;
    QString error;
    ASSERT_TRUE(renderer.renderFile(file, view, &error)) << error.toStdString();
    ASSERT_TRUE(waitForLog(QStringLiteral("OfficeRenderer.renderComplete type=rtf ok=1 pages=2")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.renderedPageCount() == 2; }, 10000));
    EXPECT_TRUE(office_layout_caches::find(view));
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
