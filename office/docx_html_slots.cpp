#include "office/docx_html_slots.h"

namespace {

DocxHtmlSlots& installedSlots()
{
    static DocxHtmlSlots installed;
    return installed;
}

} // namespace

void installDocxHtmlSlots(const DocxHtmlSlots& services)
{
    installedSlots() = services;
}

const DocxHtmlSlots& docxHtmlSlots()
{
    return installedSlots();
}
