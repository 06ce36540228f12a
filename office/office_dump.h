#pragma once

#include "office/office_render_request.h"

#include <QString>

#include <functional>

class QImage;
class PdfPreviewWidget;

// Page files for diagnosis and comparison: with GLIMRA_OFFICE_DUMP_DIR set,
// every producer writes the pages it paints into that folder as
// "<label>-page-<NNN>.png" (label: the type and "-native", NNN the 1-based
// page number, at least three digits). Best effort: nothing here fails a
// render or reports anything.

// Writes one page file, or nothing when the variable is empty or the image null.
void writeDumpPage(const QString& label, int pageNumber, const QImage& image);

// The variable as a positive decimal integer, else `fallback`.
int envPositiveInt(const char* name, int fallback);

// GLIMRA_OFFICE_DUMP_DIR is set and not empty.
bool officeDumpEnabled();
// GLIMRA_OFFICE_DUMP_ONLY is set and not empty: the dump entries write the
// page files but leave the page view alone.
bool officeDumpOnly();

// The end of every synchronous dump entry: `produce` paints all pages into the
// callback it is handed (which keeps them unless dump-only); the pages then
// fill the view at once. False with the producer's error when it fails.
bool showDumpedPages(PdfPreviewWidget& target, QString* error,
                     const std::function<bool(const PageImageCallback& collect)>& produce);
