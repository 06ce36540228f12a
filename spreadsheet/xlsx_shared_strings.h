#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <functional>
#include <vector>

namespace xlsx_parse {

// Parses one piece of a part as the caller parses whole parts; false stops the reading.
using ParsePiece = std::function<bool(const QByteArray& bytes, pugi::xml_document* document)>;

// The text of every si of a shared-string part (stringItemText), at most
// `maxStrings`, read a slice of items at a time: the parsed tree holds one
// slice, never the part (1,000,000 strings took 300 MB as one tree). False,
// *strings untouched, when the part cannot be cut into slices (its elements
// do not nest, it is not in an ASCII-compatible encoding, a slice does not
// parse); the caller then reads it as one tree.
bool readSharedStringSlices(const QByteArray& bytes, int maxStrings, ParsePiece parse, std::vector<QString>* strings);

} // namespace xlsx_parse
