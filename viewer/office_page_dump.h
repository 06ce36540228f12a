#pragma once

#include "core/render_request.h"

#include <QString>

// The page dump the viewer's --dump-office-pages asks for: the pages into the
// folder and not into the view, the page cap of the environment or else 5.
OfficeDumpMode viewerOfficeDump(const QString& folder);

// Renders an Office package's pages into the dump's folder and ends the
// process at once, without destructors or exit handlers: exit code 0 when
// the render reported no error, else 1.
[[noreturn]] void runOfficePageDump(const QString& file, const OfficeDumpMode& dump);
