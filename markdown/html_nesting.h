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

} // namespace markdown
