#include "preview/markdown_upload_sanitize.h"

#include "core/html_safety.h"

#include <QRegularExpression>
#include <QStringList>

#include <md4c.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace otl_markdown {
namespace {

// The readers whose view of a document counts: plain CommonMark, and
// CommonMark with tables (which change where code spans end), strikethrough,
// task lists and bare-URL links.
constexpr unsigned kDialects[] = {MD_DIALECT_COMMONMARK, MD_DIALECT_GITHUB};

bool isAsciiWordChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

// True when the line holds a complete script, style, iframe, object or embed
// element: an opening tag, its '>', and later its closing tag. One pass per
// name: a pattern search with a lazy body tries every opener up to the line's
// end, which takes minutes on a long line full of openers.
bool holdsActiveElement(const QString& line)
{
    static const QLatin1String names[] = {QLatin1String("script"), QLatin1String("style"),
                                          QLatin1String("iframe"), QLatin1String("object"),
                                          QLatin1String("embed")};
    for (const QLatin1String& name : names) {
        const QString opener = QLatin1Char('<') + name;
        // The first opener ends soonest; any closer after a later one is after it too.
        int at = line.indexOf(opener, 0, Qt::CaseInsensitive);
        while (at >= 0 && at + opener.size() < line.size() && isAsciiWordChar(line.at(at + opener.size())))
            at = line.indexOf(opener, at + opener.size(), Qt::CaseInsensitive);
        if (at < 0)
            continue;
        const int tagEnd = line.indexOf(QLatin1Char('>'), at + opener.size());
        if (tagEnd < 0)
            continue;
        const QString closer = QLatin1String("</") + name + QLatin1Char('>');
        if (line.indexOf(closer, tagEnd + 1, Qt::CaseInsensitive) >= 0)
            return true;
    }
    return false;
}

const QRegularExpression& tableSeparatorPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*\\|?(?:\\s*:?-{3,}:?\\s*\\|)+\\s*$"));
    return pattern;
}

const QRegularExpression& safeDataImagePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^data:image/(?:png|jpeg|jpg|gif|webp|bmp)[;,]"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// What one parse found, as byte offsets into the UTF-8 text.
struct Findings {
    const char* base = nullptr;
    MD_SIZE size = 0;
    int codeBlockDepth = 0;
    std::vector<std::pair<MD_SIZE, MD_SIZE>> html;
    std::vector<MD_SIZE> unsafeTargets;
    bool unlocatedUnsafeTarget = false;
    std::vector<MD_SIZE> codeBlockText;
    bool failed = false;

    bool offsetOf(const char* pointer, MD_SIZE length, MD_SIZE* offset) const
    {
        const auto begin = reinterpret_cast<std::uintptr_t>(base);
        const auto at = reinterpret_cast<std::uintptr_t>(pointer);
        if (!pointer || at < begin || at + length > begin + size)
            return false;
        *offset = static_cast<MD_SIZE>(at - begin);
        return true;
    }
};

QString decodeEntity(const QByteArray& entity)
{
    // "&#...;", "&#x...;" or "&name;"
    const QByteArray inner = entity.mid(1, entity.size() - 2);
    if (inner.startsWith('#')) {
        bool ok = false;
        const bool hex = inner.size() > 1 && (inner.at(1) == 'x' || inner.at(1) == 'X');
        const uint code = hex ? inner.mid(2).toUInt(&ok, 16) : inner.mid(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return QString(QChar(0xFFFD));
        const char32_t ucs4 = code;
        return QString::fromUcs4(&ucs4, 1);
    }
    static const std::pair<const char*, const char*> known[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"colon", ":"}, {"Tab", "\t"},
        {"NewLine", "\n"}, {"sol", "/"}, {"quest", "?"}, {"num", "#"}, {"period", "."},
    };
    for (const auto& entry : known) {
        if (inner == entry.first)
            return QString::fromLatin1(entry.second);
    }
    // Other names decode to characters a scheme cannot hold; dropping them
    // can only make a target look more like a scheme, never less.
    return QString();
}

QString decodeAttribute(const MD_ATTRIBUTE& attribute)
{
    QString decoded;
    for (int i = 0; attribute.substr_offsets[i] < attribute.size; ++i) {
        const MD_OFFSET begin = attribute.substr_offsets[i];
        const MD_OFFSET end = attribute.substr_offsets[i + 1];
        const char* text = attribute.text + begin;
        const int length = static_cast<int>(end - begin);
        switch (attribute.substr_types[i]) {
        case MD_TEXT_ENTITY: decoded += decodeEntity(QByteArray(text, length)); break;
        case MD_TEXT_NULLCHAR: decoded += QChar(0xFFFD); break;
        default: decoded += QString::fromUtf8(text, length); break;
        }
    }
    return decoded;
}

void checkTarget(Findings& findings, const MD_ATTRIBUTE& attribute, bool image)
{
    if (!isUnsafeLinkTarget(decodeAttribute(attribute), image))
        return;
    MD_SIZE offset = 0;
    // md4c points into the text itself when the target holds no escape or
    // entity; such a target is disarmed where it stands.
    if (findings.offsetOf(attribute.text, attribute.size, &offset))
        findings.unsafeTargets.push_back(offset);
    else
        findings.unlocatedUnsafeTarget = true;
}

int enterBlock(MD_BLOCKTYPE type, void*, void* userdata)
{
    if (type == MD_BLOCK_CODE)
        ++static_cast<Findings*>(userdata)->codeBlockDepth;
    return 0;
}

int leaveBlock(MD_BLOCKTYPE type, void*, void* userdata)
{
    if (type == MD_BLOCK_CODE)
        --static_cast<Findings*>(userdata)->codeBlockDepth;
    return 0;
}

int enterSpan(MD_SPANTYPE type, void* detail, void* userdata)
{
    auto& findings = *static_cast<Findings*>(userdata);
    if (type == MD_SPAN_A)
        checkTarget(findings, static_cast<MD_SPAN_A_DETAIL*>(detail)->href, false);
    else if (type == MD_SPAN_IMG)
        checkTarget(findings, static_cast<MD_SPAN_IMG_DETAIL*>(detail)->src, true);
    return 0;
}

int leaveSpan(MD_SPANTYPE, void*, void*)
{
    return 0;
}

int onText(MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size, void* userdata)
{
    auto& findings = *static_cast<Findings*>(userdata);
    MD_SIZE offset = 0;
    if (type == MD_TEXT_HTML) {
        if (findings.offsetOf(text, size, &offset))
            findings.html.emplace_back(offset, offset + size);
        else if (!std::all_of(text, text + size, [](char c) { return c == ' ' || c == '\t' || c == '\n'; }))
            findings.failed = true; // md4c's own line feeds and indents are harmless
    } else if (type == MD_TEXT_CODE && findings.codeBlockDepth > 0 && findings.offsetOf(text, size, &offset)) {
        findings.codeBlockText.push_back(offset);
    }
    return 0;
}

Findings parse(const char* text, MD_SIZE size, unsigned flags)
{
    Findings findings;
    findings.base = text;
    findings.size = size;
    MD_PARSER parser {};
    parser.abi_version = 0;
    parser.flags = flags;
    parser.enter_block = enterBlock;
    parser.leave_block = leaveBlock;
    parser.enter_span = enterSpan;
    parser.leave_span = leaveSpan;
    parser.text = onText;
    if (md_parse(text, size, &parser, &findings) != 0)
        findings.failed = true;
    return findings;
}

// Adds what a parse of a piece found, its offsets moved to the whole text.
void merge(Findings& all, const Findings& part, MD_SIZE pieceStart)
{
    all.failed = all.failed || part.failed;
    all.unlocatedUnsafeTarget = all.unlocatedUnsafeTarget || part.unlocatedUnsafeTarget;
    for (const auto& range : part.html)
        all.html.emplace_back(pieceStart + range.first, pieceStart + range.second);
    for (const MD_SIZE at : part.unsafeTargets)
        all.unsafeTargets.push_back(pieceStart + at);
    for (const MD_SIZE at : part.codeBlockText)
        all.codeBlockText.push_back(pieceStart + at);
}

bool isBlank(const char* begin, const char* end)
{
    return std::all_of(begin, end, [](char c) { return c == ' ' || c == '\t'; });
}

// A line that may be a table's delimiter row (quote markers aside).
bool mayBeDelimiterRow(const char* begin, const char* end)
{
    while (begin < end && (*begin == ' ' || *begin == '\t' || *begin == '>'))
        ++begin;
    bool dash = false;
    for (const char* c = begin; c < end; ++c) {
        if (*c == '-')
            dash = true;
        else if (*c != '|' && *c != ':' && *c != ' ' && *c != '\t')
            return false;
    }
    return dash;
}

// GitHub's table reader splits a row at its bars before it looks for code
// spans, so a backtick cannot hide a tag across cells there; md4c keeps such
// code spans whole. The cells of possible table rows that hold a backtick
// and a '<' are therefore also read on their own: each behind a letter that
// keeps it one inline paragraph, all in one text, apart by blank lines.
void scanTableCells(const QByteArray& text, Findings& all)
{
    std::vector<std::pair<int, int>> lines;
    for (int start = 0; start <= text.size();) {
        int end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        lines.emplace_back(start, end);
        start = end + 1;
    }
    const char* data = text.constData();
    std::vector<bool> inTable(lines.size(), false);
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto& header = lines[i - 1];
        if (!mayBeDelimiterRow(data + lines[i].first, data + lines[i].second)
            || std::find(data + header.first, data + header.second, '|') == data + header.second)
            continue;
        // A marked line carries the marks to the next blank line already.
        for (size_t j = i - 1;
             j < lines.size() && !inTable[j] && !isBlank(data + lines[j].first, data + lines[j].second); ++j)
            inTable[j] = true;
    }

    struct Cell {
        MD_SIZE inCells;
        MD_SIZE inText;
        MD_SIZE length;
    };
    std::vector<Cell> map;
    QByteArray cells;
    for (size_t i = 0; i < lines.size(); ++i) {
        const char* begin = data + lines[i].first;
        const char* end = data + lines[i].second;
        if (!inTable[i] || std::find(begin, end, '`') == end || std::find(begin, end, '<') == end)
            continue;
        int cellStart = lines[i].first;
        int backslashes = 0;
        for (int at = lines[i].first; at <= lines[i].second; ++at) {
            const bool lineEnd = at == lines[i].second;
            const bool bar = !lineEnd && data[at] == '|' && backslashes % 2 == 0;
            backslashes = !lineEnd && data[at] == '\\' ? backslashes + 1 : 0;
            if (!bar && !lineEnd)
                continue;
            if (!isBlank(data + cellStart, data + at)) {
                cells += 'x';
                map.push_back({static_cast<MD_SIZE>(cells.size()), static_cast<MD_SIZE>(cellStart),
                               static_cast<MD_SIZE>(at - cellStart)});
                cells.append(data + cellStart, at - cellStart);
                cells += "\n\n";
            }
            cellStart = at + 1;
        }
    }
    if (map.empty())
        return;

    const Findings found = parse(cells.constData(), static_cast<MD_SIZE>(cells.size()), MD_DIALECT_COMMONMARK);
    // Moves an offset in the cells' text to the whole text; false outside a cell.
    auto toText = [&map](MD_SIZE at, MD_SIZE* out) {
        const auto it = std::upper_bound(map.begin(), map.end(), at,
                                         [](MD_SIZE value, const Cell& cell) { return value < cell.inCells; });
        if (it == map.begin())
            return false;
        const Cell& cell = *(it - 1);
        if (at > cell.inCells + cell.length)
            return false;
        *out = cell.inText + (at - cell.inCells);
        return true;
    };
    all.failed = all.failed || found.failed;
    all.unlocatedUnsafeTarget = all.unlocatedUnsafeTarget || found.unlocatedUnsafeTarget;
    for (const auto& range : found.html) {
        MD_SIZE begin = 0;
        MD_SIZE end = 0;
        if (toText(range.first, &begin) && toText(range.second, &end) && begin <= end)
            all.html.emplace_back(begin, end);
        else
            all.failed = true;
    }
    for (const MD_SIZE at : found.unsafeTargets) {
        MD_SIZE inText = 0;
        if (toText(at, &inText))
            all.unsafeTargets.push_back(inText);
        else
            all.unlocatedUnsafeTarget = true;
    }
}

// Parses the text once per dialect, and its table cells once more, and
// merges what each parse found.
Findings scan(const QByteArray& text)
{
    Findings all;
    all.base = text.constData();
    all.size = static_cast<MD_SIZE>(text.size());
    for (const unsigned flags : kDialects)
        merge(all, parse(text.constData(), all.size, flags), 0);
    scanTableCells(text, all);
    return all;
}

void appendEscaped(QByteArray& out, char c)
{
    if (const char* entity = html::entity(char16_t(static_cast<unsigned char>(c))))
        out += entity;
    else
        out += c;
}

// Raw HTML becomes text showing the same characters; an unsafe target gets
// a leading '#', which turns it into a harmless in-page reference.
QByteArray applyFindings(const QByteArray& text, const Findings& findings)
{
    std::vector<bool> inHtml(static_cast<size_t>(text.size()), false);
    for (const auto& range : findings.html)
        std::fill(inHtml.begin() + range.first, inHtml.begin() + range.second, true);
    std::vector<MD_SIZE> inserts = findings.unsafeTargets;
    std::sort(inserts.begin(), inserts.end());
    inserts.erase(std::unique(inserts.begin(), inserts.end()), inserts.end());

    QByteArray out;
    out.reserve(text.size() + text.size() / 8);
    size_t nextInsert = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (nextInsert < inserts.size() && inserts[nextInsert] == static_cast<MD_SIZE>(i)) {
            out += '#';
            ++nextInsert;
        }
        if (inHtml[static_cast<size_t>(i)])
            appendEscaped(out, text.at(i));
        else
            out += text.at(i);
    }
    return out;
}

// No tag, autolink or link can start without an unescaped '<' or '['.
QByteArray escapeEveryOpener(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '[')
            out += "&#91;";
        else
            out += c;
    }
    return out;
}

// QString::fromUtf8 of a QByteArray stops at the first NUL; this does not.
QString fromUtf8(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

QStringList splitLines(const QString& text)
{
    return text.split(QLatin1Char('\n'));
}

} // namespace

QString normalizeLineEndings(const QString& markdown)
{
    QString text = markdown;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString htmlCodeFence(const QString& text)
{
    QString body = text;
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    int begin = 0;
    int end = body.size();
    while (begin < end && body.at(begin) == QLatin1Char('\n'))
        ++begin;
    while (end > begin && body.at(end - 1) == QLatin1Char('\n'))
        --end;
    if (begin == end)
        return QString();
    return QStringLiteral("```html\n") + body.mid(begin, end - begin) + QStringLiteral("\n```");
}

QString fenceHtmlTableRows(const QString& markdown)
{
    const QStringList lines = splitLines(markdown);
    auto isCandidate = [](const QString& line) {
        return line.contains(QLatin1Char('|')) && holdsActiveElement(line);
    };
    if (std::none_of(lines.begin(), lines.end(), isCandidate))
        return markdown;

    // Lines inside code blocks are code already; fencing them would end the block.
    const QByteArray utf8 = markdown.toUtf8();
    const Findings findings = scan(utf8);
    std::vector<MD_SIZE> lineStarts;
    lineStarts.reserve(static_cast<size_t>(lines.size()));
    MD_SIZE offset = 0;
    for (const QString& line : lines) {
        lineStarts.push_back(offset);
        offset += static_cast<MD_SIZE>(line.toUtf8().size()) + 1;
    }
    std::vector<bool> codeLine(static_cast<size_t>(lines.size()), false);
    for (const MD_SIZE at : findings.codeBlockText) {
        const auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), at);
        codeLine[static_cast<size_t>(it - lineStarts.begin() - 1)] = true;
    }

    QStringList out;
    out.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (codeLine[static_cast<size_t>(i)] || !isCandidate(line)) {
            out.append(line);
            continue;
        }
        QString cell = line.trimmed();
        if (cell.startsWith(QLatin1Char('|')) && cell.endsWith(QLatin1Char('|')) && cell.size() >= 2)
            cell = cell.mid(1, cell.size() - 2).trimmed();
        out.append(htmlCodeFence(cell));
        if (i + 1 < lines.size() && tableSeparatorPattern().match(lines.at(i + 1)).hasMatch())
            ++i;
    }
    return out.join(QLatin1Char('\n'));
}

QString escapeActiveHtml(const QString& markdown)
{
    QByteArray text = markdown.toUtf8();
    for (int round = 0; round < kMaxSanitizeRounds; ++round) {
        const Findings findings = scan(text);
        if (findings.failed || findings.unlocatedUnsafeTarget)
            break;
        if (findings.html.empty() && findings.unsafeTargets.empty())
            return fromUtf8(text);
        QByteArray next = applyFindings(text, findings);
        if (next == text)
            break;
        text = std::move(next);
    }
    return fromUtf8(escapeEveryOpener(text));
}

QString prepareForUpload(const QString& markdown)
{
    return escapeActiveHtml(fenceHtmlTableRows(normalizeLineEndings(markdown)));
}

bool hasActiveContent(const QString& markdown)
{
    const QByteArray text = markdown.toUtf8();
    const Findings findings = scan(text);
    return findings.failed || findings.unlocatedUnsafeTarget || !findings.html.empty()
        || !findings.unsafeTargets.empty();
}

bool isUnsafeLinkTarget(const QString& target, bool image)
{
    QString cleaned;
    cleaned.reserve(target.size());
    for (const QChar c : target) {
        if (c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            cleaned += c;
    }
    int start = 0;
    while (start < cleaned.size() && cleaned.at(start).unicode() <= 0x20)
        ++start;
    cleaned = cleaned.mid(start);

    int colon = -1;
    for (int i = 0; i < cleaned.size(); ++i) {
        const ushort c = cleaned.at(i).unicode();
        if (c == ':') {
            colon = i;
            break;
        }
        const bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool later = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!(alpha || (i > 0 && later)))
            return false; // no scheme: a relative target
    }
    if (colon <= 0)
        return false;
    const QString scheme = cleaned.left(colon).toLower();
    if (scheme == QLatin1String("data"))
        return !(image && safeDataImagePattern().match(cleaned).hasMatch());
    return scheme == QLatin1String("javascript") || scheme == QLatin1String("vbscript")
        || scheme == QLatin1String("file");
}

} // namespace otl_markdown
