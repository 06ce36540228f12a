/*
 * Checks an Office file and picks the producer that paints it. renderFile refuses missing files,
 * compound content it cannot show and formats outside its set; then it either dumps on the calling
 * thread or begins a render on the view and starts a worker. The text-document entry stays on the
 * caller's thread. The refresh entries hand over to the free functions of the same names, for
 * documents after making sure that an open document stands behind the request.
 */
#include "office/office_renderer.h"

#include "core/format_traits.h"
#include "core/log.h"
#include "core/open_document.h"
#include "office/docx_pages.h"
#include "office/docx_text_document.h"
#include "office/imported_pages.h"
#include "office/office_file_type.h"
#include "office/office_page_refresh.h"
#include "office/office_render_worker.h"
#include "office/page_job.h"
#include "office/pptx_slides.h"
#include "office/pptx_text_document.h"
#include "office/xlsx_grid_pages.h"

#include <QFileInfo>

namespace {

constexpr wchar_t kCategory[] = L"GlimraHost";

bool fail(QString* error, const QString& message)
{
    // The caller may pass no place for the message. The constant false lets it report and leave in
    // one statement.
    if (error)
        *error = message;
    return false;
}

// The synchronous entries of the dump.
bool renderDumped(const RenderRequest& request, PageReceiver& target, QString* error)
{
    // Formats not named here fall to the importer; renderFile lets only formats the renderer
    // paints come this far.
    switch (request.format) {
    case DocumentFormat::Pptx:
        return renderPptx(request, target, error);
    case DocumentFormat::Docx:
        return renderDocx(request, target, error);
    case DocumentFormat::Xlsx:
        return renderXlsx(request, target, error);
    default:
        return renderImported(request, target, error);
    }
}

OfficeProducer producerFor(DocumentFormat format, OfficePageJob backends)
{
    using Producer = bool (*)(const OfficePageJob& job, QString* error);
    // The importer is the default, as in renderDumped. The pointer's type also picks the overload
    // of renderXlsx that takes a job.
    Producer produce = renderImportedPages;
    if (format == DocumentFormat::Pptx)
        produce = renderPptxSlides;
    else if (format == DocumentFormat::Docx)
        produce = renderDocxPages;
    else if (format == DocumentFormat::Xlsx)
        produce = renderXlsx;
    // The captured copy of `backends` shares ownership of the backend until the producer is
    // destroyed. The full job is built only inside the call, because its callbacks point at the
    // worker's own request.
    return [produce, backends](OfficeRenderRequest& request, QString* error) {
        return produce(officePageJob(request, backends), error);
    };
}

} // namespace

QString OfficeRenderer::name() const
{
    static const QString text = QStringLiteral("Zozovo Zivuro");
    return text;
}

bool OfficeRenderer::renderFile(const RenderRequest& request, PageReceiver& target, QString* error)
{
    writeLog(kCategory, QStringLiteral("OfficeRenderer.renderFile begin"));
    TraceSpan span(kCategory, L"OfficeRenderer.renderFile", QStringLiteral("path=") + request.path);
    target.setAllowUpscale(true);
    target.setSmoothTransform(true);

    const QFileInfo info(request.path);
    // A folder exists too, so being a file is asked separately.
    if (!info.exists() || !info.isFile())
        return fail(error, tr("Unable to open Office document: %1").arg(info.fileName()));
    const QString type = officeTypeName(request.format, request.path);
    // The copy gets the absolute path, so later reads on the worker do not depend on the process's
    // current folder.
    RenderRequest file = request;
    file.path = info.absoluteFilePath();
    // Compound content is the renderer's own only where it is a Word document.
    if (request.detection.compoundFile && (request.format != DocumentFormat::Doc || request.detection.encrypted()))
        return fail(error, legacyContentMessage(request.detection, type));
    // Asked ahead of the dump branch, so a dump of an unsupported format ends in the message below
    // and not in the importer.
    const bool pages = officeRendererPaints(request);

    if (request.switches.dump.enabled() && pages)
        return renderDumped(file, target, error);
    if (!pages) {
        return fail(error, tr("Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB "
                              "and legacy .doc. Legacy .xls/.ppt no longer use COM automation."));
    }

    // A refused file has returned by now, so it never supersedes the render the view already has.
    OfficeRenderRequest render = beginOfficeRender(target, file, type);
    // The open document's backend: a later page refresh paints what this render read.
    OfficePageJob backends = officePageJob(file, 0, OfficePageOptions());
    // The width of 0 and the empty options in `backends` have no effect: the worker's job takes
    // only the document and the deck from it, and everything else from the render.
    return startOfficeRenderWorker(std::move(render), producerFor(request.format, std::move(backends)), error);
}

bool OfficeRenderer::renderFileAsTextDocument(const RenderRequest& request, QTextEdit* target, QString* error)
{
    TraceSpan span(kCategory, L"OfficeRenderer.renderFileAsTextDocument", QStringLiteral("path=") + request.path);
    const QFileInfo info(request.path);
    if (!info.exists() || !info.isFile())
        return fail(error, tr("Unable to open Office document: %1").arg(info.fileName()));
    const QString absPath = info.absoluteFilePath();
    // Stricter than renderFile: even a Word document that is not encrypted is refused here, since
    // compound content has no text-document path.
    if (request.detection.compoundFile)
        return fail(error, legacyContentMessage(request.detection, officeTypeName(request.format, request.path)));
    if (request.format == DocumentFormat::Pptx)
        return renderPptxTextDocument(absPath, target, error);
    if (request.format == DocumentFormat::Docx)
        return renderDocxTextDocument(absPath, request.switches.docxViaModel, target, error);
    return fail(error, tr("QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM"));
}

bool OfficeRenderer::refreshDocumentPages(const RenderRequest& request, PageReceiver& view, int firstPage,
                                          int lastPage, int width, QString* error)
{
    // A request from outside the preview widget gets an open document of its
    // own, through which a stale layout is rendered again.
    if (request.document.expired()) {
        // The request refers to its document weakly, so `opened` is passed along as the owner;
        // otherwise the document could end when this function returns, with the refresh still
        // running.
        const std::shared_ptr<OpenDocument> opened = OpenDocument::open(request, this);
        return ::refreshDocumentPages(opened->request(), view, firstPage, lastPage, width, error, opened);
    }
    return ::refreshDocumentPages(request, view, firstPage, lastPage, width, error);
}

bool OfficeRenderer::refreshPptxPages(const RenderRequest& request, PageReceiver& view, int firstPage, int lastPage,
                                      int width, QString* error)
{
    // The leading :: reaches the free function; without it the method would call itself without
    // end.
    return ::refreshPptxPages(request, view, firstPage, lastPage, width, error);
}
