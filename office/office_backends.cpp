/*
 * Builds the document models and slide decks that the Office renderer shows, and registers a
 * factory for each backend family. For a laid document, load() hands the layout cache a builder
 * that calls the subclass's buildModel(), which turns what was read of the file into a model
 * through the importer for its format. Decks bypass that cache: deck() opens the package once and
 * gives later callers the same outcome. For DOCX and PPTX, the file size seen at construction
 * decides between reading it whole and working from its path.
 */
#include "office/office_backends.h"

#include "core/open_document.h"
#include "core/zip_archive.h"
#include "docmodel/docx_import.h"
#include "importers/epub_import.h"
#include "importers/odt_import.h"
#include "importers/rtf_import.h"
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_word_adapter.h"
#include "office/office_file_type.h"
#include "office/office_texts.h"

#include <QFileInfo>

#include <functional>

namespace {

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

// An OpenDocument or EPUB package from the bytes read, as the importers
// read the file's package.
bool importPackage(const QByteArray& bytes, QString* error, const QString& notPackage,
                   const std::function<bool(const ZipArchive&)>& fromArchive)
{
    // The archive lives only for this call, so `fromArchive` must finish with it before returning.
    // Whatever made the buffer fail to open, the caller gets `notPackage`.
    ZipArchive archive;
    if (!archive.openBuffer(bytes))
        return fail(error, notPackage);
    return fromArchive(archive);
}

} // namespace

std::shared_ptr<const docmodel::LaidDocument> LaidDocumentBackend::load(
    QString* error, const RenderToken& cancel, bool* cacheHit,
    const docmodel::DocxLayoutCache::PageFinished& pageFinished,
    const std::function<docmodel::DocxLayoutCache::Builder(docmodel::DocxLayoutCache::Builder)>& wrap,
    const docmodel::DocxLayoutCache::Enough& enough)
{
    // The builder holds a bare `this`, so it must not run after the backend is gone; the token is
    // captured by copy.
    docmodel::DocxLayoutCache::Builder builder = [this, cancel](docmodel::Document* out, QString* message) {
        return buildModel(out, message, cancel);
    };
    // When page 1 doesn't come early, `wrap` is skipped along with `pageFinished`, so callers
    // can't count on the wrapper having run. `enough` is passed on either way.
    const bool early = givesFirstPageEarly();
    if (early && wrap)
        builder = wrap(std::move(builder));
    return layouts_.load(format(), builder, error, cancel, cacheHit,
                         early ? pageFinished : docmodel::DocxLayoutCache::PageFinished(), enough);
}

// QFileInfo gives size 0 for a missing file, which therefore takes the whole-file route through
// contents(). A file of exactly kLazyDocxBytes is lazy.
DocxBackend::DocxBackend(const RenderRequest& request)
    : LaidDocumentBackend(request), lazy_(QFileInfo(request.path).size() >= kLazyDocxBytes)
{
}

bool DocxBackend::buildModel(docmodel::Document* out, QString* error, const RenderToken& cancel) const
{
    Q_UNUSED(cancel);
    // The lazy model keeps the package open itself: the file is opened once either way.
    if (lazy_)
        return docmodel::buildDocxPreviewModel(path(), out, error);
    QByteArray bytes;
    return contents(&bytes, error) && docmodel::buildDocxPreviewModelFromBytes(bytes, out, error);
}

bool ImportedTextBackend::buildModel(docmodel::Document* out, QString* error, const RenderToken& cancel) const
{
    QByteArray bytes;
    if (!contents(&bytes, error))
        return false;
    // Only the EPUB importer is handed the token; cancelling doesn't reach the other importers
    // through this call.
    switch (format()) {
    case DocumentFormat::Rtf:
        return docmodel::buildRtfPreviewModelFromBytes(bytes, out, error);
    case DocumentFormat::Odt:
        return importPackage(bytes, error, QStringLiteral("The file is not an ODT package (content.xml missing)."),
                             [&](const ZipArchive& archive) {
                                 return docmodel::buildOdtPreviewModelFromArchive(archive, out, error);
                             });
    case DocumentFormat::Epub:
        return importPackage(bytes, error, QStringLiteral("The file is not an EPUB package (container.xml missing)."),
                             [&](const ZipArchive& archive) {
                                 return docmodel::buildEpubPreviewModelFromArchive(archive, out, error, cancel);
                             });
    case DocumentFormat::Doc: {
        LegacyOfficeDocument parsed;
        if (!LegacyOfficeParser::parseContents(bytes, path(), format(), detection(), &parsed, error))
            return false;
        *out = adaptLegacyDocument(parsed);
        addLegacyPageNotices(*out);
        // A parse can succeed and still leave the main story empty; that counts as a failure, so
        // the caller gets a message rather than a blank document.
        if (out->mainStory.empty())
            return fail(error, OfficeTexts::tr("The document produced no content."));
        return true;
    }
    default:
        return fail(error, QStringLiteral("no importer for %1 documents").arg(documentFormatName(format())));
    }
}

std::shared_ptr<LaidDocumentBackend> laidDocumentBackendFor(const RenderRequest& request)
{
    if (request.format == DocumentFormat::Docx)
        return backendFor<DocxBackend>(request);
    // Any other format gets the importers' refusal from the imported backend.
    return backendFor<ImportedTextBackend>(request);
}

PptxBackend::PptxBackend(const RenderRequest& request)
    : DocumentBackend(request), whole_(QFileInfo(request.path).size() < kWholeDeckBytes)
{
}

const PptxDeck* PptxBackend::deck(QString* error) const
{
    // Concurrent first callers wait here until one has finished opening, so the members set inside
    // are read only afterwards. A failed open still uses up the flag and isn't retried; only an
    // exception would leave it unset for the next call.
    std::call_once(opened_, [this] {
        const QString noSlides = OfficeTexts::tr("PPTX has no renderable slides");
        QByteArray bytes;
        if (!whole_)
            ok_ = openPptxDeck(path(), &deck_, &error_, noSlides);
        else if (contents(&bytes, &error_))
            ok_ = openPptxDeck(bytes, &deck_, &error_, noSlides);
    });
    if (!ok_) {
        // Unlike fail(), this keeps a message the caller's string already holds, so pass an empty
        // one to get the deck's reason.
        if (error && error->isEmpty())
            *error = error_;
        return nullptr;
    }
    return &deck_;
}

void installOfficeBackends()
{
    installDocumentBackend(BackendFamily::Docx,
                           [](const RenderRequest& request) { return std::make_shared<DocxBackend>(request); });
    installDocumentBackend(BackendFamily::ImportedText, [](const RenderRequest& request) {
        return std::make_shared<ImportedTextBackend>(request);
    });
    installDocumentBackend(BackendFamily::Pptx,
                           [](const RenderRequest& request) { return std::make_shared<PptxBackend>(request); });
}
