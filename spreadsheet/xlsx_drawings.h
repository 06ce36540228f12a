#pragma once

#include "core/spreadsheet_model.h"

#include <QString>

#include <pugixml.hpp>

#include <map>

class ZipArchive;

namespace xlsx_parse {

// Appends the pictures (by part name, undecoded) and painted charts of the
// sheet's drawings to its images and raises its extent over their anchor cells.
void appendDrawingImageRefs(const ZipArchive& package, const QString& sheetPart, const pugi::xml_document& sheetXml,
                            SpreadsheetSheet* sheet);

// "xl/cellimages.xml": in-cell picture id (its cNvPr name) -> picture part.
std::map<QString, QString> readCellImages(const ZipArchive& package);

// The picture id a cell names through DISPIMG in its formula or cached value.
QString cellImageId(const pugi::xml_node& cell);
QString cellImageId(const QString& formula, const QString& value);

} // namespace xlsx_parse
