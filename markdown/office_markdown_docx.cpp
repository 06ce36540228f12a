// Word packages as Markdown: a title, then each body paragraph as a heading,
// list item or paragraph and each body table as a pipe table, each followed
// by its pictures.

#include "markdown/office_markdown_support.h"

#include <QRegularExpression>

#include <vector>

namespace office_markdown {

namespace {

const QString kMainPart = QStringLiteral("word/document.xml");
const QString kMediaFolder = QStringLiteral("docx/media");

QString valOf(const pugi::xml_node& node)
{
    return ooxml::attribute(node, QStringLiteral("val"));
}

// Builds the Markdown of one paragraph, or an empty string when it has nothing to show. A heading
// level takes precedence over a list marker, so a numbered heading becomes a heading and not a
// list item.
QString paragraphMarkdown(const ZipArchive& package, const pugi::xml_node& paragraph,
                          const Relationships& relationships, const StyleMap& styles, QHash<QString, int>* levels,
                          ResourceContext* context)
{
    QString text = normalizeWhitespace(plainText(paragraph));
    // Collecting the pictures also writes them into the cache folder and counts them in the
    // context, so this should run once per paragraph.
    const QString pictures = imagesMarkdown(package, paragraph, relationships, context, kMediaFolder,
                                            OfficeMarkdownConverter::tr("Image"));
    if (text.isEmpty() && pictures.isEmpty()) {
        // A chart or shape without text still shows that something is there.
        if (!hasDescendant(paragraph, "drawing"))
            return QString();
        text = OfficeMarkdownConverter::tr("[Image]");
    }

    int level = 0;
    bool list = false;
    const pugi::xml_node properties = ooxml::child(paragraph, "pPr");
    if (properties) {
        // An outline level set on the paragraph itself wins over the one its style gives.
        level = outlineHeadingLevel(properties);
        if (level == 0)
            level = styleHeadingLevel(valOf(ooxml::descendant(properties, "pStyle")), styles, levels);
        list = hasDescendant(properties, "numPr") && !ooxml::paragraphMarkDeleted(properties);
    }
    text = escapeMarkdown(text);
    // The arguments are filled in together, so a "%3" inside the text is not taken for a
    // placeholder. Level 2 with the text Scope gives "## Scope" and a blank line.
    if (level > 0)
        return QStringLiteral("%1 %2\n\n%3").arg(QString(level, QLatin1Char('#')), text, pictures);
    // The item ends with a single line feed, which keeps neighbouring items in one tight list.
    // Numbered and bulleted items both get the dash.
    if (list)
        return QStringLiteral("- %1\n%2").arg(text, pictures);
    return text.isEmpty() ? pictures : text + QStringLiteral("\n\n") + pictures;
}

} // namespace

// Outline levels count from 0 and Markdown headings from 1: value 0 gives 1 and value 5 gives 6.
// Deeper levels, a missing value and text that is no number give 0, which means no heading.
int outlineHeadingLevel(const pugi::xml_node& paragraphProperties)
{
    if (!paragraphProperties)
        return 0;
    bool ok = false;
    const int value = valOf(ooxml::descendant(paragraphProperties, "outlineLvl")).toInt(&ok);
    return ok && value >= 0 && value <= 5 ? value + 1 : 0;
}

int headingLevelFromName(QString styleIdOrName)
{
    // Not anchored, so the words may stand anywhere in the name: "heading 2" and "Heading2" give
    // 2, and "My Heading 3 Bold" gives 3.
    static const QRegularExpression heading(QStringLiteral("Heading\\s*([1-6])"),
                                            QRegularExpression::CaseInsensitiveOption);
    styleIdOrName = styleIdOrName.trimmed();
    if (styleIdOrName.isEmpty())
        return 0;
    const QRegularExpressionMatch match = heading.match(styleIdOrName);
    if (match.hasMatch())
        return match.captured(1).toInt();
    return styleIdOrName.compare(QLatin1String("Title"), Qt::CaseInsensitive) == 0 ? 1 : 0;
}

// With a style Sub based on Heading2, the walk collects both, finds level 2 at Heading2 and stores
// 2 for both. The memo must only be used with the style map it was filled from.
int styleHeadingLevel(const QString& styleId, const StyleMap& styles, QHash<QString, int>* memo)
{
    // Follows the basedOn chain without recursion; a cycle ends with 0. Every
    // style met shares the chain's answer, so each is resolved once.
    QString id = styleId.trimmed();
    QStringList chain;
    QSet<QString> inChain;
    int level = 0;
    while (!id.isEmpty()) {
        // A stored 0 is an answer as well, so the entry is looked up by presence and not by its
        // value.
        if (memo) {
            const auto known = memo->constFind(id);
            if (known != memo->constEnd()) {
                level = known.value();
                break;
            }
        }
        // The level is still 0 here, because a style with a level of its own would have ended the
        // walk earlier.
        if (inChain.contains(id))
            break;
        inChain.insert(id);
        chain.append(id);
        const auto style = styles.find(id);
        if (style == styles.end()) {
            // Documents without a styles part still get headings from ids such as Heading1.
            level = headingLevelFromName(id);
            break;
        }
        // readStyles has already settled what a style says by itself, so only inheritance is left
        // to follow.
        if (style->second.headingLevel > 0) {
            level = style->second.headingLevel;
            break;
        }
        id = style->second.basedOn.trimmed();
    }
    if (memo) {
        for (const QString& member : qAsConst(chain))
            memo->insert(member, level);
    }
    return level;
}

// A part that is absent, empty or unreadable gives an empty map, not an error; styleHeadingLevel
// then judges by the style id alone.
StyleMap readStyles(const ZipArchive& package)
{
    StyleMap styles;
    const QByteArray bytes = readXmlPart(package, QStringLiteral("word/styles.xml"));
    pugi::xml_document document;
    if (bytes.isEmpty() || !parseXml(bytes, &document, nullptr))
        return styles;
    for (const pugi::xml_node& style : document.document_element().children()) {
        if (!hasLocalName(style, "style"))
            continue;
        const QString id = ooxml::attribute(style, QStringLiteral("styleId"));
        if (id.isEmpty())
            continue;
        StyleInfo info;
        info.name = valOf(ooxml::child(style, "name"));
        info.basedOn = valOf(ooxml::child(style, "basedOn"));
        info.headingLevel = outlineHeadingLevel(ooxml::child(style, "pPr"));
        // The id is tried before the display name. The name helps where ids are localized: an id
        // such as Kop2 says nothing here, but its name "heading 2" gives level 2.
        if (info.headingLevel == 0)
            info.headingLevel = headingLevelFromName(id);
        if (info.headingLevel == 0)
            info.headingLevel = headingLevelFromName(info.name);
        styles[id] = info;
    }
    return styles;
}

// The first row with cells becomes the header, because a pipe table cannot do without one. A table
// without any cells gives an empty string, which convertDocx relies on to leave out the blank line
// before it.
QString tableMarkdown(const pugi::xml_node& table)
{
    std::vector<QStringList> rows;
    int columns = 0;
    for (const pugi::xml_node& row : table.children()) {
        if (!hasLocalName(row, "tr"))
            continue;
        QStringList cells;
        for (const pugi::xml_node& cell : row.children()) {
            if (hasLocalName(cell, "tc"))
                cells.append(tableCell(plainText(cell)));
        }
        if (cells.isEmpty())
            continue;
        // The widest row sets the column count, and it must be final before the first row is
        // written, since writeRow and the separator both use it.
        columns = std::max(columns, int(cells.size()));
        rows.push_back(cells);
    }
    if (rows.empty())
        return QString();
    QString out;
    // Takes the cells by value because it pads them: in a table of three columns, the cells a and
    // b become "| a | b |  |".
    auto writeRow = [&](QStringList cells) {
        while (cells.size() < columns)
            cells.append(QString());
        out += QStringLiteral("| %1 |\n").arg(cells.join(QLatin1String(" | ")));
    };
    writeRow(rows.front());
    out += QStringLiteral("| %1 |\n").arg(tableSeparator(columns));
    for (std::size_t i = 1; i < rows.size(); ++i)
        writeRow(rows[i]);
    // The blank line ends the table, so the text that follows is not read as another row.
    return out + QLatin1Char('\n');
}

bool convertDocx(const ZipArchive& package, const QString& fileName, QString* markdown, ResourceContext* context,
                 QString* error)
{
    QString tooLarge;
    const QByteArray bytes = readXmlPart(package, kMainPart, &tooLarge);
    // An empty result has two causes; a filled tooLarge tells the size limit from a missing part.
    if (bytes.isEmpty()) {
        if (error)
            *error = tooLarge.isEmpty() ? OfficeMarkdownConverter::tr("DOCX is missing word/document.xml") : tooLarge;
        return false;
    }
    pugi::xml_document document;
    if (!parseXml(bytes, &document, error))
        return false;
    // The title is written only after the main part has parsed, so a failed conversion adds
    // nothing to the text.
    appendLimited(markdown, QStringLiteral("# %1\n\n").arg(escapeMarkdown(fileName)));

    const Relationships relationships = readRelationships(package, kMainPart);
    const StyleMap styles = readStyles(package);
    // Shared by all paragraphs, so each style chain is walked once per document.
    QHash<QString, int> levels;
    const pugi::xml_node body = ooxml::descendant(document, "body");

    // Body children in order; a content control (table of contents, cover
    // page) is entered through its content, nested ones too.
    std::vector<pugi::xml_node> resume;
    pugi::xml_node item = body.first_child();
    // The limit is tested before each item, so once the text is full no further pictures are
    // copied for content that would not appear.
    while (markdown && markdown->size() < kMaxMarkdownChars) {
        // A null item means the current level is used up. The resumed item may be null too, when a
        // content control was the last child, so the test runs again before it is used.
        if (!item) {
            if (resume.empty())
                break;
            item = resume.back();
            resume.pop_back();
            continue;
        }
        if (hasLocalName(item, "p")) {
            appendLimited(markdown, paragraphMarkdown(package, item, relationships, styles, &levels, context));
        } else if (hasLocalName(item, "tbl")) {
            // After a list item's single line feed the rows would be read as
            // more text of the item; a blank line starts the table.
            const QString table = tableMarkdown(item);
            if (!table.isEmpty() && markdown->endsWith(QLatin1Char('\n')) && !markdown->endsWith(QLatin1String("\n\n")))
                appendLimited(markdown, QStringLiteral("\n"));
            appendLimited(markdown, table);
            // Pictures cannot stand in the rows built above, so those of the whole table follow
            // after it.
            appendLimited(markdown, imagesMarkdown(package, item, relationships, context, kMediaFolder,
                                                   OfficeMarkdownConverter::tr("Table image")));
        } else if (hasLocalName(item, "sdt")) {
            if (const pugi::xml_node content = ooxml::child(item, "sdtContent")) {
                // For a body of p1, a control holding p2, and p3, this stores p3, goes on with p2
                // and returns to p3 when the control's content ends.
                resume.push_back(item.next_sibling());
                item = content.first_child();
                continue;
            }
        }
        // Elements of other kinds, and controls without content, are passed over here.
        item = item.next_sibling();
    }
    return true;
}

} // namespace office_markdown
