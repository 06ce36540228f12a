#include "office/docx_html_slots.h"

namespace docx_html_services {

ServiceSlot<bool(const ZipPackage&, DocxHtmlResult*, QString*)>& buildDocxHtml()
{
    static ServiceSlot<bool(const ZipPackage&, DocxHtmlResult*, QString*)> slot;
    return slot;
}

ServiceSlot<QString(const QString&)>& adaptDocxHtmlToPalette()
{
    static ServiceSlot<QString(const QString&)> slot;
    return slot;
}

ServiceSlot<QString(const QString&)>& docxPageHtml()
{
    static ServiceSlot<QString(const QString&)> slot;
    return slot;
}

ServiceSlot<QString()>& docxHtmlDocumentTemplate()
{
    static ServiceSlot<QString()> slot;
    return slot;
}

ServiceSlot<bool(const QString&)>& isBlankHtml()
{
    static ServiceSlot<bool(const QString&)> slot;
    return slot;
}

} // namespace docx_html_services
