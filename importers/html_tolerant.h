#pragma once

#include <QByteArray>

namespace pugi {
class xml_document;
}

// HTML that is not well-formed XML (unclosed elements, bare ampersands, tags
// in any case) read as a browser reads it, into the element tree the XML
// readers walk: elements with their attributes and text, comments left out.
// Elements nested deeper than the walks go (import_limits::kMaxXmlDepth)
// are left out with their content.
namespace docmodel {

// False, *document empty, when nothing could be read.
bool parseHtmlTolerantly(const QByteArray& bytes, pugi::xml_document* document);

} // namespace docmodel
