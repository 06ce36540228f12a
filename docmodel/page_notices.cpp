/*
 * Builds notice paragraphs and places them at the head of the main story. Nothing but the
 * formatting marks a paragraph as a notice: isNotice compares its fill and left border colour with
 * the two constants that noticeParagraph sets. The two functions must therefore change together,
 * or a second insertPageNotices call would no longer find the earlier notices and would add them
 * again.
 */
#include "docmodel/page_notices.h"

#include "core/reader_warnings.h"

namespace docmodel {
namespace {

bool isNotice(const Block& block)
{
    return block.type == Block::kParagraph && block.paragraph.paraProps.shading == kNoticeFillColor
        && block.paragraph.paraProps.borders.left.color == kNoticeBarColor;
}

} // namespace

Paragraph noticeParagraph(Document& document, const QString& text)
{
    Paragraph paragraph;
    paragraph.text = text;
    paragraph.paraProps.borders.left.style = Border::kSingle;
    // In points, the bar is 18 / 8 = 2.25 wide, the space after the paragraph is 240 / 20 = 12 and
    // the text is 18 / 2 = 9 high.
    paragraph.paraProps.borders.left.widthEighths = 18;
    paragraph.paraProps.borders.left.color = kNoticeBarColor;
    paragraph.paraProps.borders.left.spacePoints = 6;
    paragraph.paraProps.shading = kNoticeFillColor;
    paragraph.paraProps.spacingAfterTwips = 240;
    CharProps chp;
    chp.fontAscii = chp.fontHAnsi = chp.fontEastAsia = QStringLiteral("Arial");
    chp.sizeHalfPoints = 18;
    paragraph.spans.emplace_back(0, text.size(), document.internCharProps(chp));
    paragraph.paraMarkChp = chp;
    return paragraph;
}

void insertPageNotices(Document& document, const QStringList& notices)
{
    std::size_t head = 0;
    QStringList shown;
    // Counts the unbroken run of notices at the start; the first other block ends it, and new
    // notices go in at that point.
    while (head < document.mainStory.size() && isNotice(document.mainStory[head]))
        shown.append(document.mainStory[head++].paragraph.text);
    std::vector<Block> added;
    for (const QString& notice : notices) {
        if (notice.isEmpty() || shown.contains(notice))
            continue;
        // Recorded at once, so that a text given twice in the same list is added only once.
        shown.append(notice);
        added.push_back(makeParagraphBlock(noticeParagraph(document, notice)));
        // The notice joins the section of the block it will stand before. In an empty story there
        // is no such block and the index keeps its default.
        if (head < document.mainStory.size())
            added.back().sectionIndex = document.mainStory[head].sectionIndex;
    }
    if (added.empty())
        return;
    document.mainStory.insert(document.mainStory.begin() + std::ptrdiff_t(head),
                              std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    // Anchors are block indexes, so those at or behind the insertion point shift by the number of
    // new blocks. With head 1 and two notices added, an anchor at 1 moves to 3 and one at 0 stays.
    for (DrawingObject& object : document.objects)
        if (object.anchorStoryKey.isEmpty() && object.anchorBlockIndex >= int(head))
            object.anchorBlockIndex += int(added.size());
}

void addPageNotices(Document& document)
{
    insertPageNotices(document, reader_warnings::shown(document.warnings));
}

} // namespace docmodel
