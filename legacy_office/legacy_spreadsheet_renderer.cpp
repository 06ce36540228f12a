/*
 * Reads the requested file as a legacy Excel document, converts it to a workbook and loads that
 * into the spreadsheet view, returning false as soon as one of these stages fails.
 */
#include "legacy_office/legacy_renderers.h"

#include "core/log.h"
#include "legacy_office/legacy_spreadsheet_workbook.h"
#include "views/spreadsheet_preview_widget.h"

QString LegacySpreadsheetRenderer::name() const
{
    static const QString text = QStringLiteral("Legacy Excel Spreadsheet");
    return text;
}

bool LegacySpreadsheetRenderer::renderFile(const RenderRequest& request, SpreadsheetPreviewWidget& view, QString* error)
{
    const QString& path = request.path;
    TraceSpan span(L"GlimraHost", L"LegacySpreadsheetRenderer.renderFile", QStringLiteral("path=") + path);
    const std::shared_ptr<const LegacyOfficeDocument> document = readLegacyFileOfKind(
        request, LegacyKindExcel, tr("The selected file is not a supported legacy Excel workbook."), error);
    if (!document)
        return false;
    // A file can parse and still hold no sheets; stopping here gives that case its own message and
    // never reaches the view.
    if (document->sheets.empty()) {
        if (error)
            *error = tr("No readable worksheets were found in the legacy Excel workbook.");
        return false;
    }
    return view.loadWorkbook(legacySpreadsheetWorkbook(*document, path), error);
}
