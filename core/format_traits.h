#pragma once

#include "core/document_backend.h"
#include "core/document_format.h"
#include "core/render_request.h"
#include "core/settings_store.h"

// What each document format has, in one table: the registry's build step
// whose renderer its content picks, and what the preview offers for it.
// Every place that asks "which formats do X" reads this table.

// The eleven build steps of the renderer registry, in build order.
enum class RendererStep : int {
    Markdown,
    Image,
    Pdf,
    OfficeMarkdown,
    Office,
    LegacyWord,
    LegacyPowerPoint,
    LegacySpreadsheet,
    Xlsx,
    Csv,
    Code,
};

struct FormatTraits {
    // The content picks this step's renderer over the suffix's when the
    // suffix names another format; formats without one go by suffix alone.
    bool hasStep = false;
    RendererStep step = RendererStep::Code;
    // Shown as pages that are painted again sharper after zoom and scroll.
    bool paged = false;
    // Can show as one flowing text document instead of pages.
    bool textDocument = false;
    // The Office-to-Markdown converter reads it.
    bool officeMarkdown = false;
    // The Office renderer paints its pages, so the page dump needs no window.
    bool windowlessDump = false;
    // Shown as pages through the document model by the Office renderer only
    // while the entry allows it (RenderSwitches::docViaModel) and the Office
    // preview mode is the native one; otherwise as its step's text page.
    bool modelPagesOptional = false;
    // The backend that reads the file for its open document.
    BackendFamily backend = BackendFamily::None;
};

const FormatTraits& formatTraits(DocumentFormat format);

// The one choice of a renderer in place of the registry's by content and
// suffix, made the same for the window, the format report and the page
// dump: the Office-to-Markdown converter in Markdown mode for the formats it
// reads, the Office renderer's pages for a format whose model pages the
// entry allows. False: the registry's choice holds.
bool windowStepOverride(const RenderRequest& request, OfficePreviewMode mode, RendererStep* step);

// The Office renderer paints the request's pages, so the page dump needs no window.
bool officeRendererPaints(const RenderRequest& request);
