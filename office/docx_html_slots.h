#pragma once

#include "core/zip_archive.h"
#include "office/docx_html_shared.h"

#include <QString>

// How the Office renderer reaches the DOCX HTML builder, which sits above it:
// the composition root installs the builder's functions at start. A slot
// left empty (the builder not linked, as in some tests) is null.
struct DocxHtmlSlots {
    // Fills a fresh result from the package; false with a message when the
    // main document part cannot be read.
    bool (*buildDocxHtml)(const ZipPackage& package, DocxHtmlResult* result, QString* error) = nullptr;
    // The builder's HTML with its colours made readable on the application
    // palette (GUI thread).
    QString (*adaptDocxHtmlToPalette)(const QString& html) = nullptr;
    // One block wrapped in the page template.
    QString (*docxPageHtml)(const QString& block) = nullptr;
    // The page template, with one %1 for the body.
    QString (*docxHtmlDocumentTemplate)() = nullptr;
    // True when the fragment has no picture, no table and no visible text.
    bool (*isBlankHtml)(const QString& html) = nullptr;
};

void installDocxHtmlSlots(const DocxHtmlSlots& services);
const DocxHtmlSlots& docxHtmlSlots();
