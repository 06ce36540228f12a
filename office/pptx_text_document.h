#pragma once

#include "core/ooxml.h"
#include "core/zip_archive.h"
#include "office/pptx_html.h"
#include "office/pptx_placeholders.h"

#include <QString>

#include <pugixml.hpp>

class QTextEdit;

// A whole presentation as one scrollable rich-text document: a framed
// section per slide with its text boxes, pictures and tables in shape-tree
// order. Runs on the caller's thread without the Office render lock.

// True when `target` (never null) now shows the deck, cursor at the start.
// On failure `error` (may be null) says why and the editor is left as it was.
bool renderPptxTextDocument(const QString& path, QTextEdit* target, QString* error);

// The HTML of one slide's shape tree: pictures, tables and text shapes
// (placeholders included, with what they inherit); groups are not entered.
// With `heightLeft`, each item's generous height estimate is taken from it;
// the first item that does not fit ends the slide and sets it below 0.
QString pptxShapeTreeHtml(const ZipArchive& package, const pugi::xml_node& slide,
                          const ooxml::Relationships& slideRelationships, int* imageCounter, PptxInlineImages* images,
                          const PlaceholderMap& layout, const PlaceholderMap& master, double* heightLeft = nullptr);
