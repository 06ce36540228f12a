// The conversion driver: page geometry, header and footer, notes and the body walk.
#include "core/color_value.h"
#include "docx_html/docx_html.h"

#include "core/office_open_error.h"
#include "docx_html/docx_html_internal.h"
#include "docx_html/xml_walk.h"

#include <QCoreApplication>

#include <algorithm>

namespace docx_html {
namespace {

const QString& closingTemplate()
{
    static const QString text = QStringLiteral("</body></html>");
    return text;
}

const QString& notesHeadingTemplate()
{
    static const QString text = QStringLiteral("<hr/><p style=\"font-size:10pt;color:#57606a;\"><b>%1</b></p>");
    return text;
}

// 脚注 and 尾注
const QString& footnotesHeading()
{
    static const QString text = QString::fromUtf16(u"\u811A\u6CE8");
    return text;
}

const QString& endnotesHeading()
{
    static const QString text = QString::fromUtf16(u"\u5C3E\u6CE8");
    return text;
}

// Returning true from the callback ends the walk, so the first match in document order wins.
// Without a match the result is a null node.
pugi::xml_node findReference(const pugi::xml_node& node, const char* name, const QString& type)
{
    pugi::xml_node found;
    findInSubtree(node, [&](const pugi::xml_node& item) {
        if (isNamed(item, name) && attr(item, "type") == type) {
            found = item;
            return true;
        }
        return false;
    });
    return found;
}

// The first header or footer reference of each type, found in one walk.
struct References {
    // The order is also the order of preference, as partPath takes the first usable entry.
    pugi::xml_node byType[3]; // default, first, even

    static int typeIndex(const QString& type)
    {
        if (type == QLatin1String("default"))
            return 0;
        if (type == QLatin1String("first"))
            return 1;
        return type == QLatin1String("even") ? 2 : -1;
    }
};

void findReferences(const pugi::xml_node& document, References* headers, References* footers)
{
    findInSubtree(document, [&](const pugi::xml_node& item) {
        References* found = isNamed(item, "headerReference") ? headers : isNamed(item, "footerReference") ? footers : nullptr;
        if (found) {
            const int index = References::typeIndex(attr(item, "type"));
            // A slot that is already filled is kept, so in a document with several sections the
            // earliest reference of each type counts. Types that typeIndex does not know give -1
            // and are passed over.
            if (index >= 0 && !found->byType[index])
                found->byType[index] = item;
        }
        // Returning false keeps the walk going to the end, because references of the other types
        // may still follow.
        return false;
    });
}

QString partPath(const References& references, const Relationships& relationships, const QString& typeSuffix)
{
    for (const pugi::xml_node& reference : references.byType) {
        const auto relationship = relationships.constFind(ooxml::relationshipId(reference));
        // An external target is no part of this package, so such a reference is passed over and
        // the next type is tried. With only an "even" reference present, its part is the one used.
        if (reference && relationship != relationships.cend() && !relationship->external)
            return relationship->target;
    }
    // Reached when no reference was usable; a part that is merely related to the document by type
    // is then accepted.
    return ooxml::relationshipTargetByType(relationships, typeSuffix);
}

void readInt(const pugi::xml_node& node, const char* name, int* value)
{
    bool ok = false;
    const int parsed = attr(node, name).toInt(&ok);
    // An absent or malformed attribute leaves the value as it was, which is how the defaults of
    // DocxSectionGeometry survive.
    if (ok)
        *value = parsed;
}

// The header or footer: its paragraphs and tables, and for the header its watermark.
QString headerFooterHtml(const ZipArchive& package, const QString& path, const DocxStyleMap& styles,
                         const DocxNumbering& numbering, DocxHtmlResult* result, DocxConversionState* state,
                         QString* watermark)
{
    pugi::xml_document part;
    if (path.isEmpty() || !loadDocxPart(package, path, &part))
        return QString();
    // Relationship ids are local to a part, so the header or footer needs its own table; looking
    // its ids up in the main document's would find the wrong targets.
    const Relationships relationships = ooxml::readRelationships(package, path);
    if (watermark)
        *watermark = docxWatermarkHtml(package, part, relationships, result, state);
    // Fresh counters, so that lists in a header or footer neither continue nor advance the
    // numbering of the body.
    DocxNumberState numberState;
    return docxPartHtml(package, part.document_element(), relationships, styles, numbering, &numberState, result,
                        state);
}

// Converts the body in document order and delivers it twice: as one running text in result->html
// and as separate entries in result->blocks, where page break markers stand between them. The
// number state belongs to the whole walk, so a list carries on across tables and content controls.
struct BodyWalk {
    const ZipArchive& package;
    const Relationships& relationships;
    const DocxStyleMap& styles;
    const DocxNumbering& numbering;
    DocxNumberState numberState;
    DocxHtmlResult* result;
    DocxConversionState* state;
    // True once something visible has followed the last break. It keeps a heading from causing a
    // break on a page that is still empty; blank fragments are stored but do not set it.
    bool contentSincePageBreak = false;

    void add(const QString& fragment)
    {
        if (fragment.isEmpty())
            return;
        result->html += fragment;
        result->blocks.append(fragment);
        if (!isBlankHtml(fragment))
            contentSincePageBreak = true;
    }

    void pageBreak()
    {
        // The marker goes into the blocks alone; the running html carries no trace of the break.
        result->blocks.append(docxPageBreakMarker());
        contentSincePageBreak = false;
    }

    void walk(const pugi::xml_node& parent)
    {
        for (const pugi::xml_node& item : parent.children()) {
            if (isNamed(item, "p")) {
                // Word leaves this mark where a page began when it last laid the document out. The
                // break is placed before the whole paragraph, even if the mark sits in the middle
                // of it, and is skipped while there are no blocks, so that no break comes first.
                if (hasLastRenderedPageBreak(item) && !result->blocks.isEmpty())
                    pageBreak();
                // pageBreak() above clears the flag, so a heading that also carries a rendered
                // break does not get two markers.
                if (contentSincePageBreak && isOversizedHeading(item, styles))
                    pageBreak();
                add(docxParagraphHtml(package, item, relationships, styles, numbering, &numberState, result, state));
                // Section properties inside a paragraph mark it as the last one of its section, so
                // the break comes after the paragraph, not before it.
                if (ooxml::child(ooxml::child(item, "pPr"), "sectPr"))
                    pageBreak();
            } else if (isNamed(item, "tbl")) {
                // Each chunk is added as a block of its own, while the running html receives them
                // one after another.
                const QStringList chunks = docxTableHtmlChunks(package, item, relationships, styles, numbering,
                                                               &numberState, result, state);
                for (const QString& chunk : chunks)
                    add(chunk);
            } else if (isNamed(item, "sdt")) {
                // The guard stays in scope for the whole recursive call, so nested content
                // controls are counted against the shared state. When it refuses, the content of
                // that control is left out and the walk goes on with the next sibling.
                NestingGuard guard(state);
                if (guard.allowed())
                    walk(ooxml::child(item, "sdtContent"));
            }
        }
    }
};

} // namespace

bool loadDocxPart(const ZipArchive& package, const QString& partName, pugi::xml_document* document)
{
    const QByteArray bytes = package.readPart(partName);
    // An absent and an empty part are treated alike; in both cases `document` is not touched.
    return !bytes.isEmpty() && ooxml::parseXml(bytes, *document);
}

DocxSectionGeometry readDocxSectionGeometry(const pugi::xml_node& document)
{
    DocxSectionGeometry geometry;
    const pugi::xml_node body = ooxml::descendant(document, "body");
    // Section properties directly under the body describe the last section; those of earlier
    // sections sit inside paragraphs. If the body has none, the first found anywhere is used. One
    // geometry thus serves the whole document.
    pugi::xml_node sectPr = ooxml::child(body, "sectPr");
    if (!sectPr)
        sectPr = ooxml::descendant(document, "sectPr");
    const pugi::xml_node pgSz = ooxml::child(sectPr, "pgSz");
    const pugi::xml_node pgMar = ooxml::child(sectPr, "pgMar");
    readInt(pgSz, "w", &geometry.pageWidth);
    readInt(pgSz, "h", &geometry.pageHeight);
    readInt(pgMar, "left", &geometry.marginLeft);
    readInt(pgMar, "right", &geometry.marginRight);
    readInt(pgMar, "top", &geometry.marginTop);
    readInt(pgMar, "bottom", &geometry.marginBottom);
    // Zero or negative sizes are raised to 1, so later arithmetic can rely on a positive page. The
    // margins are passed on as read, negative ones included.
    geometry.pageWidth = std::max(geometry.pageWidth, 1);
    geometry.pageHeight = std::max(geometry.pageHeight, 1);
    return geometry;
}

QColor readDocxPageBackground(const pugi::xml_node& document)
{
    // Anything but six hex digits ("auto", a short form, junk) is white: an
    // invalid colour would fill raster pages black.
    const QColor color = color_value::fromHex(attr(ooxml::descendant(document, "background"), "color"));
    return color.isValid() ? color : QColor(Qt::white);
}

pugi::xml_node findHeaderReference(const pugi::xml_node& node, const QString& type)
{
    return findReference(node, "headerReference", type);
}

pugi::xml_node findFooterReference(const pugi::xml_node& node, const QString& type)
{
    return findReference(node, "footerReference", type);
}

QString docxHeaderPartPath(const pugi::xml_node& document, const Relationships& relationships)
{
    References headers;
    References footers;
    findReferences(document, &headers, &footers);
    return partPath(headers, relationships, QStringLiteral("/header"));
}

QString docxFooterPartPath(const pugi::xml_node& document, const Relationships& relationships)
{
    References headers;
    References footers;
    findReferences(document, &headers, &footers);
    return partPath(footers, relationships, QStringLiteral("/footer"));
}

bool hasLastRenderedPageBreak(const pugi::xml_node& node)
{
    return findInSubtree(node, [](const pugi::xml_node& item) { return isNamed(item, "lastRenderedPageBreak"); });
}

// Converts the paragraphs, tables and content controls of a header, footer or note, and skips
// other elements. It takes the same kinds of element as BodyWalk but returns a plain string, with
// no blocks and no page breaks. The caller owns the number state, so numbering runs on through
// nested content controls and across calls that share it.
QString docxPartHtml(const ZipArchive& package, const pugi::xml_node& parent, const Relationships& relationships,
                     const DocxStyleMap& styles, const DocxNumbering& numbering, DocxNumberState* numberState,
                     DocxHtmlResult* result, DocxConversionState* state)
{
    QString html;
    for (const pugi::xml_node& item : parent.children()) {
        if (isNamed(item, "p")) {
            html += docxParagraphHtml(package, item, relationships, styles, numbering, numberState, result, state);
        } else if (isNamed(item, "tbl")) {
            html += docxTableHtml(package, item, relationships, styles, numbering, numberState, result, state);
        } else if (isNamed(item, "sdt")) {
            NestingGuard guard(state);
            if (guard.allowed()) {
                html += docxPartHtml(package, ooxml::child(item, "sdtContent"), relationships, styles, numbering,
                                     numberState, result, state);
            }
        }
    }
    return html;
}

DocxNoteMap docxNotesFor(const ZipArchive& package, const QString& partPath, const DocxStyleMap& styles,
                         const DocxNumbering& numbering, DocxHtmlResult* result, DocxConversionState* state)
{
    DocxNoteMap notes;
    pugi::xml_document part;
    if (partPath.isEmpty() || !loadDocxPart(package, partPath, &part))
        return notes;
    const Relationships relationships = ooxml::readRelationships(package, partPath);
    // Shared by the notes of this part, so a numbered list in one note can continue in the next.
    DocxNumberState numberState;
    for (const pugi::xml_node& note : part.document_element().children()) {
        if (!isNamed(note, "footnote") && !isNamed(note, "endnote"))
            continue;
        const QString type = attr(note, "type");
        // These entries hold the rule and the continuation text that Word puts between body and
        // notes; they are not notes that a reference in the text points to.
        if (type == QLatin1String("separator") || type == QLatin1String("continuationSeparator")
            || type == QLatin1String("continuationNotice"))
            continue;
        const QString id = attr(note, "id");
        if (id.isEmpty())
            continue;
        const QString html =
            docxPartHtml(package, note, relationships, styles, numbering, &numberState, result, state);
        // A note without any html stays out of the map and therefore never receives a number. If
        // an id occurs twice, the later note with html replaces the earlier one.
        if (!html.isEmpty())
            notes[id] = html;
    }
    return notes;
}

// Numbers notes by first mention in the text, not by id. References 5, 2, 5 give 5 the number 1
// and 2 the number 2. A reference whose note is unknown uses up no number, so the sequence has no
// gaps. `numbers` should be empty on entry, since counting starts at 1 whatever it holds.
void assignDocxNoteNumbers(const std::vector<QString>& referenceIds, const DocxNoteMap& notes,
                           std::map<QString, int>* numbers)
{
    int next = 1;
    for (const QString& id : referenceIds) {
        if (!notes.count(id) || numbers->count(id))
            continue;
        (*numbers)[id] = next++;
    }
}

QString docxNotesBlockHtml(const DocxNoteMap& notes, const std::map<QString, int>& numbers, const QString& heading)
{
    if (numbers.empty())
        return QString();
    // The map is ordered by id as text, which would put "10" before "2"; pairs led by the number
    // sort into reading order.
    std::vector<std::pair<int, QString>> ordered;
    for (const auto& [id, number] : numbers)
        ordered.emplace_back(number, id);
    std::sort(ordered.begin(), ordered.end());
    QString html = notesHeadingTemplate().arg(heading);
    for (const auto& [number, id] : ordered) {
        const auto note = notes.find(id);
        if (note == notes.end())
            continue;
        // The note is appended and not passed through arg(), so a "%1" in its own text stays as
        // written.
        html += QLatin1String("<div style=\"font-size:9.5pt;\"><p style=\"margin:0 0 2pt 0;\">[")
            + QString::number(number) + QLatin1String("]</p>") + note->second + QLatin1String("</div>");
    }
    return html;
}

// Turns the main document part and the parts related to it into the fields of `result`. The order
// of the steps matters: geometry and anchored objects come first, then header and footer, then the
// notes and their numbers, and the body last. Both failures return before `result` is touched, and
// `error` may be null.
bool buildDocxHtml(const ZipArchive& package, DocxHtmlResult* result, QString* error)
{
    ConvertError readError;
    const QByteArray bytes = package.readPart(QStringLiteral("word/document.xml"), &readError);
    // Checked before the empty-bytes test below, which would otherwise be able to report an
    // oversized part as a missing one.
    if (readError.kind == ConvertError::Kind::resourceLimit) {
        OfficeOpenError limit;
        limit.kind = OfficeOpenError::LimitExceeded;
        limit.part = QStringLiteral("word/document.xml");
        limit.limit = QStringLiteral("XML part size");
        if (error)
            *error = limit.message();
        return false;
    }
    pugi::xml_document document;
    if (bytes.isEmpty() || !ooxml::parseXml(bytes, document, error)) {
        // A message from the XML parser is kept; the general text is used when the part had no
        // bytes or the parser left none.
        if (error && (bytes.isEmpty() || error->isEmpty()))
            *error = QCoreApplication::translate("OfficeRenderer", "DOCX is missing word/document.xml");
        return false;
    }

    // Sizes are in twips, twentieths of a point. A page 12240 wide with margins of 1440 on both
    // sides has a content width of (12240 - 1440 - 1440) / 20 = 468 points, and margins wider than
    // the page end at the minimum of 1.
    const DocxSectionGeometry geometry = readDocxSectionGeometry(document);
    result->pageWidthTwips = geometry.pageWidth;
    result->pageHeightTwips = geometry.pageHeight;
    result->marginLeftTwips = geometry.marginLeft;
    result->marginRightTwips = geometry.marginRight;
    result->marginTopTwips = geometry.marginTop;
    result->marginBottomTwips = geometry.marginBottom;
    // In 64 bits: hostile margins near the int limits must not overflow.
    result->contentWidthPt =
        std::max(1.0, double(qint64(geometry.pageWidth) - geometry.marginRight - geometry.marginLeft) / 20.0);
    result->pageBackground = readDocxPageBackground(document);

    const QString mainPart = QStringLiteral("word/document.xml");
    const Relationships relationships = ooxml::readRelationships(package, mainPart);
    DocxConversionState state;
    // Runs before the first html is made, because the header, note and body conversions below all
    // receive the same state.
    collectAnchoredObjects(package, document, relationships, result, &state);

    const DocxStyleMap styles = readDocxStyles(package);
    const DocxNumbering numbering = readDocxNumbering(package);

    References headers;
    References footers;
    findReferences(document, &headers, &footers);
    result->headerHtml = headerFooterHtml(package, partPath(headers, relationships, QStringLiteral("/header")), styles,
                                          numbering, result, &state, &result->watermarkHtml);
    // No watermark is requested here, so the one taken from the header is not overwritten.
    result->footerHtml = headerFooterHtml(package, partPath(footers, relationships, QStringLiteral("/footer")), styles,
                                          numbering, result, &state, nullptr);

    // An assignment, which drops earlier html; it must come before the body walk, which only
    // appends.
    result->html = docxHtmlHeadTemplate();

    pugi::xml_node body;
    for (const pugi::xml_node& top : document.children()) {
        // Accepts a body at the top level as well as one below the root element. If neither
        // exists, `body` stays null and the document comes out without body text.
        body = isNamed(top, "body") ? top : ooxml::descendant(top, "body");
        if (body)
            break;
    }

    std::vector<QString> footnoteReferences;
    std::vector<QString> endnoteReferences;
    // The ids are gathered in document order, repeats included, because assignDocxNoteNumbers
    // derives the numbers from that order.
    findInSubtree(body, [&](const pugi::xml_node& item) {
        std::vector<QString>* ids = isNamed(item, "footnoteReference") ? &footnoteReferences
            : isNamed(item, "endnoteReference")                        ? &endnoteReferences
                                                                       : nullptr;
        const QString id = ids ? attr(item, "id") : QString();
        if (!id.isEmpty())
            ids->push_back(id);
        return false;
    });
    // Follows the relationship when there is one and otherwise tries the customary part name. A
    // wrong guess does no harm, since docxNotesFor returns an empty map for a part it cannot load.
    auto notesPath = [&](const char* suffix, const char* fallback) {
        const QString path = ooxml::relationshipTargetByType(relationships, QLatin1String(suffix));
        return path.isEmpty() ? QLatin1String(fallback) : path;
    };
    // The notes are converted before numbering because only a note that produced html may take a
    // number.
    const DocxNoteMap footnotes = docxNotesFor(package, notesPath("/footnotes", "word/footnotes.xml"), styles,
                                               numbering, result, &state);
    const DocxNoteMap endnotes =
        docxNotesFor(package, notesPath("/endnotes", "word/endnotes.xml"), styles, numbering, result, &state);
    // Footnotes and endnotes count separately, each from 1. Both maps have to be complete before
    // the body walk, which hands `result` on to the paragraph conversion.
    assignDocxNoteNumbers(footnoteReferences, footnotes, &result->footnoteNumbers);
    assignDocxNoteNumbers(endnoteReferences, endnotes, &result->endnoteNumbers);

    // The empty braces give the body its own fresh list counters, apart from those used for
    // header, footer and notes.
    BodyWalk walk {package, relationships, styles, numbering, {}, result, &state};
    walk.walk(body);

    // The notes follow the last body block, footnotes before endnotes, with no page break marker
    // put in front of them. An empty string means that no note of that kind was numbered.
    for (const QString& block : {docxNotesBlockHtml(footnotes, result->footnoteNumbers, footnotesHeading()),
                                 docxNotesBlockHtml(endnotes, result->endnoteNumbers, endnotesHeading())}) {
        if (block.isEmpty())
            continue;
        result->html += block;
        result->blocks.append(block);
    }
    result->html += closingTemplate();
    return true;
}

// Ends with the body element open; buildDocxHtml appends the content and then closingTemplate() to
// complete the document.
const QString& docxHtmlHeadTemplate()
{
    static const QString text = QStringLiteral(
        "<html><head><style>html,body{background:#ffffff;}body{font-family:'Times New Roman','Helvetica Neue','Arial',"
        "'PingFang SC',sans-serif;color:#1f2328;}p{margin:0 0 10px 0;line-height:1.35;white-space:pre-wrap;}h1,h2,h3,"
        "h4,h5,h6{margin:12px 0 8px 0;line-height:1.25;font-weight:700;}table{margin:0 0 8pt 0;border-collapse:"
        "collapse;border-color:#d0d7de;}td,th{vertical-align:top;border-color:#d0d7de;}td p,th p,td h1,td h2,td h3,"
        "td h4,td h5,td h6{margin:0 0 2pt 0;line-height:1.25;}img{max-width:100%;height:auto;}</style></head><body>");
    return text;
}

// Repeats the rules of docxHtmlHeadTemplate and adds a zero body margin, so a style change usually
// has to be made in both. The "100%" in the img rule is no place marker for arg(), as no digit
// follows the percent sign.
const QString& docxHtmlDocumentTemplate()
{
    static const QString text = QStringLiteral(
        "<html><head><style>html,body{background:#ffffff;}body{font-family:'Times New Roman','Helvetica Neue','Arial',"
        "'PingFang SC',sans-serif;color:#1f2328;margin:0;}p{margin:0 0 10px 0;line-height:1.35;white-space:pre-wrap;}"
        "h1,h2,h3,h4,h5,h6{margin:12px 0 8px 0;line-height:1.25;font-weight:700;}table{margin:0 0 8pt 0;"
        "border-collapse:collapse;border-color:#d0d7de;}td,th{vertical-align:top;border-color:#d0d7de;}td p,th p,td "
        "h1,td h2,td h3,td h4,td h5,td h6{margin:0 0 2pt 0;line-height:1.25;}img{max-width:100%;height:auto;}</style>"
        "</head><body>%1</body></html>");
    return text;
}

QString docxPageHtml(const QString& block)
{
    // arg() runs once and does not scan the inserted text, so a "%1" inside the block survives.
    return docxHtmlDocumentTemplate().arg(block);
}

// BodyWalk relies on this to decide whether a page already shows something. An empty string counts
// as blank.
bool isBlankHtml(const QString& html)
{
    // One pass: a picture or table tag, or any character outside the tags
    // other than white space, a no-break space or "&nbsp;", is content.
    bool inTag = false;
    for (int i = 0; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            // Five characters are enough for the longer of the two names. A closing tag begins
            // with "/" and so does not match.
            const QStringRef rest = html.midRef(i + 1, 5);
            if (rest.startsWith(QLatin1String("img"), Qt::CaseInsensitive)
                || rest.startsWith(QLatin1String("table"), Qt::CaseInsensitive))
                return false;
            inTag = true;
        } else if (c == QLatin1Char('>')) {
            inTag = false;
        } else if (!inTag) {
            if (c == QLatin1Char('&') && html.midRef(i, 6) == QLatin1String("&nbsp;")) {
                // Together with the loop's own step this passes the six characters of "&nbsp;".
                // Other entities are not recognised, so their "&" counts as content.
                i += 5;
                continue;
            }
            if (!c.isSpace() && c != QChar(0x00A0))
                return false;
        }
    }
    return true;
}

} // namespace docx_html
