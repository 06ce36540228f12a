// The table bound for HTML handed to Qt's rich-text engine, checked against
// the engine itself: no table the engine builds from the bounded input sits
// deeper than the bound, however the markup spells it. Only the engine's
// parse runs; the layout, whose cost the bound keeps down, never does.
#include "core/html_nesting.h"
#include "fuzz/support/gui_application.h"

#include <QString>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

GLIMRA_FUZZ_GUI_APPLICATION()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    QTextDocument document;
    html::setBoundedHtml(&document, input);
    const int depth = html::tableNesting(document);
    if (depth > html::kMaxTableNesting) {
        std::fprintf(stderr, "tables %d deep after flattening\n", depth);
        std::abort();
    }
    return 0;
}
