#pragma once

#include <string>

namespace markdown {

// Elements nested deeper than kMaxHtmlNesting lose their tags; their text
// stays where it was. The HTML is left untouched when nothing is that deep.
void limitHtmlNesting(std::string* html);

} // namespace markdown
