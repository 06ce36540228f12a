// DOCX pages the way a preview makes them: import, pagination and page 1
// painted 320 pixels wide with its text and links. The first byte picks what
// the rest is: a whole package, or the document part's body inside a fixed
// package.
#include "fuzz/office/fuzz_office_support.h"
#include "fuzz/support/gui_application.h"
#include "office/docx_pages.h"
#include "tests/support/zip_fixture.h"

#include <cstddef>
#include <cstdint>

namespace {

QByteArray packageAround(const QByteArray& body)
{
    return zip_fixture::build(
        {{"_rels/.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
                         "officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
         {"word/document.xml", "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                               "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><w:body>"
                               + body + "</w:body></w:document>"},
         {"word/_rels/document.xml.rels",
          "<Relationships><Relationship Id=\"rId5\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
          "relationships/hyperlink\" Target=\"https://example.org/\" TargetMode=\"External\"/></Relationships>"}});
}

} // namespace

GLIMRA_FUZZ_GUI_APPLICATION()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    const QString path = office_fuzz::writeInput((data[0] & 1) ? packageAround(rest) : rest, QStringLiteral("docx"));
    QString error;
    std::size_t characters = 0;
    OfficePageJob job;
    job.path = path;
    job.widthPx = 320;
    job.onPage = [](QImage) { return false; };
    job.onText = [&characters](int, std::vector<PageTextChar> chars, std::vector<PageLink>) {
        characters += chars.size();
    };
    renderDocxPages(job, &error);
    return 0;
}
