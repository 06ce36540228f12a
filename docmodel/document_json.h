#pragma once

#include "docmodel/document.h"

#include <QByteArray>

namespace docmodel {

// The whole document as indented JSON (UTF-8): sections, the character
// property pool, every story, the drawing objects and the warnings. Each
// object carries only the keys whose values differ from the record's
// defaults. Charts and the lazy readers are not written.
QByteArray documentToJson(const Document& document);

} // namespace docmodel
