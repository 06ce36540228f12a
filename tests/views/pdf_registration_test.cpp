/*
 * Installs the renderers, looks up the one for a PDF by path and detected format, and renders
 * through it into a real preview widget. The Markdown is ready when renderFile returns, while the
 * page itself arrives later through the event loop.
 */
#include "core/renderer_registry.h"
#include "renderers/install_renderers.h"
#include "tests/support/test_environment.h"
#include "tests/views/pdf_fixtures.h"
#include "views/pdf_preview_widget.h"
#include "tests/support/dispatch_request.h"
#include "core/document_format.h"

#include <QTest>

#include <gtest/gtest.h>

TEST(PdfRegistrationTest, PdfFilesReachThePdfRendererAndItsMarkdownEmbedsImages)
{
    installGlimraRenderers();
    const RendererRegistry registry;
    const QString dir = glimra_test::makeTempDir(QStringLiteral("reg"));
    pdf_fixture::Page page;
    page.texts.push_back({72, 700, 12, QStringLiteral("Figure below")});
    page.images.push_back({4, 4, 72, 300, 80, 80});
    // The same bytes are written under both names, so only the name can cause a difference. The
    // upper-case suffix shows that case does not matter.
    const QByteArray pdf = pdf_fixture::build({page});
    // By suffix, and by content under a suffix that names another renderer.
    for (const char* name : {"paper.PDF", "renamed.txt"}) {
        const QString path = pdf_fixture::write(dir + QLatin1Char('/') + QLatin1String(name), pdf);
        IRenderer* renderer = registry.rendererForFile(path, detectDocumentFormat(path));
        ASSERT_NE(renderer, nullptr) << name;
        EXPECT_EQ(renderer->name(), QStringLiteral("PDF")) << name;
        EXPECT_EQ(renderer->target(), PreviewTarget::PdfPreview);

        PdfPreviewWidget view;
        view.resize(800, 600);
        QString markdown;
        ASSERT_TRUE(renderer->renderFile(glimra_test::dispatchRequest(path), view, &markdown, nullptr));
        // Here the image is embedded as a data URL, so the Markdown does not depend on files in
        // the cache directory.
        EXPECT_TRUE(markdown.contains(QStringLiteral("![Page 1 image 1](data:image/png;base64,"))) << name;
        EXPECT_TRUE(QTest::qWaitFor([&] { return view.renderedPageCount() == 1; }, 10000));
    }
}
