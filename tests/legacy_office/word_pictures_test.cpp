/*
 * Exercises the path from raw picture bytes to finished Word blocks. Some tests call the
 * extraction functions directly on hand-built records: the image search, PICF headers, blips,
 * shape anchors, drawing groups and text-box breaks. Others put a picture into a Data stream, hang
 * it on anchor characters in a Document, build a compound file from that and pass it to
 * readWordBytes, then inspect the runs, blocks and warnings. The readWordBytes tests that look at
 * warnings compare the whole list, so an extra or repeated warning fails them as well.
 */
#include "core/convert_error.h"
#include "legacy_office/office_art.h"
#include "legacy_office/word_reader.h"
#include "tests/legacy_office/word_test_support.h"
#include "tests/support/compound_file_writer.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace word_fixture;

namespace {

// A minimal JPEG with the marker chain the search has to follow: the start marker, an APP0 segment
// whose length 4 covers its two length bytes and two of payload, a frame header of length 11, and
// the end marker. That is 2 + 6 + 13 + 2 = 23 bytes. The size is passed because the data holds
// zero bytes, at which a plain C string would stop.
const QByteArray kJpeg = QByteArray("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC2\x00\x0B\x08\x00\x01\x00\x01\x01\x01\x11\x00"
                                    "\xFF\xD9", 23);

// A Data stream with a PICF and one BLIP at offset 0.
QByteArray pictureData(const QByteArray& blipRecord, std::int16_t dxa = 1440, std::int16_t dya = 720, std::uint16_t mx = 0)
{
    // The first argument is the total length, so it has to count the 68 header bytes as well as
    // the blip that follows them. The header sits at offset 0, which is why the documents below
    // point to their picture with the operand 0.
    QByteArray data = picf(68 + blipRecord.size(), 68, 0x64, dxa, dya, mx, 0) + blipRecord;
    return data;
}

TEST(OfficeArt, EmbeddedImageSearch)
{
    // The PNG follows 5 filler bytes and the first 20 bytes of the JPEG, hence offset 25. Those 20
    // bytes stop one short of the end of the frame header, so the JPEG start cannot be completed
    // and the search has to reach the PNG behind it.
    const QByteArray png = pngPicture(2, 2);
    const QByteArray pngAt25 = QByteArray(5, 'x') + kJpeg.left(20) + png;
    EXPECT_EQ(extractEmbeddedImage(pngAt25), pngAt25.mid(25));
    // The result ends at the end marker: neither the two bytes before the picture nor the "tail"
    // after it may be included.
    EXPECT_EQ(extractEmbeddedImage(QByteArray("ab") + kJpeg + "tail"), kJpeg);
    // A start whose marker chain breaks before a frame is skipped; the search goes on.
    const QByteArray broken = QByteArray("\xFF\xD8\xFF\xE0\x00\x01zzzzzzzzzz\xFF\xD9", 18);
    // The segment length in the broken start is 1, less than the two bytes the length field itself
    // takes, so no next marker can be found from it.
    EXPECT_EQ(extractEmbeddedImage(broken + kJpeg), kJpeg);
    EXPECT_TRUE(extractEmbeddedImage(QByteArray("\xFF\xD8\xFF", 3) + QByteArray(100, 'q')).isEmpty());
    // Crafted data with endless false starts is given up on after a fixed number of them.
    QByteArray crafted;
    // One false start is skipped above, but 70 of them use up the allowance, so even the valid
    // JPEG after them is not returned. Raising the limit in the search to 70 or more would need a
    // longer run here.
    for (int i = 0; i < 70; ++i)
        crafted += broken;
    EXPECT_TRUE(extractEmbeddedImage(crafted + kJpeg).isEmpty());
}

TEST(OfficeArt, WordBlipsAndPicf)
{
    // A DIB has no file header of its own, so the function returns it converted to PNG, which the
    // forced "PNG" format checks. The last argument agrees with the record instance: 0x7A9 shifted
    // left by four bits is 0x7A90, whose low byte is 0x90. For the one-identifier form, 0x7A8
    // gives 0x80.
    const QImage dibImage = QImage::fromData(wordBlipImage(blip(0xF01F, 0x7A9, dib8(4, 3), true), 0,
                                                            blip(0xF01F, 0x7A9, dib8(4, 3), true).size(), 0xF01F, 0x90),
                                             "PNG");
    EXPECT_EQ(dibImage.size(), QSize(4, 3)); // two identifiers: 33 header bytes
    // With one 16-byte identifier the pixel data starts after 17 header bytes instead of 33.
    // Taking the wrong count would shift the DIB by 16 bytes and spoil its size.
    const QByteArray oneId = blip(0xF01F, 0x7A8, dib8(5, 2));
    EXPECT_EQ(QImage::fromData(wordBlipImage(oneId, 0, oneId.size(), 0xF01F, 0x80), "PNG").size(), QSize(5, 2));

    bool metafile = false;
    // A metafile yields no bytes, and the flag is what lets a caller tell that case from a picture
    // that is absent or damaged.
    EXPECT_TRUE(extractWordPicture(pictureData(blip(0xF01B, 0x216, QByteArray(40, 'w'))), 0, &metafile).isEmpty());
    EXPECT_TRUE(metafile);
    const QByteArray png = pngPicture(3, 3);
    // The blip may also sit inside a container record. Passing null for the metafile flag is
    // allowed when the caller has no use for it.
    EXPECT_EQ(extractWordPicture(pictureData(officeArt(0xF, 0, 0xF000, blip(0xF01E, 0x6E0, png))), 0, nullptr), png);
    // lcb 20: the rest of the stream is taken.
    QByteArray shortLcb = pictureData(blip(0xF01E, 0x6E0, png));
    // The length is the first little-endian field of the header. A value of 20 is below the 68
    // bytes of the header alone, so it cannot mark where the picture ends.
    shortLcb.replace(0, 4, le32(20));
    EXPECT_EQ(extractWordPicture(shortLcb, 0, nullptr), png);
    // The offset is 15 below the largest signed 32-bit value, so adding even the header size in
    // that type would overflow. The bounds check must refuse it before any such sum is used.
    EXPECT_TRUE(extractWordPicture(shortLcb, 0x7FFFFFF0, nullptr).isEmpty());

    // PowerPoint walk: an EMF without embedded picture data gives nothing.
    std::vector<QByteArray> images;
    const QByteArray emf = officeArt(0, 0x3D4, 0xF01A, QByteArray(60, 'e'));
    collectBlipImages(emf, 0, emf.size(), 0, &images);
    EXPECT_TRUE(images.empty());
    // Containers nested past the depth bound are not walked.
    QByteArray nested = blip(0xF01E, 0x6E0, png);
    // Twenty containers around a valid PNG put it below the depth the walk reaches. The vector is
    // still empty from the EMF check, so one stray image from either case would show.
    for (int i = 0; i < 20; ++i)
        nested = officeArt(0xF, 0, 0xF000, nested);
    collectBlipImages(nested, 0, nested.size(), 0, &images);
    EXPECT_TRUE(images.empty());
}

TEST(WordPictures, PicfSizes)
{
    // The goal size is taken as it stands when the scale is 0. A scale counts in thousandths: 1440
    // * 500 / 1000 = 720. A zero width, or a header cut to 35 bytes, makes the function return
    // false.
    int w = 0, h = 0;
    ASSERT_TRUE(wordPictureSize(picf(68, 68, 0x64, 1440, 720), 0, &w, &h));
    EXPECT_EQ(QSize(w, h), QSize(1440, 720));
    ASSERT_TRUE(wordPictureSize(picf(68, 68, 0x64, 1440, 720, 500), 0, &w, &h));
    EXPECT_EQ(w, 720);
    EXPECT_FALSE(wordPictureSize(picf(68, 68, 0x64, 0, 720), 0, &w, &h));
    EXPECT_FALSE(wordPictureSize(picf(68).left(35), 0, &w, &h));
}

// Builds a heading-like line followed by one paragraph of picture anchors, so the pictures end up
// in block 1. A single run covers the whole row of U+0001 characters, and its 0x6A03 property
// gives the picture's offset in the Data stream. All the anchors therefore share the picture at
// offset 0. The optional 0x083C property hides the run.
Document pictureDocument(int anchors, const QByteArray& data, bool hidden = false)
{
    Document doc;
    QByteArray grpprl = sprm32(0x6A03, 0);
    if (hidden)
        grpprl += sprm8(0x083C, 1);
    doc.paragraphs.push_back(wordParagraph(QStringLiteral("Figure")));
    doc.paragraphs.push_back(wordParagraph(QString(anchors, QChar(1)), QByteArray(), {{anchors, grpprl}}));
    doc.data = data;
    return doc;
}

TEST(WordPictures, PictureRunsCarryTheImageAndItsSize)
{
    // The picture's bytes must pass through unchanged, and the run takes its size from the PICF
    // defaults of pictureData, 1440 by 720 twips, not from the 4 by 4 pixels of the PNG.
    const QByteArray png = pngPicture(4, 4);
    LegacyOfficeDocument doc;
    ASSERT_TRUE(readWordBytes(buildFile(pictureDocument(1, pictureData(blip(0xF01E, 0x6E0, png)))), &doc));
    ASSERT_EQ(doc.blocks.size(), 2u);
    ASSERT_EQ(doc.blocks[1].runs.size(), 1u);
    EXPECT_EQ(doc.blocks[1].runs[0].image, png);
    EXPECT_EQ(doc.blocks[1].runs[0].imageWidthTwips, 1440);
    EXPECT_EQ(doc.blocks[1].runs[0].imageHeightTwips, 720);

    LegacyOfficeDocument hidden;
    readWordBytes(buildFile(pictureDocument(1, pictureData(blip(0xF01E, 0x6E0, png)), true)), &hidden);
    // The hidden picture leaves its paragraph as an empty line.
    EXPECT_EQ(blockTexts(hidden), (QStringList {QStringLiteral("0:Figure"), QStringLiteral("1:")}));

    // Two metafile pictures in two paragraphs: no run, one warning.
    Document metafiles = pictureDocument(1, pictureData(blip(0xF01B, 0x216, QByteArray(40, 'w'))));
    // The copied paragraph has the same run property, so both anchors lead to the same metafile.
    // The warning is given per document, not per picture.
    metafiles.paragraphs.push_back(metafiles.paragraphs[1]);
    LegacyOfficeDocument skipped;
    readWordBytes(buildFile(metafiles), &skipped);
    EXPECT_EQ(skipped.warnings, QStringList {QStringLiteral("Embedded WMF/EMF pictures are skipped in this Word preview.")});
}

// Pictures show wherever they stand: inline ones and those drawn over the
// text, in table cells as in the body.
TEST(WordPictures, PicturesInCellsAndOverTheTextShowWhereTheyStand)
{
    // One row with two cells and one body paragraph, using the two kinds of anchor. U+0001 takes
    // its picture from the Data stream through a run property; U+0008 takes it through the anchor
    // table, by character position and shape id, and then from the drawing group. The 0x2416
    // property puts a paragraph in the table, and 0x2417 with the three cell edges closes the row.
    const QByteArray png = pngPicture(4, 4);
    const QChar cell(7), inlinePicture(1), drawn(8);
    Document doc;
    doc.paragraphs = {
        wordParagraph(QStringLiteral("Title")),
        wordParagraph(QString(inlinePicture), sprm8(0x2416, 1), {{1, sprm32(0x6A03, 0)}}),
        wordParagraph(QString(drawn), sprm8(0x2416, 1)),
        wordParagraph(QString(), sprm8(0x2416, 1) + sprm8(0x2417, 1) + tableDefinition({0, 2000, 4000})),
        wordParagraph(QString(drawn)),
    };
    // Cell and row ends are marked with U+0007 in place of the paragraph mark, here for the inline
    // cell, the drawn cell and the row end.
    for (int i : {1, 2, 3})
        doc.paragraphs[std::size_t(i)].mark = cell;
    doc.data = pictureData(blip(0xF01E, 0x6E0, png));
    // Characters: "Title\r" 0-5, cells at 6-7 and 8-9, the row end at 10, the body anchor at 11.
    doc.tableBlobs[40] = plcfSpa({{1025, 0, 0, 1440, 1440}, {1026, 100, 100, 2980, 1540}}, {8, 11, 12});
    // Both shape ids refer to the one blip in the group. The two drawn pictures thus differ in the
    // rectangles of their anchors alone.
    doc.tableBlobs[50] = drawingGroup({blip(0xF01E, 0x6E0, png)}, {{1025, 1}, {1026, 1}});
    LegacyOfficeDocument out;
    ASSERT_TRUE(readWordBytes(buildFile(doc), &out));
    // The two cell paragraphs and the row end fold into a single table block, leaving the title,
    // the table and the body paragraph.
    ASSERT_EQ(out.blocks.size(), 3u);
    // Returns the size of the first run that carries an image. Without one it returns an invalid
    // QSize, which equals none of the expected sizes, so a lost picture fails the comparison.
    const auto firstImage = [](const LegacyOfficeBlock& paragraph) {
        for (const LegacyRun& run : paragraph.runs)
            if (!run.image.isEmpty())
                return QSize(run.imageWidthTwips, run.imageHeightTwips);
        return QSize();
    };
    const LegacyOfficeBlock& table = out.blocks[1];
    ASSERT_EQ(table.type, LegacyBlockTable);
    ASSERT_EQ(table.tableCellParagraphs.at(0).size(), 2u);
    EXPECT_EQ(firstImage(table.tableCellParagraphs[0][0].at(0)), QSize(1440, 720));
    EXPECT_EQ(firstImage(table.tableCellParagraphs[0][1].at(0)), QSize(1440, 1440));
    // The size is the extent of the anchor rectangle: 2980 - 100 = 2880 wide and 1540 - 100 = 1440
    // high.
    EXPECT_EQ(firstImage(out.blocks[2]), QSize(2880, 1440));
    EXPECT_EQ(out.blocks[2].runs.front().image, png);
}

// A document whose only content cannot be drawn still has its page.
TEST(WordPictures, AMetafileOnlyDocumentKeepsAnEmptyPage)
{
    // The paragraph holds just the anchor, so skipping the metafile leaves no text at all. Reading
    // must still succeed with one empty block.
    Document doc;
    doc.paragraphs = {wordParagraph(QString(QChar(1)), QByteArray(), {{1, sprm32(0x6A03, 0)}})};
    doc.data = pictureData(blip(0xF01B, 0x216, QByteArray(40, 'w')));
    LegacyOfficeDocument out;
    QString error;
    ASSERT_TRUE(readWordBytes(buildFile(doc), &out, &error)) << error;
    EXPECT_EQ(blockTexts(out), QStringList {QStringLiteral("1:")});
    EXPECT_EQ(out.warnings, QStringList {QStringLiteral("Embedded WMF/EMF pictures are skipped in this Word preview.")});
}

// A Word document embedded as an object shows its own content where its
// field stands, in place of the preview picture.
TEST(WordPictures, EmbeddedWordDocumentsShowTheirContent)
{
    Document inner;
    inner.paragraphs = {wordParagraph(QStringLiteral("Inner title")), wordParagraph(QStringLiteral("Inner text."))};
    const Streams embedded = buildStreams(inner);

    const QString instruction = QStringLiteral(" EMBED Word.Document.8 \\s ");
    Document outer;
    // The runs follow the field's parts. The first covers the begin mark and the instruction; the
    // second covers the separator, where 0x080A and the operand 42 name the object; the third
    // covers the preview picture at Data offset 0. Changing the instruction's length moves the
    // later runs along, since the first is computed from it.
    outer.paragraphs = {
        wordParagraph(QStringLiteral("Before")),
        wordParagraph(QChar(0x13) + instruction + QChar(0x14) + QChar(1) + QChar(0x15), QByteArray(),
                      {{1 + int(instruction.size()), QByteArray()},
                       {1, sprm8(0x080A, 1) + sprm32(0x6A03, 42)},
                       {1, sprm32(0x6A03, 0)}}),
        wordParagraph(QStringLiteral("After")),
    };
    outer.data = pictureData(blip(0xF01B, 0x216, QByteArray(40, 'w')));
    const Streams streams = buildStreams(outer);
    // The number after the underscore must equal the operand 42 on the separator, as that is how
    // the reader finds the object's streams.
    const QString storage = QStringLiteral("ObjectPool/_42");
    const QByteArray file = cfb_fixture::build({
        {QStringLiteral("WordDocument"), streams.wordDocument},
        {QStringLiteral("1Table"), streams.table},
        {QStringLiteral("Data"), streams.data},
        {QStringLiteral("WordDocument"), embedded.wordDocument, false, -1, storage},
        {QStringLiteral("1Table"), embedded.table, false, -1, storage},
    });
    LegacyOfficeDocument out;
    QString error;
    ASSERT_TRUE(readWordBytes(file, &out, &error)) << error;
    // The field's own paragraph stays as an empty line, and the inner blocks follow it before the
    // outer text goes on.
    EXPECT_EQ(blockTexts(out), (QStringList {QStringLiteral("0:Before"), QStringLiteral("1:"),
                                             QStringLiteral("0:Inner title"), QStringLiteral("1:Inner text."),
                                             QStringLiteral("1:After")}));
    // The preview is a metafile, so reading it would have added the skip warning. An empty list
    // shows that it was left alone.
    EXPECT_EQ(out.warnings, QStringList()) << "the preview is not needed";
}

TEST(WordPictures, ManyAnchorsShareOnePictureUpToTheCap)
{
    const QByteArray png = pngPicture(4, 4);
    LegacyOfficeDocument doc;
    // The 1200 anchors exceed the cap by 200. The first 1000 become runs, the rest are dropped,
    // and two warnings report it.
    ASSERT_TRUE(readWordBytes(buildFile(pictureDocument(1200, pictureData(blip(0xF01E, 0x6E0, png)))), &doc));
    const std::vector<LegacyRun>& runs = doc.blocks[1].runs;
    ASSERT_EQ(runs.size(), 1000u);
    // Comparing addresses and not contents proves that the runs share one buffer. A copy per run
    // would multiply the memory by the number of anchors.
    EXPECT_EQ(runs.front().image.constData(), runs.back().image.constData()); // one copy of the bytes
    EXPECT_EQ(doc.warnings,
              (QStringList {QStringLiteral(
                                "Some pictures of this Word document were left out because it holds too many of them."),
                            ConvertError::contentLimitWarning()}));
}

TEST(WordDrawing, AnchorsTablesAndBreaks)
{
    // A table of n anchors holds n + 1 character positions of 4 bytes and n entries of 26: 4 * 2 +
    // 26 = 34 for one, 4 * 34 + 26 * 33 = 994 for 33.
    const QByteArray one = plcfSpa({{7, 1440, 1440, 2440, 2440}});
    ASSERT_EQ(one.size(), 34);
    EXPECT_EQ(readWordShapeAnchors(one, 0, 34).size(), 1u);
    std::vector<Anchor> many(33, Anchor {1, 0, 0, 10, 10});
    const QByteArray tooMany = plcfSpa(many);
    EXPECT_EQ(tooMany.size(), 994);
    // The whole table is refused when it holds too many anchors, not cut at the limit.
    EXPECT_TRUE(readWordShapeAnchors(tooMany, 0, 994).empty());
    // In 32 bits 0xFFFFFFF0 + 34 wraps to 18, which would look like a valid end within these 34
    // bytes.
    EXPECT_TRUE(readWordShapeAnchors(one, 0xFFFFFFF0u, 34).empty());

    // Three positions enclose two entries. The one with the value -1 is dropped, so just the break
    // from 0 to 5 remains.
    const QByteArray breaks = plcfTxbxBkd({0, 5, 9}, {0, -1});
    const std::vector<WordTextBoxBreak> read = readWordTextBoxBreaks(breaks, 0, breaks.size());
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].cpEnd, 5u);
}

TEST(WordDrawing, GroupedTextBoxesMapToThePage)
{
    // Shape 7 is the group, and its anchor gives the rectangle on the page that the group's own
    // coordinates are mapped to.
    const std::map<int, WordShapeAnchor> anchors = readWordShapeAnchors(plcfSpa({{7, 1440, 1440, 2440, 2440}}), 0, 34);
    const auto group = [](const QByteArray& groupRect, const QByteArray& child) {
        const QByteArray groupShape = officeArt(0xF, 0, 0xF004, officeArt(1, 0, 0xF009, groupRect)
                                                                    + officeArt(2, 0, 0xF00A, le32(7) + le32(0)));
        return officeArt(0xF, 0, 0xF003, groupShape + child);
    };
    // A stray byte before the first record is skipped.
    const QByteArray drawing = QByteArray(1, '\x42')
        + officeArt(0xF, 0, 0xF002, group(rect32(0, 0, 1000, 1000), textBoxShape(9, 0x10000 >> 16, rect32(500, 500, 1000, 1000))));
    std::vector<WordDrawingShape> shapes;
    walkWordDrawing(drawing, 0, drawing.size(), 0, WordGroupContext(), &anchors, &shapes);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].spid, 9);
    EXPECT_EQ(shapes[0].textBoxId, 1);
    // The child's left edge lies at 500 of 1000 group units, and the anchor is 1000 twips wide
    // from 1440: 1440 + 500 * 1000 / 1000 = 1940. Its far edge at 1000 lands on 2440.
    EXPECT_EQ((std::vector<int> {shapes[0].left, shapes[0].top, shapes[0].right, shapes[0].bottom}),
              (std::vector<int> {1940, 1940, 2440, 2440}));

    // Extreme coordinates: computed wider than 64 bits and clamped.
    const std::map<int, WordShapeAnchor> wide =
        readWordShapeAnchors(plcfSpa({{7, -2147483647, -2147483647, 2147483647, 2147483647}}), 0, 34);
    // The group is one unit wide while the child and the anchor each span 4294967294. Their
    // product is about 1.8e19, beyond the signed 64-bit maximum of about 9.2e18. The left edge has
    // offset 0 and maps exactly; the right edge has to be clamped.
    const QByteArray extreme = group(rect32(-2147483647, -2147483647, -2147483646, -2147483646),
                                     textBoxShape(9, 1, rect32(-2147483647, -2147483647, 2147483647, 2147483647)));
    std::vector<WordDrawingShape> clamped;
    walkWordDrawing(extreme, 0, extreme.size(), 0, WordGroupContext(), &wide, &clamped);
    ASSERT_EQ(clamped.size(), 1u);
    EXPECT_EQ(clamped[0].left, -2147483647);
    EXPECT_EQ(clamped[0].right, 2147483647);

    // Nesting deeper than the walk's bound is not followed.
    QByteArray deep = textBoxShape(9, 1, rect32(0, 0, 10, 10));
    for (int i = 0; i < 30; ++i)
        deep = officeArt(0xF, 0, 0xF000, deep);
    std::vector<WordDrawingShape> none;
    walkWordDrawing(deep, 0, deep.size(), 0, WordGroupContext(), nullptr, &none);
    EXPECT_TRUE(none.empty());
}

TEST(WordDrawing, TextBoxBlocks)
{
    // The breaks must fit the story: "Box one" and "Box two" take 8 characters with their marks,
    // and "x" takes 2, giving 0-8, 8-16 and 16-18.
    const QString story = QStringLiteral("Box one\rBox two\rx\r");
    WordDrawingShape shape;
    shape.spid = 3;
    shape.textBoxId = 2;
    shape.left = 100;
    shape.top = 200;
    shape.right = 900;
    shape.bottom = 400;
    shape.valid = true;
    const std::vector<WordTextBoxBreak> breaks = {{0, 8, 1}, {8, 16, 5}, {16, 18, 6}};
    LegacyOfficeDocument doc;
    buildWordTextBoxBlocks(story, {shape}, breaks, &doc);
    ASSERT_EQ(doc.blocks.size(), 3u);
    EXPECT_TRUE(doc.blocks[0].hasBounds);
    EXPECT_EQ(doc.blocks[0].rightTwips, 900);
    EXPECT_FALSE(doc.blocks[1].hasBounds); // the only shape already served a break
    EXPECT_FALSE(doc.blocks[2].hasBounds);
    // Two boxes stay without a position, yet one warning covers them.
    EXPECT_EQ(doc.warnings.size(), 1);

    // A one-character break gets no shape even though one is free.
    LegacyOfficeDocument single;
    // The range 0-2 counts the paragraph mark, so the box has one character of text. The block is
    // still produced, without bounds.
    buildWordTextBoxBlocks(QStringLiteral("x\r"), {shape}, {{0, 2, 9}}, &single);
    ASSERT_EQ(single.blocks.size(), 1u);
    EXPECT_FALSE(single.blocks[0].hasBounds);
}

} // namespace
