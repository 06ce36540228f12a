// Text helpers shared by the Office-to-Markdown converters.

#include "markdown/office_markdown_support.h"

#include "core/convert_error.h"

#include <QRegularExpression>

#include <cstring>

namespace office_markdown {

namespace {

// pugixml's defaults, keeping character data that is only whitespace.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata;

// Drops the namespace prefix: "w:p" gives "p", and a name without a colon comes back whole. The
// result points into the given string, so it lives no longer than that does.
const char* localPart(const char* name)
{
    const char* colon = std::strchr(name, ':');
    return colon ? colon + 1 : name;
}

} // namespace

bool hasLocalName(const pugi::xml_node& node, const char* localName)
{
    return node.type() == pugi::node_element && std::strcmp(localPart(node.name()), localName) == 0;
}

void appendLimited(QString* markdown, const QString& text)
{
    if (!markdown || markdown->size() >= kMaxMarkdownChars)
        return;
    const int room = kMaxMarkdownChars - markdown->size();
    if (text.size() <= room) {
        markdown->append(text);
        return;
    }
    // Filling the room brings the size to the cap and the note goes on top of it, so later calls
    // return at the first check and the note appears once.
    markdown->append(QStringView(text).left(room));
    markdown->append(OfficeMarkdownConverter::tr("\n\n> Preview content was truncated.\n"));
}

QString plainText(const pugi::xml_node& node)
{
    QString text;
    auto take = [&text](const pugi::xml_node& item) {
        const char* name = localPart(item.name());
        if (std::strcmp(name, "t") == 0 || std::strcmp(name, "sym") == 0)
            text += ooxml::wordRunText(item);
        else if (std::strcmp(name, "tab") == 0)
            text += QLatin1Char('\t');
        else if (std::strcmp(name, "br") == 0 || std::strcmp(name, "cr") == 0)
            text += QLatin1Char('\n');
        return Walk::Descend;
    };
    // walkElements does not visit its root, so the node is offered here first; without this, a
    // text element passed in directly would give nothing.
    if (node.type() == pugi::node_element)
        take(node);
    walkElements(node, take);
    return text;
}

QString normalizeWhitespace(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("[\\t\\r\\n ]+"));
    // No-break spaces turn into plain ones before the collapse, so a mix such as space, U+00A0,
    // newline ends up as one space.
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    text.replace(blanks, QStringLiteral(" "));
    return text.trimmed();
}

QString escapeMarkdown(QString text)
{
    // Backslashes first, so the ones added are not doubled. '<' and '&' keep
    // document text from becoming raw HTML or entities anywhere it lands.
    static const char kEscaped[] = {'\\', '*', '_', '`', '[', ']', '<', '&'};
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : qAsConst(text)) {
        // The ASCII test has to precede the cast: U+012A narrowed to a char is 0x2A, the asterisk,
        // and would gain a backslash.
        if (c.unicode() < 0x80 && std::memchr(kEscaped, char(c.unicode()), sizeof(kEscaped)))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// Line breaks collapse first because a newline would end the table row. The pipe is escaped last:
// done earlier, its backslash would be doubled and "a|b" would become "a\\|b", which splits the
// cell again.
QString tableCell(QString text)
{
    // Escaped like paragraph text, so a cell never becomes a link, a picture
    // or HTML in the table.
    return escapeMarkdown(normalizeWhitespace(std::move(text))).replace(QLatin1Char('|'), QLatin1String("\\|"));
}

// Three columns give "--- | --- | ---"; the caller adds the outer pipes.
QString tableSeparator(int columns)
{
    QStringList parts;
    for (int i = 0; i < columns; ++i)
        parts.append(QStringLiteral("---"));
    return parts.join(QLatin1String(" | "));
}

bool parseXml(const QByteArray& bytes, pugi::xml_document* document, QString* error)
{
    const pugi::xml_parse_result result =
        document->load_buffer(bytes.constData(), std::size_t(bytes.size()), kParseOptions, pugi::encoding_auto);
    if (result)
        return true;
    if (error)
        *error = OfficeMarkdownConverter::tr("XML parse failed: %1").arg(QString::fromUtf8(result.description()));
    return false;
}

bool hasDescendant(const pugi::xml_node& node, const char* localName)
{
    bool found = false;
    walkElements(node, [&](const pugi::xml_node& item) {
        // Stopping at the first match also keeps found from being overwritten by a later element.
        found = hasLocalName(item, localName);
        return found ? Walk::Stop : Walk::Descend;
    });
    return found;
}

bool statPart(const ZipArchive& package, const QString& name, ZipEntryStat* out)
{
    if (package.statEntry(name, out))
        return true;
    // Tries the name with all separators as backslashes, then all as slashes, for archives that
    // use the other kind. A variant equal to the name was already looked up and is skipped.
    for (const QString& variant : {QString(name).replace(QLatin1Char('/'), QLatin1Char('\\')),
                                   QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))}) {
        if (variant != name && package.statEntry(variant, out))
            return true;
    }
    return false;
}

QByteArray readXmlPart(const ZipArchive& package, const QString& name, QString* tooLarge)
{
    ZipEntryStat stat;
    // The archive refuses an entry over its own limit but still says its size.
    const bool readable = statPart(package, name, &stat);
    // Tested before readable, since an oversized entry can fail the lookup and would otherwise
    // pass for a missing one, leaving *tooLarge unset.
    if (stat.uncompressedSize > std::uint64_t(kMaxXmlPartBytes)) {
        if (tooLarge) {
            *tooLarge = ConvertError::resourceLimitExceeded(
                            QStringLiteral("maxXmlPartBytes"),
                            OfficeMarkdownConverter::tr("%1 declares %2 bytes, more than the %3 bytes allowed")
                                .arg(name, QString::number(stat.uncompressedSize), QString::number(kMaxXmlPartBytes)),
                            name)
                            .message();
        }
        return QByteArray();
    }
    if (!readable)
        return QByteArray();
    return package.readPart(name);
}

} // namespace office_markdown
