/*
 * Turns an ODT package into the document model: XML parts are read and parsed, a style sheet is
 * filled, and the text body is then walked into paragraph, table and page-break blocks. Block and
 * inline walks call each other, since a paragraph may hold a text box or deleted blocks and a
 * table cell holds blocks again; one depth record travels through both and bounds the recursion.
 * The order in import() matters: font declarations precede styles, and page layout, styles and
 * tracked changes precede the body walk, which looks them up. Walks share the remaining space
 * budget, the open insertions and the deletion counter. The two entry points at the end hand this
 * work to the common package helpers.
 */
#include "importers/odt_import.h"

#include "core/bounded_image.h"
#include "core/office_open_error.h"
#include "core/zip_archive.h"
#include "docmodel/docx_xml.h"
#include "importers/import_limits.h"
#include "importers/odt_styles.h"
#include "importers/package_reader.h"
#include "importers/paragraph_runs.h"

#include <pugixml.hpp>

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace docmodel {
namespace {

using odt::parseLength;

// Where a walk stands: list levels, XML levels below the body and tables
// around it, each bounded.
struct WalkDepth {
    // Also sets the indent: appendParagraph adds 360 twips per level. Table cells start again at
    // 0.
    int list = 0;
    // Raised on entry by both walkBlocks and walkInline, so nesting that alternates between blocks
    // and inline content still counts as one depth.
    int xml = 0;
    // Raised by buildTable for the cells it fills; never reset, so a table inside a list inside a
    // cell still counts.
    int tables = 0;
};

// Gives the fallback when the attribute does not parse as a number. The result is not
// range-checked, so it may be zero, negative or huge, and callers bound it before using it as a
// count or a span.
int intAttributeOr(const pugi::xml_node& node, const char* localName, int fallback)
{
    int value = 0;
    return parseInt(docxAttrRaw(node, localName), &value) ? value : fallback;
}

// The element itself, else the first element with that local name below it.
pugi::xml_node selfOrDescendant(const pugi::xml_node& node, const char* localName)
{
    return hasLocalName(node, localName) ? node : firstDescendant(node, localName);
}

bool isNamedOneOf(const pugi::xml_node& node, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (hasLocalName(node, name))
            return true;
    }
    return false;
}

// Indexes show the entries their producer stored in index-body.
bool isIndex(const pugi::xml_node& node)
{
    return isNamedOneOf(node, {"table-of-content", "alphabetical-index", "illustration-index", "table-index",
                               "object-index", "user-index", "bibliography"});
}

// Inline content that is no text of the body: notes, comments, scripts,
// hidden text and drawn shapes. Every other element (fields, references,
// meta data, ruby, bookmarks) shows the text it holds: its stored result.
bool isSkippedInline(const pugi::xml_node& node)
{
    return isNamedOneOf(node, {"note", "annotation", "annotation-end", "script", "hidden-text", "soft-page-break",
                               "custom-shape", "rect", "ellipse", "circle", "line", "polyline", "polygon", "path",
                               "connector", "measure", "g", "caption", "regular-polygon", "control"});
}

// Something to show follows `node` in its paragraph.
bool contentFollows(pugi::xml_node node)
{
    // Looks at later siblings under the same parent. Whitespace-only text and marks without
    // visible output do not count, so a picture at the end of its paragraph gets no empty line
    // after it.
    for (node = node.next_sibling(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_pcdata && !QString::fromUtf8(node.value()).trimmed().isEmpty())
            return true;
        if (node.type() == pugi::node_element && !isNamedOneOf(node, {"soft-page-break", "bookmark", "bookmark-start",
                                                                        "bookmark-end", "change-end"}))
            return true;
    }
    return false;
}

// Serves one import: the space budget, the open insertions and the section are set up at
// construction and not reset, so a second document needs a second instance. Package and document
// are held by reference and must outlive it.
class OdtImporter {
public:
    OdtImporter(PackageReader& package, Document& document) : package_(package), document_(document) {}

    bool import(QString* error);

private:
    // A tracked change: inserted words stand in the body between its start
    // and end marks, deleted ones in the change itself.
    struct Change {
        // Stays false for changes of other kinds, such as formatting. Those have no deletion
        // either, so their marks have no effect.
        bool insertion = false;
        // A handle into the content.xml tree, not a copy: it is usable only while the parsed
        // document inside import() lives. Null when the change deletes nothing.
        pugi::xml_node deletion;
    };

    bool manifestDeclaresEncryption();
    void readPageLayout(const pugi::xml_node& stylesRoot);
    void readTrackedChanges(const pugi::xml_node& body);

    void walkBlocks(const pugi::xml_node& element, std::vector<Block>& blocks, WalkDepth depth);
    void appendParagraph(const pugi::xml_node& element, std::vector<Block>& blocks, WalkDepth depth);
    void walkInline(const pugi::xml_node& element, const CharProps& chp, ParagraphRuns& runs, const QString& href,
                    WalkDepth depth, std::vector<Block>& after);
    void appendRun(ParagraphRuns& runs, const QString& text, const CharProps& chp, const QString& href);
    void addFrame(const pugi::xml_node& frame, ParagraphRuns& runs, const CharProps& chp, WalkDepth depth,
                  std::vector<Block>& after);
    bool addFrameImage(const pugi::xml_node& frame, ParagraphRuns& runs, const CharProps& chp);
    void changeMark(const pugi::xml_node& mark, const CharProps& chp, ParagraphRuns* runs, std::vector<Block>& blocks,
                    WalkDepth depth);
    Table buildTable(const pugi::xml_node& element, WalkDepth depth);

    PackageReader& package_;
    Document& document_;
    odt::StyleSheet styles_;
    Section section_; // Letter with one-inch margins until the page layout says otherwise
    // Shrinks with the spaces written by "s" elements anywhere in the document and is never
    // refilled.
    std::int64_t spacesLeft_ = import_limits::kMaxSpacesPerDocument;
    // Keyed by the id that change marks in the body refer to; filled once before the walk.
    std::map<std::string, Change> changes_;
    // Member state rather than a walk parameter because an insertion may start in one paragraph
    // and end in another. As a set it allows overlapping insertions, and a repeated start or an
    // end without a start does no harm.
    std::set<std::string> openInsertions_;
    int deletions_ = 0; // deleted text being shown
};

bool OdtImporter::import(QString* error)
{
    const QByteArray contentXml = package_.read(QStringLiteral("content.xml"));
    // Asked before the check for empty bytes, so that an exhausted budget is reported as such and
    // not as a missing content.xml.
    if (package_.overBudget())
        return failImport(error, QStringLiteral("The ODT package is too large to read (over 512 MiB inflated)."));
    if (contentXml.isEmpty())
        return failImport(error, QStringLiteral("The file is not an ODT package (content.xml missing)."));
    pugi::xml_document content;
    if (!parseXmlBytes(contentXml, &content)) {
        // A password-protected package keeps its parts as ciphertext.
        if (manifestDeclaresEncryption()) {
            OfficeOpenError encrypted;
            encrypted.kind = OfficeOpenError::Encrypted;
            return failImport(error, encrypted.message());
        }
        return failImport(error, QStringLiteral("Cannot parse content.xml."));
    }

    const pugi::xml_node root = content.document_element();
    pugi::xml_document styles;
    // styles.xml is optional: if it does not parse, the import goes on with the default page and
    // the styles content.xml holds itself.
    const bool haveStyles = parseXmlBytes(package_.read(QStringLiteral("styles.xml")), &styles);
    // Font names stand for the families their declarations give.
    if (haveStyles)
        styles_.readFontFaces(styles.document_element());
    styles_.readFontFaces(root);
    if (haveStyles) {
        // Has to run before the body walk, because buildTable derives its column widths from the
        // page width and margins.
        readPageLayout(styles.document_element());
        if (const pugi::xml_node container = selfOrDescendant(styles.document_element(), "styles"))
            styles_.readStyles(container);
    }
    // Automatic styles of the content come after the common ones, which ODF lets them name as
    // their parents.
    if (const pugi::xml_node automatic = selfOrDescendant(root, "automatic-styles"))
        styles_.readStyles(automatic);
    const pugi::xml_node body = selfOrDescendant(root, "text");
    if (!body)
        return failImport(error, QStringLiteral("The ODT document has no text body."));
    // Marks in the body are looked up by id as they are met, so the changes must be known before
    // the walk starts.
    readTrackedChanges(body);
    walkBlocks(body, document_.mainStory, WalkDepth());
    // The walk reads pictures from the package and may use up the budget on the way; a document
    // cut short like that is reported as too large instead of being shown in part.
    if (package_.overBudget())
        return failImport(error, QStringLiteral("The ODT package is too large to read (over 512 MiB inflated)."));
    // The whole document forms a single section, whatever page styles its paragraphs name.
    document_.sections.push_back(section_);
    // An empty story fails without setting *error here; the entry point hands importPackage a
    // message for that case.
    return !document_.mainStory.empty();
}

// Called only once content.xml has failed to parse, to tell a protected package from a damaged
// one. A manifest that cannot be parsed counts as not encrypted.
bool OdtImporter::manifestDeclaresEncryption()
{
    pugi::xml_document manifest;
    return parseXmlBytes(package_.read(QStringLiteral("META-INF/manifest.xml")), &manifest)
        && selfOrDescendant(manifest.document_element(), "encryption-data");
}

void OdtImporter::readPageLayout(const pugi::xml_node& stylesRoot)
{
    // The first page layout found stands for the whole document. Without its properties the
    // section keeps its defaults.
    const pugi::xml_node layout = selfOrDescendant(stylesRoot, "page-layout");
    const pugi::xml_node props = docxChild(layout, "page-layout-properties");
    if (!props)
        return;
    const std::pair<const char*, int*> fields[] = {
        {"page-width", &section_.pageWidthTwips},     {"page-height", &section_.pageHeightTwips},
        {"margin-left", &section_.marginLeftTwips},   {"margin-right", &section_.marginRightTwips},
        {"margin-top", &section_.marginTopTwips},     {"margin-bottom", &section_.marginBottomTwips}};
    for (const auto& field : fields) {
        // Only a length above zero replaces a default, so the page width that buildTable divides
        // up stays positive.
        const int value = parseLength(docxAttr(props, field.first));
        if (value > 0)
            *field.second = value;
    }
    styles_.readPageDirection(props);
}

void OdtImporter::readTrackedChanges(const pugi::xml_node& body)
{
    const pugi::xml_node tracked = docxChild(body, "tracked-changes");
    for (pugi::xml_node region = tracked.first_child(); region; region = region.next_sibling()) {
        if (region.type() != pugi::node_element || !hasLocalName(region, "changed-region"))
            continue;
        // Marks find their change by this id, so a region without one could never be reached and
        // is dropped. If an id occurs twice, the later region replaces the earlier.
        std::string id = docxAttrRaw(region, "id");
        if (id.empty())
            continue;
        Change change;
        change.insertion = bool(docxChild(region, "insertion"));
        change.deletion = docxChild(region, "deletion");
        changes_[std::move(id)] = change;
    }
}

// Appends to `blocks` in document order and flattens containers: sections and lists add no block
// of their own. Elements not named here are passed over, tracked-changes among them, which keeps
// deleted paragraphs out of the text until a change mark asks for them.
void OdtImporter::walkBlocks(const pugi::xml_node& element, std::vector<Block>& blocks, WalkDepth depth)
{
    // `depth` is a copy, so the raised count reaches the children but not the caller's next
    // siblings.
    if (++depth.xml > import_limits::kMaxXmlDepth)
        return;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (hasLocalName(child, "p") || hasLocalName(child, "h")) {
            appendParagraph(child, blocks, depth);
        } else if (hasLocalName(child, "list")) {
            // A copy again, so a paragraph after the list returns to the outer level. The list
            // element is counted here and the item on entry to the recursive call: one list level
            // costs two XML levels.
            WalkDepth inner = depth;
            if (++inner.list > import_limits::kMaxNestedLists || ++inner.xml > import_limits::kMaxXmlDepth)
                continue;
            for (pugi::xml_node item = child.first_child(); item; item = item.next_sibling()) {
                if (item.type() == pugi::node_element && hasLocalName(item, "list-item"))
                    walkBlocks(item, blocks, inner);
            }
        } else if (hasLocalName(child, "table")) {
            // Tested before the table is built, and buildTable then raises the count for its
            // cells: 64 tables may stand inside one another, and the 65th is left out.
            if (depth.tables < import_limits::kMaxNestedTables)
                blocks.push_back(makeTableBlock(buildTable(child, depth)));
        } else if (hasLocalName(child, "section") || hasLocalName(child, "index-title")
                   || hasLocalName(child, "numbered-paragraph")) {
            walkBlocks(child, blocks, depth);
        } else if (isIndex(child)) {
            // Going straight to the index body leaves out the index's source element, whose
            // templates are settings and not text.
            walkBlocks(docxChild(child, "index-body"), blocks, depth);
        } else if (isNamedOneOf(child, {"change", "change-start", "change-end"})) {
            // Without runs, changeMark adds deleted content as blocks at this place.
            changeMark(child, CharProps(), nullptr, blocks, depth);
        }
    }
}

// Adds one paragraph block, even for an empty element, then a page break if the style asks for
// one, then the blocks that frames and deletions inside the paragraph left in `after`.
void OdtImporter::appendParagraph(const pugi::xml_node& element, std::vector<Block>& blocks, WalkDepth depth)
{
    const std::string styleName = docxAttrRaw(element, "style-name");
    Paragraph paragraph;
    bool breakAfter = false;
    paragraph.paraProps = styles_.paragraphProps(styleName, &breakAfter);
    if (depth.list > 0) {
        // Paragraphs in a list get the same bullet whatever the list's style, since the list style
        // is not looked up.
        paragraph.paraProps.labelText = QString(QChar(0x2022));
        // The list indent comes on top of the style's own: with 720 twips from the style, level 2
        // gives 720 + 2 * 360 = 1440. The sum is taken in 64 bits and then clamped, so a huge
        // style indent cannot overflow.
        paragraph.paraProps.indentLeftTwips =
            clampToInt(std::int64_t(paragraph.paraProps.indentLeftTwips) + 360 * std::int64_t(depth.list));
    }
    // ODF writes the top level as 1; the model counts levels from 0.
    if (hasLocalName(element, "h"))
        paragraph.paraProps.outlineLevel = std::max(0, intAttributeOr(element, "outline-level", 1) - 1);
    // The starting point for the inline walk, where spans patch copies of it; the paragraph mark
    // takes it unpatched.
    const CharProps base = styles_.paragraphCharProps(styleName);
    ParagraphRuns runs(document_);
    // Text boxes in the paragraph's frames follow it as blocks of their own.
    std::vector<Block> after;
    walkInline(element, base, runs, QString(), depth, after);
    runs.take(&paragraph);
    paragraph.paraMarkChp = base;
    blocks.push_back(makeParagraphBlock(std::move(paragraph)));
    if (breakAfter)
        blocks.push_back(makePageBreakBlock());
    for (Block& block : after)
        blocks.push_back(std::move(block));
}

// Text from the inline walk, including tabs, spaces and line breaks, passes through here, so
// tracked changes are marked in one place. Pictures go to the runs directly and carry no mark.
void OdtImporter::appendRun(ParagraphRuns& runs, const QString& text, const CharProps& chp, const QString& href)
{
    if (openInsertions_.empty() && deletions_ == 0) {
        runs.appendText(text, chp, href);
        return;
    }
    // Tracked changes show as the editor shows them: inserted words
    // underlined, deleted ones struck through.
    CharProps marked = chp;
    // Both marks can apply at once: words deleted inside an open insertion come out underlined and
    // struck through.
    if (!openInsertions_.empty())
        marked.underline = CharProps::kUnderlineSingle;
    if (deletions_ > 0)
        marked.strike = true;
    runs.appendText(text, marked, href);
}

// Formatting and link target are handed down by parameter, so they end with the element that set
// them. Elements without a branch of their own are entered with both unchanged, which is how the
// stored result of a field reaches the text.
void OdtImporter::walkInline(const pugi::xml_node& element, const CharProps& chp, ParagraphRuns& runs,
                             const QString& href, WalkDepth depth, std::vector<Block>& after)
{
    if (++depth.xml > import_limits::kMaxXmlDepth)
        return;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata) {
            appendRun(runs, QString::fromUtf8(child.value()), chp, href);
            continue;
        }
        if (child.type() != pugi::node_element || isSkippedInline(child))
            continue;
        if (hasLocalName(child, "span") || hasLocalName(child, "a")) {
            // A link's own character style (its colour, its underline) is a span's.
            CharProps inner = chp;
            const char* styleName = docxAttrRaw(child, "style-name");
            if (*styleName)
                styles_.textPatch(styleName).applyTo(inner);
            // A link sets the target for what it holds; a span passes on the one it was given, so
            // styled words inside a link stay linked.
            walkInline(child, inner, runs, hasLocalName(child, "a") ? docxAttr(child, "href") : href, depth, after);
        } else if (hasLocalName(child, "s")) {
            // A missing count means one space. With c="5000" the element limit gives 1024, and if
            // only 100 are left for the document, 100 are written.
            const std::int64_t wanted = std::min(intAttributeOr(child, "c", 1), import_limits::kMaxRepeatedSpaces);
            const std::int64_t count = std::min(wanted, spacesLeft_);
            // Also stops a negative count, which would otherwise enlarge the remaining budget when
            // subtracted.
            if (count > 0) {
                spacesLeft_ -= count;
                appendRun(runs, QString(int(count), QLatin1Char(' ')), chp, href);
            }
        } else if (hasLocalName(child, "tab")) {
            appendRun(runs, QStringLiteral("\t"), chp, href);
        } else if (hasLocalName(child, "line-break")) {
            appendRun(runs, QStringLiteral("\n"), chp, href);
        } else if (hasLocalName(child, "frame")) {
            addFrame(child, runs, chp, depth, after);
        } else if (isNamedOneOf(child, {"change", "change-start", "change-end"})) {
            // Passing `after` as the block list sends text boxes found in deleted text behind the
            // paragraph, like those of the paragraph itself.
            changeMark(child, chp, &runs, after, depth);
        } else {
            walkInline(child, chp, runs, href, depth, after);
        }
    }
}

// A change mark in the text (runs given) or between blocks: the start and end
// of inserted words, or the place of deleted ones, shown struck through.
void OdtImporter::changeMark(const pugi::xml_node& mark, const CharProps& chp, ParagraphRuns* runs,
                             std::vector<Block>& blocks, WalkDepth depth)
{
    const std::string id = docxAttrRaw(mark, "change-id");
    const auto found = changes_.find(id);
    // A mark whose id names no recorded change is ignored.
    if (found == changes_.end())
        return;
    if (hasLocalName(mark, "change-start")) {
        // A start mark matters for insertions only; ranges of other changes, such as formatting,
        // leave the text unmarked.
        if (found->second.insertion)
            openInsertions_.insert(id);
        return;
    }
    if (hasLocalName(mark, "change-end")) {
        openInsertions_.erase(id);
        return;
    }
    const pugi::xml_node deleted = found->second.deletion;
    // Inside deleted text no further deletion is opened. Otherwise a change whose deleted text
    // holds its own mark would expand itself again, and two such marks would double the output at
    // every level.
    if (!deleted || deletions_ > 0)
        return;
    // While the counter is above zero appendRun strikes text through. It has to come down again
    // after the walk, or the rest of the document would show as deleted.
    ++deletions_;
    if (!runs) {
        // The deletion's change-info child is not an element walkBlocks knows, so author and date
        // stay out of the text.
        walkBlocks(deleted, blocks, depth);
    } else {
        // Within a paragraph no new block can be opened, so deleted paragraphs are joined by line
        // breaks: three of them give two breaks. Other deleted blocks, such as tables, are left
        // out here.
        bool first = true;
        for (pugi::xml_node part = deleted.first_child(); part; part = part.next_sibling()) {
            if (part.type() != pugi::node_element || !(hasLocalName(part, "p") || hasLocalName(part, "h")))
                continue;
            if (!first)
                appendRun(*runs, QStringLiteral("\n"), chp, QString());
            first = false;
            // Deleted paragraphs take the properties at the mark, not those of their own paragraph
            // style; spans inside them still apply theirs.
            walkInline(part, chp, *runs, QString(), depth, blocks);
        }
    }
    --deletions_;
}

// A frame holds a picture (shown inline, on a line of its own when it is
// anchored to the paragraph and text follows) or a text box, whose
// paragraphs (a captioned picture, say) follow the paragraph.
void OdtImporter::addFrame(const pugi::xml_node& frame, ParagraphRuns& runs, const CharProps& chp, WalkDepth depth,
                           std::vector<Block>& after)
{
    // A frame whose picture cannot be used falls through to its text box, if it has one; with
    // neither it shows nothing.
    if (addFrameImage(frame, runs, chp)) {
        const QString anchor = docxAttr(frame, "anchor-type");
        if ((anchor == QLatin1String("paragraph") || anchor == QLatin1String("char")) && contentFollows(frame))
            appendRun(runs, QStringLiteral("\n"), chp, QString());
        return;
    }
    // The depth goes along, so text boxes nested in text boxes end at the XML limit.
    if (const pugi::xml_node box = docxChild(frame, "text-box"))
        walkBlocks(box, after, depth);
}

// Adds the picture to the document's objects and a run that refers to it. Returns false, with
// nothing added, when the frame has no picture in the package or its bytes come back empty.
bool OdtImporter::addFrameImage(const pugi::xml_node& frame, ParagraphRuns& runs, const CharProps& chp)
{
    const pugi::xml_node image = docxChild(frame, "image");
    const QString href = docxAttr(image, "href");
    // Only pictures stored in the package; external links are never followed.
    if (!href.startsWith(QLatin1String("Pictures/")))
        return false;
    const QByteArray bytes = package_.read(href);
    if (bytes.isEmpty())
        return false;
    const QSize pixels = bounded_image::declaredSize(bytes);
    DrawingObject object;
    object.kind = DrawingObject::kImage;
    object.placement = DrawingObject::kInline;
    object.imageBytes = bytes;
    object.widthTwips = parseLength(docxAttr(frame, "width"));
    object.heightTwips = parseLength(docxAttr(frame, "height"));
    // A side the frame leaves out follows the picture's own proportions.
    if (!pixels.isEmpty()) {
        if (object.widthTwips <= 0 && object.heightTwips <= 0) {
            // 15 twips per pixel is 1440 twips per inch at 96 pixels per inch: 200 by 100 pixels
            // become 3000 by 1500 twips.
            object.widthTwips = clampToInt(std::int64_t(pixels.width()) * 15);
            object.heightTwips = clampToInt(std::int64_t(pixels.height()) * 15);
        } else if (object.heightTwips <= 0) {
            // A frame 3000 twips wide around a picture of 400 by 200 pixels becomes 1500 high. The
            // product is formed in 64 bits, as two int factors could overflow.
            object.heightTwips = clampToInt(std::int64_t(object.widthTwips) * pixels.height() / pixels.width());
        } else if (object.widthTwips <= 0) {
            object.widthTwips = clampToInt(std::int64_t(object.heightTwips) * pixels.width() / pixels.height());
        }
    }
    document_.objects.push_back(std::move(object));
    // The run refers to the object by its index in the document's list, so the object must be
    // pushed first.
    runs.appendObject(int(document_.objects.size()) - 1, chp);
    return true;
}

// Works in three steps: collect the columns and rows, build the cells row by row while tracking
// merges, then settle the column count and fit spans and widths to it. Nested tables come in
// through walkBlocks on each cell.
Table OdtImporter::buildTable(const pugi::xml_node& element, WalkDepth depth)
{
    Table table;
    ++depth.tables;
    std::int64_t columns = 0;
    std::vector<pugi::xml_node> rows;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (hasLocalName(child, "table-column")) {
            // Clamped after every addition, so the running sum cannot overflow however many
            // columns are declared. A sum that ends at zero or below makes the count be derived
            // from the rows further down.
            columns = std::clamp<std::int64_t>(columns + intAttributeOr(child, "number-columns-repeated", 1),
                                               -import_limits::kMaxTableColumns, import_limits::kMaxTableColumns);
        } else if (hasLocalName(child, "table-row")) {
            rows.push_back(child);
        } else if (hasLocalName(child, "table-header-rows") || hasLocalName(child, "table-rows")) {
            for (pugi::xml_node row = child.first_child(); row; row = row.next_sibling()) {
                if (row.type() == pugi::node_element && hasLocalName(row, "table-row"))
                    rows.push_back(row);
            }
        }
    }
    // A cell spanning rows leaves covered cells below it: they continue its
    // merge, at its columns. Covered cells beside a cell spanning columns
    // take no column of their own.
    std::vector<int> rowsLeft;  // by the first column of a merge: rows it still covers
    // These lists are indexed by grid column and grow together, so an index valid for one is valid
    // for the others.
    std::vector<int> mergeSpan; // and the columns it spans
    struct Look {
        CellBorders borders;
        QColor shading;
    };
    std::vector<Look> mergeLook; // and its borders and fill, for covered cells without a style
    // Example: a cell at column 0 spanning 3 rows and 2 columns leaves rowsLeft[0] = 2 and
    // mergeSpan[0] = 2. In the next row the first covered cell continues the merge with span 2 and
    // lowers rowsLeft[0] to 1, the second is skipped as lying beside it, and the following cell
    // starts at column 2.
    for (const pugi::xml_node& rowElement : rows) {
        TableRow row;
        // The grid column at which the next cell starts; it advances by spans, not by elements.
        int column = 0;
        int besideLeft = 0; // covered cells that belong to the cell before
        for (pugi::xml_node child = rowElement.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            const bool covered = hasLocalName(child, "covered-table-cell");
            if (!covered && !hasLocalName(child, "table-cell"))
                continue;
            if (covered && besideLeft > 0) {
                --besideLeft;
                continue;
            }
            // The rest of a row beyond the column limit is dropped, which also bounds the merge
            // lists.
            if (column >= import_limits::kMaxTableColumns)
                break;
            // New entries start with no rows left and a span of 1: nothing is merged there yet.
            if (std::size_t(column) >= rowsLeft.size()) {
                rowsLeft.resize(std::size_t(column) + 1, 0);
                mergeSpan.resize(std::size_t(column) + 1, 1);
                mergeLook.resize(std::size_t(column) + 1);
            }
            TableCell cell;
            const odt::CellStyle* style = styles_.cellStyle(docxAttrRaw(child, "style-name"));
            if (style) {
                cell.borders = style->borders;
                cell.shading = style->shading;
                cell.verticalAlign = style->verticalAlign;
                // A negative padding stands for none given and leaves the cell's default margins.
                if (style->paddingTwips >= 0) {
                    cell.marginTopTwips = cell.marginBottomTwips = style->paddingTwips;
                    cell.marginLeftTwips = cell.marginRightTwips = style->paddingTwips;
                }
            }
            if (covered) {
                if (rowsLeft[std::size_t(column)] <= 0)
                    continue; // covered by nothing: as the cells beside spans, no cell
                --rowsLeft[std::size_t(column)];
                // The spanning cell's box goes on down: its sides, fill and bottom.
                if (!style) {
                    cell.borders = mergeLook[std::size_t(column)].borders;
                    cell.shading = mergeLook[std::size_t(column)].shading;
                }
                cell.gridSpan = mergeSpan[std::size_t(column)];
                cell.vMerge = TableCell::kMergeContinue;
                // Covered cells get one empty paragraph; content stored in them is not read.
                cell.blocks.push_back(makeParagraphBlock(Paragraph()));
            } else {
                // Zero, negative and oversized spans are brought into range here, so `column`
                // advances by at least 1 and by at most 1024.
                cell.gridSpan = std::clamp(intAttributeOr(child, "number-columns-spanned", 1), 1,
                                           import_limits::kMaxTableColumns);
                const int spannedRows = intAttributeOr(child, "number-rows-spanned", 1);
                // A span of 3 rows leaves 2 to continue below. An ordinary cell also overwrites
                // what an earlier merge left at this column, ending that merge.
                rowsLeft[std::size_t(column)] = std::max(0, spannedRows - 1);
                mergeSpan[std::size_t(column)] = cell.gridSpan;
                mergeLook[std::size_t(column)].borders = cell.borders;
                mergeLook[std::size_t(column)].shading = cell.shading;
                if (spannedRows > 1)
                    cell.vMerge = TableCell::kMergeRestart;
                // List levels start again inside a cell.
                WalkDepth inner = depth;
                inner.list = 0;
                inner.xml += 2; // the row and the cell
                walkBlocks(child, cell.blocks, inner);
                // Like covered cells, an empty cell gets one paragraph, so no cell is without a
                // block.
                if (cell.blocks.empty())
                    cell.blocks.push_back(makeParagraphBlock(Paragraph()));
            }
            // A cell spanning 3 columns is followed by 2 covered cells, which the top of the loop
            // then skips.
            besideLeft = cell.gridSpan - 1;
            column += cell.gridSpan;
            row.cells.push_back(std::move(cell));
        }
        table.rows.push_back(std::move(row));
    }
    // Without a usable declaration the widest row decides: rows with spans adding up to 3 and 4
    // give 4 columns. Starting from 1 keeps the width division below valid for a table without
    // cells.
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
    // Done last because the column count is final only now: a cell asking for 50 columns in a
    // table of 4 gets 4.
    for (TableRow& row : table.rows) {
        for (TableCell& cell : row.cells)
            cell.gridSpan = std::min(cell.gridSpan, int(columns));
    }
    // Columns share the text width equally; widths from column styles are not consulted. A Letter
    // page with one-inch margins has 12240 - 2 * 1440 = 9360 twips, so 3 columns get 3120 each.
    const std::int64_t width = (std::int64_t(section_.pageWidthTwips) - section_.marginLeftTwips
                                - section_.marginRightTwips) / columns;
    table.grid.assign(std::size_t(columns), clampToInt(width));
    return table;
}

} // namespace

// The importer is created inside the callback, so every call starts with fresh state. The message
// given here covers documents that parse but yield no blocks.
bool buildOdtPreviewModelFromArchive(const ZipArchive& archive, Document* document, QString* error)
{
    return importPackage(archive, document, error, QStringLiteral("The ODT document has no readable content."),
                         [](PackageReader& package, Document& built, QString* message) {
                             return OdtImporter(package, built).import(message);
                         });
}

// Takes a file path and leaves opening the package to importPackageFile, which gets the archive
// version above as the function to run.
bool buildOdtPreviewModel(const QString& path, Document* document, QString* error)
{
    return importPackageFile(path, document, error,
                             QStringLiteral("The file is not an ODT package (content.xml missing)."),
                             &buildOdtPreviewModelFromArchive);
}

} // namespace docmodel
