#pragma once

#include <QString>
#include <QStringView>

namespace markdown {

// Elements nested deeper than kMaxHtmlNesting lose their tags; their text
// stays where it was. True, with the new text in `out`, when anything was
// that deep; false, leaving `out` empty, when the HTML can stay as it is.
bool limitHtmlNesting(QStringView html, QString* out);

// Bullet lists longer than kMaxListItems are split into lists of that many
// items; true with the new text in `out` when any list was split. Numbered
// lists stay whole: the text view cannot start a list at another number than 1.
bool limitListLength(QStringView html, QString* out);

} // namespace markdown
