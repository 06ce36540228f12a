/*
 * Pins the exact JSON that the legacy document model is turned into, from the empty document
 * through blocks, runs and styles to sheets and embedded pictures. The tests fill plain structs by
 * hand, pass them to one of the converters and compare the compact text, so a renamed key, a
 * changed default or a newly written field fails a comparison. QJsonObject keeps its keys sorted,
 * so the expected strings list them alphabetically whatever order the converter inserts them in.
 * Lists inside a larger object are taken out and compared on their own.
 */
#include "legacy_office/legacy_model_json.h"
#include "tests/legacy_office/word_test_support.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

TEST(LegacyModelJson, EmptyDocument)
{
    // An empty document still writes its lists, title and slide size. imageCount is missing here
    // and appears only in a document that holds pictures.
    EXPECT_EQ(compact(legacyDocumentToJson(LegacyOfficeDocument())),
              QStringLiteral("{\"blocks\":[],\"kind\":\"Legacy Office\",\"schemaVersion\":1,\"sheets\":[],"
                             "\"slideHeight\":4320,\"slideImages\":[],\"slideWidth\":5760,\"title\":\"\",\"warnings\":[]}"));
}

TEST(LegacyModelJson, BlocksWriteOnlyWhatTheyHold)
{
    LegacyOfficeBlock plain;
    plain.text = QStringLiteral("Just text");
    EXPECT_EQ(compact(legacyBlockToJson(plain)), QStringLiteral("{\"text\":\"Just text\",\"type\":\"Paragraph\"}"));

    LegacyOfficeBlock table;
    table.type = LegacyBlockTable;
    // The rows have 3, 5 and 2 cells. columnCount must be 5, the widest row, and not the length of
    // the first row or of columnWidths.
    table.tableRows = {{"a", "b", "c"}, {"d", "e", "f", "g", "h"}, {"i", "j"}};
    table.columnWidths = {100, 200};
    // Heights that are all zero and cell styles that are all default carry no information, so
    // neither key may appear in the output.
    table.rowHeightTwips = {0, 0, 0};
    table.tableCellStyles = {{LegacyTableCellStyle()}};
    EXPECT_EQ(compact(legacyBlockToJson(table)),
              QStringLiteral("{\"columnCount\":5,\"columnWidths\":[100,200],\"rowCount\":3,\"tableRows\":"
                             "[[\"a\",\"b\",\"c\"],[\"d\",\"e\",\"f\",\"g\",\"h\"],[\"i\",\"j\"]],\"text\":\"\","
                             "\"type\":\"Table\"}"));
    // One non-zero height brings the whole list back, zeros included, because the position in the
    // list tells which row a height belongs to.
    table.rowHeightTwips = {0, 300, 0};
    LegacyTableCellStyle styled;
    styled.colSpan = 2;
    styled.verticalAlign = 1;
    // A border of 0 is a set value and must be written, while the untouched style before this one
    // comes out as an empty object that holds its place in the row.
    styled.borderLeftEighths = 0;
    styled.hidden = true;
    styled.shade = QStringLiteral("#ff0000");
    table.tableCellStyles = {{LegacyTableCellStyle(), styled}};
    const QJsonObject object = legacyBlockToJson(table);
    EXPECT_EQ(QJsonDocument(object.value("rowHeightTwips").toArray()).toJson(QJsonDocument::Compact), "[0,300,0]");
    EXPECT_EQ(QJsonDocument(object.value("tableCellStyles").toArray()).toJson(QJsonDocument::Compact),
              "[[{},{\"borderLeftEighths\":0,\"colSpan\":2,\"hidden\":true,\"shade\":\"#ff0000\","
              "\"verticalAlign\":\"middle\"}]]");

    LegacyOfficeBlock box;
    // The value 9 lies outside the enum and must still give a type name, "Unknown".
    box.type = LegacyOfficeBlockType(9);
    // Page 0 is a real page and is written; the plain block above keeps its default of -1 and has
    // no pageIndex key.
    box.pageIndex = 0;
    box.hasBounds = true;
    box.leftTwips = 1;
    box.topTwips = 2;
    box.rightTwips = 3;
    box.bottomTwips = 4;
    box.paragraphStyle.alignment = LegacyAlignJustify;
    box.paragraphStyle.firstLineIndentTwips = -360;
    box.paragraphStyle.keepLines = true;
    EXPECT_EQ(compact(legacyBlockToJson(box)),
              QStringLiteral("{\"bottomTwips\":4,\"leftTwips\":1,\"pageIndex\":0,\"paragraphStyle\":{\"alignment\":\"justify\","
                             "\"firstLineIndentTwips\":-360,\"keepLines\":true},\"rightTwips\":3,\"text\":\"\","
                             "\"topTwips\":2,\"type\":\"Unknown\"}"));
}

TEST(LegacyModelJson, RunsAndStyles)
{
    LegacyCharacterStyle style;
    EXPECT_TRUE(legacyRunStyleToJson(style).isEmpty());
    // Index 0 is a real colour, so it must not be dropped as if it were empty. Unset is -1, and
    // the unset scale is 100.
    style.colorIndex = 0;
    style.characterScale = 80;
    style.positionHalfPoints = -4;
    style.bold = style.smallCaps = true;
    style.font = QStringLiteral("Arial");
    EXPECT_EQ(compact(legacyRunStyleToJson(style)),
              QStringLiteral("{\"bold\":true,\"characterScale\":80,\"colorIndex\":0,\"font\":\"Arial\","
                             "\"positionHalfPoints\":-4,\"smallCaps\":true}"));

    LegacyParagraphStyle paragraph;
    // An alignment without a name differs from the default value, so the key is written, but its
    // text falls back to "default".
    paragraph.alignment = LegacyAlignment(9);
    EXPECT_EQ(compact(legacyParagraphStyleToJson(paragraph)), QStringLiteral("{\"alignment\":\"default\"}"));

    LegacyOfficeDocument doc;
    doc.kind = LegacyKindWord;
    LegacyOfficeBlock block;
    LegacyRun picture;
    // Four signature bytes and four filler bytes give the byteCount of 8. Only the size and the
    // detected format reach the JSON, not the picture's bytes.
    picture.image = QByteArray("\xFF\xD8\xFF\xE0rest", 8);
    picture.href = QStringLiteral("https://example.com");
    block.runs = {picture, LegacyRun()};
    doc.blocks = {block};
    LegacySlideImage slide;
    slide.pageIndex = 2;
    slide.fillMode = LegacyFillStretch;
    slide.cropLeft = 0.25;
    // Fifty letters match no picture signature, so the format is "unknown" while the size is still
    // reported.
    slide.image = QByteArray(50, 'z');
    doc.slideImages = {slide};
    const QJsonObject json = legacyDocumentToJson(doc);
    // The count adds the picture in a run to the one on the slide.
    EXPECT_EQ(json.value("imageCount").toInt(), 2);
    EXPECT_EQ(json.value("kind").toString(), QStringLiteral("Word 97-2003"));
    EXPECT_EQ(QJsonDocument(json.value("blocks").toArray()).toJson(QJsonDocument::Compact),
              "[{\"runs\":[{\"href\":\"https://example.com\",\"image\":{\"byteCount\":8,\"format\":\"jpeg\"},"
              "\"text\":\"\"},{\"text\":\"\"}],\"text\":\"\",\"type\":\"Paragraph\"}]");
    // A slide image writes its zero edges, crops and rotation too, unlike blocks and styles, which
    // leave out what is unset.
    EXPECT_EQ(QJsonDocument(json.value("slideImages").toArray()).toJson(QJsonDocument::Compact),
              "[{\"bottom\":0,\"byteCount\":50,\"cropBottom\":0,\"cropLeft\":0.25,\"cropRight\":0,\"cropTop\":0,"
              "\"fillMode\":\"stretch\",\"format\":\"unknown\",\"left\":0,\"opacity\":1,\"pageIndex\":2,\"right\":0,"
              "\"rotationDegrees\":0,\"top\":0}]");
}

TEST(LegacyModelJson, SheetsAndPictureFormats)
{
    LegacyOfficeSheet sheet;
    sheet.name = QStringLiteral("Data");
    sheet.cells = {{0, 2, QStringLiteral("x")}};
    // A merge is written as a bare array of four numbers in the order of the struct, while cells
    // are objects with short keys.
    sheet.merges = {{0, 2, 1, 4}};
    sheet.maxRow = 1;
    sheet.maxColumn = 4;
    EXPECT_EQ(compact(legacySheetToJson(sheet)),
              QStringLiteral("{\"cells\":[{\"c\":2,\"r\":0,\"t\":\"x\"}],\"maxColumn\":4,\"maxRow\":1,"
                             "\"merges\":[[0,2,1,4]],\"name\":\"Data\"}"));

    // The EMF mark sits at bytes 40 to 43, so at least 44 bytes are needed to recognise it. The
    // case with 43 bytes cuts off the last letter and must give "unknown" without reading past the
    // end.
    QByteArray emf(44, '\0');
    emf.replace(40, 4, " EMF");
    struct Case {
        QByteArray bytes;
        const char* format;
    } cases[] = {{QByteArray("\x89PNG\r\n\x1a\n", 8), "png"}, {"GIF89a", "gif"}, {"BMxx", "bmp"},
                 {QByteArray("\xD7\xCD\xC6\x9A", 4), "wmf"},  {emf, "emf"},     {emf.left(43), "unknown"},
                 {QByteArray(), "unknown"}};
    for (const Case& c : cases)
        EXPECT_EQ(embeddedImageFormat(c.bytes), QLatin1String(c.format));
}

} // namespace
