#pragma once

#include "docmodel/document.h"
#include "legacy_office/legacy_office_document.h"

#include <QString>

// A parsed Word 97-2003 document in the word-processing model: one Letter
// section, its paragraphs, tables, page breaks and text boxes. The record
// has no page setup, headers or styles, so only what it holds is mapped.
// Other kinds give an empty model with a warning. Never fails.
docmodel::Document adaptLegacyDocument(const LegacyOfficeDocument& source);

// The warnings the pages show above the text, as the text view shows them
// above its own: the notice that a Word 6.0/95 file is shown as plain text.
void addLegacyPageNotices(docmodel::Document& document);

// The steps, in the order the adaptation calls them; each adds to the
// document's objects and character-property pool as it goes.
docmodel::Paragraph adaptLegacyParagraph(docmodel::Document& document, const LegacyOfficeBlock& block);
docmodel::Table adaptLegacyTable(docmodel::Document& document, const LegacyOfficeBlock& block);
// A cell of its paragraphs when the reader kept them (pictures and
// formatting included), else of its text.
docmodel::TableCell adaptLegacyTableCell(docmodel::Document& document, const QString& text,
                                         const LegacyTableCellStyle* style,
                                         const std::vector<LegacyOfficeBlock>* paragraphs = nullptr);
void ensureDefaultSpan(docmodel::Document& document, docmodel::Paragraph& paragraph);
