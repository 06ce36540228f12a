#include "importers/odt_import.h"

#include "core/color_value.h"
#include "core/zip_archive.h"
#include "docmodel/docx_xml.h"
#include "importers/import_limits.h"
#include "importers/package_reader.h"
#include "importers/paragraph_runs.h"

#include <pugixml.hpp>

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace docmodel {
namespace {

// One ODF style as written, before its parents are applied.
struct OdtStyle {
    std::string parentName;
    CharProps chp;
    ParaProps paraProps;
};

// Where a walk stands: list levels, XML levels below the body and tables
// around it, each bounded.
struct WalkDepth {
    int list = 0;
    int xml = 0;
    int tables = 0;
};

// Style parents followed; a cycle ends here.
constexpr int kMaxStyleChain = 8;

// Nearest integer, halves toward positive infinity, saturated.
int roundHalfUp(double value)
{
    return std::isfinite(value) ? clampToInt(std::floor(value + 0.5)) : 0;
}

// Twips of an ODF length; a bare number counts as points; 0 when it does not parse.
int parseOdfLength(const QString& input)
{
    QString text = input.trimmed();
    static const std::pair<const char*, double> units[] = {
        {"cm", 566.929}, {"mm", 56.6929}, {"in", 1440.0}, {"pt", 20.0}, {"px", 15.0}};
    double factor = 20.0;
    for (const auto& unit : units) {
        if (text.endsWith(QLatin1String(unit.first))) {
            text.chop(2);
            factor = unit.second;
            break;
        }
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? roundHalfUp(value * factor) : 0;
}

int intAttributeOr(const pugi::xml_node& node, const char* localName, int fallback)
{
    int value = 0;
    return parseInt(docxAttrRaw(node, localName), &value) ? value : fallback;
}

QColor hashColor(const QString& text)
{
    return color_value::fromHashHex(text);
}

// The element itself, else the first element with that local name below it.
pugi::xml_node selfOrDescendant(const pugi::xml_node& node, const char* localName)
{
    return hasLocalName(node, localName) ? node : firstDescendant(node, localName);
}

CharProps readTextProperties(const pugi::xml_node& style)
{
    CharProps chp;
    const pugi::xml_node props = docxChild(style, "text-properties");
    if (!props)
        return chp;
    const QString font = docxAttr(props, "font-name");
    if (!font.isEmpty())
        chp.fontAscii = chp.fontHAnsi = chp.fontEastAsia = font;
    const QString size = docxAttr(props, "font-size");
    if (!size.isEmpty())
        chp.sizeHalfPoints = roundHalfUp(parseOdfLength(size) / 10.0);
    chp.bold = docxAttr(props, "font-weight") == QLatin1String("bold");
    chp.italic = docxAttr(props, "font-style") == QLatin1String("italic");
    const QString underline = docxAttr(props, "text-underline-style");
    if (!underline.isEmpty() && underline != QLatin1String("none"))
        chp.underline = CharProps::kUnderlineSingle;
    const QString position = docxAttr(props, "text-position");
    if (position.startsWith(QLatin1String("super")))
        chp.vertAlign = CharProps::kSuperscript;
    else if (position.startsWith(QLatin1String("sub")))
        chp.vertAlign = CharProps::kSubscript;
    const QColor color = hashColor(docxAttr(props, "color"));
    if (color.isValid())
        chp.color = color;
    const QColor background = hashColor(docxAttr(props, "background-color"));
    if (background.isValid())
        chp.highlight = background;
    return chp;
}

ParaProps readParagraphProperties(const pugi::xml_node& style)
{
    ParaProps props;
    const pugi::xml_node element = docxChild(style, "paragraph-properties");
    if (!element)
        return props;
    const QString align = docxAttr(element, "text-align");
    if (align == QLatin1String("center"))
        props.alignment = ParaProps::kCenter;
    else if (align == QLatin1String("end") || align == QLatin1String("right"))
        props.alignment = ParaProps::kRight;
    else if (align == QLatin1String("justify"))
        props.alignment = ParaProps::kJustify;
    props.indentLeftTwips = parseOdfLength(docxAttr(element, "margin-left"));
    props.indentRightTwips = parseOdfLength(docxAttr(element, "margin-right"));
    props.spacingBeforeTwips = parseOdfLength(docxAttr(element, "margin-top"));
    props.spacingAfterTwips = parseOdfLength(docxAttr(element, "margin-bottom"));
    props.indentFirstLineTwips = parseOdfLength(docxAttr(element, "text-indent"));
    const QString lineHeight = docxAttr(element, "line-height");
    if (lineHeight.endsWith(QLatin1Char('%'))) {
        props.lineRule = ParaProps::kLineAuto;
        props.lineValue = roundHalfUp(lineHeight.chopped(1).toDouble() * 2.4);
    } else if (!lineHeight.isEmpty() && lineHeight != QLatin1String("normal")) {
        props.lineRule = ParaProps::kLineAtLeast;
        props.lineValue = parseOdfLength(lineHeight);
    }
    return props;
}

// A nearer style's character properties over a farther one's.
void mergeCharProps(CharProps& into, const CharProps& from)
{
    if (!from.fontAscii.isEmpty()) {
        into.fontAscii = from.fontAscii;
        into.fontHAnsi = from.fontHAnsi;
        into.fontEastAsia = from.fontEastAsia;
    }
    if (from.sizeHalfPoints > 0)
        into.sizeHalfPoints = from.sizeHalfPoints;
    into.bold = into.bold || from.bold;
    into.italic = into.italic || from.italic;
    if (from.underline != 0)
        into.underline = from.underline;
    if (from.color.isValid())
        into.color = from.color;
    if (from.highlight.isValid())
        into.highlight = from.highlight;
    if (from.vertAlign != 0)
        into.vertAlign = from.vertAlign;
}

class OdtImporter {
public:
    OdtImporter(PackageReader& package, Document& document) : package_(package), document_(document) {}

    bool import(QString* error);

private:
    void readStyles(const pugi::xml_node& container);
    void readPageLayout(const pugi::xml_node& stylesRoot);
    std::vector<const OdtStyle*> styleChain(const std::map<std::string, OdtStyle>& styles, const char* name) const;
    CharProps resolveCharProps(const char* name);
    ParaProps resolveParaProps(const char* name);

    void walkBlocks(const pugi::xml_node& element, std::vector<Block>& blocks, WalkDepth depth);
    Paragraph buildParagraph(const pugi::xml_node& element, WalkDepth depth);
    void walkInline(const pugi::xml_node& element, const CharProps& chp, ParagraphRuns& runs, const QString& href,
                    int xmlDepth);
    void addFrameImage(const pugi::xml_node& frame, ParagraphRuns& runs, const CharProps& chp);
    Table buildTable(const pugi::xml_node& element, WalkDepth depth);
    void readTableRow(const pugi::xml_node& rowElement, Table& table, WalkDepth depth);

    PackageReader& package_;
    Document& document_;
    std::map<std::string, OdtStyle> characterStyles_;
    std::map<std::string, OdtStyle> paragraphStyles_;
    std::unordered_map<std::string, CharProps> resolvedChar_;
    Section section_; // Letter with one-inch margins until the page layout says otherwise
    std::int64_t spacesLeft_ = import_limits::kMaxSpacesPerDocument;
};

bool OdtImporter::import(QString* error)
{
    const QByteArray contentXml = package_.read(QStringLiteral("content.xml"));
    if (package_.overBudget())
        return failImport(error, QStringLiteral("The ODT package is too large to read (over 512 MiB inflated)."));
    if (contentXml.isEmpty())
        return failImport(error, QStringLiteral("The file is not an ODT package (content.xml missing)."));
    pugi::xml_document content;
    if (!parseXmlBytes(contentXml, &content))
        return failImport(error, QStringLiteral("Cannot parse content.xml."));

    pugi::xml_document styles;
    if (parseXmlBytes(package_.read(QStringLiteral("styles.xml")), &styles)) {
        readPageLayout(styles.document_element());
        if (const pugi::xml_node container = selfOrDescendant(styles.document_element(), "styles"))
            readStyles(container);
    }
    const pugi::xml_node root = content.document_element();
    if (const pugi::xml_node automatic = selfOrDescendant(root, "automatic-styles"))
        readStyles(automatic);
    const pugi::xml_node body = selfOrDescendant(root, "text");
    if (!body)
        return failImport(error, QStringLiteral("The ODT document has no text body."));
    walkBlocks(body, document_.mainStory, WalkDepth());
    if (package_.overBudget())
        return failImport(error, QStringLiteral("The ODT package is too large to read (over 512 MiB inflated)."));
    document_.sections.push_back(section_);
    return !document_.mainStory.empty();
}

void OdtImporter::readStyles(const pugi::xml_node& container)
{
    for (pugi::xml_node element = container.first_child(); element; element = element.next_sibling()) {
        if (element.type() != pugi::node_element || !hasLocalName(element, "style"))
            continue;
        const std::string name = docxAttrRaw(element, "name");
        if (name.empty())
            continue;
        const std::string family = docxAttrRaw(element, "family");
        OdtStyle style {docxAttrRaw(element, "parent-style-name"), readTextProperties(element),
                        readParagraphProperties(element)};
        // Text styles format characters only; paragraph styles (and styles
        // of any other family) serve both.
        if (family != "text")
            paragraphStyles_[name] = style;
        characterStyles_[name] = std::move(style);
    }
    resolvedChar_.clear();
}

void OdtImporter::readPageLayout(const pugi::xml_node& stylesRoot)
{
    const pugi::xml_node layout = selfOrDescendant(stylesRoot, "page-layout");
    const pugi::xml_node props = docxChild(layout, "page-layout-properties");
    if (!props)
        return;
    const std::pair<const char*, int*> fields[] = {
        {"page-width", &section_.pageWidthTwips},     {"page-height", &section_.pageHeightTwips},
        {"margin-left", &section_.marginLeftTwips},   {"margin-right", &section_.marginRightTwips},
        {"margin-top", &section_.marginTopTwips},     {"margin-bottom", &section_.marginBottomTwips}};
    for (const auto& field : fields) {
        const int value = parseOdfLength(docxAttr(props, field.first));
        if (value > 0)
            *field.second = value;
    }
}

// The named style and its parents, farthest last.
std::vector<const OdtStyle*> OdtImporter::styleChain(const std::map<std::string, OdtStyle>& styles,
                                                     const char* name) const
{
    std::vector<const OdtStyle*> chain;
    std::string current = name;
    while (!current.empty() && chain.size() < std::size_t(kMaxStyleChain)) {
        const auto found = styles.find(current);
        if (found == styles.end())
            break;
        chain.push_back(&found->second);
        current = found->second.parentName;
    }
    return chain;
}

CharProps OdtImporter::resolveCharProps(const char* name)
{
    const auto known = resolvedChar_.find(name);
    if (known != resolvedChar_.end())
        return known->second;
    CharProps chp;
    const std::vector<const OdtStyle*> chain = styleChain(characterStyles_, name);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        mergeCharProps(chp, (*it)->chp);
    resolvedChar_.emplace(name, chp);
    return chp;
}

ParaProps OdtImporter::resolveParaProps(const char* name)
{
    ParaProps props;
    const std::vector<const OdtStyle*> chain = styleChain(paragraphStyles_, name);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const ParaProps& from = (*it)->paraProps;
        props.alignment = from.alignment;
        props.lineRule = from.lineRule;
        props.lineValue = from.lineValue;
        for (const auto field : {&ParaProps::indentLeftTwips, &ParaProps::indentRightTwips,
                                 &ParaProps::spacingBeforeTwips, &ParaProps::spacingAfterTwips,
                                 &ParaProps::indentFirstLineTwips}) {
            if (from.*field != 0)
                props.*field = from.*field;
        }
    }
    return props;
}

void OdtImporter::walkBlocks(const pugi::xml_node& element, std::vector<Block>& blocks, WalkDepth depth)
{
    if (++depth.xml > import_limits::kMaxXmlDepth)
        return;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (hasLocalName(child, "p") || hasLocalName(child, "h")) {
            blocks.push_back(makeParagraphBlock(buildParagraph(child, depth)));
        } else if (hasLocalName(child, "list")) {
            WalkDepth inner = depth;
            if (++inner.list > import_limits::kMaxNestedLists || ++inner.xml > import_limits::kMaxXmlDepth)
                continue;
            for (pugi::xml_node item = child.first_child(); item; item = item.next_sibling()) {
                if (item.type() == pugi::node_element && hasLocalName(item, "list-item"))
                    walkBlocks(item, blocks, inner);
            }
        } else if (hasLocalName(child, "table")) {
            if (depth.tables < import_limits::kMaxNestedTables)
                blocks.push_back(makeTableBlock(buildTable(child, depth)));
        } else if (hasLocalName(child, "section")) {
            walkBlocks(child, blocks, depth);
        }
    }
}

Paragraph OdtImporter::buildParagraph(const pugi::xml_node& element, WalkDepth depth)
{
    const char* styleName = docxAttrRaw(element, "style-name");
    Paragraph paragraph;
    paragraph.paraProps = resolveParaProps(styleName);
    if (depth.list > 0) {
        paragraph.paraProps.labelText = QString(QChar(0x2022));
        paragraph.paraProps.indentLeftTwips =
            clampToInt(std::int64_t(paragraph.paraProps.indentLeftTwips) + 360 * std::int64_t(depth.list));
    }
    // ODF writes the top level as 1; the model counts levels from 0.
    if (hasLocalName(element, "h"))
        paragraph.paraProps.outlineLevel = std::max(0, intAttributeOr(element, "outline-level", 1) - 1);
    const CharProps base = resolveCharProps(styleName);
    ParagraphRuns runs(document_);
    walkInline(element, base, runs, QString(), depth.xml);
    runs.take(&paragraph);
    paragraph.paraMarkChp = base;
    return paragraph;
}

void OdtImporter::walkInline(const pugi::xml_node& element, const CharProps& chp, ParagraphRuns& runs,
                             const QString& href, int xmlDepth)
{
    if (++xmlDepth > import_limits::kMaxXmlDepth)
        return;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata) {
            runs.appendText(QString::fromUtf8(child.value()), chp, href);
            continue;
        }
        if (child.type() != pugi::node_element)
            continue;
        if (hasLocalName(child, "span")) {
            CharProps inner = chp;
            const char* styleName = docxAttrRaw(child, "style-name");
            if (*styleName)
                mergeCharProps(inner, resolveCharProps(styleName));
            walkInline(child, inner, runs, href, xmlDepth);
        } else if (hasLocalName(child, "a")) {
            walkInline(child, chp, runs, docxAttr(child, "href"), xmlDepth);
        } else if (hasLocalName(child, "s")) {
            const std::int64_t wanted = std::min(intAttributeOr(child, "c", 1), import_limits::kMaxRepeatedSpaces);
            const std::int64_t count = std::min(wanted, spacesLeft_);
            if (count > 0) {
                spacesLeft_ -= count;
                runs.appendText(QString(int(count), QLatin1Char(' ')), chp, href);
            }
        } else if (hasLocalName(child, "tab")) {
            runs.appendText(QStringLiteral("\t"), chp, href);
        } else if (hasLocalName(child, "line-break")) {
            runs.appendText(QStringLiteral("\n"), chp, href);
        } else if (hasLocalName(child, "frame")) {
            addFrameImage(child, runs, chp);
        }
    }
}

void OdtImporter::addFrameImage(const pugi::xml_node& frame, ParagraphRuns& runs, const CharProps& chp)
{
    const pugi::xml_node image = docxChild(frame, "image");
    const QString href = docxAttr(image, "href");
    // Only pictures stored in the package; external links are never followed.
    if (!href.startsWith(QLatin1String("Pictures/")))
        return;
    const QByteArray bytes = package_.read(href);
    if (bytes.isEmpty())
        return;
    DrawingObject object;
    object.kind = DrawingObject::kImage;
    object.placement = DrawingObject::kInline;
    object.imageBytes = bytes;
    object.widthTwips = parseOdfLength(docxAttr(frame, "width"));
    object.heightTwips = parseOdfLength(docxAttr(frame, "height"));
    document_.objects.push_back(std::move(object));
    runs.appendObject(int(document_.objects.size()) - 1, chp);
}

Table OdtImporter::buildTable(const pugi::xml_node& element, WalkDepth depth)
{
    Table table;
    ++depth.tables;
    std::int64_t columns = 0;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (hasLocalName(child, "table-column")) {
            columns = std::clamp<std::int64_t>(columns + intAttributeOr(child, "number-columns-repeated", 1),
                                               -import_limits::kMaxTableColumns, import_limits::kMaxTableColumns);
        } else if (hasLocalName(child, "table-row")) {
            readTableRow(child, table, depth);
        } else if (hasLocalName(child, "table-header-rows")) {
            for (pugi::xml_node row = child.first_child(); row; row = row.next_sibling()) {
                if (row.type() == pugi::node_element && hasLocalName(row, "table-row"))
                    readTableRow(row, table, depth);
            }
        }
    }
    if (columns <= 0) {
        columns = 1;
        for (const TableRow& row : table.rows) {
            std::int64_t spans = 0;
            for (const TableCell& cell : row.cells)
                spans += cell.gridSpan;
            columns = std::max(columns, spans);
        }
        columns = std::min<std::int64_t>(columns, import_limits::kMaxTableColumns);
    }
    for (TableRow& row : table.rows) {
        for (TableCell& cell : row.cells)
            cell.gridSpan = std::min(cell.gridSpan, int(columns));
    }
    const std::int64_t width = (std::int64_t(section_.pageWidthTwips) - section_.marginLeftTwips
                                - section_.marginRightTwips) / columns;
    table.grid.assign(std::size_t(columns), clampToInt(width));
    return table;
}

void OdtImporter::readTableRow(const pugi::xml_node& rowElement, Table& table, WalkDepth depth)
{
    TableRow row;
    for (pugi::xml_node child = rowElement.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || !hasLocalName(child, "table-cell"))
            continue;
        TableCell cell;
        cell.gridSpan = std::clamp(intAttributeOr(child, "number-columns-spanned", 1), 1,
                                   import_limits::kMaxTableColumns);
        // List levels start again inside a cell.
        WalkDepth inner = depth;
        inner.list = 0;
        inner.xml += 2; // the row and the cell
        walkBlocks(child, cell.blocks, inner);
        if (cell.blocks.empty())
            cell.blocks.push_back(makeParagraphBlock(Paragraph()));
        row.cells.push_back(std::move(cell));
    }
    table.rows.push_back(std::move(row));
}

} // namespace

bool buildOdtPreviewModelFromArchive(const ZipArchive& archive, Document* document, QString* error)
{
    return importPackage(archive, document, error, QStringLiteral("The ODT document has no readable content."),
                         [](PackageReader& package, Document& built, QString* message) {
                             return OdtImporter(package, built).import(message);
                         });
}

bool buildOdtPreviewModel(const QString& path, Document* document, QString* error)
{
    return importPackageFile(path, document, error,
                             QStringLiteral("The file is not an ODT package (content.xml missing)."),
                             &buildOdtPreviewModelFromArchive);
}

} // namespace docmodel
