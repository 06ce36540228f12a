/*
 * Gathers a paragraph's text in document order, with marks where formatting or link changes and
 * the positions of its objects, and turns these into spans at the end. A mark stores only its
 * start; its run lasts until the next mark. take hands over the result and clears everything, so
 * the collector can serve the next paragraph.
 */
#include "importers/paragraph_runs.h"

#include <algorithm>
#include <utility>

namespace docmodel {

void ParagraphRuns::appendText(const QString& text, const CharProps& chp, const QString& href)
{
    if (text.isEmpty())
        return;
    const int chpIndex = document_.internCharProps(chp);
    const int start = text_.size();
    // A mark with no text yet, such as the one left behind an object, is overwritten, so no empty
    // run arises.
    if (!marks_.empty() && marks_.back().start == start) {
        marks_.back().chp = chpIndex;
        marks_.back().href = href;
    } else if (marks_.empty() || marks_.back().chp != chpIndex || marks_.back().href != href) {
        marks_.push_back(Mark {start, chpIndex, href});
    }
    text_ += text;
}

void ParagraphRuns::appendObject(int object, const CharProps& chp)
{
    const int chpIndex = document_.internCharProps(chp);
    const int start = text_.size();
    // The object replacement character holds the object's place in the text and is not a space, so
    // trimming cannot cut it.
    text_ += QChar(0xFFFC);
    objects_.push_back(Span {start, 1, chpIndex, object});
    // Text after the picture starts a run of its own, so a link around the
    // picture ends at it.
    marks_.push_back(Mark {start + 1, chpIndex, QString()});
}

void ParagraphRuns::take(Paragraph* paragraph, bool trim)
{
    int lead = 0;
    if (trim) {
        int end = text_.size();
        while (lead < end && text_.at(lead).isSpace())
            ++lead;
        while (end > lead && text_.at(end - 1).isSpace())
            --end;
        text_ = text_.mid(lead, end - lead);
    }
    const int length = text_.size();
    std::vector<Span> spans;
    std::size_t nextObject = 0;
    const auto placeObject = [&] {
        Span span = objects_[nextObject++];
        span.start -= lead;
        spans.push_back(std::move(span));
    };
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        const int start = std::max(0, marks_[i].start - lead);
        const int end = std::min(length, i + 1 < marks_.size() ? marks_[i + 1].start - lead : length);
        if (start >= end)
            continue;
        // An object at the very start lies before the first mark, which begins at 1.
        while (nextObject < objects_.size() && objects_[nextObject].start - lead < start)
            placeObject();
        int at = start;
        // Text "abc" plus an object gives a run of 0 to 4, split into text 0 to 3 and the object
        // at 3.
        while (nextObject < objects_.size() && objects_[nextObject].start - lead < end) {
            const int objectAt = objects_[nextObject].start - lead;
            if (objectAt > at)
                spans.push_back(Span {at, objectAt - at, marks_[i].chp, -1, marks_[i].href});
            placeObject();
            at = objectAt + 1;
        }
        if (at < end)
            spans.push_back(Span {at, end - at, marks_[i].chp, -1, marks_[i].href});
    }
    // A paragraph with only an object has no run with any length, so the object is placed here.
    while (nextObject < objects_.size())
        placeObject();
    paragraph->text = std::move(text_);
    paragraph->spans = std::move(spans);
    clear();
}

void ParagraphRuns::clear()
{
    text_.clear();
    marks_.clear();
    objects_.clear();
}

} // namespace docmodel
