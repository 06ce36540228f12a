/*
 * Imports packages whose nesting, numbers or counts lie far beyond those of ordinary documents.
 * Content controls, hyperlinks and simple fields must keep their text at any depth tried here,
 * while text boxes and tables stop at the depths in docx_limits, with a warning and the deeper
 * text flattened. Numbers must end up clamped to the int range. The input is made by repeat() and
 * nested() and goes through the fixture's build(), which also checks the model's invariants.
 */
#include "docmodel/docx_limits.h"
#include "tests/docmodel/docx_fixture.h"

#include <gtest/gtest.h>

// Hostile nesting and numbers. The test program runs under a ctest timeout,
// so a walk that turned quadratic or recursed without end fails instead of
// stalling the run.

using namespace docmodel;
using docx_fixture::build;
using docx_fixture::package;

namespace {

QByteArray repeat(const QByteArray& text, int times)
{
    QByteArray out;
    out.reserve(text.size() * times);
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// The closing string must end the elements of one opening string in reverse order, because both
// are repeated as whole units. A depth of 0 gives the inner text alone.
QByteArray nested(const QByteArray& open, const QByteArray& inner, const QByteArray& close, int depth)
{
    return repeat(open, depth) + inner + repeat(close, depth);
}

} // namespace

TEST(DocxPathological, DeepContentControlsAndInlineWrappersKeepTheirText)
{
    // At this depth a walk that used one stack frame per element would be likely to exhaust the
    // stack. One inline level is three elements, so that paragraph nests 300,000 deep.
    const int depth = 100000;
    const QByteArray blocks = nested("<w:sdt><w:sdtContent>", "<w:p><w:r><w:t>deep block</w:t></w:r></w:p>",
                                     "</w:sdtContent></w:sdt>", depth);
    const QByteArray inlines =
        "<w:p>"
        + nested("<w:hyperlink w:anchor='a'><w:sdt><w:sdtContent>", "<w:r><w:t>deep inline</w:t></w:r>",
                 "</w:sdtContent></w:sdt></w:hyperlink>", depth)
        + "</w:p>";
    const QByteArray fields =
        "<w:p>" + nested("<w:fldSimple w:instr='PAGE'><w:customXml>", "<w:r><w:t>7</w:t></w:r>", "</w:customXml></w:fldSimple>", depth)
        + "<w:r><w:t>after</w:t></w:r></w:p>";
    const Document document = build(package(blocks + inlines + fields));
    ASSERT_EQ(document.mainStory.size(), 3u);
    EXPECT_EQ(document.mainStory[0].paragraph.text, "deep block");
    const Paragraph& link = document.mainStory[1].paragraph;
    EXPECT_EQ(link.text, "deep inline");
    // The hyperlinks share one anchor and the text is a single run, so one span remains. Its href
    // is the anchor with # in front.
    ASSERT_EQ(link.spans.size(), 1u);
    EXPECT_EQ(link.spans[0].href, "#a");
    // Every simple field restores the kind in force around it.
    const Paragraph& field = document.mainStory[2].paragraph;
    ASSERT_EQ(field.spans.size(), 2u);
    EXPECT_EQ(field.spans[0].field, Span::kPageField);
    EXPECT_EQ(field.spans[1].field, Span::kNoField);
}

TEST(DocxPathological, NestedTextBoxesAndTablesStopAtTheirDepths)
{
    const QByteArray open = "<w:p><w:r><w:drawing><wp:anchor><a:graphic><a:graphicData><wps:wsp><wps:txbx><w:txbxContent>";
    const QByteArray close = "</w:txbxContent></wps:txbx></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing>"
                             "</w:r></w:p>";
    // The first chain is 1000 boxes deep and the second three. With a limit of 8 the first leaves
    // nine objects and the second three, which gives the 8 + 4 expected below.
    const Document boxes =
        build(package(nested(open, "<w:p><w:r><w:t>innermost</w:t></w:r></w:p>", close, 1000) + nested(open, "", close, 3)));
    // One warning covers the whole first chain, however many levels lie below the limit. The
    // second chain stays within it and adds none.
    ASSERT_EQ(boxes.warnings.size(), 1);
    EXPECT_TRUE(boxes.warnings[0].contains(QString::number(docx_limits::kMaxTextBoxDepth)));
    // Nine boxes are made; the ninth keeps everything inside it as text.
    ASSERT_EQ(boxes.objects.size(), std::size_t(docx_limits::kMaxTextBoxDepth) + 4);
    // The innermost box that was kept comes first, so an inner box enters the list before the one
    // around it.
    const DrawingObject& deepest = boxes.objects[0];
    EXPECT_EQ(deepest.kind, DrawingObject::kTextBox);
    ASSERT_EQ(deepest.textStory.size(), 1u);
    EXPECT_EQ(deepest.textStory[0].paragraph.text, "innermost");

    const QByteArray tableOpen = "<w:tbl><w:tr><w:tc>";
    const QByteArray tableClose = "</w:tc></w:tr></w:tbl>";
    // Three tables, nested 65, 64 and 2000 deep against a limit of 64. The first and third go past
    // it and give one warning apiece; the second sits exactly on it and gives none.
    const Document tables =
        build(package(nested(tableOpen, "<w:p><w:r><w:t>a</w:t></w:r></w:p><w:p><w:r><w:t>b</w:t></w:r></w:p>", tableClose,
                             docx_limits::kMaxTableDepth + 1)
                      + nested(tableOpen, "<w:p/>", tableClose, docx_limits::kMaxTableDepth)
                      + nested(tableOpen, "<w:p/>", tableClose, 2000)));
    EXPECT_EQ(tables.warnings,
              QStringList({"Table nesting exceeds 64 levels; deeper content was flattened to text.",
                           "Table nesting exceeds 64 levels; deeper content was flattened to text."}));
    // The starting table is level 1, and 63 steps lead to level 64, the last one that is read
    // normally.
    const Table* table = &tables.mainStory[0].table;
    for (int level = 1; level < docx_limits::kMaxTableDepth; ++level)
        table = &table->rows[0].cells[0].blocks[0].table;
    // The table one past the limit still exists, but as a single cell with a zero-width grid. Its
    // two paragraphs are joined into one, "a" and "b" giving "ab" with nothing between them.
    const Table& flattened = table->rows[0].cells[0].blocks[0].table;
    EXPECT_EQ(flattened.grid, std::vector<int> {0});
    ASSERT_EQ(flattened.rows[0].cells[0].blocks.size(), 1u);
    EXPECT_EQ(flattened.rows[0].cells[0].blocks[0].paragraph.text, "ab");
    EXPECT_EQ(flattened.rows[0].cells[0].blocks[0].paragraph.spans.size(), 1u);
}

TEST(DocxPathological, HostileNumbers)
{
    // Level 0 has a start value but no number format and no level text, so its label depends on
    // the defaults, decimal and "%1.".
    const QByteArray numbering = docx_fixture::partXml(
        "w:numbering", "<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='2147483647'><w:numFmt w:val='decimal'/></w:lvl>"
                       "<w:lvl w:ilvl='0'><w:start w:val='2147483647'/></w:lvl></w:abstractNum>"
                       "<w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>");
    // Just under the largest 64-bit integer, so it parses as one with either sign, but adding two
    // of them or scaling one would overflow.
    const QByteArray huge = "9000000000000000000";
    const QByteArray body =
        "<w:p><w:pPr><w:numPr><w:numId w:val='1'/><w:ilvl w:val='2147483647'/></w:numPr></w:pPr></w:p>"
        + repeat("<w:p><w:pPr><w:numPr><w:numId w:val='1'/></w:numPr>"
                 "<w:ind w:leftChars='2147483647' w:hangingChars='-2147483648'/></w:pPr></w:p>", 2)
        + "<w:p><w:r><w:drawing><wp:anchor distT='-" + huge + "'><wp:extent cx='" + huge + "' cy='-" + huge + "'/>"
          "<wp:positionH><wp:posOffset>" + huge + "</wp:posOffset></wp:positionH><a:graphic><a:graphicData><wpg:wgp>"
          "<wpg:grpSpPr><a:xfrm><a:off x='" + huge + "' y='0'/><a:ext cx='" + huge + "' cy='1'/>"
          "<a:chExt cx='1' cy='1'/></a:xfrm></wpg:grpSpPr><wps:wsp><wps:spPr><a:xfrm><a:off x='" + huge
        + "' y='-" + huge + "'/><a:ext cx='" + huge + "' cy='" + huge + "'/></a:xfrm><a:prstGeom prst='rect'/>"
          "</wps:spPr></wps:wsp></wpg:wgp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r></w:p>"
          "<w:p><w:r><w:pict><v:rect style='width:99999999999999999999pt;height:1e308pt'/></w:pict></w:r></w:p>";
    const Document document = build(package(body, {}, {{"word/numbering.xml", numbering}}));
    ASSERT_EQ(document.mainStory.size(), 5u);
    // The paragraph asks for level 2147483647. The numbering part declares that level too, and it
    // still gives no label.
    EXPECT_TRUE(document.mainStory[0].paragraph.paraProps.labelText.isEmpty());
    EXPECT_EQ(document.mainStory[1].paragraph.paraProps.labelText, "2147483647.");
    // The second paragraph in the list shows the same number as the first, since the counter stays
    // at the largest int instead of wrapping.
    EXPECT_EQ(document.mainStory[2].paragraph.paraProps.labelText, "2147483647.");
    EXPECT_EQ(document.mainStory[1].paragraph.paraProps.indentLeftTwips, 2147483647);
    // A hanging indent is a negative first-line indent. Negating the smallest int gives 2147483648
    // even before scaling, one more than an int holds, so the result is clamped.
    EXPECT_EQ(document.mainStory[1].paragraph.paraProps.indentFirstLineTwips, 2147483647);

    ASSERT_EQ(document.objects.size(), 2u);
    // The height is positive although the anchor's extent has a negative cy, so the size comes
    // from the shape's own ext inside the group and not from the anchor.
    const DrawingObject& shape = document.objects[0];
    EXPECT_EQ(shape.widthTwips, 2147483647);
    EXPECT_EQ(shape.heightTwips, 2147483647);
    EXPECT_EQ(shape.offsetXTwips, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be an int constant.
    EXPECT_EQ(shape.offsetYTwips, -2147483647 - 1);
    EXPECT_EQ(shape.distTopTwips, -2147483647 - 1);
    // The pict's height of 1e308pt goes further still: times 20 for twips it leaves even the range
    // of a double.
    EXPECT_EQ(document.objects[1].widthTwips, 2147483647);
}

TEST(DocxPathological, ManyDistinctRunPropertiesInternInLinearTime)
{
    // Comparing a new run with the pooled entries one by one would take about 20 billion
    // comparisons for this many distinct runs.
    const int runs = 200000;
    QByteArray body = "<w:p>";
    body.reserve(runs * 64);
    for (int i = 0; i < runs; ++i)
        body += "<w:r><w:rPr><w:spacing w:val='" + QByteArray::number(i) + "'/></w:rPr><w:t>x</w:t></w:r>";
    body += "</w:p>";
    const Document document = build(package(body));
    EXPECT_EQ(document.chpPool.size(), std::size_t(runs));
    EXPECT_EQ(document.mainStory[0].paragraph.spans.size(), std::size_t(runs));
    // Run i has spacing i, so this also shows that the pool keeps its entries in the order of
    // first use.
    EXPECT_EQ(document.chpPool[12345].charSpacingTwips, 12345);
}
