#pragma once

#include <QString>

// Renders an Office package's pages into the folder named by
// GLIMRA_OFFICE_DUMP_DIR and ends the process at once, without destructors
// or exit handlers: exit code 0 when the render reported no error, else 1.
[[noreturn]] void runOfficePageDump(const QString& file);
