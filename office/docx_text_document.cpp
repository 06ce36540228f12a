/*
 * Fills a text editor with a DOCX file as rich text, first by way of the document model and
 * otherwise from the HTML builder. Both ways finish their parsing before they clear the editor, so
 * a file that cannot be read leaves its content as it was. A failed import moves on to the
 * builder, while an editor without a document ends the call.
 */
#include "office/docx_text_document.h"

#include "core/html_nesting.h"
#include "core/log.h"
#include "core/zip_archive.h"
#include "docmodel/document.h"
#include "docmodel/docx_import.h"
#include "docx_html/docx_html.h"
#include "importers/document_html.h"
#include "office/office_texts.h"
#include "office/text_document_resources.h"

#include <QCoreApplication>
#include <QTextDocument>
#include <QTextEdit>

namespace {

constexpr wchar_t kCategory[] = L"GlimraHost";

QFont documentFont()
{
    return QFont(QStringLiteral("Times New Roman"), 11);
}

// Returns false in every case, so a caller can set the message and leave in one statement.
bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

// The model path; false (with nothing shown) when it is off, unavailable or
// the import fails, which leaves the HTML path to decide.
bool showThroughModel(const QString& path, bool viaModel, QTextEdit* target, bool* failed, QString* error)
{
    if (!viaModel)
        return false;
    docmodel::Document document;
    QString modelError;
    if (!docmodel::buildDocxPreviewModelFromFile(path, &document, &modelError)) {
        // The import's own message is dropped, because the HTML path still has its turn and
        // reports its own error.
        writeLog(kCategory, QStringLiteral("renderDocxTextDocument model failed, fallback to legacy html"));
        return false;
    }
    QTextDocument* text = target->document();
    if (!text) {
        *failed = true;
        // Setting failed makes this false final; the other false returns leave it unset and let
        // the HTML path try.
        return fail(error, OfficeTexts::tr("Failed to initialize DOCX text preview"));
    }
    text->clear();
    text->setDefaultFont(documentFont());
    target->setHtml(docmodel::documentToHtml(document));
    text->setDefaultFont(documentFont());
    // Puts the cursor at the beginning, so the reader starts at the top of the document.
    target->moveCursor(QTextCursor::Start);
    writeLog(kCategory, QStringLiteral("renderDocxTextDocument via DocModel"));
    return true;
}

} // namespace

// Works directly on a widget, so it has to be called on the GUI thread. error may be null.
bool renderDocxTextDocument(const QString& absolutePath, bool viaModel, QTextEdit* target, QString* error)
{
    TraceSpan span(kCategory, L"renderDocxTextDocument", QStringLiteral("path=") + absolutePath);
    bool failed = false;
    if (showThroughModel(absolutePath, viaModel, target, &failed, error))
        return true;
    if (failed)
        return false;

    ZipArchive package;
    if (!package.openPackage(absolutePath, error)) {
        if (error && error->isEmpty())
            *error = OfficeTexts::tr("File is not a valid OpenXML ZIP package");
        return false;
    }
    DocxHtmlResult result;
    // This input travels in the result object, so it must be set before the build; the raster path
    // leaves it at its default.
    result.inlineFloatingObjects = true;
    if (!docx_html::buildDocxHtml(package, &result, error))
        return false;
    QTextDocument* text = target->document();
    if (!text)
        return fail(error, OfficeTexts::tr("Failed to initialize DOCX text preview"));
    text->clear();
    text->setDefaultFont(documentFont());
    // Pictures first, so the HTML finds them when it is laid out.
    addDocxImageResources(text, result.images);
    // Colours are adapted first, so the nesting bound applies to the HTML that the editor really
    // receives.
    target->setHtml(html::boundedRichText(docx_html::adaptDocxHtmlToPalette(result.html)));
    text->setDefaultFont(documentFont());
    target->moveCursor(QTextCursor::Start);
    writeLog(kCategory, QStringLiteral("renderDocxTextDocument ready images=%1 blocks=%2")
                            .arg(result.images.size())
                            .arg(result.blocks.size()));
    return true;
}
