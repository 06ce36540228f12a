#pragma once

#include "office/office_render_request.h"

#include <QString>

#include <functional>

class QImage;

// Page files for diagnosis and comparison: with the dump folder of the render
// request set (the entry read it from the environment), every producer writes the
// pages it paints into that folder as "<label>-page-<NNN>.png" (label: the
// type and "-native", NNN the 1-based page number, at least three digits).
// Best effort: nothing here fails a render or reports anything.

// Writes one page file, or nothing when the folder is empty or the image null;
// true when a file was written.
bool writeDumpPage(const QString& folder, const QString& label, int pageNumber, const QImage& image);

// The end of every synchronous dump entry: `produce` paints all pages into the
// callback it is handed (which keeps them unless the dump leaves the view
// alone); the pages then fill the view at once. False with the producer's
// error when it fails.
bool showDumpedPages(PageReceiver& target, const OfficeDumpMode& dump, QString* error,
                     const std::function<bool(const PageImageCallback& collect)>& produce);
