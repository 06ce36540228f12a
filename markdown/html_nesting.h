#pragma once

#include <QString>
#include <QStringView>

namespace markdown {

// Limits that keep the text view's HTML import quick: elements nested deeper
// than kMaxHtmlNesting lose their tags (their text stays where it was), and
// bullet lists longer than kMaxListItems are split into lists of that many
// items. Numbered lists stay whole: the text view cannot start a list at
// another number than 1. True, with the new text in `out`, when anything
// changed; false, leaving `out` empty, when the HTML can stay as it is.
bool limitNestingAndLists(QStringView html, QString* out);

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

// The text view lays out a run of characters without a break opportunity in
// time that grows with its length times the number of lines it fills: 400 K
// of one letter takes twenty seconds. Runs longer than `maxRun` characters
// (outside tags, an entity counting as one) get a zero-width space every
// `maxRun` characters, which shows nothing and lets the line break there.
// True, with the new text in `out`, when anything changed.
bool breakLongRuns(QStringView html, int maxRun, QString* out);

} // namespace markdown
