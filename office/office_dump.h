#pragma once

#include "office/page_job.h"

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

// Every synchronous dump entry: `produce` paints all pages of the request's
// file at the target's width, their page files under `label`, into the
// callbacks of the job it is handed (which keep them unless the dump leaves
// the view alone; slide text is dropped); the pages then fill the view at
// once. False with the producer's error when it fails.
bool showDumpedPages(const RenderRequest& request, PageReceiver& target, const QString& label, QString* error,
                     const std::function<bool(const OfficePageJob& job)>& produce);
