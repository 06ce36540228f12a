/*
 * Checks that the code and image renderers report their names and targets, fill the view they are
 * made for, and refuse other views or missing files with an exact message. Real files are written
 * to a temporary directory and passed in through dispatch requests.
 */
#include "light_renderers/code_renderer.h"
#include "light_renderers/image_renderer.h"
#include "views/code_preview_widget.h"
#include "views/image_preview_widget.h"

#include "tests/support/test_environment.h"
#include "tests/support/dispatch_request.h"

#include <QImage>
#include <QTextBrowser>

#include <gtest/gtest.h>

TEST(LightRenderers, NamesTargetsAndRefusals)
{
    CodeRenderer code;
    ImageRenderer image;
    EXPECT_EQ(code.name(), QStringLiteral("Code"));
    EXPECT_EQ(code.target(), PreviewTarget::CodePreview);
    EXPECT_EQ(image.name(), QStringLiteral("Image"));
    EXPECT_EQ(image.target(), PreviewTarget::ImagePreview);

    // The file exists and is ordinary source code, so the refusals below can only come from the
    // type of view.
    const QString path = glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/a.cpp"), "int x;\n");
    ImagePreviewWidget imageView;
    QTextBrowser browser;
    QString error;
    // Starts with old text to show that a refused call still clears its markdown output.
    QString markdown = QStringLiteral("stale");
    EXPECT_FALSE(code.renderFile(glimra_test::dispatchRequest(path), imageView, &error));
    EXPECT_EQ(error, QStringLiteral("Renderer does not support image preview target"));
    EXPECT_EQ(imageView.zoomPercent(), 100); // untouched: no image was set
    EXPECT_FALSE(code.renderFile(glimra_test::dispatchRequest(path), browser, &markdown, &error));
    EXPECT_TRUE(markdown.isEmpty());
    EXPECT_EQ(error, QStringLiteral("Renderer does not support text preview target"));
}

TEST(LightRenderers, FillTheirViews)
{
    const QString dir = glimra_test::makeTempDir();
    const QString source = glimra_test::writeFile(dir + QStringLiteral("/main.py"), "def f():\n    return 1\n");
    CodePreviewWidget codeView;
    QString error;
    ASSERT_TRUE(CodeRenderer().renderFile(glimra_test::dispatchRequest(source), codeView, &error))
        << error.toStdString();
    EXPECT_EQ(codeView.toPlainText(), QStringLiteral("def f():\n    return 1\n"));

    // The picture is saved as a real PNG, so the renderer goes through actual decoding.
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString png = dir + QStringLiteral("/p.png");
    ASSERT_TRUE(picture.save(png));
    ImagePreviewWidget imageView;
    EXPECT_TRUE(ImageRenderer().renderFile(glimra_test::dispatchRequest(png), imageView, &error))
        << error.toStdString();
    EXPECT_FALSE(
        ImageRenderer().renderFile(glimra_test::dispatchRequest(dir + QStringLiteral("/none.png")), imageView, &error));
    // The message holds only the file name, without the temporary directory.
    EXPECT_EQ(error, QStringLiteral("Unable to open image: none.png"));
}
