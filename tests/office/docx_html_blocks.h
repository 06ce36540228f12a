#pragma once

#include "docmodel/docx_html_shared.h"

#include <QColor>
#include <QString>

// Blocks of DOCX HTML as the builder makes them, for the page paths that
// take the builder's result.
namespace docx_html_blocks {

// A block of one picture `height` document units tall, registered as
// "docx-image:<name>" in `result` with that colour.
QString pictureBlock(DocxHtmlResult* result, const QString& name, int height, const QColor& color, int width = 200);

} // namespace docx_html_blocks
