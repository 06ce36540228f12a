/*
 * Turns the styles part of a workbook into two vectors addressed by position: cell formats from
 * cellXfs and differential formats from dxfs. Each reader has an overload that loads the part from
 * the package and hands the parsed document to the other overload. An xf holds only ids, so
 * readCellFormats first collects the fills, fonts and custom number codes and then resolves the
 * xfs against them. Fills, fonts, xfs and dxfs get an entry even when their content is unusable,
 * which keeps vector positions equal to the ids in the file.
 */
#include "spreadsheet/xlsx_styles.h"

#include "core/color_value.h"
#include "spreadsheet/number_format.h"
#include "spreadsheet/xlsx_xml.h"

#include <map>

namespace xlsx_parse {
namespace {

const QString kStylesPart = QStringLiteral("xl/styles.xml");

// The first child element of that name, its children likewise, one step per name.
pugi::xml_node childPath(pugi::xml_node node, std::initializer_list<const char*> names)
{
    // A missing step ends the loop with a null node. attributeValue reads that as an empty string,
    // so callers need no check per level.
    for (const char* name : names) {
        if (!node)
            break;
        node = ooxml::child(node, name);
    }
    return node;
}

// Looks at direct children only. A null parent has no children, so a table missing from the file
// results in no calls.
template <typename Each>
void forEachChild(const pugi::xml_node& parent, const char* name, Each&& each)
{
    for (const pugi::xml_node& item : parent.children()) {
        if (item.type() == pugi::node_element && hasLocalName(item, name))
            each(item);
    }
}

// toInt gives 0 on failure, so *value is overwritten even when the result is false. Test the
// result before using the number.
bool readInt(const QString& text, int* value)
{
    bool ok = false;
    *value = text.toInt(&ok, 10);
    return ok;
}

} // namespace

QColor parseRgbColor(const pugi::xml_node& node)
{
    return color_value::fromArgb(attributeValue(node, "rgb"));
}

bool fontIsBold(const pugi::xml_node& font)
{
    const pugi::xml_node b = ooxml::child(font, "b");
    if (!b)
        return false;
    // A b element without val gives an empty string here, which is none of the three off words and
    // so counts as bold.
    const QString val = attributeValue(b, "val").trimmed().toLower();
    return val != QLatin1String("0") && val != QLatin1String("false") && val != QLatin1String("off");
}

std::vector<SpreadsheetCellFormat> readCellFormats(const ZipArchive& package)
{
    pugi::xml_document styles;
    // One default format is returned when the part cannot be loaded, so index 0 can still be
    // looked up.
    if (!loadXmlPart(package, kStylesPart, &styles))
        return {SpreadsheetCellFormat()};
    return readCellFormats(styles);
}

std::vector<SpreadsheetCellFormat> readCellFormats(const pugi::xml_document& styles)
{
    std::vector<QColor> fills;
    forEachChild(findElement(styles, "fills"), "fill", [&](const pugi::xml_node& fill) {
        const QColor colour = parseRgbColor(childPath(fill, {"patternFill", "fgColor"}));
        // A fill without a readable rgb is stored as white instead of being skipped, or later
        // fillIds would point at the wrong entry.
        fills.push_back(colour.isValid() ? colour : QColor(Qt::white));
    });

    std::vector<bool> bold;
    std::vector<QColor> fontColours;
    forEachChild(findElement(styles, "fonts"), "font", [&](const pugi::xml_node& font) {
        bold.push_back(fontIsBold(font));
        fontColours.push_back(parseRgbColor(ooxml::child(font, "color")));
    });

    // Number format ids are keys chosen by the file, not positions, hence a map. A later numFmt
    // with the same id replaces the earlier one.
    std::map<int, QString> customCodes;
    forEachChild(findElement(styles, "numFmts"), "numFmt", [&](const pugi::xml_node& numFmt) {
        int id = 0;
        const QString code = attributeValue(numFmt, "formatCode");
        if (readInt(attributeValue(numFmt, "numFmtId"), &id) && !code.isEmpty())
            customCodes[id] = code;
    });

    std::vector<SpreadsheetCellFormat> formats;
    forEachChild(findElement(styles, "cellXfs"), "xf", [&](const pugi::xml_node& xf) {
        SpreadsheetCellFormat format;
        int id = 0;
        // With three fills, fillId 2 takes the last one and fillId 3 is ignored. White means no
        // fill here, both for the placeholder stored above and for a fill that is really white.
        if (readInt(attributeValue(xf, "fillId"), &id) && id >= 0 && id < int(fills.size())
            && fills[size_t(id)] != QColor(Qt::white)) {
            format.fillColor = fills[size_t(id)];
            format.hasFill = true;
        }
        // Both font vectors are filled by the same callback, so one fontId addresses both. An
        // invalid colour leaves the format's own default in place.
        if (readInt(attributeValue(xf, "fontId"), &id) && id >= 0) {
            if (id < int(bold.size()))
                format.bold = bold[size_t(id)];
            if (id < int(fontColours.size()) && fontColours[size_t(id)].isValid())
                format.fontColor = fontColours[size_t(id)];
        }
        const pugi::xml_node alignment = ooxml::child(xf, "alignment");
        const QString wrap = attributeValue(alignment, "wrapText");
        format.wrapText = wrap == QLatin1String("1") || wrap == QLatin1String("true");
        const QString horizontal = attributeValue(alignment, "horizontal");
        // "general" is the absence of an alignment (numbers right, text left);
        // spreadsheet programs write it into nearly every xf they save.
        format.hasHorizontalAlignment = !horizontal.isEmpty() && horizontal != QLatin1String("general");
        // Other values, such as left, set the flag above but keep the alignment the format starts
        // with.
        if (horizontal == QLatin1String("center"))
            format.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        else if (horizontal == QLatin1String("right"))
            format.alignment = Qt::AlignRight | Qt::AlignVCenter;
        // A custom code wins over the built-in one of the same id; without a custom entry the id
        // goes to builtinNumberFormatCode. Id 0, "General" and "@" leave numberFormat unset.
        if (readInt(attributeValue(xf, "numFmtId"), &id) && id != 0) {
            const auto custom = customCodes.find(id);
            const QString code = custom != customCodes.end() ? custom->second : builtinNumberFormatCode(id);
            if (!code.isEmpty() && code != QLatin1String("General") && code != QLatin1String("@"))
                format.numberFormat = code;
        }
        formats.push_back(format);
    });
    if (formats.empty())
        formats.emplace_back();
    return formats;
}

std::vector<DifferentialFormat> readDifferentialFormats(const ZipArchive& package)
{
    pugi::xml_document styles;
    // Unlike the cell formats, no default entry is added, so a dxfId must be checked against the
    // size before use.
    if (!loadXmlPart(package, kStylesPart, &styles))
        return {};
    return readDifferentialFormats(styles);
}

std::vector<DifferentialFormat> readDifferentialFormats(const pugi::xml_document& styles)
{
    std::vector<DifferentialFormat> formats;
    forEachChild(findElement(styles, "dxfs"), "dxf", [&](const pugi::xml_node& dxf) {
        DifferentialFormat format;
        // A differential format keeps its solid fill colour in bgColor, where a cell's fill uses
        // fgColor. White counts as a real fill here, since only validity is tested.
        const QColor fill = parseRgbColor(childPath(dxf, {"fill", "patternFill", "bgColor"}));
        if (fill.isValid()) {
            format.fill = fill;
            format.hasFill = true;
        }
        const pugi::xml_node font = ooxml::child(dxf, "font");
        const QColor fontColour = parseRgbColor(ooxml::child(font, "color"));
        if (fontColour.isValid()) {
            format.fontColor = fontColour;
            format.hasFontColor = true;
        }
        format.bold = fontIsBold(font);
        // A dxf that sets nothing is still pushed, because the dxfId counts it.
        formats.push_back(format);
    });
    return formats;
}

} // namespace xlsx_parse
