#pragma once

#include "core/ooxml.h"
#include "core/zip_archive.h"

#include <QImage>
#include <QString>

#include <pugixml.hpp>

#include <map>

// One slide's content as HTML with inline CSS for the text-document preview:
// text shapes, paragraphs, pictures (as named image resources) and tables.
// Text from the file is always escaped.

// Resource name ("pptx-inline-image-N", N counting across the deck) to picture.
using PptxInlineImages = std::map<QString, QImage>;

// A text shape as a box of its non-blank paragraphs, with its own solid
// fill as background; empty when no paragraph has text.
QString pptxShapeHtml(const pugi::xml_node& shape, const pugi::xml_node& inherited);
// One paragraph with its colour, size, weight, slant and alignment; empty
// when its text is blank.
QString pptxParagraphHtml(const pugi::xml_node& paragraph, const pugi::xml_node& inherited);
// A picture as an img of the next resource name, 80 to 720 wide; empty (and
// the counter unchanged) when it does not decode.
QString pptxPictureHtml(const ZipArchive& package, const ooxml::Relationships& slideRelationships,
                        const pugi::xml_node& picture, int* imageCounter, PptxInlineImages* images);
// The resource name of the deck's picture `number` (counted from 1).
QString pptxInlineImageName(int number);
// The first table in a graphic frame, one td per tc; empty without a table.
QString pptxTableHtml(const pugi::xml_node& graphicFrame);
