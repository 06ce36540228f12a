// Cell formats and differential formats from the styles part.
#include "spreadsheet/xlsx_styles.h"
#include "tests/spreadsheet/xlsx_fixture.h"

using namespace xlsx_fixture;

namespace {

// Entries refer to one another by position: an xf's index is also its index in cellFormats() and
// in the expected table, and fontId and fillId count from zero within their own lists. A new entry
// in the middle shifts all that follow, so add cases at the end.
const QByteArray kStyles =
    "<numFmts><numFmt numFmtId=\"164\" formatCode=\"0.000\"/><numFmt numFmtId=\"165\" formatCode=\"General\"/>"
    "<numFmt numFmtId=\"166\" formatCode=\"general\"/><numFmt numFmtId=\"164\" formatCode=\"#,##0.0\"/></numFmts>"
    "<fonts><font/><font><b/><color rgb=\"FFFF0000\"/></font><font><b val=\"0\"/></font>"
    "<font><b val=\"false\"/><color theme=\"1\"/></font><font><b val=\"1\"/><color rgb=\"00FF00\"/></font></fonts>"
    "<fills><fill><patternFill patternType=\"none\"/></fill><fill><patternFill><fgColor rgb=\"FFFFFF00\"/></patternFill></fill>"
    "<fill><patternFill><fgColor rgb=\"FFFFFFFF\"/></patternFill></fill><fill><patternFill><fgColor theme=\"4\"/></patternFill></fill>"
    "<fill><patternFill><fgColor rgb=\"12345\"/></patternFill></fill></fills>"
    "<cellXfs>"
    "<xf/>"                                                    // 0 default
    "<xf fillId=\"1\" fontId=\"1\"/>"                          // 1 yellow fill, bold red
    "<xf fillId=\"2\" fontId=\"2\"/>"                          // 2 white fill = none; b val=0 not bold
    "<xf fillId=\"3\" fontId=\"3\"/>"                          // 3 theme fill = none; b false, theme colour
    "<xf fillId=\"4\" fontId=\"4\"/>"                          // 4 five-digit rgb = none; b 1 and a six-digit colour
    "<xf fillId=\"9\" fontId=\"x\" numFmtId=\"14\"/>"          // 5 ids out of range; built-in date code
    "<xf numFmtId=\"49\"><alignment horizontal=\"center\"/></xf>" // 6 text format: no code
    "<xf numFmtId=\"164\"><alignment horizontal=\"right\"/></xf>" // 7 later custom code wins
    "<xf numFmtId=\"165\"><alignment horizontal=\"Center\"/></xf>" // 8 General: no code; Center keeps left
    "<xf numFmtId=\"166\"><alignment horizontal=\"left\"/></xf>"  // 9 lower-case general is kept
    "<xf numFmtId=\"300\"/>"                                   // 10 unknown built-in id
    "<xf><alignment horizontal=\"general\" vertical=\"bottom\"/></xf>" // 11 general names no alignment
    "<xf><alignment wrapText=\"1\"/></xf>"                     // 12 wraps
    "</cellXfs>"
    "<dxfs><dxf><font><b val=\"0\"/><color rgb=\"FF0000FF\"/></font><fill><patternFill><bgColor rgb=\"FF00FF00\"/></patternFill></fill></dxf>"
    "<dxf><font><b/></font></dxf><dxf/></dxfs>";

} // namespace

TEST(XlsxStyles, CellFormatsFromTheStylesPart)
{
    Book book;
    book.styles = kStyles;
    book.sheet(sheetData(""));
    const auto session = open(book);
    ASSERT_TRUE(session);
    const std::vector<SpreadsheetCellFormat>& f = session->cellFormats();
    // The loop below indexes expected up to f.size(), so a longer result has to stop here before
    // it reads past the thirteen rows.
    ASSERT_EQ(f.size(), 13u);

    struct Expected {
        const char* fill; // "" = no fill
        bool bold;
        const char* font; // "" = invalid
        // The values equal sums of Qt alignment flags: AlignVCenter (128) plus AlignLeft (1),
        // AlignRight (2) or AlignHCenter (4).
        int alignment;
        // Kept apart from the value because 129 is ambiguous: xf 0 has it as the default, xf 9
        // because the file says left.
        bool hasAlignment;
        const char* code;
    };
    const Expected expected[] = {
        {"", false, "", 129, false, ""},
        {"#ffff00", true, "#ff0000", 129, false, ""},
        {"", false, "", 129, false, ""},
        {"", false, "", 129, false, ""},
        {"", true, "#00ff00", 129, false, ""},
        {"", false, "", 129, false, "mm-dd-yy"},
        {"", false, "", 132, true, ""},
        {"", false, "", 130, true, "#,##0.0"},
        {"", false, "", 129, true, ""},
        {"", false, "", 129, true, "general"},
        {"", false, "", 129, false, ""},
        {"", false, "", 129, false, ""},
        {"", false, "", 129, false, ""},
    };
    for (std::size_t i = 0; i < f.size(); ++i) {
        EXPECT_EQ(f[i].wrapText, i == 12) << i;
        const Expected& e = expected[i];
        EXPECT_EQ(f[i].hasFill, *e.fill != 0) << i;
        if (*e.fill) {
            EXPECT_EQ(f[i].fillColor, QColor(QLatin1String(e.fill))) << i;
        }
        EXPECT_EQ(f[i].bold, e.bold) << i;
        // An invalid QColor also reports its name as "#000000", so it is mapped to an empty string
        // to keep "no colour" distinct from black.
        EXPECT_EQ(f[i].fontColor.isValid() ? f[i].fontColor.name() : QString(), QLatin1String(e.font)) << i;
        EXPECT_EQ(f[i].alignment, e.alignment) << i;
        EXPECT_EQ(f[i].hasHorizontalAlignment, e.hasAlignment) << i;
        EXPECT_EQ(f[i].numberFormat, QLatin1String(e.code)) << i;
    }

    const std::vector<xlsx_parse::DifferentialFormat>& d = session->state().differentialFormats;
    ASSERT_EQ(d.size(), 3u);
    EXPECT_TRUE(d[0].hasFill);
    // This colour comes from bgColor, whereas the cell fills above take theirs from fgColor.
    EXPECT_EQ(d[0].fill, QColor(QStringLiteral("#00ff00")));
    EXPECT_EQ(d[0].fontColor, QColor(QStringLiteral("#0000ff")));
    EXPECT_FALSE(d[0].bold); // b val="0" is off
    EXPECT_TRUE(d[1].bold);
    // The empty dxf still occupies index 2, so the positions of differential formats match the
    // file.
    EXPECT_FALSE(d[2].hasFill || d[2].hasFontColor || d[2].bold);
}

TEST(XlsxStyles, MissingOrBrokenStylesGiveOneDefaultFormat)
{
    // The three cases are no styles part added, XML cut off after an opening tag, and a
    // well-formed but empty cellXfs. Each must still open and yield exactly one format.
    for (const QByteArray& styles : {QByteArray(), QByteArray("<cellXfs>"), QByteArray("<cellXfs/>")}) {
        Book book;
        book.sheet(sheetData(""));
        if (!styles.isEmpty())
            book.part("xl/styles.xml", styles);
        const auto session = open(book);
        ASSERT_TRUE(session);
        ASSERT_EQ(session->cellFormats().size(), 1u) << styles.constData();
        EXPECT_EQ(session->cellFormats()[0].alignment, 129);
        EXPECT_TRUE(session->state().differentialFormats.empty());
    }
}

TEST(XlsxStyles, RgbColours)
{
    pugi::xml_document document;
    // Eight digits lose their leading pair, so FF102030 and 102030 both give #102030. Seven
    // digits, five digits, a non-hex digit and a missing rgb attribute must all give an invalid
    // colour.
    document.load_string("<c><a rgb=\"FF102030\"/><a rgb=\"102030\"/><a rgb=\"1020304\"/><a rgb=\"10203\"/>"
                         "<a rgb=\"GG2030\"/><a theme=\"3\"/></c>");
    QStringList names;
    for (const pugi::xml_node& node : document.first_child().children()) {
        const QColor colour = xlsx_parse::parseRgbColor(node);
        // The dash holds the place of a rejected colour, so a mismatch shows which node caused it.
        names << (colour.isValid() ? colour.name() : QStringLiteral("-"));
    }
    // name() prints only red, green and blue, so this comparison says nothing about alpha.
    EXPECT_EQ(names, QStringList({"#102030", "#102030", "-", "-", "-", "-"}));
}
