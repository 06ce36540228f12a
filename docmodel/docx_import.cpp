/*
 * Builds the in-memory document model from a DOCX package. The entry points differ in how they
 * open the package, either from bytes held in memory or from an archive kept open on the file, and
 * then share one build routine. That routine reads the main part and its supporting parts, numbers
 * the notes, walks the body, settles the sections, reads headers and footers and finally appends
 * the notes to the main story. The order matters, because each stage uses results of earlier ones:
 * the body walk needs the note numbers, and the header and footer parts are known only once the
 * sections are. A model built from an open archive keeps that archive alive through its callbacks.
 */
#include "docmodel/docx_import.h"

#include "core/office_open_error.h"
#include "core/shared_file_reader.h"
#include "core/zip_archive.h"
#include "docmodel/docx_sections.h"
#include "docmodel/docx_story.h"
#include "docmodel/docx_xml.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>

namespace docmodel {
namespace {

void setError(QString* error, const QString& text)
{
    // The error pointer is optional throughout; callers that pass null learn of a failure only
    // from the return value.
    if (error)
        *error = text;
}

// Ids of every note reference of that kind below the node, in document order.
void collectNoteReferenceIds(const pugi::xml_node& node, const char* localName, std::vector<QString>* ids)
{
    // The walk starts at the node itself, so a reference element passed in directly is found too.
    for (pugi::xml_node item = node; item; item = nextInSubtree(item, node)) {
        if (item.type() != pugi::node_element || !hasLocalName(item, localName))
            continue;
        const QString id = docxAttr(item, "id");
        if (!id.isEmpty())
            ids->push_back(id);
    }
}

// Numbers follow the first reference, not the order of the notes part. Repeated ids keep their
// number and ids without a note get none: references 5, 2, 5, 9 with notes 2 and 5 give 5 -> 1 and
// 2 -> 2.
std::map<QString, int> numberNotes(const std::vector<QString>& ids, const std::map<QString, std::vector<Block>>& notes)
{
    std::map<QString, int> numbers;
    for (const QString& id : ids) {
        if (notes.count(id) && !numbers.count(id)) {
            // Taken before numbers[id] adds the key, because that insertion changes the size.
            const int next = int(numbers.size()) + 1;
            numbers[id] = next;
        }
    }
    return numbers;
}

// Adds a heading and the referenced notes to the end of the main story, or nothing when no note
// was numbered. Notes that are never referenced are left out, since only numbered ids are visited.
void appendNotesSection(Document& document, const std::map<QString, std::vector<Block>>& notes,
                        const std::map<QString, int>& numbers, const QString& title, const QString& styleName)
{
    if (numbers.empty())
        return;
    // The map is sorted by id as text, where "10" comes before "2", so the pairs are turned round
    // and sorted by display number.
    std::vector<std::pair<int, QString>> order;
    for (const auto& entry : numbers)
        order.emplace_back(entry.second, entry.first);
    std::sort(order.begin(), order.end());

    Paragraph heading;
    heading.text = title;
    // One span with default character properties covers the whole title.
    heading.spans.emplace_back(0, title.size(), document.internCharProps(CharProps()));
    heading.paraProps.styleName = styleName;
    document.mainStory.push_back(makeParagraphBlock(std::move(heading)));
    for (const auto& [number, id] : order) {
        const auto note = notes.find(id);
        if (note == notes.end())
            continue;
        for (std::size_t i = 0; i < note->second.size(); ++i) {
            document.mainStory.push_back(note->second[i]);
            // The label goes on the copy just pushed, leaving the note map unchanged. Only a first
            // block that is a paragraph gets one, so a note that opens with a table has no label.
            if (i == 0 && document.mainStory.back().type == Block::kParagraph)
                document.mainStory.back().paragraph.paraProps.labelText = QStringLiteral("[%1]").arg(number);
        }
    }
}

// The context owns its relationships but only points to everything else, so the package, styles,
// numbering, theme and document must outlive it.
StoryContext storyContext(const DocxPackageSource& package, Relationships relationships, const DocxStyles& styles,
                          const DocxListDefinitions& numbering, const DocxTheme& theme, Document* document)
{
    StoryContext context;
    context.package = &package;
    context.relationships = std::move(relationships);
    context.styles = &styles;
    context.numbering = &numbering;
    context.theme = &theme;
    context.document = document;
    return context;
}

void readHeaderFooterStories(const DocxPackageSource& package, const std::set<QString>& partNames,
                             const DocxStyles& styles, const DocxListDefinitions& numbering, const DocxTheme& theme,
                             Document* document, std::map<QString, std::vector<Block>>* stories)
{
    for (const QString& partName : partNames) {
        pugi::xml_document xml;
        // A part that cannot be parsed gets no entry in the stories, and the build goes on without
        // it.
        if (!parseXmlBytes(package.readPart(partName), &xml))
            continue;
        // Relationship ids are local to a part, so each header or footer needs its own table, not
        // that of the main part.
        StoryContext context = storyContext(package, readPartRelationships(package, partName), styles, numbering,
                                            theme, document);
        // Objects from this index on were added by the walk below, which is how they can be tagged
        // with this part's name afterwards. Reading the size after the walk would leave them
        // untagged.
        const std::size_t firstObject = document->objects.size();
        std::vector<Block> blocks;
        walkStory(xml.document_element(), context, &blocks, nullptr, nullptr);
        for (std::size_t i = firstObject; i < document->objects.size(); ++i)
            document->objects[i].anchorStoryKey = partName;
        (*stories)[partName] = std::move(blocks);
    }
}

// Returns false only when the main part is too large, cannot be parsed or has no body. On such a
// failure the document may already be partly filled.
bool buildDocxModelFromPackage(const DocxPackageSource& package, Document* document, QString* error,
                               const std::function<void()>* afterMainPart)
{
    // The empty part name asks for the relationships of the package itself, which point to the
    // main part; the conventional name stands in if they do not.
    const Relationships packageRelationships = readPartRelationships(package, QString());
    QString mainPart = relationshipTargetByType(packageRelationships, QStringLiteral("/officeDocument"));
    if (mainPart.isEmpty())
        mainPart = QStringLiteral("word/document.xml");

    DocxPackageSource::PartStatus status = DocxPackageSource::PartStatus::Missing;
    const QByteArray mainBytes = package.readPart(mainPart, &status);
    // Runs straight after the main part is read and before its status is checked, so the observer
    // is called even when that read failed.
    if (afterMainPart && *afterMainPart)
        (*afterMainPart)();
    // Tested ahead of parsing, so that an oversized part is reported as a limit and not as an
    // unreadable document.
    if (status == DocxPackageSource::PartStatus::TooLarge) {
        OfficeOpenError limit;
        limit.kind = OfficeOpenError::LimitExceeded;
        limit.part = mainPart;
        limit.limit = QStringLiteral("XML part size");
        setError(error, limit.message());
        return false;
    }
    pugi::xml_document mainXml;
    if (!parseXmlBytes(mainBytes, &mainXml)) {
        setError(error, QCoreApplication::translate("DocxBuilder", "Cannot read the main document part"));
        return false;
    }
    const Relationships mainRelationships = readPartRelationships(package, mainPart);

    QString settingsPart = relationshipTargetByType(mainRelationships, QStringLiteral("/settings"));
    if (settingsPart.isEmpty())
        settingsPart = QStringLiteral("word/settings.xml");
    pugi::xml_document settingsXml;
    // Settings are optional: if they cannot be parsed, the flag keeps its default.
    if (parseXmlBytes(package.readPart(settingsPart), &settingsXml))
        document->noExtraLineSpacing =
            readOnOffChild(docxChild(settingsXml.document_element(), "compat"), "noExtraLineSpacing");

    // The theme comes first because both styles and numbering are read with it.
    const DocxTheme theme = readDocxTheme(package, mainRelationships);
    const DocxStyles styles = readDocxStyles(package, theme);
    const DocxListDefinitions numbering = readDocxNumbering(package, theme);

    const pugi::xml_node root = mainXml.document_element();
    std::vector<pugi::xml_node> bodies;
    // Every body directly under the root is kept and walked in order; a nested one is looked for
    // only when there is none.
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && hasLocalName(child, "body"))
            bodies.push_back(child);
    }
    if (bodies.empty()) {
        if (const pugi::xml_node nested = firstDescendant(root, "body"))
            bodies.push_back(nested);
    }
    if (bodies.empty()) {
        setError(error, QCoreApplication::translate("DocxBuilder", "The document has no body"));
        return false;
    }

    // References are gathered ahead of the walk, because the notes parts and their numbering
    // depend on them. Only references in the bodies count, not those inside notes, headers or
    // footers.
    std::vector<QString> footnoteIds;
    std::vector<QString> endnoteIds;
    for (const pugi::xml_node& body : bodies) {
        for (pugi::xml_node child = body.first_child(); child; child = child.next_sibling()) {
            collectNoteReferenceIds(child, "footnoteReference", &footnoteIds);
            collectNoteReferenceIds(child, "endnoteReference", &endnoteIds);
        }
    }
    // Without a relationship, the conventional part name is tried only if the body refers to a
    // note of that kind; otherwise the name stays empty.
    auto notesPart = [&](const char* type, const char* fallback, bool referenced) {
        const QString target = relationshipTargetByType(mainRelationships, QLatin1String(type));
        if (!target.isEmpty())
            return target;
        return referenced ? QString::fromLatin1(fallback) : QString();
    };
    const auto footnotes = readDocxNotes(package, notesPart("/footnotes", "word/footnotes.xml", !footnoteIds.empty()),
                                         styles, numbering, theme, document, "footnote");
    const auto endnotes = readDocxNotes(package, notesPart("/endnotes", "word/endnotes.xml", !endnoteIds.empty()),
                                        styles, numbering, theme, document, "endnote");
    const std::map<QString, int> footnoteNumbers = numberNotes(footnoteIds, footnotes);
    const std::map<QString, int> endnoteNumbers = numberNotes(endnoteIds, endnotes);

    StoryContext body = storyContext(package, mainRelationships, styles, numbering, theme, document);
    // The context keeps pointers to these two maps, so they must live until the walk is over.
    // Header and footer contexts are not given them.
    body.footnoteNumbers = &footnoteNumbers;
    body.endnoteNumbers = &endnoteNumbers;
    std::vector<pugi::xml_node> sectPrs;
    std::set<int> sectionEnds;
    // All bodies append to the same story, so the indexes in sectionEnds count blocks across the
    // whole of it.
    for (const pugi::xml_node& element : bodies)
        walkStory(element, body, &document->mainStory, &sectPrs, &sectionEnds);

    // A null node yields a section made of defaults, so the document has at least one section for
    // its blocks.
    if (sectPrs.empty())
        document->sections.push_back(readSectionProperties(pugi::xml_node(), mainRelationships));
    for (const pugi::xml_node& element : sectPrs) {
        Section section = readSectionProperties(element, mainRelationships);
        if (!document->sections.empty()) {
            const Section& previous = document->sections.back();
            // insert adds only the references this section lacks, so its own win. The previous
            // section was completed the same way, so a header set in section 1 reaches section 3
            // through a section 2 that names none.
            section.headerRefs.insert(previous.headerRefs.begin(), previous.headerRefs.end());
            section.footerRefs.insert(previous.footerRefs.begin(), previous.footerRefs.end());
        }
        document->sections.push_back(std::move(section));
    }
    // The block that ends a section still belongs to it, so the counter moves on after the
    // assignment. With two sections and an end at index 2, blocks 0 to 2 get 0 and later ones get
    // 1. The limit keeps blocks after the final section end in the last section.
    const int last = std::max(0, int(document->sections.size()) - 1);
    int counter = 0;
    for (std::size_t i = 0; i < document->mainStory.size(); ++i) {
        document->mainStory[i].sectionIndex = std::min(counter, last);
        if (sectionEnds.count(int(i)))
            ++counter;
    }

    // Sets, so a part shared by several sections is read once.
    std::set<QString> headerParts;
    std::set<QString> footerParts;
    for (const Section& section : document->sections) {
        for (const auto& ref : section.headerRefs)
            headerParts.insert(ref.second);
        for (const auto& ref : section.footerRefs)
            footerParts.insert(ref.second);
    }
    readHeaderFooterStories(package, headerParts, styles, numbering, theme, document, &document->headers);
    readHeaderFooterStories(package, footerParts, styles, numbering, theme, document, &document->footers);

    // Appended after the section indexes were assigned, so these blocks are not counted in that
    // loop. Footnotes precede endnotes.
    appendNotesSection(*document, footnotes, footnoteNumbers, QCoreApplication::translate("DocxBuilder", "脚注"),
                       QStringLiteral("NotesHeading"));
    appendNotesSection(*document, endnotes, endnoteNumbers, QCoreApplication::translate("DocxBuilder", "尾注"),
                       QStringLiteral("EndnotesHeading"));
    return true;
}

bool buildLazily(const QString& path, Document* document, QString* error, const std::function<void()>* afterMainPart)
{
    if (!document)
        return false;
    *document = Document();
    // Shared ownership, because the callbacks set at the end hold the archive after this function
    // returns.
    auto archive = std::make_shared<ZipArchive>();
    QString openError;
    // openError can still be empty when the file opened but has since changed; the general message
    // covers that case.
    if (!archive->openPackage(path, &openError) || !archive->file().isUnchanged()) {
        setError(error, openError.isEmpty()
                 ? QCoreApplication::translate("DocxBuilder", "File is not a valid OpenXML ZIP package")
                 : openError);
        return false;
    }
    const DocxPackageSource package(archive);
    const bool built = buildDocxModelFromPackage(package, document, error, afterMainPart);
    // A file changed or replaced during the build may have yielded empty or
    // mixed parts; that, not what the parts then looked like, is the failure.
    if (!archive->file().stillMatches(path)) {
        // Replaces any message the build itself left in error.
        setError(error, QCoreApplication::translate("DocxBuilder", "The file changed while it was being read"));
        return false;
    }
    if (!built)
        return false;
    // Set only after a successful build, so a failed one leaves no callbacks behind. Each callback
    // holds its own reference to the archive, which stays open until the last copy is gone.
    document->loadPart = [archive](const QString& partName) { return archive->readEntry(partName); };
    document->sourceUnchanged = [archive, path] { return archive->file().stillMatches(path); };
    return true;
}

} // namespace

bool buildDocxPreviewModelFromBytes(const QByteArray& bytes, Document* document, QString* error)
{
    if (!document)
        return false;
    *document = Document();
    if (bytes.isEmpty()) {
        setError(error, QCoreApplication::translate("DocxBuilder", "File is empty"));
        return false;
    }
    // The archive is local and ends with this call, so unlike buildLazily no callbacks are set on
    // the document.
    ZipArchive memory;
    if (!memory.openBuffer(bytes)) {
        setError(error, QCoreApplication::translate("DocxBuilder", "File is not a valid OpenXML ZIP package"));
        return false;
    }
    const DocxPackageSource package(&memory);
    return buildDocxModelFromPackage(package, document, error, nullptr);
}

bool buildDocxPreviewModelFromFile(const QString& path, Document* document, QString* error)
{
    if (!document)
        return false;
    QByteArray bytes;
    QString readError;
    // The whole file is read before parsing, so later changes on disk cannot affect the build. On
    // failure the document is reset here, as the function that otherwise does so is not reached.
    if (!SharedFileReader::readAll(path, &bytes, &readError)) {
        *document = Document();
        setError(error, readError);
        return false;
    }
    return buildDocxPreviewModelFromBytes(bytes, document, error);
}

bool buildDocxPreviewModel(const QString& path, Document* document, QString* error)
{
    return buildLazily(path, document, error, nullptr);
}

bool buildDocxPreviewModelObserved(const QString& path, Document* document, QString* error,
                                   const std::function<void()>& afterMainPart)
{
    // Passing the address is enough, since the callback is used only during this call. An empty
    // function is accepted and skipped.
    return buildLazily(path, document, error, &afterMainPart);
}

} // namespace docmodel
