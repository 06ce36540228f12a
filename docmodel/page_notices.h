#pragma once

#include "docmodel/document.h"

#include <QColor>
#include <QStringList>

// The notices page 1 shows before the document's own text: each a paragraph
// with a bar on its left and a light fill, in the page's text so that it can
// be found and copied.
namespace docmodel {

// The bar and the fill of every notice, laid or painted.
inline const QColor kNoticeBarColor(0xd6, 0x92, 0x00);
inline const QColor kNoticeFillColor(0xfd, 0xf3, 0xe1);

Paragraph noticeParagraph(Document& document, const QString& text);

// Puts the notices first in the main story, each once and in their order;
// one already among the notices at its head stays where it is. Objects
// anchored in the main story move with its blocks.
void insertPageNotices(Document& document, const QStringList& notices);

// The reader's own warnings that the pages show (reader_warnings::shown).
void addPageNotices(Document& document);

} // namespace docmodel
