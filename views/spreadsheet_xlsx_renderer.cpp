/*
 * Gives an XLSX request to the spreadsheet view, together with a first screen measured from the
 * view's own viewport. Other formats are turned away before anything is measured or loaded.
 */
#include "views/spreadsheet_xlsx_renderer.h"

#include "core/log.h"
#include "core/open_document.h"
#include "views/spreadsheet_preview_widget.h"
#include "views/xlsx_backend.h"

#include <QCoreApplication>
#include <QHeaderView>

#include <algorithm>

QString XlsxRenderer::name() const
{
    static const QString text = QStringLiteral("XLSX Spreadsheet");
    return text;
}

XlsxRenderer::FirstScreen XlsxRenderer::firstScreenOf(const QAbstractScrollArea& view)
{
    FirstScreen screen;
    const QWidget* viewport = view.viewport();
    // Without a viewport the struct's defaults stand, 60 rows by 16 columns.
    if (!viewport)
        return screen;
    const auto* table = qobject_cast<const QTableView*>(&view);
    const QHeaderView* vertical = table ? table->verticalHeader() : nullptr;
    const QHeaderView* horizontal = table ? table->horizontalHeader() : nullptr;
    // A view that isn't a QTableView has no headers to ask, so fixed cell sizes are used.
    const int rowHeight = vertical ? vertical->defaultSectionSize() : 22;
    const int columnWidth = horizontal ? horizontal->defaultSectionSize() : 72;
    // The minimum cell size keeps the divisor above zero and the count moderate when sections are
    // tiny. A 600 px high viewport with 30 px rows gives 600 / 30 + 8 = 28 rows; at 300 px the sum
    // is 18 and is raised to 24.
    screen.rows = std::clamp(viewport->height() / std::max(rowHeight, 18) + 8, 24, kSpreadsheetMaxRows);
    screen.columns = std::clamp(viewport->width() / std::max(columnWidth, 56) + 4, 8, kSpreadsheetMaxColumns);
    return screen;
}

bool XlsxRenderer::renderFile(const RenderRequest& request, SpreadsheetPreviewWidget& view, QString* error)
{
    const QString& path = request.path;
    TraceSpan span(L"GlimraHost", L"XlsxRenderer.renderFile", QStringLiteral("path=") + path);
    if (request.format != DocumentFormat::Xlsx) {
        if (error)
            *error = QCoreApplication::translate("XlsxRenderer", "Direct spreadsheet view currently supports only XLSX content");
        return false;
    }
    const FirstScreen screen = firstScreenOf(view);
    return view.loadXlsxAsync(backendFor<XlsxBackend>(request), screen.rows, screen.columns, error);
}
