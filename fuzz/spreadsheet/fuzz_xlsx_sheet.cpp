// One worksheet's XML inside a fixed package that gives it something to
// refer to: shared strings, styles with differential formats, a second sheet
// with values and formulas, a drawing with a picture and a chart, and
// in-cell pictures.
#include "fuzz/spreadsheet/xlsx_fuzz_support.h"
#include "tests/support/xlsx_package.h"

#include <cstddef>
#include <cstdint>

namespace {

// Puts the input in as Sheet1's XML unchanged. The other parts are fixed, so references in the
// input resolve only when they use the ids and indexes set up here.
QByteArray packageAround(const QByteArray& worksheetXml)
{
    using namespace xlsx_fixture;
    Book book;
    // Index 0 is a plain string; index 1 is two runs that join to "two" and a preserved space.
    book.sharedStrings = "<si><t>one</t></si><si><r><t>two</t></r><r><t xml:space=\"preserve\"> </t></r></si>";
    // Cell style 1 combines the date format, the red fill and the bold font, style 2 has only
    // number format 10, and differential format 0 is the green fill.
    book.styles = "<numFmts><numFmt numFmtId=\"164\" formatCode=\"yyyy-mm-dd\"/></numFmts><fonts><font><b/></font></fonts>"
                  "<fills><fill/><fill><patternFill><fgColor rgb=\"FFFF0000\"/></patternFill></fill></fills>"
                  "<cellXfs><xf/><xf numFmtId=\"164\" fillId=\"1\" fontId=\"0\"/><xf numFmtId=\"10\"/></cellXfs>"
                  "<dxfs><dxf><fill><patternFill><bgColor rgb=\"FF00FF00\"/></patternFill></fill></dxf></dxfs>";
    // The drawing is reached through rId1, resolved from the sheet's own folder to
    // xl/drawings/drawing1.xml.
    book.sheets.push_back({"Sheet1", worksheetXml, relationships(relationship("rId1", "../drawings/drawing1.xml"))});
    // The formulas carry no cached values: B1 has to be computed as 4*2 = 8, and C1 points back
    // into the fuzzed sheet.
    book.sheet(sheetData("<row r=\"1\"><c r=\"A1\"><v>4</v></c><c r=\"B1\"><f>A1*2</f></c><c r=\"C1\"><f>Sheet1!A1</f></c></row>"),
               "Other");
    // Ids are local to each part's relationships: rId1 is the drawing for Sheet1 but the picture
    // for cellimages.xml.
    book.part("xl/drawings/drawing1.xml",
              "<wsDr><oneCellAnchor><from><col>1</col><row>2</row></from><pic><blip embed=\"rIdP\"/></pic></oneCellAnchor>"
              "<twoCellAnchor><from><col>3</col><row>4</row></from><graphicFrame><chart id=\"rIdC\"/></graphicFrame>"
              "</twoCellAnchor></wsDr>")
        .part("xl/drawings/_rels/drawing1.xml.rels",
              relationships(relationship("rIdP", "../media/a.png") + relationship("rIdC", "../charts/chart1.xml")))
        .part("xl/media/a.png", "not decoded here")
        .part("xl/charts/chart1.xml", "<chartSpace><chart><plotArea><pieChart><ser><val><numRef><numCache><pt idx=\"0\">"
                                      "<v>1</v></pt></numCache></numRef></val></ser></pieChart></plotArea></chart></chartSpace>")
        .part("xl/cellimages.xml", "<cellImages><cellImage><pic><cNvPr name=\"ID_1\"/><blip embed=\"rId1\"/></pic>"
                                   "</cellImage></cellImages>")
        .part("xl/_rels/cellimages.xml.rels", relationships(relationship("rId1", "media/a.png")));
    return book.package();
}

} // namespace

GLIMRA_FUZZ_GUI_APPLICATION()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    // The limit of 1 reads Sheet1 alone; "Other" matters only as a target of its references.
    xlsx_fuzz::readWorkbook(xlsx_fuzz::writeInput(packageAround(bytes)), 1);
    return 0;
}
