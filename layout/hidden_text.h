#pragma once

#include "docmodel/document.h"

namespace docmodel {

// Takes text marked hidden, with the inline content of its runs, out of every
// story of the document, as word processors leave it off their pages.
// Paragraphs stay, even when all their text is hidden; a floating object
// anchored in hidden text keeps its anchor.
void dropHiddenText(Document& document);

} // namespace docmodel
