#include "viewer/office_page_dump.h"

#include "core/log.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The dump keeps at most this many pages unless the caller chose a number.
constexpr char kDefaultDumpMaxPages[] = "5";

} // namespace

void runOfficePageDump(const QString& file)
{
    if (qEnvironmentVariableIsEmpty("GLIMRA_OFFICE_DUMP_MAX_PAGES"))
        qputenv("GLIMRA_OFFICE_DUMP_MAX_PAGES", kDefaultDumpMaxPages);
    // The Office renderer joins the viewer with its own subsystem; until then
    // every page dump fails.
    const QString error = QStringLiteral("the Office renderer is not available in this build");
    writeLog(L"GlimraView", QStringLiteral("officePageDump path=%1 error=%2").arg(file, error));
    std::fflush(nullptr);
    std::_Exit(error.isEmpty() ? 0 : 1);
}
