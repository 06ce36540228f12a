/*
 * Turns the block content of a story into the document model's blocks. walkStory goes through
 * paragraphs and tables in order; for a paragraph, buildParagraphBlocks settles the formatting and
 * sends the children through walkInline, which hands the runs to readRun. Text, spans, break
 * offsets and field state gather in a ParagraphTextBuilder that lives for one paragraph and is cut
 * at its page breaks at the end. The StoryContext is shared by the paragraphs and carries the list
 * counters from one to the next, so paragraphs have to be built once each and in document order.
 */
#include "docmodel/docx_story.h"

#include "docmodel/docx_html_shared.h"
#include "docmodel/docx_xml.h"
#include "platform/symbol_font.h"

#include <QStringList>

#include <algorithm>
#include <cstring>
#include <utility>

namespace docmodel {
namespace {

// Drops the namespace prefix, so that w:p gives p. The result points into the node's own name and
// is no copy.
const char* localNameOf(const pugi::xml_node& node)
{
    const char* name = node.name();
    const char* colon = std::strchr(name, ':');
    return colon ? colon + 1 : name;
}

bool is(const char* name, const char* wanted)
{
    return std::strcmp(name, wanted) == 0;
}

// Inline wrappers whose content is shown as if it stood in the paragraph.
// Deleted and moved-away text (del, moveFrom) stays hidden.
bool isTransparentWrapper(const char* name)
{
    return is(name, "ins") || is(name, "smartTag") || is(name, "customXml") || is(name, "moveTo") || is(name, "dir")
        || is(name, "bdo");
}

// Shows a note reference as a superscript label, [3] for note 3, in a span of its own that also
// carries the number and the endnote flag. Without a number map, or with an id the map lacks,
// nothing is added.
void appendNoteReference(const pugi::xml_node& reference, bool endnote, StoryContext& context, const CharProps& chp,
                         const QString& href, ParagraphTextBuilder& builder)
{
    const std::map<QString, int>* numbers = endnote ? context.endnoteNumbers : context.footnoteNumbers;
    if (!numbers)
        return;
    const auto found = numbers->find(docxAttr(reference, "id"));
    if (found == numbers->end())
        return;
    const QString label = QStringLiteral("[%1]").arg(found->second);
    CharProps superscript = chp;
    superscript.vertAlign = CharProps::kSuperscript;
    const int index = context.document->internCharProps(superscript);
    // The span starts at the current end of the text, so it has to be made before the label is
    // appended.
    builder.spans.emplace_back(builder.text.size(), label.size(), index, -1, href, builder.fieldKind, found->second,
                               endnote);
    builder.text += label;
}

// `vmlFallback`: the VML the file gives for the same shape; its fill and
// stroke stand where the drawing states none.
void placeDrawing(const pugi::xml_node& drawing, StoryContext& context, int chpIndex, ParagraphTextBuilder& builder,
                  const pugi::xml_node& vmlFallback = pugi::xml_node())
{
    std::vector<int> more;
    const int index = parseDrawingObject(drawing, context, &more);
    if (index < 0)
        return;
    // The single fallback shape is used only when the drawing gave one object; with several there
    // is no telling which of them it describes.
    if (vmlFallback && more.empty())
        readVmlFillAndStroke(vmlFallback, &context.document->objects[std::size_t(index)].shape);
    // The first object must go in before the others: it adds the character to which anchorObject
    // then ties them.
    builder.appendObject(index, chpIndex);
    for (int further : more)
        builder.anchorObject(further);
}

// One frame of the inline walk: the next sibling to visit, the link target in
// force, and the field kind to restore when a simple field's content ends.
struct InlineFrame {
    InlineFrame(pugi::xml_node next, QString href, bool single = false, bool restoresField = false,
                int savedFieldKind = 0)
        : next(next), href(std::move(href)), single(single), restoresField(restoresField),
          savedFieldKind(savedFieldKind)
    {
    }

    // A null node means that the frame is finished and can be popped.
    pugi::xml_node next;
    QString href;
    bool single;        // visit only `next`, not its siblings
    bool restoresField;
    int savedFieldKind;
};

} // namespace

// Extends the last span when formatting, link and field kind all match, so "ab" and "c" from two
// like runs give one span of length 3. An object's span is not extended, nor is a numbered note's,
// and the last span has to reach the end of the text, or the new piece would fall outside it.
void ParagraphTextBuilder::appendText(const QString& piece, int chp, const QString& href)
{
    if (piece.isEmpty())
        return;
    if (!spans.empty()) {
        Span& last = spans.back();
        if (last.chp == chp && last.object < 0 && last.href == href && last.field == fieldKind && last.note == 0
            && last.start + last.length == text.size()) {
            last.length += piece.size();
            text += piece;
            return;
        }
    }
    spans.emplace_back(text.size(), piece.size(), chp, -1, href, fieldKind);
    text += piece;
}

// The object takes up one character, U+FFFC (object replacement character), so it has a place in
// the text order and text offsets count it like a letter.
void ParagraphTextBuilder::appendObject(int objectIndex, int chp)
{
    spans.emplace_back(text.size(), 1, chp, objectIndex);
    text += QChar(0xFFFC);
}

// Ties an object to the last character without adding one: in a text of length 5 the span starts
// at 4 and has length 0. In an empty text there is no character to hold it, and no span is made.
void ParagraphTextBuilder::anchorObject(int objectIndex)
{
    if (text.isEmpty())
        return;
    spans.emplace_back(text.size() - 1, 0, -1, objectIndex);
}

// The first word alone decides, in upper or lower case, so " page \* MERGEFORMAT " is a page
// field. Switches are ignored, and an unknown or empty instruction counts as no field, which
// leaves its result as ordinary text.
int fieldKindOf(const QString& instruction)
{
    const QStringList words = instruction.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return Span::kNoField;
    const QString first = words.first().toUpper();
    if (first == QLatin1String("PAGE"))
        return Span::kPageField;
    if (first == QLatin1String("NUMPAGES"))
        return Span::kNumPagesField;
    return Span::kNoField;
}

Paragraph plainTextParagraph(Document& document, const QString& text)
{
    Paragraph paragraph;
    paragraph.text = text;
    if (!text.isEmpty())
        paragraph.spans.emplace_back(0, text.size(), document.internCharProps(CharProps()));
    return paragraph;
}

void warnOnce(Document& document, const QString& warning)
{
    if (!document.warnings.contains(warning))
        document.warnings.append(warning);
}

// Appends to blocks, which may already hold some. The indexes put in sectionEnds count from the
// start of that list and name the last block of a section: with four blocks in place, 3 goes in.
// While the list is empty there is no such block, and no index is added.
void walkStory(const pugi::xml_node& container, StoryContext& context, std::vector<Block>* blocks,
               std::vector<pugi::xml_node>* sectPrs, std::set<int>* sectionEnds)
{
    ElementWalk walk(container);
    while (const pugi::xml_node node = walk.next()) {
        const char* name = localNameOf(node);
        if (is(name, "p")) {
            pugi::xml_node sectPr;
            // One p can give several blocks, as page breaks split it, or none at all. Its sectPr
            // is asked for only when the caller collects them.
            std::vector<Block> built = buildParagraphBlocks(node, context, sectPrs ? &sectPr : nullptr);
            for (Block& block : built)
                blocks->push_back(std::move(block));
            if (sectPrs && sectPr) {
                sectPrs->push_back(sectPr);
                if (sectionEnds && !blocks->empty())
                    sectionEnds->insert(int(blocks->size()) - 1);
            }
        } else if (is(name, "tbl")) {
            blocks->push_back(makeTableBlock(buildTable(node, context)));
        } else if (is(name, "sdt")) {
            // Content controls and customXml are entered in this same walk, so their paragraphs
            // and tables land in the same list as their neighbours.
            walk.enter(docxChild(node, "sdtContent"));
        } else if (is(name, "customXml")) {
            walk.enter(node);
        } else if (is(name, "sectPr")) {
            if (sectPrs)
                sectPrs->push_back(node);
            if (sectionEnds && !blocks->empty())
                sectionEnds->insert(int(blocks->size()) - 1);
        }
    }
}

std::vector<Block> buildParagraphBlocks(const pugi::xml_node& p, StoryContext& context, pugi::xml_node* sectPrOut)
{
    if (sectPrOut)
        *sectPrOut = pugi::xml_node();
    const DocxStyles& styles = *context.styles;
    const pugi::xml_node pPr = docxChild(p, "pPr");
    const QString rawStyleId = docxAttr(docxChild(pPr, "pStyle"), "val");
    // The default style steps in for formatting, but rawStyleId is kept apart because styleName is
    // filled only from a style that the paragraph names itself.
    const QString styleId = rawStyleId.isEmpty() ? styles.defaultParagraphStyleId : rawStyleId;

    ParaProps props;
    applyParaPropsPatch(props, styles.defaultParaProps);
    if (!styleId.isEmpty())
        styles.resolveParaProps(styleId, props);

    QString numId;
    int ilvl = -1;
    // A numPr in the paragraph replaces the style's numbering as a whole: without an ilvl the
    // level is 0, whatever level the style has, and without a numId the paragraph gets no label.
    if (const pugi::xml_node numPr = firstDescendant(pPr, "numPr")) {
        numId = docxAttr(docxChild(numPr, "numId"), "val");
        ilvl = intAttribute(docxChild(numPr, "ilvl"), "val", 0);
    } else if (!styleId.isEmpty()) {
        styles.numberingFor(styleId, &numId, &ilvl);
    }
    const bool markDeleted = ooxml::paragraphMarkDeleted(pPr);
    // A paragraph whose mark is deleted does not reach listLabel, so it gets no number and leaves
    // the counters as they are for the next item.
    if (!numId.isEmpty() && ilvl >= 0 && !markDeleted) {
        const ParaPropsPatch* levelPatch = nullptr;
        const QString label = listLabel(numId, ilvl, *context.numbering, &context.listCounters, &levelPatch);
        if (!label.isEmpty())
            props.labelText = label;
        if (levelPatch)
            applyParaPropsPatch(props, *levelPatch);
    }
    // Direct formatting has to follow the list level: if the level sets a left indent of 720 and
    // the pPr states 360, the result must be 360.
    applyParaPropsPatch(props, readParagraphProperties(pPr, *context.theme));

    if (!rawStyleId.isEmpty()) {
        const auto style = styles.styles.find(rawStyleId);
        // A style id without a definition leaves styleName unset; a style without a name is shown
        // by its id.
        if (style != styles.styles.end())
            props.styleName = style->second.name.isEmpty() ? rawStyleId : style->second.name;
    }
    // A level that is already set wins over the heading style. Outline levels count from 0, so
    // heading level 2 becomes 1.
    if (props.outlineLevel < 0 && !styleId.isEmpty()) {
        const int level = styles.headingLevel(styleId);
        if (level > 0)
            props.outlineLevel = level - 1;
    }

    // Runs start from the defaults and the paragraph style; the mark's own
    // direct formatting (pPr/rPr) formats the mark alone.
    CharProps runBase;
    applyCharPropsPatch(runBase, styles.defaultRunProps);
    if (!styleId.isEmpty())
        styles.resolveCharProps(styleId, runBase);
    CharProps markChp = runBase;
    applyCharPropsPatch(markChp, readRunProperties(docxChild(pPr, "rPr"), *context.theme));

    ParagraphTextBuilder builder;
    // Each child gets its own walk, but the builder is shared, so a field begun in one run still
    // holds in the runs after it.
    for (pugi::xml_node child = p.first_child(); child; child = child.next_sibling())
        walkInline(child, context, runBase, QString(), builder);

    std::vector<Block> blocks;
    const pugi::xml_node sectPr = docxChild(pPr, "sectPr");
    // An object counts as text here through its placeholder character. An ordinary empty paragraph
    // goes on and gives an empty block.
    if (builder.text.isEmpty() && builder.breakOffsets.empty() && docxDeletedParagraphVanishes(p))
        return blocks;
    if (builder.breakOffsets.empty()) {
        Paragraph paragraph;
        paragraph.text = std::move(builder.text);
        paragraph.spans = std::move(builder.spans);
        paragraph.paraProps = std::move(props);
        paragraph.paraMarkChp = markChp;
        blocks.push_back(makeParagraphBlock(std::move(paragraph)));
    } else {
        // Spans run in text order, so each slice starts its search where the
        // last one stopped: linear in spans plus breaks.
        bool first = true;
        std::size_t cursor = 0;
        auto emitParagraphSlice = [&](int from, int to) {
            Paragraph slice;
            slice.paraProps = props;
            // The later slices continue the same paragraph: with the label kept, a break inside
            // item 3 would show the number twice. The lines value goes to -1, not 0, because 0 or
            // more counts as stated.
            if (!first) {
                slice.paraProps.labelText.clear();
                slice.paraProps.spacingBeforeTwips = 0;
                slice.paraProps.spacingBeforeLines = -1;
                slice.paraProps.spacingBeforeAuto = false;
            }
            slice.paraMarkChp = markChp;
            slice.text = builder.text.mid(from, to - from);
            // Only spans that end at or before this slice are passed for good, as one that crosses
            // a break is needed again. With a break at 5, a span from 3 to 8 gives 3 to 5 in the
            // first slice and 0 to 3 in the second. The sums are made in 64 bits so that start
            // plus length cannot overflow.
            while (cursor < builder.spans.size()
                   && qint64(builder.spans[cursor].start) + builder.spans[cursor].length <= from)
                ++cursor;
            for (std::size_t i = cursor; i < builder.spans.size() && builder.spans[i].start < to; ++i) {
                const Span& span = builder.spans[i];
                const int begin = std::max(span.start, from);
                const int end = int(std::min<qint64>(qint64(span.start) + span.length, to));
                if (end - begin < 1)
                    continue;
                Span part = span;
                part.start = begin - from;
                part.length = end - begin;
                slice.spans.push_back(std::move(part));
            }
            blocks.push_back(makeParagraphBlock(std::move(slice)));
            first = false;
        };
        int from = 0;
        for (int offset : builder.breakOffsets) {
            // A break at the very start gets no empty paragraph before it, unless a list label has
            // to be shown there. `first` then stays true and the text after the break keeps its
            // space before. Once a block exists each break closes a slice, even an empty one, so
            // two breaks in a row have an empty paragraph between them.
            if (!blocks.empty() || offset > 0 || !props.labelText.isEmpty())
                emitParagraphSlice(from, offset);
            blocks.push_back(makePageBreakBlock());
            from = offset;
        }
        // The rest after the last break becomes a paragraph even when it is empty, so the result
        // does not end in a page break block.
        emitParagraphSlice(from, builder.text.size());
    }
    if (sectPrOut)
        *sectPrOut = sectPr;
    return blocks;
}

// Walks nested wrappers with its own stack, so deep nesting does not use up the call stack. Each
// frame goes through one list of siblings and keeps the link target that holds there. Elements
// without a branch below are skipped together with the runs inside them.
void walkInline(const pugi::xml_node& child, StoryContext& context, const CharProps& base, const QString& href,
                ParagraphTextBuilder& builder)
{
    std::vector<InlineFrame> stack;
    // The caller goes through the siblings itself; without the single flag each child would bring
    // in all those after it again.
    stack.emplace_back(child, href, true);
    while (!stack.empty()) {
        InlineFrame& top = stack.back();
        if (!top.next) {
            // Leaving a simple field puts back the kind that held before it, or the text that
            // follows would still count as part of the field.
            if (top.restoresField)
                builder.fieldKind = top.savedFieldKind;
            stack.pop_back();
            continue;
        }
        const pugi::xml_node node = top.next;
        // The frame moves on before its node is handled, so that it resumes at the next sibling
        // once the children are done.
        top.next = top.single ? pugi::xml_node() : node.next_sibling();
        if (node.type() != pugi::node_element)
            continue;
        const QString currentHref = top.href; // `top` dies with the next push
        const char* name = localNameOf(node);
        if (is(name, "r")) {
            readRun(node, context, base, currentHref, builder);
        } else if (is(name, "hyperlink")) {
            // A known relationship id wins over the anchor, and with neither the surrounding link
            // stays in force. An anchor becomes a fragment: intro gives #intro.
            QString target = currentHref;
            const auto found = context.relationships.find(docxAttr(node, "id"));
            if (found != context.relationships.end())
                target = found->second.target;
            else if (const QString anchor = docxAttr(node, "anchor"); !anchor.isEmpty())
                target = QLatin1Char('#') + anchor;
            stack.emplace_back(node.first_child(), target);
        } else if (is(name, "fldSimple")) {
            const int saved = builder.fieldKind;
            builder.fieldKind = fieldKindOf(docxAttr(node, "instr"));
            stack.emplace_back(node.first_child(), currentHref, false, true, saved);
        } else if (is(name, "sdt")) {
            stack.emplace_back(docxChild(node, "sdtContent").first_child(), currentHref);
        } else if (isTransparentWrapper(name)) {
            stack.emplace_back(node.first_child(), currentHref);
        }
    }
}

// Formatting is settled before any content is read: the base, then the character style, then the
// run's own rPr, with the later one winning. Text and objects of the run share the resulting
// index; a note label gets one of its own.
void readRun(const pugi::xml_node& run, StoryContext& context, const CharProps& base, const QString& href,
             ParagraphTextBuilder& builder)
{
    CharProps chp = base;
    const pugi::xml_node rPr = docxChild(run, "rPr");
    const QString runStyle = docxAttr(docxChild(rPr, "rStyle"), "val");
    if (!runStyle.isEmpty())
        context.styles->resolveCharProps(runStyle, chp);
    applyCharPropsPatch(chp, readRunProperties(rPr, *context.theme));
    const int chpIndex = context.document->internCharProps(chp);
    // Text in a symbol font keeps that font's codes; they are read as the characters it draws.
    symbol_font::Font symbolFont = symbol_font::fontNamed(chp.fontAscii);
    if (symbolFont == symbol_font::Font::None)
        symbolFont = symbol_font::fontNamed(chp.fontHAnsi);

    for (pugi::xml_node item = run.first_child(); item; item = item.next_sibling()) {
        if (item.type() != pugi::node_element)
            continue;
        const char* name = localNameOf(item);
        if (is(name, "t")) {
            builder.appendText(symbol_font::mapText(symbolFont, elementText(item)), chpIndex, href);
        } else if (is(name, "tab")) {
            builder.appendText(QStringLiteral("\t"), chpIndex, href);
        } else if (is(name, "br")) {
            const QString type = docxAttr(item, "type").toLower();
            // These breaks add no character. Only the offset is noted, and buildParagraphBlocks
            // later puts a page break block there, for a column break too. Any other type is a
            // newline inside the paragraph.
            if (type == QLatin1String("page") || type == QLatin1String("column"))
                builder.breakOffsets.push_back(builder.text.size());
            else
                builder.appendText(QStringLiteral("\n"), chpIndex, href);
        } else if (is(name, "cr")) {
            builder.appendText(QStringLiteral("\n"), chpIndex, href);
        } else if (is(name, "fldChar")) {
            const char* type = docxAttrRaw(item, "fldCharType");
            // The marks of a field can lie in different runs, which is why its state is kept in
            // the builder. After begin the code is collected, separate turns it into a kind, and
            // text added from then until end carries that kind: with PAGE as the code, the "7"
            // that follows becomes a page field.
            if (is(type, "begin")) {
                builder.fieldInstruction.clear();
                builder.inFieldCode = true;
                builder.fieldKind = Span::kNoField;
            } else if (is(type, "separate")) {
                builder.inFieldCode = false;
                builder.fieldKind = fieldKindOf(builder.fieldInstruction);
            } else if (is(type, "end")) {
                builder.inFieldCode = false;
                builder.fieldKind = Span::kNoField;
            }
        } else if (is(name, "instrText")) {
            // The code may come in pieces, such as "PA" and "GE", and is judged only once they are
            // joined at separate.
            if (builder.inFieldCode)
                builder.fieldInstruction += elementText(item);
        } else if (is(name, "sym")) {
            std::int64_t code = 0;
            if (parseHexInt64(docxAttrRaw(item, "char"), &code)) {
                // The symbol's own font decides how the code is mapped; if that is no symbol font,
                // the run's is used. The low 16 bits of the code make the character, and a code
                // that is not hexadecimal adds nothing.
                const symbol_font::Font font = symbol_font::fontNamed(docxAttr(item, "font"));
                builder.appendText(symbol_font::mapText(font == symbol_font::Font::None ? symbolFont : font,
                                                        QString(QChar(ushort(code & 0xFFFF)))),
                                   chpIndex, href);
            }
        } else if (is(name, "footnoteReference") || is(name, "endnoteReference")) {
            appendNoteReference(item, is(name, "endnoteReference"), context, chp, href, builder);
        } else if (is(name, "drawing") || is(name, "pict")) {
            placeDrawing(item, context, chpIndex, builder);
        } else if (is(name, "AlternateContent")) {
            // The same shape may be given in two forms, so only one is placed: a drawing if there
            // is one anywhere inside, else a pict. The VML shape still goes along to supply the
            // fill and stroke that the drawing leaves out.
            pugi::xml_node drawing = firstDescendant(item, "drawing");
            if (!drawing)
                drawing = firstDescendant(item, "pict");
            if (drawing)
                placeDrawing(drawing, context, chpIndex, builder, vmlFallbackShape(item));
        }
    }
}

} // namespace docmodel
