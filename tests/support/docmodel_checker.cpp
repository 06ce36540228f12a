/*
 * Walks a document model and collects a line of text for each broken rule. The pool is compared
 * first, then the main story, headers and footers are followed through tables and into the text of
 * the drawing objects they reference. That walk counts the references to each object, and the last
 * pass over the objects reads those counts, so it has to come after the stories. A failed check is
 * recorded and the walk goes on, so one run can report several problems.
 */
#include "tests/support/docmodel_checker.h"

#include <unordered_map>
#include <vector>

namespace docmodel_checker {
namespace {

using namespace docmodel;

class Checker {
public:
    // One counter per object, sized here so that an object index already checked against the
    // document also fits references_.
    explicit Checker(const Document& document) : document_(document), references_(document.objects.size(), 0) {}

    QStringList run()
    {
        checkPool();
        checkStory(document_.mainStory, QStringLiteral("main"), true);
        for (const auto& story : document_.headers)
            checkStory(story.second, QStringLiteral("header ") + story.first, false);
        for (const auto& story : document_.footers)
            checkStory(story.second, QStringLiteral("footer ") + story.first, false);
        for (std::size_t i = 0; i < document_.objects.size(); ++i) {
            const DrawingObject& object = document_.objects[i];
            const QString where = QStringLiteral("object %1").arg(i);
            if (references_[i] > 1)
                fail(where, QStringLiteral("referenced by %1 spans").arg(references_[i]));
            if (object.kind == DrawingObject::kChart) {
                if (object.chartIndex < 0 || std::size_t(object.chartIndex) >= document_.charts.size())
                    fail(where, QStringLiteral("chart index %1 out of range").arg(object.chartIndex));
            } else if (object.chartIndex != -1) {
                fail(where, QStringLiteral("chart index %1 on a kind %2").arg(object.chartIndex).arg(object.kind));
            }
            // A text box's story is checked where its object is referenced, so
            // that nesting is followed; unreferenced ones are checked here.
            if (references_[i] == 0)
                checkStory(object.textStory, where + QStringLiteral(" text"), false);
        }
        return problems_;
    }

private:
    // Only records the problem. Callers carry on with the bad value, so later steps that index
    // with it need their own range test.
    void fail(const QString& where, const QString& what) { problems_ << where + QStringLiteral(": ") + what; }

    void checkPool()
    {
        // Equal hashes only pick the candidates; operator== decides. Three equal entries 0, 1 and
        // 2 are reported as three pairs, since each entry is compared with the earlier ones of the
        // same hash.
        std::unordered_multimap<std::size_t, std::size_t> seen;
        for (std::size_t i = 0; i < document_.chpPool.size(); ++i) {
            const std::size_t hash = hashCharProps(document_.chpPool[i]);
            const auto range = seen.equal_range(hash);
            for (auto it = range.first; it != range.second; ++it) {
                if (document_.chpPool[it->second] == document_.chpPool[i])
                    fail(QStringLiteral("chpPool"), QStringLiteral("entries %1 and %2 are equal").arg(it->second).arg(i));
            }
            seen.emplace(hash, i);
        }
    }

    void checkStory(const std::vector<Block>& blocks, const QString& where, bool main)
    {
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const Block& block = blocks[i];
            const QString at = QStringLiteral("%1 block %2").arg(where).arg(i);
            if (block.type < Block::kParagraph || block.type > Block::kPageBreak)
                fail(at, QStringLiteral("type %1").arg(block.type));
            // Only top-level blocks of the main story are held to this, and only when the document
            // has sections; headers, footers, cells and object text pass main as false.
            if (main && !document_.sections.empty()
                && (block.sectionIndex < 0 || std::size_t(block.sectionIndex) >= document_.sections.size()))
                fail(at, QStringLiteral("section index %1 out of range").arg(block.sectionIndex));
            if (block.type == Block::kParagraph)
                checkParagraph(block.paragraph, at);
            else if (block.type == Block::kTable)
                checkTable(block.table, at);
        }
    }

    void checkTable(const Table& table, const QString& where)
    {
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            for (std::size_t c = 0; c < table.rows[r].cells.size(); ++c) {
                const TableCell& cell = table.rows[r].cells[c];
                if (cell.gridSpan < 1)
                    fail(where, QStringLiteral("cell %1,%2 spans %3 columns").arg(r).arg(c).arg(cell.gridSpan));
                // Cells hold blocks of their own, so nested tables are checked by recursion, and
                // the location text grows with each level.
                checkStory(cell.blocks, QStringLiteral("%1 cell %2,%3").arg(where).arg(r).arg(c), false);
            }
        }
    }

    void checkParagraph(const Paragraph& paragraph, const QString& where)
    {
        // 64-bit, so that adding a large start and length cannot overflow before the comparison
        // with the text size.
        const qint64 size = paragraph.text.size();
        qint64 end = 0;
        int lastStart = 0;
        for (std::size_t i = 0; i < paragraph.spans.size(); ++i) {
            const Span& span = paragraph.spans[i];
            const QString at = QStringLiteral("%1 span %2").arg(where).arg(i);
            if (span.start < 0 || span.length < 0 || qint64(span.start) + span.length > size)
                fail(at, QStringLiteral("(%1, %2) outside a text of %3").arg(span.start).arg(span.length).arg(size));
            if (span.start < lastStart)
                fail(at, QStringLiteral("starts at %1 before %2").arg(span.start).arg(lastStart));
            // Spans (0, 5) and (3, 4) overlap, because 3 lies before the end at 5. Zero-length
            // spans are exempt and leave end as it was, so an anchor may sit inside the range of
            // an earlier span.
            if (span.length > 0 && span.start < end)
                fail(at, QStringLiteral("overlaps the span before"));
            if (span.length == 0 && (span.object < 0 || span.start >= size))
                fail(at, QStringLiteral("zero-length span without an anchored object"));
            // -1 is accepted as having no pool entry; anything lower is reported.
            if (span.chp < -1 || (span.chp >= 0 && std::size_t(span.chp) >= document_.chpPool.size()))
                fail(at, QStringLiteral("pool index %1 out of range").arg(span.chp));
            if (span.object >= 0) {
                if (std::size_t(span.object) >= document_.objects.size()) {
                    fail(at, QStringLiteral("object index %1 out of range").arg(span.object));
                } else {
                    // Only the first reference descends into the object's text. Without that, an
                    // object whose own text refers back to it would recurse forever.
                    if (++references_[std::size_t(span.object)] == 1)
                        checkStory(document_.objects[std::size_t(span.object)].textStory,
                                   QStringLiteral("object %1 text").arg(span.object), false);
                    // The range is tested again because a span outside the text was reported above
                    // but not skipped, and at() needs a valid position.
                    if (span.start >= 0 && span.start < size && paragraph.text.at(span.start) != QChar(0xFFFC))
                        fail(at, QStringLiteral("object not on U+FFFC"));
                    if (span.length > 1)
                        fail(at, QStringLiteral("object span of length %1").arg(span.length));
                }
            } else if (span.object < -1) {
                fail(at, QStringLiteral("object index %1").arg(span.object));
            }
            // Taken from bad spans too, so the next span is compared with its direct neighbour.
            lastStart = span.start;
            if (span.length > 0)
                end = qint64(span.start) + span.length;
        }
    }

    const Document& document_;
    std::vector<int> references_;
    QStringList problems_;
};

} // namespace

QStringList check(const Document& document)
{
    // A new Checker for each call starts with zero counts and an empty problem list.
    return Checker(document).run();
}

} // namespace docmodel_checker
