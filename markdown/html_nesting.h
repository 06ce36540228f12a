#pragma once

#include "core/html_nesting.h"

#include <QString>
#include <QStringView>

namespace markdown {

// The markup reader lives with the engine's nesting bound in core.
using html::HtmlTag;
using html::isHtmlName;
using html::readHtmlTag;

// Limits that keep the text view's HTML import quick: elements nested deeper
// than kMaxHtmlNesting lose their tags (their text stays where it was), and
// bullet lists longer than kMaxListItems are split into lists of that many
// items. Numbered lists stay whole: the text view cannot start a list at
// another number than 1. True, with the new text in `out`, when anything
// changed; false, leaving `out` empty, when the HTML can stay as it is.
bool limitNestingAndLists(QStringView html, QString* out);

// The text view lays out a run of characters without a break opportunity in
// time that grows with its length times the number of lines it fills: 400 K
// of one letter takes twenty seconds. Runs longer than `maxRun` characters
// (outside tags, an entity counting as one) get a zero-width space every
// `maxRun` characters, which shows nothing and lets the line break there.
// True, with the new text in `out`, when anything changed.
bool breakLongRuns(QStringView html, int maxRun, QString* out);

} // namespace markdown
