#pragma once

#include "core/zip_archive.h"
#include "docmodel/docx_html_shared.h"

#include <QString>

// DOCX package to HTML with inline CSS for Qt's rich-text engine: the DOCX
// text-document preview shows it, and the Office renderer paints it page by
// page as its raster fallback.
namespace docx_html {

// Fills a freshly constructed result. False only when the main document part
// cannot be read or parsed; `error` (may be null) then says why.
bool buildDocxHtml(const ZipArchive& package, DocxHtmlResult* result, QString* error);

// The HTML with colours that would vanish on the application palette's
// background replaced, and a base style sheet for light or dark mode added.
// Reads the application palette: GUI thread.
QString adaptDocxHtmlToPalette(const QString& html);

// The opening of DocxHtmlResult::html, up to and including "<body>".
const QString& docxHtmlHeadTemplate();
// The page template with one %1 for the body.
const QString& docxHtmlDocumentTemplate();
// One block wrapped in the page template.
QString docxPageHtml(const QString& block);
// True when the fragment has no picture, no table and no visible text.
bool isBlankHtml(const QString& html);

} // namespace docx_html
