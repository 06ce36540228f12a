#pragma once

#include <QString>
#include <QStringView>

class QTextDocument;

// The nesting bound for HTML handed to Qt's rich-text engine
// (QTextDocument::setHtml), and the markup reader it walks with. The engine
// lays a nested table out about twice per level: twenty tables of one row
// inside each other take half a minute, a few more never finish.
namespace html {

// Tables inside one another that keep their grid; the cells of a table
// nested deeper follow one another as paragraphs in the deepest cell kept.
constexpr int kMaxTableNesting = 8;

// `html` with every table nested deeper than kMaxTableNesting flattened; the
// string itself (shared) when none is that deep. Tags are read as the
// rich-text engine reads them (a '<' starts a tag wherever it stands, quoted
// attribute values hide what they hold, character references spell names),
// so no spelling of a table can pass by uncounted.
QString flattenDeepTables(const QString& html);

// The net under flattenDeepTables for markup it reads otherwise than the
// engine does: the engine parses (quickly; only its layout is slow), and a
// page it would still nest deeper than the bound is given as its text alone.
// setBoundedHtml fills a document of its own (parsed once); boundedRichText
// gives the markup to hand to a view's setHtml.
void setBoundedHtml(QTextDocument* document, const QString& html);
QString boundedRichText(const QString& html);
// The deepest nesting of tables the document holds.
int tableNesting(const QTextDocument& document);

// A markup item of a page: an element's open or close tag, or another item
// (comment, declaration, void or self-closed element). A '<' that opens
// none is one character of text (end = at + 1).
struct HtmlTag {
    enum class Kind { Open, Close, Other };
    qsizetype end = 0; // one past the item
    Kind kind = Kind::Other;
    bool terminated = true; // false: the item runs to the end of the text
    QStringView name;       // of an element's open or close tag
};
HtmlTag readHtmlTag(QStringView html, qsizetype at);
// Element names compare without regard to ASCII case.
bool isHtmlName(QStringView name, QLatin1String expected);

} // namespace html
