// Writes the ten example files of the association page into a folder:
// hand-written Office Open XML parts zipped by the project's small ZIP
// writer, a PDF drawn by QPdfWriter, and plain texts.
//   make_association_samples <output folder>
#include "tests/support/zip_fixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

namespace {

// The XML head and the two relationship namespaces are shared by the three Office builders. kRelNs
// names the format of a .rels part itself, while kDocRel is the prefix from which the individual
// relationship types are made.
const QByteArray kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const QByteArray kRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";
const QByteArray kDocRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Replaces an existing file. A write that takes fewer bytes than given counts as a failure, just
// like a file that cannot be opened.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Packs name and content pairs into one archive and keeps their order, so the callers' first part,
// [Content_Types].xml, is also handed over first.
QByteArray zip(const QVector<QPair<QByteArray, QByteArray>>& parts)
{
    QVector<zip_fixture::Entry> entries;
    for (const auto& part : parts) {
        zip_fixture::Entry entry;
        entry.name = part.first;
        entry.data = part.second;
        entries.append(entry);
    }
    return zip_fixture::build(entries);
}

// Builds a .rels part from pairs of relationship type and target. The ids come from the position
// in the list, starting at rId1, and the markup of the owning part refers to them by that number;
// reordering or inserting a target therefore means changing the matching r:id too. Types and
// targets go in unescaped, so they must not contain quotes, ampersands or angle brackets.
QByteArray relationships(const QVector<QPair<QByteArray, QByteArray>>& targets)
{
    QByteArray xml = kXmlHead + "<Relationships xmlns=\"" + kRelNs + "\">";
    int id = 1;
    for (const auto& target : targets)
        xml += "<Relationship Id=\"rId" + QByteArray::number(id++) + "\" Type=\"" + target.first + "\" Target=\""
            + target.second + "\"/>";
    return xml + "</Relationships>";
}

// Builds the smallest of the three packages: a content type list, the root relationship that leads
// to the main part, and a document with two paragraphs.
QByteArray docx()
{
    // The default for .xml is a generic type, so the main document needs an override that names
    // its real one. The same pattern returns in xlsx and pptx, where each further part has its own
    // override; a part added to a package needs one here as well.
    const QByteArray types = kXmlHead
        + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
          "<Override PartName=\"/word/document.xml\" "
          "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>";
    // The second paragraph has two runs, a bold one and a plain one. xml:space="preserve" keeps
    // the blank at the end of "Bold head ", without which the two runs could join into one word.
    // Page measures are in twentieths of a point: 12240 by 15840 is 612 by 792 points, which is
    // Letter, and 1440 is a margin of one inch.
    const QByteArray document = kXmlHead
        + "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
          "<w:p><w:r><w:t>Hello brave new world</w:t></w:r></w:p>"
          "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Bold head </w:t></w:r>"
          "<w:r><w:t>and plain tail here</w:t></w:r></w:p>"
          "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/>"
          "<w:pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" w:left=\"1440\" w:header=\"720\" w:footer=\"720\" "
          "w:gutter=\"0\"/></w:sectPr></w:body></w:document>";
    return zip({{"[Content_Types].xml", types},
                {"_rels/.rels", relationships({{kDocRel + "/officeDocument", "word/document.xml"}})},
                {"word/document.xml", document}});
}

// Builds a workbook with one sheet of numbers and frozen panes. A reader gets from the root
// relationship to the workbook, and from its r:id through the workbook's own .rels part to the
// sheet.
QByteArray xlsx()
{
    const QByteArray types = kXmlHead
        + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
          "<Override PartName=\"/xl/workbook.xml\" "
          "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
          "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
          "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/></Types>";
    // rId1 is the first, and only, entry in the relationships of xl/workbook.xml below.
    const QByteArray workbook = kXmlHead
        + "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"" + kDocRel
        + "\"><sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    QByteArray rows;
    // Fills A1 to E6 with numbers that tell their own position, row times ten plus column: row 3,
    // column 2 gives cell B3 with the value 32. A cell without a type attribute is read as a
    // number, so no shared string part is needed.
    for (int row = 1; row <= 6; ++row) {
        rows += "<row r=\"" + QByteArray::number(row) + "\">";
        // The column name is a single letter counted from 'A', which holds for up to 26 columns.
        for (int column = 1; column <= 5; ++column)
            rows += "<c r=\"" + QByteArray(1, char('A' + column - 1)) + QByteArray::number(row) + "\"><v>"
                + QByteArray::number(row * 10 + column) + "</v></c>";
        rows += "</row>";
    }
    // Freezes the first two columns and the first row. The scrolling part then starts at C2, so
    // topLeftCell has to change together with xSplit and ySplit.
    const QByteArray sheet = kXmlHead
        + "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetViews>"
          "<sheetView workbookViewId=\"0\"><pane xSplit=\"2\" ySplit=\"1\" topLeftCell=\"C2\" activePane=\"bottomRight\" "
          "state=\"frozen\"/></sheetView></sheetViews><sheetData>"
        + rows + "</sheetData></worksheet>";
    // A relationship target is resolved against the folder of the part that owns it:
    // "worksheets/sheet1.xml", given by xl/workbook.xml, means xl/worksheets/sheet1.xml. The .rels
    // part must lie in a _rels folder beside its owner and carry the owner's full name plus .rels.
    return zip({{"[Content_Types].xml", types},
                {"_rels/.rels", relationships({{kDocRel + "/officeDocument", "xl/workbook.xml"}})},
                {"xl/workbook.xml", workbook},
                {"xl/_rels/workbook.xml.rels", relationships({{kDocRel + "/worksheet", "worksheets/sheet1.xml"}})},
                {"xl/worksheets/sheet1.xml", sheet}});
}

// Builds one series of the bar chart for pptx. The name, categories and values are written as
// cached points, since the package holds no workbook to read them from. The index sets both the
// identity and the drawing order of the series, so it must differ between series of one chart. The
// name goes into the XML unescaped.
QByteArray chartSeries(int index, const QByteArray& name, const QVector<int>& values)
{
    QByteArray categories;
    QByteArray numbers;
    // Point indexes count from 0 while the labels count from 1, so four values give the indexes 0
    // to 3 and the labels Q1 to Q4.
    for (int i = 0; i < values.size(); ++i) {
        categories += "<c:pt idx=\"" + QByteArray::number(i) + "\"><c:v>Q" + QByteArray::number(i + 1) + "</c:v></c:pt>";
        numbers += "<c:pt idx=\"" + QByteArray::number(i) + "\"><c:v>" + QByteArray::number(values.at(i)) + "</c:v></c:pt>";
    }
    // Categories and values come from the same loop and so share one point count.
    const QByteArray count = "<c:ptCount val=\"" + QByteArray::number(values.size()) + "\"/>";
    return "<c:ser><c:idx val=\"" + QByteArray::number(index) + "\"/><c:order val=\"" + QByteArray::number(index)
        + "\"/><c:tx><c:strRef><c:strCache><c:ptCount val=\"1\"/><c:pt idx=\"0\"><c:v>" + name
        + "</c:v></c:pt></c:strCache></c:strRef></c:tx><c:cat><c:strRef><c:strCache>" + count + categories
        + "</c:strCache></c:strRef></c:cat><c:val><c:numRef><c:numCache>" + count + numbers
        + "</c:numCache></c:numRef></c:val></c:ser>";
}

// Builds a one-slide presentation with an oval and a bar chart. The parts form a chain: the
// presentation names the master and the slide, the slide names its layout and the chart, the
// layout and the master name each other, and the master names the theme. The r:id values in the
// markup have to match the order of the relationship lists at the end.
QByteArray pptx()
{
    const QByteArray p = "http://schemas.openxmlformats.org/presentationml/2006/main";
    const QByteArray a = "http://schemas.openxmlformats.org/drawingml/2006/main";
    // The three prefixes that presentation, master, layout and slide declare on their root
    // elements; the slide adds the chart prefix itself.
    const QByteArray ns = "xmlns:a=\"" + a + "\" xmlns:r=\"" + kDocRel + "\" xmlns:p=\"" + p + "\"";
    const QByteArray types = kXmlHead
        + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
          "<Override PartName=\"/ppt/presentation.xml\" "
          "ContentType=\"application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml\"/>"
          "<Override PartName=\"/ppt/slides/slide1.xml\" "
          "ContentType=\"application/vnd.openxmlformats-officedocument.presentationml.slide+xml\"/>"
          "<Override PartName=\"/ppt/slideLayouts/slideLayout1.xml\" "
          "ContentType=\"application/vnd.openxmlformats-officedocument.presentationml.slideLayout+xml\"/>"
          "<Override PartName=\"/ppt/slideMasters/slideMaster1.xml\" "
          "ContentType=\"application/vnd.openxmlformats-officedocument.presentationml.slideMaster+xml\"/>"
          "<Override PartName=\"/ppt/theme/theme1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.theme+xml\"/>"
          "<Override PartName=\"/ppt/charts/chart1.xml\" "
          "ContentType=\"application/vnd.openxmlformats-officedocument.drawingml.chart+xml\"/></Types>";
    // rId1 is the master and rId2 the slide in the presentation's relationships. Slide ids start
    // at 256 and master ids at 2147483648, the lowest values the format allows. Lengths are in
    // EMU, 914400 to the inch, so 9144000 by 6858000 is a slide of 10 by 7.5 inches.
    const QByteArray presentation = kXmlHead + "<p:presentation " + ns
        + "><p:sldMasterIdLst><p:sldMasterId id=\"2147483648\" r:id=\"rId1\"/></p:sldMasterIdLst>"
          "<p:sldIdLst><p:sldId id=\"256\" r:id=\"rId2\"/></p:sldIdLst>"
          "<p:sldSz cx=\"9144000\" cy=\"6858000\"/><p:notesSz cx=\"6858000\" cy=\"9144000\"/></p:presentation>";
    // A shape tree with nothing but its required group properties, used by both master and layout,
    // so all that is visible on the slide comes from the slide itself.
    const QByteArray emptyTree = "<p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/>"
                                 "</p:nvGrpSpPr><p:grpSpPr/></p:spTree></p:cSld>";
    // The colour map ties the roles to theme colours: bg1 to lt1, which is white in the theme
    // below, and tx1 to dk1, which is black. The layout id shares its number range with the master
    // id in the presentation, so it takes the next value, 2147483649.
    const QByteArray master = kXmlHead + "<p:sldMaster " + ns + ">" + emptyTree
        + "<p:clrMap bg1=\"lt1\" tx1=\"dk1\" bg2=\"lt2\" tx2=\"dk2\" accent1=\"accent1\" accent2=\"accent2\" "
          "accent3=\"accent3\" accent4=\"accent4\" accent5=\"accent5\" accent6=\"accent6\" hlink=\"hlink\" "
          "folHlink=\"folHlink\"/><p:sldLayoutIdLst><p:sldLayoutId id=\"2147483649\" r:id=\"rId1\"/></p:sldLayoutIdLst>"
          "</p:sldMaster>";
    // Takes over the master's colour map unchanged, as the slide does too.
    const QByteArray layout = kXmlHead + "<p:sldLayout " + ns + " type=\"blank\">" + emptyTree
        + "<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>";
    QByteArray colors;
    // names and values are read in parallel by index, and the loop bound of 12 is their common
    // length. The format prescribes these twelve colours in this order, so a change to one array
    // needs the same change in the other.
    const char* names[] = {"dk1", "lt1", "dk2", "lt2", "accent1", "accent2", "accent3", "accent4", "accent5", "accent6",
                           "hlink", "folHlink"};
    const char* values[] = {"000000", "FFFFFF", "1F2328", "F6F8FA", "0969DA", "2DA44E", "8250DF", "BF8700", "CF222E", "1B7C83",
                            "0969DA", "8250DF"};
    // Starting from a QByteArray makes each + a string append; two plain char pointers could not
    // be added.
    for (int i = 0; i < 12; ++i)
        colors += QByteArray("<a:") + names[i] + "><a:srgbClr val=\"" + values[i] + "\"/></a:" + names[i] + ">";
    // The format asks for at least three entries in each of the fill, line, effect and background
    // lists, hence the repeated elements. phClr stands for the colour of the shape that uses the
    // style. A line width of 9525 EMU is 0.75 point.
    const QByteArray theme = kXmlHead + "<a:theme xmlns:a=\"" + a + "\" name=\"Glimra\"><a:themeElements>"
        + "<a:clrScheme name=\"Glimra\">" + colors
        + "</a:clrScheme><a:fontScheme name=\"Glimra\"><a:majorFont><a:latin typeface=\"Arial\"/><a:ea typeface=\"\"/>"
          "<a:cs typeface=\"\"/></a:majorFont><a:minorFont><a:latin typeface=\"Arial\"/><a:ea typeface=\"\"/>"
          "<a:cs typeface=\"\"/></a:minorFont></a:fontScheme><a:fmtScheme name=\"Glimra\"><a:fillStyleLst>"
          "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>"
          "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></a:fillStyleLst><a:lnStyleLst><a:ln w=\"9525\">"
          "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></a:ln><a:ln w=\"9525\"><a:solidFill>"
          "<a:schemeClr val=\"phClr\"/></a:solidFill></a:ln><a:ln w=\"9525\"><a:solidFill><a:schemeClr val=\"phClr\"/>"
          "</a:solidFill></a:ln></a:lnStyleLst><a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle>"
          "<a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle></a:effectStyleLst>"
          "<a:bgFillStyleLst><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill><a:solidFill><a:schemeClr val=\"phClr\"/>"
          "</a:solidFill><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></a:bgFillStyleLst></a:fmtScheme>"
          "</a:themeElements></a:theme>";
    // The oval spans 609600 to 3657600 EMU across and the chart 4267200 to 8686800, so they stay
    // apart and within the slide width of 9144000. Shape ids are unique on the slide: 1 for the
    // tree, 2 and 3 for the two objects. Font size counts hundredths of a point, so 2400 is 24
    // point. The chart's rId2 is the second entry in the slide's relationships.
    const QByteArray slide = kXmlHead + "<p:sld " + ns
        + " xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\"><p:cSld><p:spTree><p:nvGrpSpPr>"
          "<p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>"
          "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"Oval\"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>"
          "<a:xfrm><a:off x=\"609600\" y=\"1524000\"/><a:ext cx=\"3048000\" cy=\"2286000\"/></a:xfrm>"
          "<a:prstGeom prst=\"ellipse\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val=\"0969DA\"/></a:solidFill>"
          "</p:spPr><p:txBody><a:bodyPr anchor=\"ctr\"/><a:lstStyle/><a:p><a:pPr algn=\"ctr\"/><a:r><a:rPr lang=\"en-US\" "
          "sz=\"2400\"><a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill></a:rPr><a:t>Oval text</a:t></a:r></a:p>"
          "</p:txBody></p:sp>"
          "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"3\" name=\"Chart\"/><p:cNvGraphicFramePr/><p:nvPr/>"
          "</p:nvGraphicFramePr><p:xfrm><a:off x=\"4267200\" y=\"1219200\"/><a:ext cx=\"4419600\" cy=\"3810000\"/></p:xfrm>"
          "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\">"
          "<c:chart r:id=\"rId2\"/></a:graphicData></a:graphic></p:graphicFrame>"
          "</p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>";
    // The bar chart lists axis ids 1 and 2, and each axis names the other as the one it crosses;
    // these numbers must agree or the bars have no axes to belong to. Both series have four
    // values, so they share the categories Q1 to Q4.
    const QByteArray chart = kXmlHead
        + "<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" xmlns:a=\"" + a
        + "\"><c:chart><c:plotArea><c:layout/><c:barChart><c:barDir val=\"col\"/><c:grouping val=\"clustered\"/>"
        + chartSeries(0, "Apples", {10, 25, 18, 30}) + chartSeries(1, "Pears", {6, 12, 22, 9})
        + "<c:axId val=\"1\"/><c:axId val=\"2\"/></c:barChart><c:catAx><c:axId val=\"1\"/><c:scaling>"
          "<c:orientation val=\"minMax\"/></c:scaling><c:axPos val=\"b\"/><c:crossAx val=\"2\"/></c:catAx><c:valAx>"
          "<c:axId val=\"2\"/><c:scaling><c:orientation val=\"minMax\"/></c:scaling><c:axPos val=\"l\"/>"
          "<c:crossAx val=\"1\"/></c:valAx></c:plotArea><c:legend><c:legendPos val=\"b\"/></c:legend></c:chart>"
          "</c:chartSpace>";
    const QByteArray slideType = kDocRel + "/slide";
    // The order inside each relationships list is what gives rId1, rId2 and so on. Targets
    // starting with "../" climb out of the owner's folder: from ppt/slides, "../charts/chart1.xml"
    // reaches ppt/charts/chart1.xml.
    return zip({{"[Content_Types].xml", types},
                {"_rels/.rels", relationships({{kDocRel + "/officeDocument", "ppt/presentation.xml"}})},
                {"ppt/presentation.xml", presentation},
                {"ppt/_rels/presentation.xml.rels",
                 relationships({{kDocRel + "/slideMaster", "slideMasters/slideMaster1.xml"},
                                {slideType, "slides/slide1.xml"},
                                {kDocRel + "/theme", "theme/theme1.xml"}})},
                {"ppt/slideMasters/slideMaster1.xml", master},
                {"ppt/slideMasters/_rels/slideMaster1.xml.rels",
                 relationships({{kDocRel + "/slideLayout", "../slideLayouts/slideLayout1.xml"},
                                {kDocRel + "/theme", "../theme/theme1.xml"}})},
                {"ppt/slideLayouts/slideLayout1.xml", layout},
                {"ppt/slideLayouts/_rels/slideLayout1.xml.rels",
                 relationships({{kDocRel + "/slideMaster", "../slideMasters/slideMaster1.xml"}})},
                {"ppt/theme/theme1.xml", theme},
                {"ppt/slides/slide1.xml", slide},
                {"ppt/slides/_rels/slide1.xml.rels",
                 relationships({{kDocRel + "/slideLayout", "../slideLayouts/slideLayout1.xml"},
                                {kDocRel + "/chart", "../charts/chart1.xml"}})},
                {"ppt/charts/chart1.xml", chart}});
}

// Draws the PDF straight to its path, unlike the other builders, which return bytes for writeFile.
// It needs a running QGuiApplication because it lays out text with fonts.
bool pdf(const QString& path)
{
    QPdfWriter writer(path);
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    // A margin of 72 points is one inch on each side. Page size, margins and resolution are set
    // before the painter starts, as the pixel measures below depend on them.
    writer.setPageMargins(QMarginsF(72, 72, 72, 72), QPageLayout::Point);
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("Glimra example"));
    writer.setCreator(QStringLiteral("Glimra"));
    QTextDocument text;
    text.setDefaultFont(QFont(QStringLiteral("DejaVu Serif"), 11));
    QString body = QStringLiteral("<h2>Glimra</h2>");
    for (int i = 0; i < 6; ++i)
        body += QStringLiteral(
            "<p>This example opens in the preview pane. The preview is read-only: nothing shown here is ever written "
            "back, and the file stays exactly as it was. Select another file to preview it, or press Alt+P to show or "
            "hide the pane. Pages, text, links and the outline of a PDF are shown without the program that made it.</p>");
    text.setHtml(body);
    QPainter painter(&writer);
    // The painter does not become active when the writer cannot open its file, so an unwritable
    // path ends here.
    if (!painter.isActive())
        return false;
    // The area inside the margins in device pixels: Letter less two inches each way is 6.5 by 9
    // inches, or 1950 by 2700 pixels at 300 dpi.
    const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
    // Makes the text wrap at the width of the printable area.
    text.setPageSize(page.size());
    // Drawing starts at 0,0 and not at the rectangle's own corner, because the painter's origin
    // already lies inside the margins. The clip covers one page, and no new page is begun, so text
    // beyond it would not appear.
    text.drawContents(&painter, QRectF(QPointF(0, 0), page.size()));
    return painter.end();
}

// One text serves the .md, .txt and .log samples; its first line is a heading only where it is
// read as Markdown.
QByteArray textSample()
{
    return "# Glimra\n\nThis example opens in the Windows Explorer preview pane.\n"
           "Press Alt+P to show the pane, then select the example file.\n";
}

// Shapes on a 420 by 260 canvas over a gradient background. The rectangle refers to the gradient
// by its id "bg", so the two names must stay equal.
QByteArray svg()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"420\" height=\"260\" viewBox=\"0 0 420 260\">\n"
           "  <defs><linearGradient id=\"bg\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">\n"
           "    <stop offset=\"0\" stop-color=\"#dff6ff\"/><stop offset=\"1\" stop-color=\"#f6f8fa\"/>\n"
           "  </linearGradient></defs>\n"
           "  <rect width=\"420\" height=\"260\" fill=\"url(#bg)\"/>\n"
           "  <circle cx=\"90\" cy=\"110\" r=\"50\" fill=\"#0969da\"/>\n"
           "  <rect x=\"165\" y=\"62\" width=\"100\" height=\"96\" rx=\"16\" fill=\"#2da44e\"/>\n"
           "  <polygon points=\"340,60 390,158 290,158\" fill=\"#8250df\"/>\n"
           "  <text x=\"210\" y=\"220\" font-family=\"sans-serif\" font-size=\"26\" text-anchor=\"middle\" "
           "fill=\"#1f2328\">Glimra SVG</text>\n"
           "</svg>\n";
}

// Returns a Python script as sample source code. Its sample list holds one mass of -1.0, below the
// minimum of 0.0, so the script itself would report one rejected measurement.
QByteArray python()
{
    // A raw string with the delimiter PY: quotes need no escaping, and the "\n" inside the script
    // stays a backslash and a letter. The script starts directly after the opening parenthesis, so
    // the file has no blank first line. The sequence )PY" must not occur in the script, as it
    // would end the string.
    return R"PY("""A small pipeline that cleans, groups and reports measurements.

The example is long enough to scroll in the preview pane.
"""

from __future__ import annotations

import statistics
from dataclasses import dataclass, field
from enum import Enum
from typing import Iterable, Iterator


class Unit(Enum):
    METRE = "m"
    SECOND = "s"
    KILOGRAM = "kg"


@dataclass(frozen=True)
class Measurement:
    name: str
    value: float
    unit: Unit
    tags: tuple[str, ...] = ()

    def scaled(self, factor: float) -> "Measurement":
        return Measurement(self.name, self.value * factor, self.unit, self.tags)


@dataclass
class Summary:
    name: str
    count: int = 0
    total: float = 0.0
    values: list[float] = field(default_factory=list)

    def add(self, value: float) -> None:
        self.count += 1
        self.total += value
        self.values.append(value)

    @property
    def mean(self) -> float:
        return self.total / self.count if self.count else 0.0

    @property
    def spread(self) -> float:
        return statistics.pstdev(self.values) if len(self.values) > 1 else 0.0


class Pipeline:
    """Runs the steps over a stream of measurements, one at a time."""

    def __init__(self, minimum: float = 0.0, maximum: float = 1e9) -> None:
        self.minimum = minimum
        self.maximum = maximum
        self.rejected: list[Measurement] = []

    def clean(self, items: Iterable[Measurement]) -> Iterator[Measurement]:
        for item in items:
            if self.minimum <= item.value <= self.maximum:
                yield item
            else:
                self.rejected.append(item)

    def group(self, items: Iterable[Measurement]) -> dict[str, Summary]:
        summaries: dict[str, Summary] = {}
        for item in items:
            summaries.setdefault(item.name, Summary(item.name)).add(item.value)
        return summaries

    def report(self, summaries: dict[str, Summary]) -> str:
        lines = [f"{'name':<12} {'count':>5} {'mean':>10} {'spread':>10}"]
        for name in sorted(summaries):
            s = summaries[name]
            lines.append(f"{name:<12} {s.count:>5} {s.mean:>10.3f} {s.spread:>10.3f}")
        return "\n".join(lines)

    def run(self, items: Iterable[Measurement]) -> str:
        return self.report(self.group(self.clean(items)))


SAMPLES = [
    Measurement("length", 1.25, Unit.METRE, ("lab", "morning")),
    Measurement("length", 1.31, Unit.METRE, ("lab", "evening")),
    Measurement("duration", 12.5, Unit.SECOND),
    Measurement("duration", 11.9, Unit.SECOND),
    Measurement("mass", 70.2, Unit.KILOGRAM),
    Measurement("mass", -1.0, Unit.KILOGRAM),
]


if __name__ == "__main__":
    pipeline = Pipeline(minimum=0.0)
    print(pipeline.run(SAMPLES))
    print(f"rejected: {len(pipeline.rejected)} measurement(s); the first one was {pipeline.rejected[0] if pipeline.rejected else None!r}, which lies below the minimum of {pipeline.minimum} and is therefore left out of every summary above")
)PY";
}

QByteArray csv()
{
    // The quoted field holds a comma, so a reader that respects quotes sees three columns in each
    // row, with "Plums, dark" as one name.
    return "name,qty,price\nApples,12,0.5\nPears,7,0.75\n\"Plums, dark\",3,1.2\n";
}

} // namespace

int main(int argc, char** argv)
{
    // Has to exist before pdf uses fonts. It also removes the options Qt itself understands from
    // argc and argv, so the check below counts what is left.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_association_samples <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates missing parent folders too and accepts a folder that is already there. If none can
    // be made, the first writeFile fails and reports it.
    QDir().mkpath(out.path());
    // The chain stops at the first failure: later samples are not written, while those already
    // written stay in the folder. Samples from an earlier run are overwritten.
    const bool ok = writeFile(out.filePath(QStringLiteral("sample.docx")), docx())
        && writeFile(out.filePath(QStringLiteral("sample.xlsx")), xlsx())
        && writeFile(out.filePath(QStringLiteral("sample.pptx")), pptx())
        && pdf(out.filePath(QStringLiteral("sample.pdf")))
        && writeFile(out.filePath(QStringLiteral("sample.md")), textSample())
        && writeFile(out.filePath(QStringLiteral("sample.txt")), textSample())
        && writeFile(out.filePath(QStringLiteral("sample.log")), textSample())
        && writeFile(out.filePath(QStringLiteral("sample.svg")), svg())
        && writeFile(out.filePath(QStringLiteral("sample.py")), python())
        && writeFile(out.filePath(QStringLiteral("sample.csv")), csv());
    if (!ok) {
        std::fprintf(stderr, "make_association_samples: could not write the examples\n");
        return 1;
    }
    return 0;
}
