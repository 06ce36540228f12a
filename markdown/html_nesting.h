#pragma once

#include <string>

namespace markdown {

// Elements nested deeper than kMaxHtmlNesting lose their tags; their text
// stays where it was. The HTML is left untouched when nothing is that deep.
void limitHtmlNesting(std::string* html);

// Bullet lists longer than kMaxListItems are split into lists of that many
// items. Numbered lists stay whole: the text view cannot start a list at
// another number than 1.
void limitListLength(std::string* html);

} // namespace markdown
