#pragma once

#include "docmodel/document.h"

#include <QString>

#include <vector>

// The paragraph an importer is filling: its text, the marks where the
// character properties or the link target change, and the spans of its
// inline pictures. Properties are interned into the document's pool at every
// append, so equal formatting shares one record. The spans it hands out keep
// the model's order: text runs stop before a picture's U+FFFC, and the
// picture's own one-character span stands in its place.
namespace docmodel {

class ParagraphRuns {
public:
    explicit ParagraphRuns(Document& document) : document_(document) {}

    const QString& text() const { return text_; }
    bool isEmpty() const { return text_.isEmpty(); }

    // Appends text formatted with `chp`, linked to `href` (empty: no link).
    void appendText(const QString& text, const CharProps& chp, const QString& href = QString());
    // Appends U+FFFC for the drawing object at `object`, with its span.
    void appendObject(int object, const CharProps& chp);

    // The text and spans built so far, then starts an empty paragraph. With
    // `trim`, white space leaves both ends of the text and the spans move
    // with what is left.
    void take(Paragraph* paragraph, bool trim = false);
    void clear();

private:
    struct Mark {
        int start = 0;
        int chp = 0;
        QString href;
    };

    Document& document_;
    QString text_;
    std::vector<Mark> marks_;
    std::vector<Span> objects_;
};

} // namespace docmodel
