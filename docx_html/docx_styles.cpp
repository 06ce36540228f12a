// Styles, list numbering and the CSS of paragraph and run properties.
#include "docx_html/docx_html_internal.h"

#include "core/html_safety.h"
#include "docmodel/docx_xml.h"
#include "docx_html/xml_walk.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace docx_html {
namespace {

// Loads the styles and numbering parts into lookup tables and turns paragraph and run properties
// into CSS. Each style keeps only its own properties; the basedOn chain is walked when a question
// is asked, and heading, numbering, direction and CSS lookups share that walk. Paragraph CSS uses
// logical start and end sides, which visualParagraphCss must turn into left and right once the
// direction is known. List labels advance counters owned by the caller, so docxListLabel must run
// once per numbered paragraph, in document order.
QString val(const pugi::xml_node& node)
{
    return attr(node, "val");
}

QString childVal(const pugi::xml_node& node, const char* name)
{
    return val(ooxml::child(node, name));
}

// Leaves *value untouched when the text is not a number. Callers rely on this: they preset a
// default and often ignore the result.
bool parseInt(const QString& text, int* value)
{
    bool ok = false;
    const int parsed = text.toInt(&ok);
    if (ok)
        *value = parsed;
    return ok;
}

// The styles of a basedOn chain, the style itself first; stops at an empty
// or missing id, a cycle, or the chain limit. `missing` receives the id that
// named no style, when the walk ended there.
std::vector<const DocxStyleInfo*> styleChain(const QString& styleId, const DocxStyleMap& styles,
                                             QStringList* visited, QString* missing = nullptr)
{
    std::vector<const DocxStyleInfo*> chain;
    QStringList local;
    // With a caller's list, ids already in it stop the walk as a cycle would, so a list reused
    // from an earlier query can cut the next chain short.
    QStringList& seen = visited ? *visited : local;
    QString id = styleId;
    while (chain.size() < std::size_t(kMaxStyleChain)) {
        if (id.trimmed().isEmpty() || seen.contains(id))
            break;
        seen.append(id);
        const auto it = styles.find(id);
        if (it == styles.end()) {
            if (missing)
                *missing = id;
            break;
        }
        // These point into the map itself, so the chain must not outlive `styles` or any change to
        // its entries.
        chain.push_back(&it->second);
        id = it->second.basedOn;
    }
    return chain;
}

} // namespace

// --- Styles -------------------------------------------------------------------------

int headingLevelFromStyleName(const QString& text)
{
    // Case and outer spaces do not matter. "Heading 3" gives 3, "heading 9" is held at 6, and
    // "Heading 1 Char" gives 0 because what follows the word is not a plain number.
    const QString name = text.trimmed().toLower();
    if (name.isEmpty())
        return 0;
    if (name == QLatin1String("title"))
        return 1;
    if (name.startsWith(QLatin1String("heading"))) {
        int level = 0;
        if (!parseInt(name.mid(7).trimmed(), &level))
            return 0;
        return std::clamp(level, 1, 6);
    }
    return 0;
}

// A part that cannot be loaded gives an empty map, which the lookups below accept.
DocxStyleMap readDocxStyles(const ZipArchive& package)
{
    DocxStyleMap styles;
    pugi::xml_document document;
    if (!loadDocxPart(package, QStringLiteral("word/styles.xml"), &document))
        return styles;
    for (const pugi::xml_node& style : document.document_element().children()) {
        if (!isNamed(style, "style"))
            continue;
        const QString styleId = attr(style, "styleId");
        if (styleId.isEmpty())
            continue;
        DocxStyleInfo info;
        info.name = childVal(style, "name");
        info.basedOn = childVal(style, "basedOn");
        const pugi::xml_node pPr = ooxml::child(style, "pPr");
        info.paragraphCss = paragraphPropertiesCss(pPr);
        info.bidi = paragraphBidi(pPr);
        info.runCss = runPropertiesCss(ooxml::child(style, "rPr"));
        // A style with numbering but no written level counts as level 0.
        const pugi::xml_node numPr = ooxml::descendant(pPr, "numPr");
        if (numPr) {
            info.numId = childVal(numPr, "numId");
            info.ilvl = 0;
            parseInt(childVal(numPr, "ilvl"), &info.ilvl);
        }
        info.isDefault = attr(style, "default") == QLatin1String("1");
        info.type = attr(style, "type");
        // The id is tried first, then the display name, so a style with an opaque id is still
        // recognised by its name.
        info.headingLevel = headingLevelFromStyleName(styleId);
        if (info.headingLevel < 1)
            info.headingLevel = headingLevelFromStyleName(info.name);
        int outline = -1;
        // An outline level from 0 to 5 overrides what the names suggested: outline 1 makes the
        // style level 2 even if it is called "heading 1". Values outside that range change
        // nothing.
        if (parseInt(val(ooxml::descendant(style, "outlineLvl")), &outline) && outline >= 0 && outline <= 5)
            info.headingLevel = outline + 1;
        // When an id occurs twice, the later style replaces the earlier one.
        styles[styleId] = info;
    }
    return styles;
}

// The nearest style in the chain with a heading level decides, so a custom style based on a
// heading becomes one too.
int headingLevelOfStyle(const QString& styleId, const DocxStyleMap& styles, QStringList* visited)
{
    QString missing;
    for (const DocxStyleInfo* style : styleChain(styleId, styles, visited, &missing)) {
        if (style->headingLevel > 0)
            return style->headingLevel;
    }
    // An id that names no style is itself read as a style name. "Heading2" therefore still gives
    // level 2 when the styles part is missing.
    return missing.isEmpty() ? 0 : headingLevelFromStyleName(missing);
}

QString defaultParagraphStyleId(const DocxStyleMap& styles)
{
    // A style without w:type is a paragraph style; the character style that
    // is also marked default (DefaultParagraphFont) must not win.
    for (const auto& [id, style] : styles) {
        if (style.isDefault && (style.type.isEmpty() || style.type == QLatin1String("paragraph")))
            return id;
    }
    // With no style marked as default, the one named Normal stands in.
    for (const auto& [id, style] : styles) {
        if (style.name.compare(QLatin1String("Normal"), Qt::CaseInsensitive) == 0)
            return id;
    }
    // The last resort may name no style at all. That is harmless to the lookups, since styleChain
    // returns an empty chain for an unknown id.
    return styles.count(QStringLiteral("a")) ? QStringLiteral("a") : QStringLiteral("1");
}

// The id and level are taken as a pair from the nearest style that has both, never mixed from two
// styles. The outputs stay untouched when it returns false.
bool styleNumbering(const QString& styleId, const DocxStyleMap& styles, QString* numIdOut, int* ilvlOut,
                    QStringList* visited)
{
    for (const DocxStyleInfo* style : styleChain(styleId, styles, visited)) {
        if (!style->numId.isEmpty() && style->ilvl >= 0) {
            if (numIdOut)
                *numIdOut = style->numId;
            if (ilvlOut)
                *ilvlOut = style->ilvl;
            return true;
        }
    }
    return false;
}

QString styleParagraphCss(const QString& styleId, const DocxStyleMap& styles, QStringList* visited)
{
    const std::vector<const DocxStyleInfo*> chain = styleChain(styleId, styles, visited);
    QString css;
    // Walks from the base style to the derived one, because in CSS the later declaration wins: a
    // base "margin-top:12pt;" followed by a derived "margin-top:6pt;" gives 6pt. Duplicates are
    // left in the string. styleRunCss follows the same order.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        css += (*it)->paragraphCss;
    return css;
}

// The nearest style that mentions direction decides. An explicit off therefore stops the search
// instead of falling through to a right-to-left base style.
bool styleBidi(const QString& styleId, const DocxStyleMap& styles)
{
    for (const DocxStyleInfo* style : styleChain(styleId, styles, nullptr)) {
        if (style->bidi >= 0)
            return style->bidi == 1;
    }
    return false;
}

QString styleRunCss(const QString& styleId, const DocxStyleMap& styles, QStringList* visited)
{
    const std::vector<const DocxStyleInfo*> chain = styleChain(styleId, styles, visited);
    QString css;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        css += (*it)->runCss;
    return css;
}

// Sizes are in half-points, and 0 means none was found. The visitor never ends the walk early,
// since a larger size may still follow.
int maxFontSizeHalfPoints(const pugi::xml_node& node)
{
    int largest = 0;
    findInSubtree(node, [&](const pugi::xml_node& item) {
        if (item.type() == pugi::node_element) {
            int size = 0;
            if (parseInt(childVal(item, "sz"), &size))
                largest = std::max(largest, size);
        }
        return false;
    });
    return largest;
}

QString paragraphPlainText(const pugi::xml_node& node)
{
    QString text;
    pugi::xml_node item = node.first_child();
    while (item) {
        // Steps into a hyperlink instead of over it; nextAfterSubtree later leads back out to what
        // follows, so its runs are read in order without recursion. An empty hyperlink is not
        // entered, because moving to a missing child would end the loop and lose the rest of the
        // paragraph.
        if (isNamed(item, "hyperlink") && item.first_child()) {
            item = item.first_child();
            continue;
        }
        if (isNamed(item, "r")) {
            for (const pugi::xml_node& part : item.children()) {
                if (isNamed(part, "t"))
                    text += QString::fromUtf8(part.text().get());
                else if (isNamed(part, "tab"))
                    text += QLatin1Char(' ');
            }
        }
        item = nextAfterSubtree(item, node);
    }
    return text.trimmed();
}

// A heading without text never counts, however large its mark.
bool isOversizedHeading(const pugi::xml_node& paragraph, const DocxStyleMap& styles)
{
    if (paragraphPlainText(paragraph).isEmpty())
        return false;
    const pugi::xml_node pPr = ooxml::child(paragraph, "pPr");
    const QString styleId = val(ooxml::descendant(pPr, "pStyle"));
    if (headingLevelOfStyle(styleId, styles) <= 0)
        return false;
    // The limit of 120 half-points is 60pt. The size must be written in the paragraph itself; one
    // that comes only from its style is not looked at.
    return std::max(maxFontSizeHalfPoints(ooxml::child(pPr, "rPr")), maxFontSizeHalfPoints(paragraph)) >= 120;
}

// --- Property CSS --------------------------------------------------------------------

QString paragraphPropertiesCss(const pugi::xml_node& pPr)
{
    QString css;
    // Every other written alignment, justified included, becomes start. A missing one writes
    // nothing, so the style's alignment stays in force.
    const QString jc = childVal(pPr, "jc");
    if (jc == QLatin1String("center"))
        css += QLatin1String("text-align:center;");
    else if (jc == QLatin1String("right") || jc == QLatin1String("end"))
        css += QLatin1String("text-align:end;");
    else if (!jc.isEmpty())
        css += QLatin1String("text-align:start;");

    const pugi::xml_node ind = ooxml::child(pPr, "ind");
    // The twips attribute wins; the character-based one is read only when the first is missing or
    // zero.
    auto indent = [&](const char* twipsName, const char* charsName) {
        int twips = intAttribute(ind, twipsName, 0);
        if (twips == 0)
            twips = characterUnitsToTwips(intAttribute(ind, charsName, 0));
        return twips;
    };
    const int left = indent("left", "leftChars");
    const int right = indent("right", "rightChars");
    const int firstLine = indent("firstLine", "firstLineChars");
    const int hanging = indent("hanging", "hangingChars");
    if (left != 0)
        css += QLatin1String("margin-start:") + twipsToPointsCss(left) + QLatin1Char(';');
    if (right != 0)
        css += QLatin1String("margin-end:") + twipsToPointsCss(right) + QLatin1Char(';');
    // A first-line indent takes precedence over a hanging one. The hanging indent is written as a
    // negative text-indent, which pulls the first line back out of the margin.
    if (firstLine != 0)
        css += QLatin1String("text-indent:") + twipsToPointsCss(firstLine) + QLatin1Char(';');
    else if (hanging != 0)
        css += QLatin1String("text-indent:-") + twipsToPointsCss(hanging) + QLatin1Char(';');

    const pugi::xml_node spacing = ooxml::child(pPr, "spacing");
    // Unlike the indents above, a written zero is output here, so a paragraph can cancel the
    // spacing its style asks for. Missing, unreadable or negative values write nothing.
    int before = -1;
    if (parseInt(attr(spacing, "before"), &before) && before >= 0)
        css += QLatin1String("margin-top:") + twipsToPointsCss(before) + QLatin1Char(';');
    int after = -1;
    if (parseInt(attr(spacing, "after"), &after) && after >= 0)
        css += QLatin1String("margin-bottom:") + twipsToPointsCss(after) + QLatin1Char(';');
    int line = 0;
    // With an explicit rule other than auto the value is a length in twips. Otherwise it counts
    // 240ths of a line, so dividing by 2.4 gives a percentage: 240 becomes 100%, 360 becomes 150%,
    // and 180 would be 75% but is raised to the minimum of 80%.
    if (parseInt(attr(spacing, "line"), &line) && line > 0) {
        const QString rule = attr(spacing, "lineRule");
        if (!rule.isEmpty() && rule != QLatin1String("auto"))
            css += QLatin1String("line-height:") + twipsToPointsCss(line) + QLatin1Char(';');
        else
            css += QLatin1String("line-height:") + QString::number(std::max(80.0, line / 2.4), 'f', 0)
                + QLatin1String("%;");
    }
    return css;
}

// Works by plain text replacement and depends on the exact spelling paragraphPropertiesCss writes,
// with no space after the colon and a semicolon after the alignment. In a right-to-left paragraph
// "margin-start:36pt;" becomes "margin-right:36pt;".
QString visualParagraphCss(const QString& css, bool rightToLeft)
{
    const QLatin1String start(rightToLeft ? "right" : "left");
    const QLatin1String end(rightToLeft ? "left" : "right");
    QString out = css;
    out.replace(QLatin1String("text-align:start;"), QLatin1String("text-align:") + start + QLatin1Char(';'));
    out.replace(QLatin1String("text-align:end;"), QLatin1String("text-align:") + end + QLatin1Char(';'));
    out.replace(QLatin1String("margin-start:"), QLatin1String("margin-") + start + QLatin1Char(':'));
    out.replace(QLatin1String("margin-end:"), QLatin1String("margin-") + end + QLatin1Char(':'));
    // A right-to-left paragraph without an alignment of its own starts at the right.
    if (rightToLeft && !out.contains(QLatin1String("text-align:")))
        out += QLatin1String("text-align:right;");
    return out;
}

// Three answers: -1 when nothing is stated, so the caller can ask the style; 0 for an explicit
// off; 1 otherwise, including an element without a value.
int paragraphBidi(const pugi::xml_node& pPr)
{
    const pugi::xml_node bidi = ooxml::child(pPr, "bidi");
    if (!bidi)
        return -1;
    const QString value = attr(bidi, "val");
    return value == QLatin1String("0") || value == QLatin1String("false") || value == QLatin1String("off") ? 0 : 1;
}

// The East Asian font is preferred, then the ascii one, then hAnsi. The name goes through
// safeCssFontName because it comes from the document and ends up inside a quoted CSS string. No
// name left after that means no declaration, and the inherited font applies.
QString fontFamilyCss(const pugi::xml_node& rPr)
{
    const pugi::xml_node fonts = ooxml::child(rPr, "rFonts");
    QString name = attr(fonts, "eastAsia");
    if (name.isEmpty())
        name = attr(fonts, "ascii");
    if (name.isEmpty())
        name = attr(fonts, "hAnsi");
    name = html::safeCssFontName(name).trimmed();
    if (name.isEmpty())
        return QString();
    return QStringLiteral("font-family:'%1','Times New Roman','Helvetica Neue','Arial','PingFang SC',sans-serif;")
        .arg(name);
}

QString runPropertiesCss(const pugi::xml_node& rPr)
{
    QString css = fontFamilyCss(rPr);
    int size = 0;
    // The size is in half-points: 21 becomes 10.5pt. Zero and negative sizes are ignored.
    if (parseInt(childVal(rPr, "sz"), &size) && size > 0)
        css += QLatin1String("font-size:") + QString::number(size * 0.5, 'f', 1) + QLatin1String("pt;");
    // The invalid default tells "no colour stated" apart from black, so an unstated colour does
    // not override the inherited one.
    const QColor color = findSolidFillColor(rPr, QColor());
    if (color.isValid())
        css += QLatin1String("color:") + color.name(QColor::HexRgb) + QLatin1Char(';');
    // An explicit off value is written too, so it also cancels what a style turned on.
    if (const pugi::xml_node b = ooxml::child(rPr, "b"))
        css += docmodel::onOffValue(b) ? QLatin1String("font-weight:700;") : QLatin1String("font-weight:400;");
    if (const pugi::xml_node i = ooxml::child(rPr, "i"))
        css += docmodel::onOffValue(i) ? QLatin1String("font-style:italic;") : QLatin1String("font-style:normal;");
    if (const pugi::xml_node u = ooxml::child(rPr, "u")) {
        const bool off = !docmodel::onOffValue(u); // "none" reads as off
        css += off ? QLatin1String("text-decoration:none;") : QLatin1String("text-decoration:underline;");
    }
    return css;
}

// --- Numbering -----------------------------------------------------------------------

DocxNumbering readDocxNumbering(const ZipArchive& package)
{
    DocxNumbering numbering;
    pugi::xml_document document;
    if (!loadDocxPart(package, QStringLiteral("word/numbering.xml"), &document))
        return numbering;
    const pugi::xml_node root = document.document_element();
    for (const pugi::xml_node& abstract : root.children()) {
        if (!isNamed(abstract, "abstractNum"))
            continue;
        const QString id = attr(abstract, "abstractNumId");
        if (id.isEmpty())
            continue;
        std::map<int, DocxNumberingLevel> levels;
        for (const pugi::xml_node& lvl : abstract.children()) {
            if (!isNamed(lvl, "lvl"))
                continue;
            int index = 0;
            // A level without a readable index counts as level 0.
            parseInt(attr(lvl, "ilvl"), &index);
            // Only the levels a paragraph can ask for are kept.
            if (index < 0 || index > kMaxListLevel)
                continue;
            DocxNumberingLevel level;
            // A missing or unreadable start leaves the default of DocxNumberingLevel in place.
            parseInt(childVal(lvl, "start"), &level.start);
            level.numFmt = childVal(lvl, "numFmt");
            level.lvlText = childVal(lvl, "lvlText");
            level.paragraphCss = paragraphPropertiesCss(ooxml::child(lvl, "pPr"));
            levels[index] = level;
        }
        numbering.abstractLevels[id] = std::move(levels);
    }
    // Paragraphs refer to a num, which in turn points at an abstract definition. Here that
    // reference is a child element with a value, while the definitions above carry their id as an
    // attribute. Entries missing either side are dropped.
    for (const pugi::xml_node& num : root.children()) {
        if (!isNamed(num, "num"))
            continue;
        const QString numId = attr(num, "numId");
        const QString abstractId = childVal(num, "abstractNumId");
        if (!numId.isEmpty() && !abstractId.isEmpty())
            numbering.numToAbstract[numId] = abstractId;
    }
    return numbering;
}

// Without numbering properties levelOut is not touched, so the caller's preset level stands. A
// missing ilvl means level 0.
QString docxParagraphListLabel(const pugi::xml_node& node, const DocxNumbering& numbering, DocxNumberState* state,
                               QString* levelCss, int* levelOut)
{
    const pugi::xml_node numPr = ooxml::descendant(node, "numPr");
    if (!numPr)
        return QString();
    int ilvl = 0;
    parseInt(childVal(numPr, "ilvl"), &ilvl);
    return docxListLabel(childVal(numPr, "numId"), ilvl, numbering, state, levelCss, levelOut);
}

QString docxListLabel(const QString& numId, int ilvl, const DocxNumbering& numbering, DocxNumberState* state,
                      QString* levelCss, int* levelOut)
{
    // Set before the checks, so the caller learns the level even when no label comes back.
    if (levelOut)
        *levelOut = ilvl;
    // All the checks up to the counters return without changing the state, so a numbering that
    // cannot be resolved does not disturb later labels.
    if (numId.isEmpty() || !state || ilvl < 0 || ilvl > kMaxListLevel)
        return QString();
    const auto abstractId = numbering.numToAbstract.find(numId);
    if (abstractId == numbering.numToAbstract.end())
        return QString();
    const auto definition = numbering.abstractLevels.find(abstractId->second);
    if (definition == numbering.abstractLevels.end())
        return QString();
    const std::map<int, DocxNumberingLevel>& levels = definition->second;
    const auto level = levels.find(ilvl);
    if (level == levels.end())
        return QString();

    // Counters are kept per numId, so two lists that share one abstract definition count
    // separately. The first use of an id creates its entry.
    std::vector<int>& counters = (*state)[numId];
    if (counters.size() <= std::size_t(ilvl))
        counters.resize(std::size_t(ilvl) + 1, 0);
    // A reference into the vector, so the resize above has to come first.
    int& counter = counters[std::size_t(ilvl)];
    // Zero marks a level that has not counted yet or was reset, and it begins at the level's start
    // value. At INT_MAX the counter stays put instead of overflowing.
    if (counter < 1)
        counter = level->second.start;
    else if (counter < INT_MAX)
        ++counter;
    // Moving on at this level restarts the deeper ones: after 1, 1.1 and 1.2, the item 2 is
    // followed by 2.1.
    for (std::size_t deeper = std::size_t(ilvl) + 1; deeper < counters.size(); ++deeper)
        counters[deeper] = 0;

    // Handed out before the early returns below, so a bulleted or unlabelled level still passes on
    // its indent.
    if (levelCss)
        *levelCss = level->second.paragraphCss;
    if (level->second.numFmt == QLatin1String("bullet"))
        return docxBulletLabel();
    // A level without a number format and without text is an unnumbered
    // outline level (every heading saved by some editors): no label at all.
    if (level->second.numFmt == QLatin1String("none") && level->second.lvlText.isEmpty())
        return QString();
    // Placeholders count from 1 while levels count from 0, so "%2" stands for level 1. With
    // counters 2 and 3 in decimal, "%1.%2" becomes "2.3".
    QString text = level->second.lvlText.isEmpty() ? QStringLiteral("%1.") : level->second.lvlText;
    for (int i = 0; i <= ilvl; ++i) {
        const auto defined = levels.find(i);
        const QString format = defined == levels.end() ? QStringLiteral("decimal") : defined->second.numFmt;
        // A higher level that has not counted yet shows as 1 without its counter being changed, so
        // a list that begins at its second level reads "1.1".
        const int value = std::size_t(i) < counters.size() && counters[std::size_t(i)] >= 1 ? counters[std::size_t(i)] : 1;
        text.replace(QLatin1Char('%') + QString::number(i + 1), formatListNumber(value, format));
    }
    // The level text comes from the document, so it is escaped here; callers insert the label as
    // HTML.
    return escapeHtmlWithBreaks(text);
}

// Formats not listed here, the empty one included, fall back to decimal digits.
QString formatListNumber(int value, const QString& numFmt)
{
    if (numFmt == QLatin1String("bullet"))
        return docxBulletLabel();
    if (numFmt == QLatin1String("none"))
        return QString();
    if (numFmt == QLatin1String("lowerLetter"))
        return alphabeticListNumber(value, QLatin1Char('a'));
    if (numFmt == QLatin1String("upperLetter"))
        return alphabeticListNumber(value, QLatin1Char('A'));
    if (numFmt == QLatin1String("lowerRoman"))
        return romanListNumber(value);
    if (numFmt == QLatin1String("upperRoman"))
        return romanListNumber(value).toUpper();
    return QString::number(value);
}

QString alphabeticListNumber(int value, QChar firstLetter)
{
    if (value < 1)
        return QString(firstLetter);
    QString text;
    // There is no zero digit in this system, hence the decrement before each division. 26 gives
    // "z"; 27 drops to 26, which writes "a" and leaves 1, and that writes another "a", giving
    // "aa".
    while (value > 0) {
        --value;
        text.prepend(QChar(firstLetter.unicode() + value % 26));
        value /= 26;
    }
    return text;
}

QString romanListNumber(int value)
{
    if (value < 1)
        return QStringLiteral("i");
    // Must stay in descending order with the subtractive pairs included, because the loop always
    // takes the largest amount that fits: 14 takes 10 and then 4, giving "xiv".
    static const std::pair<int, const char*> table[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"},
                                                        {100, "c"},  {90, "xc"},  {50, "l"},  {40, "xl"},
                                                        {10, "x"},   {9, "ix"},   {5, "v"},   {4, "iv"},
                                                        {1, "i"}};
    // Larger values show as 3999, which also bounds the length of the text, since each further
    // thousand would add another "m".
    value = std::min(value, 3999);
    QString text;
    for (const auto& [amount, letters] : table) {
        while (value >= amount) {
            text += QLatin1String(letters);
            value -= amount;
        }
    }
    return text;
}

// The string is a function-local static, so the returned reference stays valid after the call.
const QString& docxBulletLabel()
{
    static const QString bullet = QString(QChar(0x2022));
    return bullet;
}

} // namespace docx_html
