/*
 * Holds the process-wide builder slot, created on first use.
 */
#include "office/docx_html_slots.h"

namespace docx_html_services {

ServiceSlot<DocxHtmlBuilder>& docxHtmlBuilder()
{
    static ServiceSlot<DocxHtmlBuilder> slot;
    return slot;
}

} // namespace docx_html_services
