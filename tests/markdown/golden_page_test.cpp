#include "markdown/markdown_renderer.h"
#include "tests/support/golden.h"

#include <QFile>
#include <QFont>
#include <QPalette>
#include <QUrl>

#include <gtest/gtest.h>

// A small page's HTML in a fixed palette and font: headings, inline styles,
// nested lists, raw HTML, a quote, an aligned table, a fenced block, a rule,
// a hard break and a missing picture.
TEST(GoldenMarkdownPage, SmallPageBecomesTheRecordedHtml)
{
    QFile source(glimra_test::goldenPath(QStringLiteral("markdown/page.md")));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString markdown = QString::fromUtf8(source.readAll());

    QPalette palette;
    palette.setColor(QPalette::Base, QColor(QStringLiteral("#ffffff")));
    palette.setColor(QPalette::Text, QColor(QStringLiteral("#1f2328")));
    palette.setColor(QPalette::PlaceholderText, QColor(QStringLiteral("#6e7781")));
    palette.setColor(QPalette::Link, QColor(QStringLiteral("#0969da")));
    const QFont font(QStringLiteral("DejaVu Sans"), 10);

    QString error;
    const QString html = MarkdownRenderer::markdownToHtml(markdown, markdown::markdownStyleSheet(palette, font),
                                                          QUrl(QStringLiteral("file:///golden/")), 640, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(glimra_test::matchesGolden(QStringLiteral("markdown/page.html"), html.toUtf8()));
}
