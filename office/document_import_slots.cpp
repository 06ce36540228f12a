/*
 * Holds the one process-wide importer slot, created on the first documentImporters() call.
 */
#include "office/document_import_slots.h"

namespace document_import_services {

ServiceSlot<DocumentImporters>& documentImporters()
{
    static ServiceSlot<DocumentImporters> slot;
    return slot;
}

} // namespace document_import_services
