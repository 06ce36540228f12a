#pragma once

#include "core/document_format.h"

#include <QString>

#include <atomic>
#include <memory>

namespace reader_warnings {
class Collected;
}

// What one render is asked to do, as the preview widget's dispatch puts it
// together: the file, the format found there once, and the switches the
// entry read from the environment. Renderers, producers and refreshes below
// the dispatch look at neither the file's head nor the environment again.

// The page dump (GLIMRA_OFFICE_DUMP_DIR, _ONLY, _MAX_PAGES).
struct OfficeDumpMode {
    // Office pages are also written as image files into this folder; empty: no dump.
    QString folder;
    // The dump leaves the page view alone.
    bool only = false;
    // Cap on the pages a producer paints, dump or not; 0: the producer's own.
    int maxPages = 0;
    // Counts the page files written, for a caller that needs to know (null: none does).
    std::shared_ptr<std::atomic<int>> pagesWritten;
    // Collects the readers' warnings for the dump's standard error (null: none does).
    std::shared_ptr<reader_warnings::Collected> warnings;

    bool enabled() const { return !folder.isEmpty(); }
};

// The environment's modes and diagnostics for making pages.
struct RenderSwitches {
    // Word 97-2003 documents as pages through the document model (GLIMRA_DOC_VIA_MODEL is not "0").
    bool docViaModel = true;
    // DOCX pages through the document model, not the DOCX HTML builder (GLIMRA_DOCX_VIA_MODEL is not "0").
    bool docxViaModel = true;
    // The DOCX raster path logs every block it places (GLIMRA_DOCX_VERBOSE_LAYOUT is set).
    bool docxVerboseLayout = false;
    OfficeDumpMode dump;
};

class OpenDocument;

struct RenderRequest {
    QString path;
    // What the file's content said at dispatch.
    FormatDetection detection;
    // That, or the suffix's format when the content said nothing.
    DocumentFormat format = DocumentFormat::Unknown;
    RenderSwitches switches;
    // The open document of the shown file this request belongs to
    // (core/open_document.h); none for a dump or a test.
    std::weak_ptr<OpenDocument> document;

    // The request for the file at path with the detection made of it by the
    // dispatch or a dump's entry, and the entry's switches.
    static RenderRequest forFile(const QString& path, const FormatDetection& detection, const RenderSwitches& switches);
};
