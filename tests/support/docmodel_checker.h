#pragma once

#include "docmodel/document.h"

#include <QStringList>

// Checks the invariants every importer keeps and every consumer of the
// document model relies on: spans in text order, inside the text and not
// overlapping; pool, object, chart and section indexes in range; each drawing
// object referenced by at most one span and anchored on a U+FFFC; a distinct
// character-property pool. Returns one line per violation, empty when sound.
namespace docmodel_checker {

QStringList check(const docmodel::Document& document);

} // namespace docmodel_checker
