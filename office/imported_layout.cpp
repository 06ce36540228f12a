/*
 * Turns a document kind into an import function and runs it through a layout cache. Kinds 0 to 2
 * go straight to their registered importer; other numbers go to the legacy Word reader, whose
 * result is checked for its kind and for content. The importer is looked up when the import runs,
 * so one that is not installed ends in an error message.
 */
#include "office/imported_layout.h"

#include "docmodel/document.h"
#include "office/document_import_slots.h"

#include <QCoreApplication>

namespace {

// LegacyOfficeKind of a Word 97-2003 document.
constexpr int kLegacyWordKind = 1;

// Returns false so that a caller can set the message and fail in one statement. A null error drops
// the message, not the failure.
bool fail(QString* error, const char* text)
{
    if (error)
        *error = QCoreApplication::translate("OfficeRenderer", text);
    return false;
}

// Asked by both the availability check and the builder, so the two agree on which reader a number
// stands for.
bool isLegacyKind(int kind)
{
    return kind < 0 || kind > 2;
}

} // namespace

bool importedKindAvailable(int kind)
{
    return isLegacyKind(kind) ? document_import_services::legacyWordReader().isInstalled()
                              : document_import_services::importer(kind).isInstalled();
}

docmodel::DocxLayoutCache::PathBuilder importBuilder(int kind)
{
    return [kind](const QString& path, docmodel::Document* document, QString* error) {
        if (!isLegacyKind(kind)) {
            const auto importer = document_import_services::importer(kind).provider();
            if (!importer)
                return fail(error, "This document type is not available in this build.");
            return (*importer)(path, document, error);
        }
        const auto reader = document_import_services::legacyWordReader().provider();
        if (!reader)
            return fail(error, "This document type is not available in this build.");
        // Read into a local model first, so a failed read or a wrong legacy kind leaves *document
        // as it was. The content check comes after the move.
        docmodel::Document adapted;
        int legacyKind = 0;
        if (!(*reader)(path, &adapted, &legacyKind, error))
            return false;
        if (legacyKind != kLegacyWordKind)
            return fail(error, "The selected file is not a supported legacy Word document.");
        *document = std::move(adapted);
        if (document->mainStory.empty())
            return fail(error, "The document produced no content.");
        return true;
    };
}

std::shared_ptr<const docmodel::LaidDocument>
loadImportedLayout(const QString& path, int kind, const std::shared_ptr<docmodel::DocxLayoutCache>& cache,
                   QString* error, const std::shared_ptr<std::atomic<bool>>& cancel, bool* cacheHit,
                   const docmodel::DocxLayoutCache::PageFinished& pageFinished)
{
    const std::shared_ptr<docmodel::DocxLayoutCache> used =
        cache ? cache : std::make_shared<docmodel::DocxLayoutCache>();
    return used->load(path, QStringLiteral("imported:%1").arg(kind), importBuilder(kind), error, cancel, cacheHit,
                      pageFinished);
}
