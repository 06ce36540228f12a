#pragma once

#include "core/renderer.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>

class QFont;
class QPalette;
class QTextEdit;

// Shows Markdown files rendered in the text view: md4c HTML, TeX and Mermaid
// as pictures, local pictures capped to the view, a style sheet from the
// view's palette and font. Stateless; one instance serves the process.
class MarkdownRenderer : public IRenderer {
    Q_DECLARE_TR_FUNCTIONS(MarkdownRenderer)

public:
    QString name() const override;
    PreviewTarget target() const override;

    using IRenderer::renderFile;
    bool renderFile(const RenderRequest& request, QTextBrowser& view, QString* error) override;
    // On success, *markdownOut (when given) receives the text with its local
    // pictures embedded as data URIs.
    bool renderFile(const RenderRequest& request, QTextBrowser& view, QString* markdownOut, QString* error) override;

    // Shows any Markdown text in a text view; relative links resolve against
    // baseUrl. A text longer than the view can take in time shows its head
    // under a notice (markdown_limits.h). False, with the view untouched,
    // only when no HTML was made.
    static bool setHtml(const QString& markdown, const QUrl& baseUrl, QTextEdit& view, QString* error);

    // The whole page; empty with *error set when md4c fails.
    static QString markdownToHtml(const QString& markdown, const QString& css, const QUrl& baseUrl, int maxImageWidth,
                                  QString* error);

    // The text with every image that names a local picture (inline, or by a
    // reference whose definition names one) rewritten as an inline image with
    // a data URI. Image syntax inside code, raw HTML or math is left alone.
    static QString embedLocalImages(const QString& markdown, const QString& baseFolder);
    // The same, embedding only pictures whose real path lies inside allowedFolder.
    static QString embedLocalImagesWithin(const QString& markdown, const QString& baseFolder,
                                          const QString& allowedFolder);

private:
    // markdownToHtml of the text's UTF-8 with notice (HTML) placed first in
    // the body.
    static QString buildPage(const QByteArray& utf8, const QString& css, const QUrl& baseUrl, int maxImageWidth,
                             const QString& notice, QString* error);
};

namespace markdown {

// The page style sheet for a palette and font.
QString markdownStyleSheet(const QPalette& palette, const QFont& font);

// Widest display of a local picture in a viewport of this width.
int imageWidthLimit(int viewportWidth);

} // namespace markdown
