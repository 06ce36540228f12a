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

// format, {has step, step, paged, text document, Office Markdown, windowless dump, backend}
// (a .doc shown as a text page is read by the legacy backend: backendFamilyOf)
// The Markdown converter reads Office Open XML packages only; RTF, ODT and
// EPUB stay pages in that mode.
const Row kRows[] = {
    {DocumentFormat::Pdf, {Y, S::Pdf, N, N, N, N, B::Pdf}},
    {DocumentFormat::Rtf, {Y, S::Office, Y, N, N, Y, B::ImportedText}},
    {DocumentFormat::Doc, {Y, S::LegacyWord, Y, N, N, Y, B::ImportedText}},
    {DocumentFormat::Docx, {Y, S::Office, Y, Y, Y, Y, B::Docx}},
    {DocumentFormat::Ppt, {Y, S::LegacyPowerPoint, Y, N, N, N, B::Legacy}},
    {DocumentFormat::Pptx, {Y, S::Office, Y, Y, Y, Y, B::Pptx}},
    {DocumentFormat::Xls, {Y, S::LegacySpreadsheet, N, N, N, N, B::Legacy}},
    {DocumentFormat::Xlsx, {Y, S::Xlsx, N, N, Y, Y, B::Xlsx}},
    {DocumentFormat::Odt, {Y, S::Office, Y, N, N, Y, B::ImportedText}},
    {DocumentFormat::Ods, {}},
    {DocumentFormat::Odp, {}},
    {DocumentFormat::Epub, {Y, S::Office, Y, N, N, Y, B::ImportedText}},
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
