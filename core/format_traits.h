#pragma once

#include "core/document_backend.h"
#include "core/document_format.h"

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
    // The backend that reads the file for its open document.
    BackendFamily backend = BackendFamily::None;
};

const FormatTraits& formatTraits(DocumentFormat format);
