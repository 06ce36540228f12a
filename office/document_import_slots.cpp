#include "office/document_import_slots.h"

namespace document_import_services {

ServiceSlot<Importer>& importer(int kind)
{
    static ServiceSlot<Importer> slots[3];
    static ServiceSlot<Importer> none;
    return kind >= 0 && kind < 3 ? slots[kind] : none;
}

ServiceSlot<LegacyReader>& legacyWordReader()
{
    static ServiceSlot<LegacyReader> slot;
    return slot;
}

ServiceSlot<QString(const docmodel::Document&)>& documentToHtml()
{
    static ServiceSlot<QString(const docmodel::Document&)> slot;
    return slot;
}

} // namespace document_import_services
