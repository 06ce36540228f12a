#pragma once

#include "docmodel/docx_package.h"
#include "docmodel/document.h"

namespace pugi {
class xml_node;
}

namespace docmodel {

// One section from a sectPr; a null element gives the Letter page defaults.
// Header and footer references map their type to the part they name.
Section readSectionProperties(const pugi::xml_node& sectPr, const Relationships& relationships);

} // namespace docmodel
