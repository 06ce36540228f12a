#include "core/zip_archive.h"
#include "docx_html/docx_html.h"
#include "office/xlsx_grid_reader.h"
#include "tests/support/zip_fixture.h"

#include <gtest/gtest.h>

namespace {

// A part that truly inflates to just past the package reader's part limit:
// white space around a little markup, as a zip bomb would hold it. The
// DOCX raster fallback and the grid pages' workbook reader read parts past
// the model's own checks, so the limit must hold inside the package reader.
QByteArray inflatingPart(const QByteArray& head, const QByteArray& tail)
{
    QByteArray bytes = head;
    bytes.append(QByteArray(int(ZipArchive::kMaxEntryBytes) + 1024 - head.size() - tail.size(), ' '));
    bytes.append(tail);
    return bytes;
}

TEST(PackagePartLimit, EveryReaderOfAPackageRefusesAnInflatingPart)
{
    const QByteArray body = inflatingPart(
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>",
        "<w:p><w:r><w:t>x</w:t></w:r></w:p></w:body></w:document>");
    ZipArchive docx;
    ASSERT_TRUE(docx.openBuffer(zip_fixture::build({{"word/document.xml", body}})));
    ConvertError error;
    EXPECT_TRUE(docx.readEntry("word/document.xml", &error).isEmpty());
    EXPECT_EQ(error.kind, ConvertError::Kind::resourceLimit);
    DocxHtmlResult html;
    QString message;
    EXPECT_FALSE(docx_html::buildDocxHtml(docx, &html, &message));
    EXPECT_TRUE(message.contains("limit")) << message.toStdString();

    const QByteArray sheet = inflatingPart("<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>",
                                           "</sheetData></worksheet>");
    ZipArchive xlsx;
    ASSERT_TRUE(xlsx.openBuffer(zip_fixture::build({{"xl/worksheets/sheet1.xml", sheet}})));
    const XlsxGridSheet grid = readXlsxGridSheet(xlsx, {"S", "xl/worksheets/sheet1.xml"}, {});
    EXPECT_TRUE(grid.cells.empty());
    EXPECT_LT(grid.lastRow, 0);
}

} // namespace
