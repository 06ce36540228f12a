/*
 * Checks the JSON text written by documentToJson by parsing it back with Qt and comparing small
 * pieces of it. One test fixes the top-level shape. The other is a table: a row fills an empty
 * Document, names a path into the parsed tree and gives the exact compact JSON expected there.
 * Qt's JSON objects keep their keys sorted, so the expected strings list keys alphabetically
 * whatever order the writer used. Rows share no state, since a new Document is made for each.
 */
#include "docmodel/document_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

using namespace docmodel;

namespace {

// Comparing parsed values keeps indentation out of the comparisons. Text that does not parse gives
// an empty object here, so a row that expects content fails on the comparison instead of crashing.
QJsonObject dump(const Document& document)
{
    return QJsonDocument::fromJson(documentToJson(document)).object();
}

// A QJsonDocument holds an object or an array at its top, so any other value is wrapped in a
// one-element array: the string emf comes out as ["emf"]. An undefined value turns into null
// inside an array, which is why rows write [null] to say that a key is absent.
QByteArray compact(const QJsonValue& value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    return QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
}

// Lets a row set up a paragraph inside an expression. The callback fills a default Paragraph
// before it is moved into the block, so fields it leaves alone keep their defaults.
Block paragraphWith(const std::function<void(Paragraph&)>& fill)
{
    Paragraph paragraph;
    fill(paragraph);
    return makeParagraphBlock(std::move(paragraph));
}

} // namespace

TEST(DocumentJson, EmptyDocumentHasTheEightKeys)
{
    const QByteArray json = documentToJson(Document());
    // The final newline and the four-space indent are checked on the raw bytes, because parsing
    // would lose them.
    EXPECT_TRUE(json.endsWith('\n'));
    EXPECT_TRUE(json.contains("\n    \"chpPool\": ["));
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    // keys() returns a sorted list, so this comparison catches both a missing and an extra key. An
    // empty document still writes these keys, unlike the nested records below, which leave out
    // defaults. Document's charts and noExtraLineSpacing get no key.
    EXPECT_EQ(root.keys(), (QStringList {"chpPool", "footers", "headers", "mainStory", "objects", "schemaVersion",
                                         "sections", "warnings"}));
    EXPECT_EQ(root.value("schemaVersion").toInt(), 1);
    EXPECT_TRUE(root.value("headers").toObject().isEmpty());
}

// One row per edge case: a document built by the row, the JSON path to look
// at (object keys and array indexes), and the compact JSON expected there.
TEST(DocumentJson, EncodingsWriteOnlyWhatDiffersFromTheDefaults)
{
    struct Case {
        const char* name;
        std::function<void(Document&)> fill;
        // A step that reads as a whole number is taken as an array index and anything else as an
        // object key, so a key made up of digits cannot be reached.
        QStringList path;
        // Has the form compact() gives: a path that ends at a string or number needs square
        // brackets around the expected value.
        QByteArray expected;
    };
    // The column gap depends on the column count. With two columns a gap of 0 is written; with one
    // column a gap of 720 is left out.
    auto section = [](std::function<void(Section&)> change) {
        // The change is captured by value because the returned function runs in the loop at the
        // end of the test, long after this call's parameter is gone. The makers below do the same.
        return [change](Document& d) {
            Section s;
            change(s);
            d.sections.push_back(s);
        };
    };
    // Rows using this show that type decides which keys appear. Type 5 is written as a Paragraph,
    // and a page break drops the text "x" that its unused paragraph holds.
    auto block = [](std::function<void(Block&)> change) {
        return [change](Document& d) {
            Block b;
            change(b);
            d.mainStory.push_back(b);
        };
    };
    // Even a default entry keeps its place in the pool, as {}, because spans refer to entries by
    // index and dropping one would shift those after it.
    auto chp = [](std::function<void(CharProps&)> change) {
        return [change](Document& d) {
            CharProps c;
            change(c);
            d.chpPool.push_back(c);
        };
    };
    // An unchanged ParaProps leaves out the whole paraProps key, which the "default line" row
    // reads as [null]. Line rule and line value are written as a pair: rule 1 alone also writes
    // the value 240, although 240 is the default.
    auto props = [](std::function<void(ParaProps&)> change) {
        return [change](Document& d) {
            Block b;
            change(b.paragraph.paraProps);
            d.mainStory.push_back(b);
        };
    };
    // The image format is read from the bytes themselves, and without bytes neither format nor
    // byteCount is written. Kind 9 falls back to "image", yet its GIF bytes leave no trace in the
    // output.
    auto object = [](std::function<void(DrawingObject&)> change) {
        return [change](Document& d) {
            DrawingObject o;
            change(o);
            d.objects.push_back(o);
        };
    };
    // Puts one cell in one row of one table, so the path is mainStory, 0, rows, 0, cells, 0. One
    // changed margin brings out the four of them: top 10 is joined by bottom 0 and left and right
    // 108. A vMerge of 3 writes nothing.
    auto cell = [](std::function<void(TableCell&)> change) {
        return [change](Document& d) {
            Table table;
            TableRow row;
            TableCell c;
            change(c);
            row.cells.push_back(c);
            table.rows.push_back(row);
            d.mainStory.push_back(makeTableBlock(std::move(table)));
        };
    };
    // Places the EMF signature at byte offset 40, making 44 bytes in all. The row with 43 unknown
    // bytes stays one byte short of that length.
    const QByteArray emf = QByteArray(40, 'x') + " EMF";
    const std::vector<Case> cases = {
        {"zero section", section([](Section& s) { s = Section(); s.pageWidthTwips = 0; s.pageHeightTwips = 0;
                                                   // Page size and margins are left out when they are
                                                   // 0, not when they equal Section's defaults. That is
                                                   // why this row gives {} while the untouched letter
                                                   // section writes 12240, 15840 and the four margins
                                                   // of 1440.
                                                   s.marginTopTwips = s.marginLeftTwips = s.marginRightTwips =
                                                       s.marginBottomTwips = 0; }),
         {"sections", "0"}, "{}"},
        {"letter section", section([](Section&) {}), {"sections", "0"},
         R"({"marginBottomTwips":1440,"marginLeftTwips":1440,"marginRightTwips":1440,"marginTopTwips":1440,)"
         R"("pageHeightTwips":15840,"pageWidthTwips":12240})"},
        {"two columns, no gap", section([](Section& s) { s.columnCount = 2; }), {"sections", "0", "columnSpacingTwips"},
         "[0]"},
        {"one column hides its gap", section([](Section& s) { s.columnSpacingTwips = 720; }),
         {"sections", "0", "columnSpacingTwips"}, "[null]"},
        {"break type 7", section([](Section& s) { s.breakType = 7; }), {"sections", "0", "breakType"}, R"(["nextColumn"])"},
        {"refs", section([](Section& s) { s.headerRefs["default"] = "word/header1.xml"; }), {"sections", "0", "headerRefs"},
         R"({"default":"word/header1.xml"})"},
        {"default block", block([](Block&) {}), {"mainStory", "0"}, R"({"text":"","type":"Paragraph"})"},
        {"type 5 is a paragraph", block([](Block& b) { b.type = 5; b.sectionIndex = -1; }), {"mainStory", "0"},
         R"({"sectionIndex":-1,"text":"","type":"Paragraph"})"},
        {"page break", block([](Block& b) { b.type = 2; b.paragraph.text = "x"; }), {"mainStory", "0"},
         R"({"type":"PageBreak"})"},
        {"plain span", [](Document& d) { d.mainStory.push_back(paragraphWith([](Paragraph& p) {
             // Start 0 and chp 0 are written although they are zero, since a reader needs them to
             // place the span.
             p.text = "ab"; p.spans.emplace_back(0, 2, 0); })); },
         {"mainStory", "0", "spans"}, R"([{"chp":0,"length":2,"start":0}])"},
        {"fields and notes", [](Document& d) { d.mainStory.push_back(paragraphWith([](Paragraph& p) {
             p.text = "abc";
             // Field 2 comes out as numPages. The last argument marks an endnote, but the note
             // number before it is 0, so neither note nor endnote is written.
             p.spans.emplace_back(0, 1, 0, -1, QString(), 2, 0, true);
             p.spans.emplace_back(1, 1, 0, 3, "#b", 1, 2, true);
             // With the endnote flag false, note 1 is written alone. Object -1 and the empty link
             // are left out.
             p.spans.emplace_back(2, 1, 0, -1, QString(), 0, 1, false); })); },
         {"mainStory", "0", "spans"},
         R"([{"chp":0,"field":"numPages","length":1,"start":0},)"
         R"({"chp":0,"endnote":true,"field":"page","href":"#b","length":1,"note":2,"object":3,"start":1},)"
         R"({"chp":0,"length":1,"note":1,"start":2}])"},
        {"mark chp", [](Document& d) { d.mainStory.push_back(paragraphWith([](Paragraph& p) {
             p.paraMarkChp.bold = true; })); },
         {"mainStory", "0", "paraMarkChp"}, R"({"bold":true})"},
        {"default chp stays in the pool", chp([](CharProps&) {}), {"chpPool"}, "[{}]"},
        {"chp words", chp([](CharProps& c) { c.vertAlign = 3; c.underline = 9; c.scalePercent = 0;
                                             // The value 3 for vertAlign and 9 for underline are
                                             // still written, with the fallback words baseline and
                                             // none. Scale 0 differs from the default 100 and is
                                             // kept, and the colour's alpha of 0 does not show in
                                             // #ff0000.
                                             c.positionHalfPoints = -2; c.color = QColor(255, 0, 0, 0); }),
         {"chpPool", "0"},
         R"({"color":"#ff0000","positionHalfPoints":-2,"scalePercent":0,"underline":"none","vertAlign":"baseline"})"},
        {"chp fields", chp([](CharProps& c) { c.fontAscii = "A"; c.sizeHalfPoints = 24; c.underline = 7;
                                              c.highlight = Qt::yellow; c.vertAlign = 1; c.charSpacingTwips = 10; }),
         {"chpPool", "0"},
         R"({"charSpacingTwips":10,"fontAscii":"A","highlight":"#ffff00","sizeHalfPoints":24,"underline":"word",)"
         R"("vertAlign":"superscript"})"},
        {"widow control only", props([](ParaProps& p) { p.widowControl = false; }), {"mainStory", "0", "paraProps"},
         R"({"widowControl":false})"},
        {"line auto 360", props([](ParaProps& p) { p.lineValue = 360; }), {"mainStory", "0", "paraProps"},
         R"({"lineRule":"auto","lineValue":360})"},
        {"line exact 240", props([](ParaProps& p) { p.lineRule = 1; }), {"mainStory", "0", "paraProps"},
         R"({"lineRule":"exact","lineValue":240})"},
        {"default line", props([](ParaProps&) {}), {"mainStory", "0", "paraProps"}, "[null]"},
        {"zero lines written", props([](ParaProps& p) { p.spacingBeforeLines = 0; p.outlineLevel = 0; }),
         {"mainStory", "0", "paraProps"}, R"({"outlineLevel":0,"spacingBeforeLines":0})"},
        {"tab at zero", props([](ParaProps& p) { p.tabs.push_back(TabStop()); p.tabs.push_back({100, 9, 5}); }),
         {"mainStory", "0", "paraProps", "tabs"},
         R"([{"positionTwips":0},{"alignment":"left","leader":"middleDot","positionTwips":100}])"},
        {"borders", props([](ParaProps& p) {
             // The top border has a width and a colour but no style, so it is left out entirely.
             // The bottom one has style 7, which is written as "none" together with its width.
             p.borders.top.widthEighths = 12;
             p.borders.top.color = Qt::red;
             p.borders.bottom.style = 7;
             p.borders.bottom.widthEighths = 4;
             p.borders.between.style = 3; }),
         {"mainStory", "0", "paraProps", "borders"},
         R"({"between":{"style":"double"},"bottom":{"style":"none","widthEighths":4}})"},
        {"row height 0 rule 2", [](Document& d) { Table t; TableRow r; r.heightRule = 2; t.rows.push_back(r);
                                                  // A height rule without a height is dropped, so rule
                                                  // 2 leaves no trace here. In the next row a height
                                                  // of 300 brings its rule along even when that is
                                                  // "auto".
                                                  d.mainStory.push_back(makeTableBlock(std::move(t))); },
         {"mainStory", "0", "rows", "0"}, R"({"cells":[]})"},
        {"row height 300 rule 0", [](Document& d) { Table t; TableRow r; r.heightTwips = 300; t.rows.push_back(r);
                                                    d.mainStory.push_back(makeTableBlock(std::move(t))); },
         {"mainStory", "0", "rows", "0"}, R"({"cells":[],"heightRule":"auto","heightTwips":300})"},
        {"table borders", [](Document& d) { Table t; t.insideVertical.style = 1; t.borders.left.style = 4;
                                            // The inside borders sit beside Table's borders member
                                            // in memory but are written inside the same "borders"
                                            // object. Empty grid and rows still appear as [].
                                            t.shading = Qt::blue; d.mainStory.push_back(makeTableBlock(std::move(t))); },
         {"mainStory", "0"},
         R"({"borders":{"insideVertical":{"style":"single"},"left":{"style":"dotted"}},"grid":[],"rows":[],)"
         R"("shading":"#0000ff","type":"Table"})"},
        {"default cell", cell([](TableCell&) {}), {"mainStory", "0", "rows", "0", "cells", "0"}, R"({"blocks":[]})"},
        {"cell margins and merge 3", cell([](TableCell& c) { c.marginTopTwips = 10; c.vMerge = 3; c.verticalAlign = 2; }),
         {"mainStory", "0", "rows", "0", "cells", "0"},
         R"({"blocks":[],"margins":{"bottom":0,"left":108,"right":108,"top":10},"verticalAlign":"bottom"})"},
        {"image without bytes", object([](DrawingObject&) {}), {"objects", "0"}, R"({"kind":"image","placement":"inline"})"},
        {"43 unknown bytes", object([](DrawingObject& o) { o.imageBytes = QByteArray(43, 'x'); }),
         {"objects", "0", "format"}, R"(["unknown"])"},
        {"emf", object([emf](DrawingObject& o) { o.imageBytes = emf; }), {"objects", "0", "format"}, R"(["emf"])"},
        {"bmp", object([](DrawingObject& o) { o.imageBytes = "BMnot really"; }), {"objects", "0"},
         R"({"byteCount":12,"format":"bmp","kind":"image","placement":"inline"})"},
        {"chart without index", object([](DrawingObject& o) { o.kind = 3; }), {"objects", "0"},
         R"({"kind":"chart","placement":"inline"})"},
        {"shape never writes a chart", object([](DrawingObject& o) { o.kind = 4; o.chartIndex = 2; o.drawShape = true;
                                                                    // chartIndex 2 is ignored for kind 4, while the
                                                                    // preset is written under "shape".
                                                                    o.shape.preset = "ellipse"; }),
         {"objects", "0"}, R"({"kind":"shape","placement":"inline","shape":"ellipse"})"},
        {"kind 9", object([](DrawingObject& o) { o.kind = 9; o.imageBytes = "GIF89a"; }), {"objects", "0"},
         R"({"kind":"image","placement":"inline"})"},
        {"floating defaults", object([](DrawingObject& o) { o.placement = 1; o.opacityPermyriad = 10000; o.wrap = 8; }),
         {"objects", "0"}, R"({"kind":"image","placement":"floating","wrap":"none"})"},
        {"floating fields", object([](DrawingObject& o) {
             o.kind = 1; o.placement = 1; o.relativeFromH = "page"; o.alignV = "top"; o.anchorStoryKey = "word/header1.xml";
             // Block index 0 is a real anchor and is written, as the default is -1. An opacity of
             // 5000 is written for the same reason: it differs from 10000.
             o.anchorBlockIndex = 0; o.rotation60000ths = 60000; o.opacityPermyriad = 5000; o.widthTwips = 10;
             o.textStory.push_back(Block()); }),
         {"objects", "0"},
         R"({"alignV":"top","anchorBlockIndex":0,"anchorStoryKey":"word/header1.xml","kind":"textBox",)"
         R"("opacityPermyriad":5000,"placement":"floating","relativeFromH":"page","rotation60000ths":60000,)"
         R"("textStory":[{"text":"","type":"Paragraph"}],"widthTwips":10})"},
        {"flag", [](Document& d) { d.noExtraLineSpacing = true; d.warnings << "w"; }, {"warnings"}, R"(["w"])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document document;
        c.fill(document);
        // The walk starts at the root and replaces value with the child at each step.
        QJsonValue value = dump(document);
        for (const QString& step : c.path) {
            bool isIndex = false;
            const int index = step.toInt(&isIndex);
            // Qt's lookups do not fail on a wrong type or a missing element: they give an
            // undefined value. A path that leads nowhere therefore reaches compact() and reads as
            // [null].
            value = isIndex ? value.toArray().at(index) : value.toObject().value(step);
        }
        EXPECT_EQ(compact(value), c.expected);
    }
}
