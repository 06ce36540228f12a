/*
 * Turns the numbering part into list definitions and produces the label text of list paragraphs.
 * Reading joins the list instances to their abstract definitions once, so that a label needs only
 * the joined levels, the start overrides and the running counters. The counters belong to the
 * caller and move on with each label produced, so listLabel has to be called once per list
 * paragraph, in document order.
 */
#include "docmodel/docx_numbering.h"

#include "docmodel/docx_limits.h"
#include "docmodel/docx_xml.h"

#include <limits>

namespace docmodel {
namespace {

bool validLevel(int ilvl)
{
    return ilvl >= 0 && ilvl <= docx_limits::kMaxListLevel;
}

NumberingLevel readLevel(const pugi::xml_node& lvl, const DocxTheme& theme)
{
    NumberingLevel level;
    level.numFmt = docxAttr(docxChild(lvl, "numFmt"), "val");
    level.lvlText = docxAttr(docxChild(lvl, "lvlText"), "val");
    level.start = intAttribute(docxChild(lvl, "start"), "val", 1);
    level.paraProps = readParagraphProperties(docxChild(lvl, "pPr"), theme);
    return level;
}

} // namespace

QString bulletLabel()
{
    return QString(QChar(0x2022));
}

QString alphabeticListNumber(int n, QChar first)
{
    if (n <= 0)
        return QString::number(n);
    QString letters;
    // Taking one off before both the remainder and the division gives digits 1..26 without a zero.
    // For 28, 27 % 26 = 1 gives b and 27 / 26 = 1 is left, which gives a, so the result is "ab".
    for (unsigned value = unsigned(n); value > 0; value = (value - 1) / 26)
        letters.prepend(QChar(first.unicode() + (value - 1) % 26));
    return letters;
}

QString lowerRoman(int n)
{
    if (n < 1 || n > 4999)
        return QString::number(n);
    // The greedy loop needs the values in falling order, with the subtractive pairs in between;
    // without them 4 would come out as iiii. 1994 takes m, cm, xc and iv, giving "mcmxciv".
    static const struct {
        int value;
        const char* symbol;
    } pairs[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
                 {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    QString text;
    for (const auto& pair : pairs) {
        while (n >= pair.value) {
            text += QLatin1String(pair.symbol);
            n -= pair.value;
        }
    }
    return text;
}

QString formatListNumber(int n, const QString& numFmt)
{
    if (numFmt == QLatin1String("bullet"))
        return bulletLabel();
    if (numFmt == QLatin1String("none"))
        return QString();
    if (numFmt == QLatin1String("lowerLetter"))
        return alphabeticListNumber(n, QLatin1Char('a'));
    if (numFmt == QLatin1String("upperLetter"))
        return alphabeticListNumber(n, QLatin1Char('A'));
    if (numFmt == QLatin1String("lowerRoman"))
        return lowerRoman(n);
    if (numFmt == QLatin1String("upperRoman"))
        return lowerRoman(n).toUpper();
    // Decimal also serves an empty or unknown format, so a level without numFmt still counts.
    return QString::number(n);
}

DocxListDefinitions readDocxNumbering(const DocxPackageSource& package, const DocxTheme& theme)
{
    DocxListDefinitions numbering;
    pugi::xml_document xml;
    if (!parseXmlBytes(package.readPart(QStringLiteral("word/numbering.xml")), &xml))
        return numbering;
    // The abstract levels are gathered here and joined after the loop, so a num may stand before
    // the abstractNum it refers to.
    std::map<QString, std::map<int, NumberingLevel>> abstracts;
    for (pugi::xml_node item = xml.document_element().first_child(); item; item = item.next_sibling()) {
        if (item.type() != pugi::node_element)
            continue;
        if (hasLocalName(item, "abstractNum")) {
            std::map<int, NumberingLevel> levels;
            for (pugi::xml_node lvl = item.first_child(); lvl; lvl = lvl.next_sibling()) {
                if (lvl.type() != pugi::node_element || !hasLocalName(lvl, "lvl"))
                    continue;
                const int ilvl = intAttribute(lvl, "ilvl", 0);
                if (validLevel(ilvl))
                    levels[ilvl] = readLevel(lvl, theme);
            }
            abstracts[docxAttr(item, "abstractNumId")] = std::move(levels);
        } else if (hasLocalName(item, "num")) {
            const QString numId = docxAttr(item, "numId");
            const QString abstractId = docxAttr(docxChild(item, "abstractNumId"), "val");
            if (!numId.isEmpty() && !abstractId.isEmpty())
                numbering.numToAbstract[numId] = abstractId;
            for (pugi::xml_node lvlOverride = item.first_child(); lvlOverride; lvlOverride = lvlOverride.next_sibling()) {
                if (lvlOverride.type() != pugi::node_element || !hasLocalName(lvlOverride, "lvlOverride"))
                    continue;
                const int ilvl = intAttribute(lvlOverride, "ilvl", 0);
                const pugi::xml_node start = docxChild(lvlOverride, "startOverride");
                // An override is kept apart from the levels because several lists can share one
                // abstract definition and start differently.
                if (start && validLevel(ilvl))
                    numbering.startOverrides[numId][ilvl] = intAttribute(start, "val", 1);
            }
        }
    }
    // A list whose abstract definition does not exist gets no levels, and listLabel then returns
    // an empty label for it.
    for (const auto& entry : numbering.numToAbstract) {
        const auto found = abstracts.find(entry.second);
        if (found != abstracts.end())
            numbering.levelsByNum[entry.first] = found->second;
    }
    return numbering;
}

QString listLabel(const QString& numId, int ilvl, const DocxListDefinitions& numbering, ListCounters* counters,
                  const ParaPropsPatch** levelPatch)
{
    if (levelPatch)
        *levelPatch = nullptr;
    if (numId.isEmpty() || !counters || !validLevel(ilvl))
        return QString();
    const auto list = numbering.levelsByNum.find(numId);
    if (list == numbering.levelsByNum.end())
        return QString();
    const auto level = list->second.find(ilvl);
    if (level == list->second.end())
        return QString();
    if (levelPatch)
        *levelPatch = &level->second.paraProps;

    // The vector grows only as deep as the levels used; the level check above keeps it at nine
    // entries or fewer.
    std::vector<int>& values = (*counters)[numId];
    if (values.size() < std::size_t(ilvl) + 1)
        values.resize(std::size_t(ilvl) + 1, 0);
    int& counter = values[std::size_t(ilvl)];
    if (counter > 0) {
        // The counter stops at the largest int, since stepping past it would be signed overflow.
        if (counter < std::numeric_limits<int>::max())
            ++counter;
    } else {
        // The level has not started since the last reset, so it takes its start value. An override
        // for this list wins over the level's own start, and does so again after each reset.
        int start = level->second.start;
        const auto overrides = numbering.startOverrides.find(numId);
        if (overrides != numbering.startOverrides.end()) {
            const auto startOverride = overrides->second.find(ilvl);
            if (startOverride != overrides->second.end())
                start = startOverride->second;
        }
        counter = start;
    }
    // A new item restarts the levels below it: after 1, 1.1 and 1.2, the next item of level 0 is 2
    // and its first child is 2.1 again.
    for (std::size_t deeper = std::size_t(ilvl) + 1; deeper < values.size(); ++deeper)
        values[deeper] = 0;

    if (level->second.numFmt == QLatin1String("bullet"))
        return bulletLabel();
    // A level without a number format and without text is an unnumbered
    // outline level (every heading saved by some editors): no label at all.
    if (level->second.numFmt == QLatin1String("none") && level->second.lvlText.isEmpty())
        return QString();
    QString text = level->second.lvlText.isEmpty() ? QStringLiteral("%1.") : level->second.lvlText;
    // Placeholders are numbered from 1, levels from 0. With counters 2 and 3, decimal formats and
    // the text "%1.%2", level 1 gives "2.3". A parent level that has not started shows as 1 rather
    // than 0.
    for (int i = 0; i <= ilvl; ++i) {
        const auto defined = list->second.find(i);
        const QString format = defined == list->second.end() ? QStringLiteral("decimal") : defined->second.numFmt;
        const int value = values[std::size_t(i)] < 1 ? 1 : values[std::size_t(i)];
        text.replace(QLatin1Char('%') + QString::number(i + 1), formatListNumber(value, format));
    }
    return text;
}

} // namespace docmodel
