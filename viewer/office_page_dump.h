#pragma once

#include "core/document_format.h"
#include "core/render_request.h"

#include <QString>

// The page dump the viewer's --dump-office-pages asks for: the pages into the
// folder and not into the view, the page cap of the environment or else 5.
OfficeDumpMode viewerOfficeDump(const QString& folder);

// The formats whose pages the dump writes without a window: Office packages,
// RTF, OpenDocument text, EPUB and Word 97-2003 documents.
bool dumpsPagesWithoutWindow(DocumentFormat format);

// Renders a document's pages into the dump's folder and ends the process at
// once, without destructors or exit handlers: exit code 0 when the render
// succeeded and wrote at least one page file, else 1 with the reason on
// standard error.
[[noreturn]] void runOfficePageDump(const QString& file, const OfficeDumpMode& dump);
