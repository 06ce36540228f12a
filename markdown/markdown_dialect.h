#pragma once

#include <md4c.h>

namespace markdown {

// The GitHub dialect plus TeX math spans and wiki links. The page and the
// search for image syntax to embed read Markdown alike.
constexpr unsigned kParserFlags = MD_FLAG_PERMISSIVEURLAUTOLINKS | MD_FLAG_PERMISSIVEEMAILAUTOLINKS | MD_FLAG_TABLES
    | MD_FLAG_STRIKETHROUGH | MD_FLAG_PERMISSIVEWWWAUTOLINKS | MD_FLAG_TASKLISTS | MD_FLAG_LATEXMATHSPANS
    | MD_FLAG_WIKILINKS;
static_assert(kParserFlags == 0x3F0C, "the parser flags of the page");

} // namespace markdown
