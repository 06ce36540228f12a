#include "core/format_traits.h"

namespace {

struct Row {
    DocumentFormat format;
    FormatTraits traits;
};

constexpr bool Y = true;
constexpr bool N = false;
using S = RendererStep;
using B = BackendFamily;

// format, {has step, step, paged, text document, Office Markdown, windowless dump, model pages optional,
// backend} (a .doc shown as a text page is read by the legacy backend: backendFamilyOf)
// The Markdown converter reads Office Open XML packages only; RTF, ODT and
// EPUB stay pages in that mode.
const Row kRows[] = {
    {DocumentFormat::Pdf, {Y, S::Pdf, N, N, N, N, N, B::Pdf}},
    {DocumentFormat::Rtf, {Y, S::Office, Y, N, N, Y, N, B::ImportedText}},
    {DocumentFormat::Doc, {Y, S::LegacyWord, Y, N, N, Y, Y, B::ImportedText}},
    {DocumentFormat::Docx, {Y, S::Office, Y, Y, Y, Y, N, B::Docx}},
    {DocumentFormat::Ppt, {Y, S::LegacyPowerPoint, Y, N, N, N, N, B::Legacy}},
    {DocumentFormat::Pptx, {Y, S::Office, Y, Y, Y, Y, N, B::Pptx}},
    {DocumentFormat::Xls, {Y, S::LegacySpreadsheet, N, N, N, N, N, B::Legacy}},
    {DocumentFormat::Xlsx, {Y, S::Xlsx, N, N, Y, Y, N, B::Xlsx}},
    {DocumentFormat::Odt, {Y, S::Office, Y, N, N, Y, N, B::ImportedText}},
    {DocumentFormat::Ods, {}},
    {DocumentFormat::Odp, {}},
    {DocumentFormat::Epub, {Y, S::Office, Y, N, N, Y, N, B::ImportedText}},
    {DocumentFormat::Csv, {}},
};

} // namespace

const FormatTraits& formatTraits(DocumentFormat format)
{
    for (const Row& row : kRows) {
        if (row.format == format)
            return row.traits;
    }
    static const FormatTraits none;
    return none;
}

bool windowStepOverride(const RenderRequest& request, OfficePreviewMode mode, RendererStep* step)
{
    const FormatTraits& traits = formatTraits(request.format);
    if (traits.modelPagesOptional && mode == OfficePreviewMode::Native && request.switches.docViaModel) {
        *step = RendererStep::Office;
        return true;
    }
    if (traits.officeMarkdown && mode == OfficePreviewMode::Markdown) {
        *step = RendererStep::OfficeMarkdown;
        return true;
    }
    return false;
}

bool officeRendererPaints(const RenderRequest& request)
{
    const FormatTraits& traits = formatTraits(request.format);
    return traits.windowlessDump && (!traits.modelPagesOptional || request.switches.docViaModel);
}
