#include "core/format_traits.h"

namespace {

struct Row {
    DocumentFormat format;
    FormatTraits traits;
};

constexpr bool Y = true;
constexpr bool N = false;
using S = RendererStep;

// format, {has step, step, paged, text document, Office Markdown, windowless dump}
// The Markdown converter reads Office Open XML packages only; RTF, ODT and
// EPUB stay pages in that mode.
const Row kRows[] = {
    {DocumentFormat::Pdf, {Y, S::Pdf, N, N, N, N}},
    {DocumentFormat::Rtf, {Y, S::Office, Y, N, N, Y}},
    {DocumentFormat::Doc, {Y, S::LegacyWord, Y, N, N, Y}},
    {DocumentFormat::Docx, {Y, S::Office, Y, Y, Y, Y}},
    {DocumentFormat::Ppt, {Y, S::LegacyPowerPoint, Y, N, N, N}},
    {DocumentFormat::Pptx, {Y, S::Office, Y, Y, Y, Y}},
    {DocumentFormat::Xls, {Y, S::LegacySpreadsheet, N, N, N, N}},
    {DocumentFormat::Xlsx, {Y, S::Xlsx, N, N, Y, Y}},
    {DocumentFormat::Odt, {Y, S::Office, Y, N, N, Y}},
    {DocumentFormat::Ods, {}},
    {DocumentFormat::Odp, {}},
    {DocumentFormat::Epub, {Y, S::Office, Y, N, N, Y}},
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
