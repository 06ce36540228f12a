/*
 * Builds Word packages from hand-written WordprocessingML strings, runs the viewer on them and
 * checks the exit code, the reported lines and the file that comes out. Three builders each stress
 * a different area: text with lists, notes and sections; tables; and drawings. Their bytes go to a
 * temporary folder, through the fixture's dump helper, and the resulting JSON is then matched
 * against a golden file of the same name. A second test feeds good and bad paths to the same
 * helper to pin down exit codes and messages. Style, numbering, note and relationship ids tie the
 * strings together and the compiler can't check them, so an id must be changed everywhere it
 * occurs.
 */
#include "tests/docmodel/docx_fixture.h"
#include "tests/support/golden.h"
#include "tests/viewer/viewer_test_support.h"

#include <QFile>

#include <gtest/gtest.h>

// The viewer's --dump-docx-model from outside: documents written here, their
// dumps compared with the golden files in tests/data/golden/docmodel
// (scripts/update-golden rewrites them after a deliberate change).

using docx_fixture::package;
using docx_fixture::partXml;

namespace {

// Both arguments are pasted in unescaped: props must be well-formed run property elements, and
// text must already be valid XML content. Empty props leave out the property element altogether.
// The xml:space attribute keeps edge spaces, which strings such as "Bold, " and " of " rely on.
QByteArray run(const QByteArray& props, const QByteArray& text)
{
    return "<w:r>" + (props.isEmpty() ? QByteArray() : "<w:rPr>" + props + "</w:rPr>") + "<w:t xml:space='preserve'>"
        + text + "</w:t></w:r>";
}

// Gives the major and minor fonts different faces, so a style that resolves to the wrong one shows
// up: the letter's defaults ask for the minor font, Calibri, and its heading for the major one,
// Cambria. The letter also uses accent1 and accent2 by name.
QByteArray theme()
{
    return partXml("a:theme",
                   "<a:themeElements><a:clrScheme name='Office'><a:dk1><a:sysClr val='windowText' lastClr='000000'/>"
                   "</a:dk1><a:accent1><a:srgbClr val='4472C4'/></a:accent1><a:accent2><a:srgbClr val='ED7D31'/>"
                   "</a:accent2></a:clrScheme><a:fontScheme name='Office'><a:majorFont><a:latin typeface='Cambria'/>"
                   "<a:ea typeface=''/></a:majorFont><a:minorFont><a:latin typeface='Calibri'/></a:minorFont>"
                   "</a:fontScheme></a:themeElements>");
}

QByteArray letterDocument()
{
    // Sizes are in half-points and spacing in twentieths of a point: 22 is 11 pt, 32 is 16 pt, and
    // 160 after a paragraph is 8 pt. With the auto rule, line counts 240ths of a line, so 259 is
    // about 1.08 lines. Heading1 sets only the ascii theme font, leaving the hAnsi one to come
    // from the defaults, and its colour carries both a literal value and a shaded theme reference.
    const QByteArray styles = partXml(
        "w:styles",
        "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme='minorHAnsi' w:hAnsiTheme='minorHAnsi'/>"
        "<w:sz w:val='22'/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after='160' w:line='259' "
        "w:lineRule='auto'/></w:pPr></w:pPrDefault></w:docDefaults>"
        "<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/></w:style>"
        "<w:style w:type='paragraph' w:styleId='Heading1'><w:name w:val='heading 1'/><w:basedOn w:val='Normal'/>"
        "<w:pPr><w:keepNext/><w:outlineLvl w:val='0'/></w:pPr><w:rPr><w:rFonts w:asciiTheme='majorHAnsi'/>"
        "<w:color w:val='2F5496' w:themeColor='accent1' w:themeShade='BF'/><w:sz w:val='32'/></w:rPr></w:style>"
        "<w:style w:type='character' w:styleId='Hyperlink'><w:name w:val='Hyperlink'/>"
        "<w:rPr><w:color w:val='0563C1'/><w:u w:val='single'/></w:rPr></w:style>");
    // The num ids and abstract ids are deliberately out of step here: numId 1 points at abstract 0
    // and numId 2 at abstract 1, so mixing up the two kinds of id would pick the wrong list. The
    // second level's text pattern uses the counters of both levels.
    const QByteArray numbering = partXml(
        "w:numbering",
        "<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'><w:start w:val='1'/><w:numFmt w:val='decimal'/>"
        "<w:lvlText w:val='%1.'/><w:pPr><w:ind w:left='720' w:hanging='360'/></w:pPr></w:lvl>"
        "<w:lvl w:ilvl='1'><w:numFmt w:val='lowerLetter'/><w:lvlText w:val='%1.%2)'/><w:pPr><w:ind w:left='1440' "
        "w:hanging='360'/></w:pPr></w:lvl></w:abstractNum>"
        "<w:abstractNum w:abstractNumId='1'><w:lvl w:ilvl='0'><w:numFmt w:val='bullet'/><w:lvlText w:val='o'/></w:lvl>"
        "</w:abstractNum><w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>"
        "<w:num w:numId='2'><w:abstractNumId w:val='1'/></w:num>");
    // Makes one list paragraph. The list id comes first and the level second, the reverse of the
    // order in which the elements are written.
    auto item = [](const char* numId, const char* ilvl, const QByteArray& text) {
        return "<w:p><w:pPr><w:numPr><w:ilvl w:val='" + QByteArray(ilvl) + "'/><w:numId w:val='" + QByteArray(numId)
            + "'/></w:numPr></w:pPr>" + run({}, text) + "</w:p>";
    };
    // The section properties inside a paragraph end the first section with that paragraph; those
    // at the end of the body cover what follows. Pages are in twips, 1440 to the inch, so 12240 by
    // 15840 is 8.5 by 11 inches and the landscape section swaps the two. The items run at levels
    // 0, 1, 0 of list 1, so "second" carries on the count from "first" across the nested item,
    // before a bullet from list 2. One hyperlink goes through a relationship, the other to a
    // bookmark anchor.
    const QByteArray body =
        "<w:p><w:pPr><w:pStyle w:val='Heading1'/></w:pPr>" + run({}, "A letter") + "</w:p>"
        + "<w:p><w:pPr><w:jc w:val='both'/><w:ind w:firstLine='284'/><w:tabs><w:tab w:val='right' w:leader='dot' "
          "w:pos='9000'/></w:tabs><w:pBdr><w:bottom w:val='single' w:sz='6' w:space='1' w:color='auto'/></w:pBdr>"
          "<w:shd w:val='clear' w:fill='F2F2F2'/><w:rPr><w:i/></w:rPr></w:pPr>"
        + run("<w:b/>", "Bold, ") + run("<w:color w:val='auto' w:themeColor='accent2'/><w:highlight w:val='yellow'/>",
                                       "coloured, ")
        + run("<w:vertAlign w:val='superscript'/>", "raised") + run({}, "\ttab")
        + "<w:hyperlink r:id='rIdLink'>" + run("<w:rStyle w:val='Hyperlink'/>", "a link") + "</w:hyperlink>"
        + "<w:hyperlink w:anchor='_Toc1'>" + run({}, " and a bookmark") + "</w:hyperlink>"
        + "<w:r><w:footnoteReference w:id='1'/></w:r><w:r><w:endnoteReference w:id='1'/></w:r></w:p>"
        + item("1", "0", "first") + item("1", "1", "nested") + item("1", "0", "second") + item("2", "0", "bullet")
        + "<w:p><w:pPr><w:sectPr><w:headerReference w:type='default' r:id='rIdHeader'/><w:titlePg/>"
          "<w:headerReference w:type='first' r:id='rIdFirst'/><w:footerReference w:type='default' r:id='rIdFooter'/>"
          "<w:pgSz w:w='12240' w:h='15840'/><w:pgMar w:top='1440' w:right='1800' w:bottom='1440' w:left='1800' "
          "w:header='708' w:footer='708' w:gutter='0'/><w:cols w:space='708'/><w:docGrid w:linePitch='360'/>"
          "</w:sectPr></w:pPr>" + run({}, "End of the portrait part") + "</w:p>"
        + "<w:p>" + run({}, "Landscape") + "<w:r><w:br w:type='page'/></w:r>" + run({}, "after the break") + "</w:p>"
        + "<w:sectPr><w:type w:val='continuous'/><w:pgSz w:w='15840' w:h='12240' w:orient='landscape'/>"
          "<w:pgMar w:top='1080' w:right='1080' w:bottom='1080' w:left='1080'/><w:cols w:num='2' w:space='360'/>"
          "<w:docGrid w:type='lines' w:linePitch='312'/></w:sectPr>";
    // Covers both ways to write a field: PAGE as a simple field, NUMPAGES as a run sequence that
    // must stay in the order begin, instruction, separate, cached result, end. The texts "1" and
    // "2" are the cached results.
    const QByteArray pageField = "<w:p><w:pPr><w:jc w:val='center'/></w:pPr>" + run({}, "Page ")
        + "<w:fldSimple w:instr=' PAGE '>" + run({}, "1") + "</w:fldSimple>" + run({}, " of ")
        + "<w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText xml:space='preserve'> NUMPAGES </w:instrText>"
          "</w:r><w:r><w:fldChar w:fldCharType='separate'/></w:r>" + run({}, "2")
        + "<w:r><w:fldChar w:fldCharType='end'/></w:r></w:p>";
    // The relationship ids must match those used in the body, and the targets are relative to the
    // word folder: "header1.xml" names the part "word/header1.xml". Only the link sets the fourth
    // field, as its target is a web address and not a part. Note id 1 in both note parts answers
    // the references in the body; the separator footnote has id -1 and isn't referenced there.
    return package(
        body,
        {{"rIdLink", "hyperlink", "https://example.com/letter", true},
         {"rIdHeader", "header", "header1.xml"},
         {"rIdFirst", "header", "header2.xml"},
         {"rIdFooter", "footer", "footer1.xml"},
         {"rIdTheme", "theme", "theme/theme1.xml"},
         {"rIdSettings", "settings", "settings.xml"}},
        {{"word/styles.xml", styles},
         {"word/numbering.xml", numbering},
         {"word/theme/theme1.xml", theme()},
         {"word/settings.xml", partXml("w:settings", "<w:compat><w:noExtraLineSpacing/></w:compat>")},
         {"word/header1.xml", partXml("w:hdr", "<w:p>" + run({}, "Running head") + "</w:p>")},
         {"word/header2.xml", partXml("w:hdr", "<w:p>" + run("<w:caps/>", "First page head") + "</w:p>")},
         {"word/footer1.xml", partXml("w:ftr", pageField)},
         {"word/footnotes.xml",
          partXml("w:footnotes", "<w:footnote w:type='separator' w:id='-1'><w:p/></w:footnote>"
                                 "<w:footnote w:id='1'><w:p>" + run("<w:sz w:val='20'/>", "A footnote.") + "</w:p></w:footnote>")},
         {"word/endnotes.xml",
          partXml("w:endnotes", "<w:endnote w:id='1'><w:p>" + run({}, "An endnote.") + "</w:p></w:endnote>")}});
}

QByteArray tablesDocument()
{
    // Banded takes its borders and cell margins from TableGrid through basedOn and adds only
    // conditional formatting, so a dump has to follow the chain to show them. Border sizes are
    // eighths of a point, making 4 half a point, and the 108 twip margins are 5.4 pt.
    const QByteArray styles = partXml(
        "w:styles",
        "<w:style w:type='table' w:styleId='TableGrid'><w:name w:val='Table Grid'/><w:tblPr><w:tblBorders>"
        "<w:top w:val='single' w:sz='4' w:color='auto'/><w:left w:val='single' w:sz='4'/><w:bottom w:val='single' "
        "w:sz='4'/><w:right w:val='single' w:sz='4'/><w:insideH w:val='single' w:sz='4'/><w:insideV w:val='single' "
        "w:sz='4'/></w:tblBorders><w:tblCellMar><w:left w:w='108' w:type='dxa'/><w:right w:w='108' w:type='dxa'/>"
        "</w:tblCellMar></w:tblPr></w:style>"
        "<w:style w:type='table' w:styleId='Banded'><w:basedOn w:val='TableGrid'/><w:tblPr><w:tblLook w:firstRow='1'/>"
        "</w:tblPr><w:tblStylePr w:type='firstRow'><w:tcPr><w:shd w:fill='4472C4'/><w:tcBorders><w:bottom "
        "w:val='double' w:sz='6'/></w:tcBorders></w:tcPr></w:tblStylePr><w:tblStylePr w:type='band1Horz'><w:tcPr>"
        "<w:shd w:fill='D9E2F3'/></w:tcPr></w:tblStylePr></w:style>");
    // An empty tcPr still writes an empty property element. The content must end with a paragraph,
    // as WordprocessingML requires of a cell.
    auto cell = [](const QByteArray& tcPr, const QByteArray& content) {
        return "<w:tc><w:tcPr>" + tcPr + "</w:tcPr>" + content + "</w:tc>";
    };
    auto text = [](const QByteArray& t) { return "<w:p>" + run({}, t) + "</w:p>"; };
    // The nested table sets its own left cell margin to 0. The empty paragraph after it is needed
    // because a cell may not end with a table.
    const QByteArray inner = "<w:tbl><w:tblPr><w:tblCellMar><w:left w:w='0' w:type='dxa'/></w:tblCellMar></w:tblPr>"
                             "<w:tblGrid><w:gridCol w:w='1000'/></w:tblGrid><w:tr>"
        + cell("<w:tcW w:w='1000' w:type='dxa'/>", text("inner")) + "</w:tr></w:tbl>" + text("");
    // Each row must fill the three grid columns: the header does it with a span of 2 plus one
    // cell, the others with three cells. The merge that restarts in the second row's first cell is
    // continued by the third row's first cell, so the two must stay in the same column. The
    // table's own nil insideV border competes with the single one from the style, and the exact
    // row height of 600 twips is 30 pt.
    const QByteArray body =
        "<w:tbl><w:tblPr><w:tblStyle w:val='Banded'/><w:tblW w:w='0' w:type='auto'/><w:tblBorders><w:insideV "
        "w:val='nil'/></w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w='3000'/><w:gridCol w:w='3000'/>"
        "<w:gridCol w:w='3000'/></w:tblGrid>"
        "<w:tr><w:trPr><w:tblHeader/><w:cantSplit/></w:trPr>" + cell("<w:gridSpan w:val='2'/>", text("Header"))
        + cell("<w:vAlign w:val='bottom'/>", text("Right")) + "</w:tr>"
        + "<w:tr><w:trPr><w:trHeight w:val='600' w:hRule='exact'/></w:trPr>"
        + cell("<w:vMerge w:val='restart'/><w:tcBorders><w:left w:val='nil'/></w:tcBorders>", text("merged"))
        + cell("<w:tcMar><w:top w:w='72' w:type='dxa'/></w:tcMar>", text("margin")) + cell("", inner) + "</w:tr>"
        + "<w:tr>" + cell("<w:vMerge/>", text("")) + cell("<w:shd w:val='clear' w:fill='FFFF00'/>", text("yellow"))
        + cell("", text("plain")) + "</w:tr></w:tbl>" + text("after the table");
    return package(body, {}, {{"word/styles.xml", styles}});
}

QByteArray drawingsDocument()
{
    // 4 by 2 pixels matches the 2:1 shape of the extent below, 914400 by 457200 EMU, which is 1 by
    // 0.5 inch.
    const QByteArray png = viewer_test::pngBytes(4, 2, Qt::red);
    // The wrapper is an opening tag, with any position and wrap children after it, and is left
    // open: the caller must append the matching closing tag.
    auto picture = [](const QByteArray& wrapper) {
        return wrapper + "<wp:extent cx='914400' cy='457200'/><wp:docPr id='1' name='Picture 1'/><a:graphic><a:graphicData>"
               "<pic:pic><pic:blipFill><a:blip r:embed='rIdPng'/></pic:blipFill><pic:spPr><a:prstGeom prst='rect'/>"
               "</pic:spPr></pic:pic></a:graphicData></a:graphic>";
    };
    // The choice and fallback branches hold different words, so the dump tells which one was read.
    // The group maps a child space of 635000 by 635000 onto 1270000 by 635000, doubling widths but
    // not heights: the diamond at 317500, 317500 with sides of 317500 lands at 635000, 317500 and
    // measures 635000 by 317500.
    const QByteArray body =
        "<w:p>" + run({}, "Inline ") + "<w:r><w:drawing>" + picture("<wp:inline>") + "</wp:inline></w:drawing></w:r></w:p>"
        + "<w:p><w:r><w:drawing>"
        + picture("<wp:anchor distT='0' distB='0' distL='114300' distR='114300'><wp:positionH relativeFrom='margin'>"
                  "<wp:align>right</wp:align></wp:positionH><wp:positionV relativeFrom='paragraph'><wp:posOffset>"
                  "63500</wp:posOffset></wp:positionV><wp:wrapSquare wrapText='bothSides'/>")
        + "</wp:anchor></w:drawing></w:r>" + run({}, "Floating picture to the right.") + "</w:p>"
        + "<w:p><w:r><mc:AlternateContent><mc:Choice Requires='wps'><w:drawing><wp:anchor><wp:extent cx='1828800' "
          "cy='914400'/><wp:positionH relativeFrom='page'><wp:posOffset>914400</wp:posOffset></wp:positionH>"
          "<wp:positionV relativeFrom='page'><wp:posOffset>914400</wp:posOffset></wp:positionV><wp:wrapNone/>"
          "<a:graphic><a:graphicData><wps:wsp><wps:spPr><a:prstGeom prst='roundRect'><a:avLst/></a:prstGeom>"
          "<a:solidFill><a:schemeClr val='accent1'/></a:solidFill><a:ln w='12700'><a:solidFill><a:srgbClr "
          "val='000000'/></a:solidFill></a:ln></wps:spPr><wps:txbx><w:txbxContent><w:p>"
        + run("<w:b/>", "Text in a box") + "</w:p></w:txbxContent></wps:txbx></wps:wsp></a:graphicData></a:graphic>"
          "</wp:anchor></w:drawing></mc:Choice><mc:Fallback><w:pict><v:shape><v:textbox><w:txbxContent><w:p>"
        + run({}, "fallback") + "</w:p></w:txbxContent></v:textbox></v:shape></w:pict></mc:Fallback>"
          "</mc:AlternateContent></w:r></w:p>"
        + "<w:p><w:r><w:pict><v:rect style='width:0;height:1.5pt' o:hralign='center' o:hrstd='t' o:hr='t' "
          "fillcolor='#a0a0a0' stroked='f'/></w:pict></w:r></w:p>"
        + "<w:p><w:r><w:drawing><wp:inline><wp:extent cx='1270000' cy='635000'/><a:graphic><a:graphicData><wpg:wgp>"
          "<wpg:grpSpPr><a:xfrm><a:off x='0' y='0'/><a:ext cx='1270000' cy='635000'/><a:chOff x='0' y='0'/>"
          "<a:chExt cx='635000' cy='635000'/></a:xfrm></wpg:grpSpPr><wps:wsp><wps:spPr><a:xfrm><a:off x='0' y='0'/>"
          "<a:ext cx='317500' cy='317500'/></a:xfrm><a:prstGeom prst='ellipse'/></wps:spPr></wps:wsp><wps:wsp>"
          "<wps:spPr><a:xfrm><a:off x='317500' y='317500'/><a:ext cx='317500' cy='317500'/></a:xfrm><a:prstGeom "
          "prst='diamond'/></wps:spPr></wps:wsp></wpg:wgp></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
    return package(body, {{"rIdPng", "image", "media/image1.png"}}, {{"word/media/image1.png", png}});
}

// GoogleTest makes a new fixture object for each test, so every test gets its folder from its own
// SetUp call.
class DumpDocxModel : public ::testing::Test {
protected:
    void SetUp() override { folder_ = glimra_test::makeTempDir(QStringLiteral("dump")); }

    // The path after the dump option is the output, not the input; swapping the two would still
    // compile, as both are plain strings.
    viewer_test::ViewerRun dump(const QString& input, const QString& output)
    {
        return viewer_test::runViewer({"--file", input, "--dump-docx-model", output});
    }

    QString folder_;
};

} // namespace

// The golden dumps share the fixture; their suite's name lets
// scripts/update-golden find them.
using GoldenDocxModel = DumpDocxModel;

TEST_F(GoldenDocxModel, DumpsReadAsRecorded)
{
    // The name in each pair serves as the input file name, the output file name, the golden file
    // name and the trace label, so a new document needs one entry here and one golden file.
    const std::vector<std::pair<QString, QByteArray>> documents = {
        {"letter", letterDocument()}, {"tables", tablesDocument()}, {"drawings", drawingsDocument()}};
    for (const auto& [name, bytes] : documents) {
        SCOPED_TRACE(name.toStdString());
        const QString input = glimra_test::writeFile(folder_ + '/' + name + ".docx", bytes);
        const QString output = folder_ + '/' + name + ".json";
        const viewer_test::ViewerRun result = dump(input, output);
        // An assert, since the exit code means little for a run that didn't finish. It leaves the
        // whole test, so the documents after this one aren't tried.
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, 0) << result.err.constData();
        QFile produced(output);
        ASSERT_TRUE(produced.open(QIODevice::ReadOnly));
        EXPECT_TRUE(glimra_test::matchesGolden(QStringLiteral("docmodel/") + name + ".json", produced.readAll()));
    }
}

TEST_F(DumpDocxModel, ExitCodesAndMessages)
{
    const QString docx = glimra_test::writeFile(folder_ + "/ok.docx", package("<w:p><w:r><w:t>x</w:t></w:r></w:p>"));
    // The name ends in .docx but the content isn't a ZIP archive, so the failure has to come from
    // reading the file.
    const QString text = glimra_test::writeFile(folder_ + "/text.docx", "not a package");
    struct Case {
        const char* name;
        QString input;
        QString output;
        int code;
        // The complete expected line. Empty means success: no line reported and the output file
        // present.
        QString message;
    };
    // Code 0 is a written dump, 1 a file that can't be built into a model, and 2 a path problem on
    // either side. The first case writes below folders that this test doesn't create, so the dump
    // has to make them.
    const std::vector<Case> cases = {
        {"written", docx, folder_ + "/new/folder/ok.json", 0, QString()},
        {"not a package", text, folder_ + "/bad.json", 1,
         "--dump-docx-model: build failed: File is not a valid OpenXML ZIP package"},
        {"missing input", folder_ + "/missing.docx", folder_ + "/missing.json", 2,
         "--dump-docx-model: file not found: " + folder_ + "/missing.docx"},
        {"output is a folder", docx, folder_, 2, "--dump-docx-model: cannot write " + folder_},
        {"output is the input", docx, docx, 2, "--dump-docx-model: cannot write " + docx},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const viewer_test::ViewerRun result = dump(c.input, c.output);
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, c.code);
        const QStringList lines = result.reportLines("--dump-docx-model");
        if (c.message.isEmpty()) {
            EXPECT_TRUE(lines.isEmpty()) << result.err.constData();
            EXPECT_TRUE(QFile::exists(c.output));
        } else {
            // Comparing the whole list also catches a message that is reported twice or joined by
            // another.
            EXPECT_EQ(lines, QStringList {c.message}) << result.err.constData();
        }
    }
    // A failed build must not leave an output file behind.
    EXPECT_FALSE(QFile::exists(folder_ + "/bad.json"));
    // The last case named the input as its own output; this checks that the document wasn't
    // emptied or cut short. QFile gives size 0 for a missing file, so a deleted input fails here
    // too.
    EXPECT_TRUE(QFile(docx).size() > 100);
}
