#pragma once

#include "docmodel/document.h"

#include <QString>

// The document model as one HTML page for a rich-text view: inline styles,
// paragraphs and headings, runs, tables, pictures as data: URIs, the default
// header and footer. It keeps the reading content and its look, not pages.
// Links are written only to web, mail and in-page targets; anything else
// (javascript:, file:, relative) stays plain text. Never fails; reads the
// document only.
namespace docmodel {

QString documentToHtml(const Document& document);

} // namespace docmodel
