/*
 * Maps each note id to the blocks of that note by walking the note element as a small story of its
 * own. The context carries the notes part's own relationships, because ids used inside a note are
 * resolved there and not in the main part.
 */
#include "docmodel/docx_story.h"

#include "docmodel/docx_xml.h"

#include <cstring>

namespace docmodel {

std::map<QString, std::vector<Block>> readDocxNotes(const DocxPackageSource& package, const QString& partName,
                                                    const DocxStyles& styles, const DocxListDefinitions& numbering,
                                                    const DocxTheme& theme, Document* document, const char* kind)
{
    std::map<QString, std::vector<Block>> notes;
    pugi::xml_document xml;
    if (partName.isEmpty() || !parseXmlBytes(package.readPart(partName), &xml))
        return notes;
    StoryContext context;
    context.package = &package;
    context.relationships = readPartRelationships(package, partName);
    context.styles = &styles;
    context.numbering = &numbering;
    context.theme = &theme;
    context.document = document;
    for (pugi::xml_node note = xml.document_element().first_child(); note; note = note.next_sibling()) {
        if (note.type() != pugi::node_element || !hasLocalName(note, kind))
            continue;
        // These three types hold the separating marks between text and notes, not note text, so
        // they must not become entries.
        const char* type = docxAttrRaw(note, "type");
        if (std::strcmp(type, "separator") == 0 || std::strcmp(type, "continuationSeparator") == 0
            || std::strcmp(type, "continuationNotice") == 0)
            continue;
        const QString id = docxAttr(note, "id");
        if (id.isEmpty())
            continue;
        std::vector<Block> blocks;
        walkStory(note, context, &blocks, nullptr, nullptr);
        // A note without blocks gets no entry, so callers must cope with an absent id.
        if (!blocks.empty())
            notes[id] = std::move(blocks);
    }
    return notes;
}

} // namespace docmodel
