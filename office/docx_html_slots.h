#pragma once

#include "core/service_slot.h"
#include "core/zip_archive.h"
#include "office/docx_html_shared.h"

#include <QString>

// How the Office renderer reaches the DOCX HTML builder, which sits above
// it: the composition root installs the builder's functions at start. Call
// through provider(); a slot left empty (the builder not linked, as in some
// tests) has none.
namespace docx_html_services {

// Fills a fresh result from the package; false with a message when the main
// document part cannot be read.
ServiceSlot<bool(const ZipPackage& package, DocxHtmlResult* result, QString* error)>& buildDocxHtml();
// The builder's HTML with its colours made readable on the application
// palette (GUI thread).
ServiceSlot<QString(const QString& html)>& adaptDocxHtmlToPalette();
// One block wrapped in the page template.
ServiceSlot<QString(const QString& block)>& docxPageHtml();
// The page template, with one %1 for the body.
ServiceSlot<QString()>& docxHtmlDocumentTemplate();
// True when the fragment has no picture, no table and no visible text.
ServiceSlot<bool(const QString& html)>& isBlankHtml();

} // namespace docx_html_services
