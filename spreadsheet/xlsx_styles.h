#pragma once

#include "core/spreadsheet_model.h"

#include <QColor>

#include <pugixml.hpp>

#include <vector>

class ZipArchive;

namespace xlsx_parse {

// One dxf of the styles part, as conditional formats apply it.
struct DifferentialFormat {
    QColor fill;
    bool hasFill = false;
    QColor fontColor;
    bool hasFontColor = false;
    bool bold = false;
};

// The node's rgb attribute: eight hex digits (the alpha byte ignored) or six;
// theme, indexed and automatic colours give an invalid colour.
QColor parseRgbColor(const pugi::xml_node& node);

// A font's bold flag: a b child that is not switched off ("0", "false", "off").
bool fontIsBold(const pugi::xml_node& font);

// The cellXfs of "xl/styles.xml" as the grid applies them; always at least one.
std::vector<SpreadsheetCellFormat> readCellFormats(const ZipArchive& package);
std::vector<SpreadsheetCellFormat> readCellFormats(const pugi::xml_document& styles);

// The dxfs of "xl/styles.xml", index = dxfId.
std::vector<DifferentialFormat> readDifferentialFormats(const ZipArchive& package);
std::vector<DifferentialFormat> readDifferentialFormats(const pugi::xml_document& styles);

} // namespace xlsx_parse
