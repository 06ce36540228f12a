#pragma once

#include "core/render_request.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

// What one shown file's readers hold of it: the backend of its format, made
// once for the open document (core/open_document.h) from the format table's
// family, reads the file once and keeps, typed, what was read of it (the
// package or compound file, the model and its layout, the deck, the
// workbook, the PDF). Producers, refreshes and dumps ask it and never open
// the file again, so a refresh after the file on disk was replaced paints
// what was read. The concrete backends live beside their readers and are
// installed here by the composition root, so core includes none of them.

// The readers that share one backend class.
enum class BackendFamily : int {
    None,
    // DOCX/DOCM through the document model and its layout.
    Docx,
    // RTF, ODT, EPUB (and Word 97-2003 shown through the model) as laid documents.
    ImportedText,
    Pptx,
    Xlsx,
    // The 97-2003 trio read by the legacy reader (a .doc shown as a text page).
    Legacy,
    Pdf,
};

// The family whose backend shows the request's file: the format table's,
// with Word 97-2003 laid out through the model or read as a text page as
// the request's switches say.
BackendFamily backendFamilyOf(const RenderRequest& request);

class DocumentBackend {
public:
    explicit DocumentBackend(const RenderRequest& request);
    virtual ~DocumentBackend();
    DocumentBackend(const DocumentBackend&) = delete;
    DocumentBackend& operator=(const DocumentBackend&) = delete;

    virtual BackendFamily family() const = 0;

    // The file and the format the dispatch found in it.
    const QString& path() const { return path_; }
    DocumentFormat format() const { return format_; }
    const FormatDetection& detection() const { return detection_; }

    // The file's bytes, read on the first call only; later calls (any
    // thread) hand out the same bytes or the same failure.
    bool contents(QByteArray* out, QString* error) const;

private:
    QString path_;
    DocumentFormat format_ = DocumentFormat::Unknown;
    FormatDetection detection_;
    mutable std::once_flag read_;
    mutable bool readOk_ = false;
    mutable QByteArray bytes_;
    mutable QString readError_;
};

// The typed backend of a family: `T::kFamily` names it.
template <typename T>
std::shared_ptr<T> backendAs(const std::shared_ptr<DocumentBackend>& backend)
{
    return backend && backend->family() == T::kFamily ? std::static_pointer_cast<T>(backend) : nullptr;
}

using DocumentBackendFactory = std::function<std::shared_ptr<DocumentBackend>(const RenderRequest& request)>;

// Installs (or replaces) the factory of one family; the composition root
// installs every family before the first file is opened.
void installDocumentBackend(BackendFamily family, DocumentBackendFactory factory);
// The backend of the request's family, null when the family has none
// (installed).
std::shared_ptr<DocumentBackend> createDocumentBackend(const RenderRequest& request);
