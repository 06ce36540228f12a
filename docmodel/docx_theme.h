#pragma once

#include "docmodel/docx_package.h"

#include <QColor>
#include <QString>

#include <map>

namespace pugi {
class xml_node;
}

namespace docmodel {

// The package's theme: its colour scheme by slot ("dk1", "accent1", ...) and
// four typefaces.
struct DocxTheme {
    QString majorLatinTypeface;
    QString majorEastAsiaTypeface;
    QString minorLatinTypeface;
    QString minorEastAsiaTypeface;
    std::map<QString, QColor> colors;
};

// The target of the main part's theme relationship, else "word/theme/theme1.xml";
// an empty theme when the part is missing or no XML.
DocxTheme readDocxTheme(const DocxPackageSource& package, const Relationships& mainRelationships);
// A theme colour by its WordprocessingML name ("accent1", "hyperlink", ...),
// with optional tint and shade as written (hexadecimal, clamped to 00..FF).
QColor resolveThemeColor(const DocxTheme& theme, const QString& name, const QString& tint, const QString& shade);
// The colour of an element with val / themeColor / themeTint / themeShade.
QColor readWordColor(const pugi::xml_node& element, const DocxTheme& theme);
// The colour of the first solidFill child of a DrawingML properties element.
QColor docxSolidFillColor(const pugi::xml_node& element, const DocxTheme& theme);

} // namespace docmodel
