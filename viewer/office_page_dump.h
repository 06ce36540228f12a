#pragma once

#include "core/document_format.h"
#include "core/render_request.h"

#include <QString>

// The page dump the viewer's --dump-office-pages asks for: the pages into the
// folder and not into the view, the page cap of the environment or else 5.
OfficeDumpMode viewerOfficeDump(const QString& folder);

// Renders a document's pages into the dump's folder and ends the process at
// once, without destructors or exit handlers: exit code 0 when the render
// succeeded and wrote at least one page file, else 1 with the reason on
// standard error.
// `detection` is what the entry found in the file.
[[noreturn]] void runOfficePageDump(const QString& file, const FormatDetection& detection, const OfficeDumpMode& dump);
