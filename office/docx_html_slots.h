#pragma once

#include "core/service_slot.h"
#include "core/zip_archive.h"
#include "docmodel/docx_html_shared.h"

#include <QString>

// How the Office renderer reaches the DOCX HTML builder, which sits above
// it: the composition root installs the builder at start. A slot left empty
// (the builder not linked, as in some tests) has no provider.
namespace docx_html_services {

class DocxHtmlBuilder {
public:
    virtual ~DocxHtmlBuilder() = default;

    // Fills a fresh result from the package; false with a message when the
    // main document part cannot be read.
    virtual bool buildDocxHtml(const ZipPackage& package, DocxHtmlResult* result, QString* error) const = 0;
    // The builder's HTML with its colours made readable on the application
    // palette (GUI thread).
    virtual QString adaptDocxHtmlToPalette(const QString& html) const = 0;
    // One block wrapped in the page template.
    virtual QString docxPageHtml(const QString& block) const = 0;
    // The page template, with one %1 for the body.
    virtual QString docxHtmlDocumentTemplate() const = 0;
    // True when the fragment has no picture, no table and no visible text.
    virtual bool isBlankHtml(const QString& html) const = 0;
};

ServiceSlot<DocxHtmlBuilder>& docxHtmlBuilder();

} // namespace docx_html_services
