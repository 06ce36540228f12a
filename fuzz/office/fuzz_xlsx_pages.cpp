// Grid pages of a workbook at the narrowest page width. The first byte picks
// what the rest is: a whole file (a package, an HTML stand-in, anything), or
// one worksheet's XML inside a fixed package with shared strings and styles.
#include "fuzz/office/fuzz_office_support.h"
#include "fuzz/support/gui_application.h"
#include "office/xlsx_grid_pages.h"
#include "tests/support/xlsx_package.h"

#include <cstddef>
#include <cstdint>

namespace {

QByteArray packageAround(const QByteArray& worksheetXml)
{
    xlsx_fixture::Book book;
    book.sharedStrings = "<si><t>one</t></si><si><r><t>two</t></r></si>";
    book.styles = "<fonts><font><b/></font></fonts><fills><fill/><fill><patternFill><fgColor rgb=\"FFFF0000\"/>"
                  "</patternFill></fill></fills><cellXfs><xf/><xf fillId=\"1\" fontId=\"0\"><alignment "
                  "horizontal=\"center\"/></xf></cellXfs>";
    book.sheet(worksheetXml).sheet(xlsx_fixture::sheetData(""), "Empty");
    return book.package();
}

} // namespace

GLIMRA_FUZZ_GUI_APPLICATION()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    const QByteArray file = (data[0] & 1) ? packageAround(rest) : rest;
    const QString path = office_fuzz::writeInput(file, QStringLiteral("xlsx"));
    int pages = 0;
    QString error;
    OfficePageJob job;
    job.path = path;
    job.widthPx = 320;
    job.onPage = [&pages](QImage) { return ++pages < 8; };
    job.onText = [](int, std::vector<PageTextChar>, std::vector<PageLink>) {};
    renderXlsx(job, &error);
    return 0;
}
