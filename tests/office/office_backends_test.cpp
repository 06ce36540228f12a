#include "core/open_document.h"
#include "office/office_backends.h"
#include "office/office_renderer.h"
#include "tests/office/office_test_support.h"
#include "tests/office/pptx_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray rtfPages(const QByteArray& stem, int pages)
{
    QByteArray rtf = "{\\rtf1\\ansi\\sa13000 ";
    for (int i = 1; i <= pages; ++i)
        rtf += stem + " " + QByteArray::number(i) + "\\par ";
    return rtf + "}";
}

QByteArray deckBytes(const QStringList& titles)
{
    pptx_fixture::Deck deck;
    deck.slides.resize(std::size_t(titles.size()));
    for (int i = 0; i < titles.size(); ++i) {
        deck.slides[std::size_t(i)].shapes = pptx_fixture::textShape(
            pptx_fixture::paragraph(titles[i].toUtf8()), pptx_fixture::xfrm(914400, 914400, 6000000, 1000000));
    }
    return pptx_fixture::build(deck);
}

// Writes over the file in place, as an editor that does not rename would.
void overwrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class OfficeBackendsTest : public office_test::PageViewTest {};

// Each backend reads its file once: a zoom refresh after the file on disk
// was written over paints the pages that were read, with their text, and
// renders nothing again.
TEST_F(OfficeBackendsTest, ARefreshAfterTheFileWasReplacedPaintsWhatWasRead)
{
    const struct {
        const char* name;
        QString file;
        QByteArray shown;
        QByteArray replacement;
        int pages;
        QString firstText;
        BackendFamily family;
    } cases[] = {
        {"docx", QStringLiteral("letter.docx"), office_test::docxPackage(office_test::docxPages(3)),
         office_test::docxPackage(office_test::docxParagraph("other")), 3, QStringLiteral("page 1"),
         BackendFamily::Docx},
        {"imported text", QStringLiteral("notes.rtf"), rtfPages("page", 3), rtfPages("other", 1), 3,
         QStringLiteral("page 1"), BackendFamily::ImportedText},
        {"pptx", QStringLiteral("deck.pptx"), deckBytes({QStringLiteral("First slide"), QStringLiteral("Second slide")}),
         deckBytes({QStringLiteral("Other slide")}), 2, QStringLiteral("First slide"), BackendFamily::Pptx},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logStart = office_test::logLines().size();
        const QString path = office_test::writeTemp(c.file, c.shown);
        OfficeRenderer renderer;
        const std::shared_ptr<OpenDocument> document = OpenDocument::open(office_test::requestFor(path), &renderer);
        ASSERT_TRUE(document->backend());
        EXPECT_EQ(document->backend()->family(), c.family);
        ASSERT_TRUE(document->renderPages(view, nullptr));
        ASSERT_TRUE(waitForLog(QStringLiteral("OfficeRenderer.renderComplete"), 20000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.renderedPageCount() == c.pages; }, 20000));
        const int width = view.pageImageSize(0).width();

        overwrite(path, c.replacement);
        QString error;
        ASSERT_TRUE(document->refreshPages(view, 0, 1, width * 2, &error)) << error.toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.pageImageSize(1).width() == width * 2; }, 20000));
        EXPECT_EQ(view.pageImageSize(0).width(), width * 2);
        EXPECT_EQ(view.pageCount(), c.pages);
        EXPECT_EQ(logSince(QStringLiteral("OfficeRenderer.renderFile begin")).size(), 1);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return view.selectTextRangeForTesting(0, 0, c.firstText.size()) && view.selectedText() == c.firstText;
            },
            10000));
    }
}

// A DOCX is read whole up to 32 MiB and lazily from its package from
// there, decided once by the backend from the size the file has when opened.
TEST(OfficeBackends, DocxAtThirtyTwoMebibytesIsBuiltLazily)
{
    const QByteArray body = office_test::docxParagraph("big");
    for (const qint64 size : {DocxBackend::kLazyDocxBytes - 1, DocxBackend::kLazyDocxBytes}) {
        SCOPED_TRACE(size);
        // A stored part grows the package byte for byte once its headers are there.
        const auto padded = [&body](int pad) {
            return office_test::docxPackage(body, QByteArray(),
                                            {{"word/media/padding.bin", QByteArray(pad, 'x'), false}});
        };
        const qint64 overhead = padded(1).size() - 1;
        const QString path = office_test::writeTemp(QStringLiteral("big.docx"), padded(int(size - overhead)));
        ASSERT_EQ(QFileInfo(path).size(), size);
        DocxBackend backend(office_test::requestFor(path));
        EXPECT_EQ(backend.readsLazily(), size == DocxBackend::kLazyDocxBytes);
        QString error;
        bool hit = true;
        const auto laid = backend.load(&error, nullptr, &hit);
        ASSERT_TRUE(laid) << error.toStdString();
        EXPECT_FALSE(hit);
        // Only the lazy build leaves the package open behind the document.
        EXPECT_EQ(bool(laid->document.sourceUnchanged), size == DocxBackend::kLazyDocxBytes);
        EXPECT_EQ(backend.load(&error, nullptr, &hit), laid);
        EXPECT_TRUE(hit);
        QFile::remove(path);
    }
}

} // namespace
