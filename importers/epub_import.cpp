#include "importers/epub_import.h"

#include "core/bounded_image.h"
#include "core/convert_error.h"
#include "core/log.h"
#include "core/zip_archive.h"
#include "docmodel/docx_xml.h"
#include "importers/html_tolerant.h"
#include "importers/import_limits.h"
#include "importers/package_reader.h"
#include "importers/paragraph_runs.h"

#include <pugixml.hpp>

#include <QCoreApplication>
#include <QSet>
#include <QSize>
#include <QUrl>

#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace docmodel {
namespace {

const char* localPart(const char* name)
{
    const char* colon = std::strchr(name, ':');
    return colon ? colon + 1 : name;
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Names match by local name, ASCII case ignored: P, xhtml:p and p are one.
bool namedLike(const char* name, const char* lowerName)
{
    const char* local = localPart(name);
    while (*local && *lowerName && lowerAscii(*local) == *lowerName) {
        ++local;
        ++lowerName;
    }
    return *local == 0 && *lowerName == 0;
}

bool isNamed(const pugi::xml_node& node, const char* lowerName)
{
    return node.type() == pugi::node_element && namedLike(node.name(), lowerName);
}

QString attribute(const pugi::xml_node& node, const char* lowerName)
{
    for (pugi::xml_attribute attr = node.first_attribute(); attr; attr = attr.next_attribute()) {
        if (namedLike(attr.name(), lowerName))
            return QString::fromUtf8(attr.value());
    }
    return QString();
}

// The element itself, else the first match below it in document order.
pugi::xml_node findNamed(const pugi::xml_node& node, const char* lowerName)
{
    if (!node || isNamed(node, lowerName))
        return node;
    for (pugi::xml_node item = node.first_child(); item; item = nextInSubtree(item, node)) {
        if (isNamed(item, lowerName))
            return item;
    }
    return pugi::xml_node();
}

// 1 to 6 for h1 to h6, else 0.
int headingLevel(const pugi::xml_node& node)
{
    if (node.type() != pugi::node_element)
        return 0;
    const char* local = localPart(node.name());
    if (lowerAscii(local[0]) == 'h' && local[1] >= '1' && local[1] <= '6' && local[2] == 0)
        return local[1] - '0';
    return 0;
}

// Elements that stand as blocks of their own in a browser, though the walk
// reads through them: their text never runs into the text beside them.
bool isBlockBoundary(const pugi::xml_node& node)
{
    static const char* const names[] = {
        "div",   "section", "article", "aside", "header", "footer", "nav",     "main",  "figure", "address",
        "dl",    "dt",      "dd",      "table", "thead",  "tbody",  "tfoot",   "tr",    "td",     "th",
        "caption", "pre",   "hr",      "form",  "fieldset", "details", "summary", "center", "hgroup",
    };
    for (const char* name : names) {
        if (isNamed(node, name))
            return true;
    }
    return false;
}

// The elements that make one paragraph each.
bool isBlockParagraph(const pugi::xml_node& node)
{
    return isNamed(node, "p") || headingLevel(node) > 0 || isNamed(node, "li") || isNamed(node, "blockquote")
        || isNamed(node, "figcaption");
}

// Inside a formula, white space between its parts is layout, not a space.
bool inMath(pugi::xml_node node)
{
    for (; node && node.type() == pugi::node_element; node = node.parent()) {
        if (isNamed(node, "math"))
            return true;
    }
    return false;
}

bool isTextNode(const pugi::xml_node& node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

bool isCollapsedSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\v')
        || c == QLatin1Char('\f') || c == QLatin1Char('\r');
}

// Each run of ASCII white space becomes one space (no Unicode spaces).
QString collapseSpaces(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool inSpace = false;
    for (const QChar c : text) {
        if (isCollapsedSpace(c)) {
            if (!inSpace)
                out += QLatin1Char(' ');
            inSpace = true;
        } else {
            out += c;
            inSpace = false;
        }
    }
    return out;
}

QString folderOf(const QString& name)
{
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : name.left(slash);
}

// The body of a book's page, in twips: Letter with one-inch margins.
QSize pageContent()
{
    const Section page;
    return QSize(page.pageWidthTwips - page.marginLeftTwips - page.marginRightTwips,
                 page.pageHeightTwips - page.marginTopTwips - page.marginBottomTwips);
}

const QString& tooLargeMessage()
{
    static const QString message = QStringLiteral("The EPUB package is too large to read (over 512 MiB inflated).");
    return message;
}

// The paragraph being filled by the walks.
class EpubParagraphBuilder {
public:
    explicit EpubParagraphBuilder(Document& document) : runs_(document) {}

    bool isOpen() const { return open_; }
    void open(const ParaProps& props);
    void appendText(const QString& text, const CharProps& chp, const QString& href);
    void appendLineBreak(const CharProps& chp, const QString& href);
    void appendObject(int object, const CharProps& chp);
    void flush(std::vector<Block>& blocks);
    void reset();

    CharProps paragraphMarkChp;

private:
    ParagraphRuns runs_;
    ParaProps paraProps_;
    bool open_ = false;
};

void EpubParagraphBuilder::open(const ParaProps& props)
{
    runs_.clear();
    paraProps_ = props;
    open_ = true;
}

void EpubParagraphBuilder::appendText(const QString& text, const CharProps& chp, const QString& href)
{
    QString collapsed = collapseSpaces(text);
    if (collapsed.isEmpty())
        return;
    if (!open_)
        open(ParaProps());
    // White space collapses across inline elements too: none at the start of
    // a paragraph or a line, none after a space.
    const QString& before = runs_.text();
    if (collapsed.startsWith(QLatin1Char(' '))
        && (before.isEmpty() || before.endsWith(QLatin1Char(' ')) || before.endsWith(QLatin1Char('\n'))))
        collapsed.remove(0, 1);
    if (collapsed.isEmpty())
        return;
    runs_.appendText(collapsed, chp, href);
}

void EpubParagraphBuilder::appendLineBreak(const CharProps& chp, const QString& href)
{
    if (!open_)
        open(ParaProps());
    if (!runs_.isEmpty())
        runs_.appendText(QStringLiteral("\n"), chp, href);
}

void EpubParagraphBuilder::appendObject(int object, const CharProps& chp)
{
    if (!open_)
        open(ParaProps());
    runs_.appendObject(object, chp);
}

// White space leaves both ends of the paragraph and its spans move with the
// text that is left; an empty paragraph gives no block.
void EpubParagraphBuilder::flush(std::vector<Block>& blocks)
{
    if (!open_)
        return;
    Paragraph paragraph;
    runs_.take(&paragraph, true);
    paragraph.paraProps = paraProps_;
    paragraph.paraMarkChp = paragraphMarkChp;
    if (!paragraph.text.isEmpty())
        blocks.push_back(makeParagraphBlock(std::move(paragraph)));
    paraProps_ = ParaProps();
    open_ = false;
}

void EpubParagraphBuilder::reset()
{
    runs_.clear();
    paraProps_ = ParaProps();
    paragraphMarkChp = CharProps();
    open_ = false;
}

class EpubImporter {
public:
    EpubImporter(PackageReader& package, Document& document, const RenderToken& cancel)
        : package_(package), document_(document), builder_(document), cancel_(cancel)
    {
    }

    bool import(QString* error);

private:
    // The entry an href names: as written, else percent-decoded.
    QString findEntry(const QString& resolved) const;
    void walkBlocks(const pugi::xml_node& element, std::vector<Block>& blocks, int listDepth, int xmlDepth);
    void walkBlockNode(const pugi::xml_node& child, const pugi::xml_node& element, std::vector<Block>& blocks,
                       int listDepth, int xmlDepth);
    void blockParagraph(const pugi::xml_node& element, std::vector<Block>& blocks, int listDepth, int xmlDepth);
    void walkInline(const pugi::xml_node& element, const CharProps& chp, const QString& href, int xmlDepth);
    void addImage(const pugi::xml_node& image, const CharProps& chp);
    // A chapter of one picture and no text (a cover, a painting) shows it as
    // large as the page takes.
    void fitLonePicture(std::size_t firstBlock);

    PackageReader& package_;
    Document& document_;
    EpubParagraphBuilder builder_;
    QString documentDirectory_;
    const RenderToken& cancel_;
    // The block paragraph whose inline content is being walked: a list
    // inside it ends it and starts paragraphs of its own.
    struct OpenBlock {
        std::vector<Block>* blocks = nullptr;
        int listDepth = 0;
        ParaProps continuation; // the paragraph's properties after such a block
        CharProps markChp;
    };
    OpenBlock openBlock_;
};

QString EpubImporter::findEntry(const QString& resolved) const
{
    if (package_.contains(resolved))
        return resolved;
    const QString decoded = QUrl::fromPercentEncoding(resolved.toUtf8());
    if (decoded != resolved && package_.contains(decoded))
        return decoded;
    return QString();
}

bool EpubImporter::import(QString* error)
{
    const QString containerName = QStringLiteral("META-INF/container.xml");
    if (!package_.contains(containerName))
        return failImport(error, QStringLiteral("The file is not an EPUB package (container.xml missing)."));
    pugi::xml_document container;
    if (!parseXmlBytes(package_.read(containerName), &container)) {
        if (package_.overBudget())
            return failImport(error, tooLargeMessage());
        return failImport(error, QStringLiteral("Cannot parse EPUB container.xml."));
    }

    const QString opfPath = attribute(findNamed(container.document_element(), "rootfile"), "full-path");
    pugi::xml_document opf;
    if (opfPath.isEmpty() || !parseXmlBytes(package_.read(opfPath), &opf)) {
        if (package_.overBudget())
            return failImport(error, tooLargeMessage());
        return failImport(error, QStringLiteral("Cannot parse the EPUB package document (OPF)."));
    }
    const QString opfDirectory = folderOf(opfPath);

    std::map<QString, QString> manifest;
    const pugi::xml_node manifestElement = findNamed(opf.document_element(), "manifest");
    for (pugi::xml_node item = manifestElement.first_child(); item; item = item.next_sibling()) {
        if (isNamed(item, "item"))
            manifest[attribute(item, "id")] = attribute(item, "href");
    }
    // Each chapter is imported once however often the spine names it (by
    // its entry, whose name the package matches in any ASCII case), and the
    // spine stops at its limit; either cut is said.
    std::vector<QString> spine;
    QSet<QString> chapterEntries;
    bool spineCut = false;
    const pugi::xml_node spineElement = findNamed(opf.document_element(), "spine");
    for (pugi::xml_node itemref = spineElement.first_child(); itemref; itemref = itemref.next_sibling()) {
        // Each look-up scans the package's names: thousands take a while.
        if (isCancelled(cancel_))
            return failImport(error, QStringLiteral("The EPUB import was cancelled."));
        if (!isNamed(itemref, "itemref") || attribute(itemref, "linear") == QLatin1String("no"))
            continue;
        const auto found = manifest.find(attribute(itemref, "idref"));
        if (found == manifest.end())
            continue;
        QString entry = findEntry(resolveEpubHref(opfDirectory, found->second));
        QString key = entry;
        for (QChar& c : key) {
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                c = QChar(c.unicode() - 'A' + 'a');
        }
        if (!key.isEmpty() && chapterEntries.contains(key)) {
            spineCut = true;
            continue;
        }
        if (int(spine.size()) >= import_limits::kMaxEpubSpineChapters) {
            spineCut = true;
            break;
        }
        chapterEntries.insert(key);
        spine.push_back(std::move(entry)); // empty when the package lacks it
    }
    if (spineCut)
        document_.warnings.append(ConvertError::contentLimitWarning());
    if (spine.empty())
        return failImport(error, QStringLiteral("The EPUB spine is empty."));

    document_.sections.push_back(Section());
    bool walkedOne = false;
    QStringList leftOut; // chapters left out for their size
    std::int64_t tolerantBytes = 0;
    for (const QString& name : spine) {
        // A book of thousands of chapters takes a second or more to read.
        if (isCancelled(cancel_))
            return failImport(error, QStringLiteral("The EPUB import was cancelled."));
        if (name.isEmpty())
            continue;
        const QByteArray bytes = package_.read(name);
        pugi::xml_document xhtml;
        if (!parseXmlBytes(bytes, &xhtml)) {
            // Not well-formed XHTML: read as a browser would, said in the log.
            // The tolerant parser is slow and large per byte: the book's chapters
            // read by it share one budget.
            const bool tooLarge = bytes.size() > import_limits::kMaxTolerantHtmlBytes
                || tolerantBytes + bytes.size() > import_limits::kMaxTolerantHtmlBookBytes;
            if (tooLarge || !parseHtmlTolerantly(bytes, &xhtml)) {
                if (tooLarge) {
                    leftOut.append(QCoreApplication::translate("EpubImporter",
                                                               "The chapter %1 is not well-formed XHTML and too large "
                                                               "to read as HTML; it was left out.")
                                       .arg(name));
                    document_.warnings.append(leftOut.back());
                }
                continue;
            }
            tolerantBytes += bytes.size();
            writeLog(L"GlimraHost",
                     QStringLiteral("epubChapterReadAsHtml entry=%1 reason=not well-formed XHTML").arg(name));
            document_.warnings.append(
                QCoreApplication::translate("EpubImporter", "The chapter %1 is not well-formed XHTML; it was read as HTML.")
                    .arg(name));
        }
        const pugi::xml_node body = findNamed(xhtml.document_element(), "body");
        if (!body)
            continue;
        if (walkedOne)
            document_.mainStory.push_back(makePageBreakBlock());
        walkedOne = true;
        documentDirectory_ = folderOf(name);
        builder_.reset();
        const std::size_t first = document_.mainStory.size();
        walkBlocks(body, document_.mainStory, 0, 0);
        builder_.flush(document_.mainStory);
        fitLonePicture(first);
        if (package_.overBudget())
            break;
    }
    if (package_.overBudget())
        return failImport(error, tooLargeMessage());
    if (!leftOut.isEmpty())
        document_.warnings.append(ConvertError::contentLimitWarning());
    // Nothing else to show: say why the chapters are missing.
    if (document_.mainStory.empty() && !leftOut.isEmpty())
        return failImport(error, leftOut.join(QLatin1Char('\n')));
    return !document_.mainStory.empty();
}

void EpubImporter::walkBlocks(const pugi::xml_node& element, std::vector<Block>& blocks, int listDepth,
                              int xmlDepth)
{
    if (++xmlDepth > import_limits::kMaxXmlDepth)
        return;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        walkBlockNode(child, element, blocks, listDepth, xmlDepth);
}

void EpubImporter::walkBlockNode(const pugi::xml_node& child, const pugi::xml_node& element,
                                 std::vector<Block>& blocks, int listDepth, int xmlDepth)
{
    if (isTextNode(child)) {
        const QString text = QString::fromUtf8(child.value());
        // White space between two inline elements separates their words;
        // at a paragraph's ends it is trimmed.
        if (text.trimmed().isEmpty()) {
            if (builder_.isOpen() && !inMath(element))
                builder_.appendText(QStringLiteral(" "), CharProps(), QString());
            return;
        }
        // Loose text joins the open paragraph or opens a plain one.
        builder_.paragraphMarkChp = CharProps();
        builder_.appendText(text, CharProps(), QString());
    } else if (child.type() != pugi::node_element) {
        return;
    } else if (isBlockParagraph(child)) {
        blockParagraph(child, blocks, listDepth, xmlDepth);
    } else if (isNamed(child, "img") || isNamed(child, "image")) {
        // A picture outside any paragraph (alone in the body, in a figure
        // or an svg) joins the open paragraph or opens a plain one.
        addImage(child, CharProps());
    } else if (isNamed(child, "ul") || isNamed(child, "ol")) {
        builder_.flush(blocks);
        if (listDepth < import_limits::kMaxNestedLists)
            walkBlocks(child, blocks, listDepth + 1, xmlDepth);
    } else if (isBlockBoundary(child)) {
        builder_.flush(blocks);
        walkBlocks(child, blocks, listDepth, xmlDepth);
        builder_.flush(blocks);
    } else if (!isNamed(child, "script") && !isNamed(child, "style") && !isNamed(child, "head")) {
        walkBlocks(child, blocks, listDepth, xmlDepth);
    }
}

void EpubImporter::blockParagraph(const pugi::xml_node& element, std::vector<Block>& blocks, int listDepth,
                                  int xmlDepth)
{
    builder_.flush(blocks);
    CharProps chp;
    ParaProps props;
    if (const int level = headingLevel(element)) {
        static const int sizes[] = {36, 30, 26, 24, 24, 24};
        chp.bold = true;
        chp.sizeHalfPoints = sizes[level - 1];
        // The model counts levels from 0: h1 is the top level.
        props.outlineLevel = level - 1;
        props.spacingBeforeTwips = 240;
        props.spacingAfterTwips = 120;
    } else if (isNamed(element, "li")) {
        props.labelText = QString(QChar(0x2022));
        props.indentLeftTwips = 360 * listDepth + 360;
    } else if (isNamed(element, "blockquote")) {
        props.indentLeftTwips = 720;
        props.indentRightTwips = 720;
    }
    builder_.paragraphMarkChp = chp;
    builder_.open(props);
    const OpenBlock outer = openBlock_;
    openBlock_.blocks = &blocks;
    openBlock_.listDepth = listDepth;
    openBlock_.continuation = props;
    openBlock_.continuation.labelText.clear();
    openBlock_.markChp = chp;
    walkInline(element, chp, QString(), xmlDepth);
    openBlock_ = outer;
    builder_.flush(blocks);
}

void EpubImporter::walkInline(const pugi::xml_node& element, const CharProps& chp, const QString& href,
                              int xmlDepth)
{
    if (++xmlDepth > import_limits::kMaxXmlDepth)
        return;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (isTextNode(child)) {
            builder_.appendText(QString::fromUtf8(child.value()), chp, href);
            continue;
        }
        if (child.type() != pugi::node_element)
            continue;
        if (openBlock_.blocks && (isNamed(child, "ul") || isNamed(child, "ol") || isNamed(child, "li"))) {
            // A nested list and its items are paragraphs of their own, not text of this one.
            const OpenBlock open = openBlock_;
            builder_.flush(*open.blocks);
            walkBlockNode(child, element, *open.blocks, open.listDepth, xmlDepth);
            builder_.flush(*open.blocks);
            builder_.paragraphMarkChp = open.markChp;
            builder_.open(open.continuation);
            continue;
        }
        CharProps inner = chp;
        if (isNamed(child, "b") || isNamed(child, "strong")) {
            inner.bold = true;
        } else if (isNamed(child, "i") || isNamed(child, "em")) {
            inner.italic = true;
        } else if (isNamed(child, "a")) {
            walkInline(child, chp, attribute(child, "href"), xmlDepth);
            continue;
        } else if (isNamed(child, "br")) {
            builder_.appendLineBreak(chp, href);
            continue;
        } else if (isNamed(child, "img") || isNamed(child, "image")) {
            addImage(child, chp);
            continue;
        } else if (isNamed(child, "sup")) {
            inner.vertAlign = CharProps::kSuperscript;
        } else if (isNamed(child, "sub")) {
            inner.vertAlign = CharProps::kSubscript;
        }
        walkInline(child, inner, href, xmlDepth);
    }
}

void EpubImporter::addImage(const pugi::xml_node& image, const CharProps& chp)
{
    // An svg picture names its source in (xlink:)href.
    const QString src = isNamed(image, "img") ? attribute(image, "src") : attribute(image, "href");
    // Remote pictures are never fetched.
    if (src.isEmpty() || src.startsWith(QLatin1String("http")))
        return;
    const QString name = findEntry(resolveEpubHref(documentDirectory_, src));
    const QByteArray bytes = name.isEmpty() ? QByteArray() : package_.read(name);
    if (bytes.isEmpty())
        return;
    DrawingObject object;
    object.kind = DrawingObject::kImage;
    object.placement = DrawingObject::kInline;
    object.imageBytes = bytes;
    // Its own size at 96 pixels an inch, within the page; 2 by 1.5 inches
    // when it cannot be read (the book's CSS sizes are not).
    const QSize pixels = bounded_image::declaredSize(bytes);
    if (pixels.isEmpty()) {
        object.widthTwips = 2880;
        object.heightTwips = 2160;
    } else {
        const QSize fitted = QSize(pixels.width(), pixels.height()).scaled(pageContent(), Qt::KeepAspectRatio);
        const bool larger = std::int64_t(pixels.width()) * 15 > pageContent().width()
            || std::int64_t(pixels.height()) * 15 > pageContent().height();
        object.widthTwips = larger ? fitted.width() : pixels.width() * 15;
        object.heightTwips = larger ? fitted.height() : pixels.height() * 15;
    }
    document_.objects.push_back(std::move(object));
    builder_.appendObject(int(document_.objects.size()) - 1, chp);
}

void EpubImporter::fitLonePicture(std::size_t firstBlock)
{
    int picture = -1;
    for (std::size_t i = firstBlock; i < document_.mainStory.size(); ++i) {
        const Block& block = document_.mainStory[i];
        if (block.type != Block::kParagraph)
            return;
        for (const QChar c : block.paragraph.text) {
            if (c != QChar(0xFFFC) && !c.isSpace())
                return;
        }
        for (const Span& span : block.paragraph.spans) {
            if (span.object < 0)
                continue;
            if (picture >= 0)
                return;
            picture = span.object;
        }
    }
    if (picture < 0 || std::size_t(picture) >= document_.objects.size())
        return;
    DrawingObject& object = document_.objects[std::size_t(picture)];
    if (object.widthTwips <= 0 || object.heightTwips <= 0)
        return;
    // A little short of the full height, so that the line it stands on fits.
    const QSize room(pageContent().width(), pageContent().height() * 97 / 100);
    const QSize fitted = QSize(object.widthTwips, object.heightTwips).scaled(room, Qt::KeepAspectRatio);
    object.widthTwips = fitted.width();
    object.heightTwips = fitted.height();
}

} // namespace

QString resolveEpubHref(const QString& baseDirectory, const QString& href)
{
    const QString path = href.left(href.indexOf(QLatin1Char('#')));
    QStringList segments;
    if (!path.startsWith(QLatin1Char('/')) && !baseDirectory.isEmpty())
        segments = baseDirectory.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& segment : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (segment == QLatin1String("."))
            continue;
        if (segment == QLatin1String("..")) {
            if (!segments.isEmpty())
                segments.removeLast();
            continue;
        }
        segments.append(segment);
    }
    return segments.join(QLatin1Char('/'));
}

bool buildEpubPreviewModelFromArchive(const ZipArchive& archive, Document* document, QString* error,
                                      const RenderToken& cancel)
{
    return importPackage(archive, document, error, QStringLiteral("The EPUB document has no readable content."),
                         [&cancel](PackageReader& package, Document& built, QString* message) {
                             return EpubImporter(package, built, cancel).import(message);
                         });
}

bool buildEpubPreviewModel(const QString& path, Document* document, QString* error, const RenderToken& cancel)
{
    return importPackageFile(path, document, error,
                             QStringLiteral("The file is not an EPUB package (container.xml missing)."),
                             [&cancel](const ZipArchive& archive, Document* built, QString* message) {
                                 return buildEpubPreviewModelFromArchive(archive, built, message, cancel);
                             });
}

} // namespace docmodel
