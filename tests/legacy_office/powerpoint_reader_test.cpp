/*
 * Builds binary PowerPoint decks in memory out of nested records and checks what the parser makes
 * of them: text blocks, placed pictures, warnings and error texts. Records are joined into one
 * stream, wrapped as a compound file, parsed through glimra_test::parseLegacyBytes and mostly
 * compared as the short strings slideBlocks makes. Decks with a slide list go through appendSave,
 * whose returned offset is handed to the current user stream or to the next save, so saves have to
 * be appended in order. Two tests call the reader's own functions instead, for results a parsed
 * document would not show.
 */
#include "core/convert_error.h"
#include "legacy_office/legacy_limits.h"
#include "legacy_office/legacy_model_json.h"
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_read_cancel.h"
#include "legacy_office/powerpoint_reader.h"
#include "tests/legacy_office/word_test_support.h"
#include "tests/support/compound_file_writer.h"
#include "tests/support/legacy_fixture.h"
#include "tests/support/legacy_parse.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <climits>

using namespace ppt_fixture;

namespace {

bool readDeck(const QByteArray& document, LegacyOfficeDocument* doc, QString* error = nullptr,
              const QByteArray& pictures = QByteArray())
{
    // The file name matters: the title is expected to be "Board.review", so only the last suffix
    // may be cut off.
    return glimra_test::parseLegacyBytes(pptFile(document, pictures), QStringLiteral("/tmp/Board.review.ppt"), doc,
                                          error);
}

// Flattens each block to "page/type:text", with pages counted from 0. In the expectations a
// slide's first text has type 5 and the texts after it type 6, so renumbering the block types
// changes every expected string. A slide without text still shows, as "2/5:".
QStringList slideBlocks(const LegacyOfficeDocument& doc)
{
    QStringList texts;
    for (const LegacyOfficeBlock& block : doc.blocks)
        texts << QStringLiteral("%1/%2:%3").arg(block.pageIndex).arg(int(block.type)).arg(block.text);
    return texts;
}

const QByteArray& redPng()
{
    // Built once, on the first call, so the picture stored in a deck and the one compared with it
    // are the same bytes.
    static const QByteArray png = word_fixture::pngPicture(4, 4);
    return png;
}

// A deck of one slide whose shapes are the given records, with one BLIP.
LegacyOfficeDocument deckWithShapes(const QByteArray& shapes)
{
    // The title gives the deck readable text. A deck with nothing but an empty slide is refused,
    // as RecoveryAndRefusals checks, and then no picture could be looked at.
    const QByteArray stream = documentContainer(QByteArray()) + slide(textChars(QStringLiteral("Title")) + shapes);
    LegacyOfficeDocument doc;
    QString error;
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and this
    // function returns a document.
    EXPECT_TRUE(readDeck(stream, &doc, &error, pngBlip(redPng()))) << error;
    return doc;
}

TEST(PowerPointReader, SlidesGiveTitlesAndTextsOnce)
{
    // Each record tests one rule. "outside" belongs to no slide and is dropped because slides have
    // text, the second "Agenda" is a repeat, "x" is a single character, and byte 0xE9 has to come
    // out as U+00E9. The empty second slide gives no block but keeps its number, so the nested
    // text lands on page 2.
    const QByteArray stream = documentContainer(textChars(QStringLiteral("outside"))) +
        slide(textChars(QStringLiteral("Agenda")) + textChars(QStringLiteral("First point"))
              + textChars(QStringLiteral("Agenda")) + textChars(QStringLiteral("x")) + textBytes("Caf\xE9 bytes"))
        + slide(QByteArray()) + slide(container(0xF000, textChars(QStringLiteral("Nested text"))));
    LegacyOfficeDocument doc;
    QString error;
    ASSERT_TRUE(readDeck(stream, &doc, &error)) << error;
    EXPECT_EQ(doc.kind, LegacyKindPowerPoint);
    EXPECT_EQ(doc.title, QStringLiteral("Board.review"));
    EXPECT_EQ(slideBlocks(doc), (QStringList {QStringLiteral("0/5:Agenda"), QStringLiteral("0/6:First point"),
                                              QStringLiteral("0/6:Caf\u00e9 bytes"), QStringLiteral("2/5:Nested text")}));
    EXPECT_EQ(doc.slideWidth, 5760);
    EXPECT_EQ(doc.warnings, QStringList {QStringLiteral(
                                "No supported embedded PowerPoint image fills were found; the preview uses selectable "
                                "slide text.")});
}

// As producers write them: one atom for a text body, paragraphs ended by
// carriage returns, and tag names in the slide's programmable tags.
TEST(PowerPointReader, ParagraphsOfOneAtomAreLinesAndTagsAreNotText)
{
    // The length 16 is given because the bytes hold zeros, where a plain C string would end. The
    // literal is split before the digits since "\01" would be read as one octal escape instead of
    // a zero byte and the character 1.
    const QByteArray tags = container(5000, container(5002, atom(4026, QByteArray("_\0_\0_\0P\0P\0T\0" "1\0" "0\0", 16))));
    // Traced through: a carriage return ends a block, so "One" and "Two" part, while 0x0b is a
    // line break inside a block and becomes "\n". The empty paragraph, the repeated "One" and the
    // single "x" are dropped. The hex escape ends by itself, as "h" is no hex digit.
    const QByteArray stream = slide(textChars(QStringLiteral("Title")) + textChars(QStringLiteral("One\rTwo\x0bhalf\r\rOne\rx"))
                                    + tags);
    LegacyOfficeDocument doc;
    ASSERT_TRUE(readDeck(stream, &doc));
    EXPECT_EQ(slideBlocks(doc), (QStringList {QStringLiteral("0/5:Title"), QStringLiteral("0/6:One"),
                                              QStringLiteral("0/6:Two\nhalf")}));
}

TEST(PowerPointReader, LooseTextIsUsedWhenNoSlideHasText)
{
    // Without a slide list, masters and notes still give no text.
    const QByteArray stream =
        documentContainer(textChars(QStringLiteral("Deck title")) + textChars(QStringLiteral("Outline text")))
        + mainMaster(textChars(QStringLiteral("Click to edit Master title style")))
        + notes(textChars(QStringLiteral("Speaker notes"))) + slide(QByteArray());
    // The one slide is empty, so the document container's texts step in. They go to page 0, the
    // first as its title.
    LegacyOfficeDocument doc;
    ASSERT_TRUE(readDeck(stream, &doc));
    EXPECT_EQ(slideBlocks(doc), (QStringList {QStringLiteral("0/5:Deck title"), QStringLiteral("0/6:Outline text")}));
}

// As PowerPoint saves: the document's slide list names the slides in show
// order and holds most of their text; the stream also holds the masters, a
// title master (a Slide record of the master list), notes and, after a
// second save, the earlier version of an edited slide.
TEST(PowerPointReader, SlideListGivesEachSlideItsOwnTextInShowOrder)
{
    const QByteArray masterPrompt = textChars(QStringLiteral("Click to edit Master title style"));
    // Three lists, told apart by their second argument: 1 holds the masters, the default one the
    // slides, and 2 the notes. The slides are listed as 5, 4, 6 while their records are stored as
    // 4, 5, 6, so reading in stream order would swap the first two pages.
    const QByteArray document = documentContainer(
        slideList({{2, {}}, {3, {}}}, 1)
        + slideList({{5, {QStringLiteral("First title"), QStringLiteral("First body")}},
                     {4, {QStringLiteral("Second title")}}, {6, {}}})
        + slideList({{7, {}}}, 2));
    QByteArray stream;
    // The numbers are the ids by which the lists name the records. Slide 6 holds only a picture,
    // which shows that a page without text keeps its place.
    const std::uint32_t firstSave = appendSave(
        &stream,
        {{1, document},
         {2, mainMaster(masterPrompt)},
         {3, slide(masterPrompt + textChars(QStringLiteral("Click to edit Master subtitle style")))},
         {4, slide(textChars(QStringLiteral("Box before the edit")))},
         {5, slide(QByteArray())},
         {6, slide(pictureShape(0, 0, 10, 10, 1))},
         {7, notes(textChars(QStringLiteral("Speaker notes")))}},
        1);
    // The second save stores record 4 alone and is given the offset of the first. Everything else,
    // the document record included, can be found only by going back to the earlier save.
    const std::uint32_t secondSave =
        appendSave(&stream, {{4, slide(textChars(QStringLiteral("Box on the second slide")))}}, 1, firstSave);

    // All three cases must give the same deck. Only the first leads straight to the second save;
    // offset 3 is no save at all, so there the reader has to fall back as if the stream were
    // missing.
    struct Case {
        const char* name;
        QByteArray currentUser;
    } cases[] = {
        {"current user names the newest save", currentUser(secondSave)},
        {"no current user: the last save in the stream", QByteArray()},
        {"current user pointing elsewhere", currentUser(3)},
    };
    for (const Case& c : cases) {
        LegacyOfficeDocument doc;
        QString error;
        ASSERT_TRUE(glimra_test::parseLegacyBytes(pptFile(stream, pngBlip(redPng()), c.currentUser),
                                                   QStringLiteral("deck.ppt"), &doc, &error))
            << c.name << error;
        // The third slide has no text and stays a page.
        EXPECT_EQ(slideBlocks(doc),
                  (QStringList {QStringLiteral("0/5:First title"), QStringLiteral("0/6:First body"),
                                QStringLiteral("1/5:Second title"), QStringLiteral("1/6:Box on the second slide"),
                                QStringLiteral("2/5:")}))
            << c.name;
        // The picture belongs to slide 6, third in the list, hence page 2. It must be counted by
        // show order, not by id.
        ASSERT_EQ(doc.slideImages.size(), 1u) << c.name;
        EXPECT_EQ(doc.slideImages[0].pageIndex, 2) << c.name;
        // Searching the whole dump also catches master, notes or outdated text that ended up in a
        // field other than the blocks.
        const QByteArray dump = QJsonDocument(legacyDocumentToJson(doc)).toJson();
        EXPECT_FALSE(dump.contains("Click to edit") || dump.contains("Speaker notes") || dump.contains("before the edit"))
            << c.name;
    }
}

TEST(PowerPointReader, TheFiveHundredAndFirstSlideTextIsLoose)
{
    // The first 500 slides have no text but still use up a place each, so "Beyond" is on slide
    // 501. The number is written out here and has to follow the reader's cap if that changes.
    std::vector<QStringList> slides(500);
    slides.push_back({QStringLiteral("Beyond")});
    PowerPointTextState state;
    const QByteArray stream = deckStream(slides);
    // Called directly because the state keeps slide texts and loose texts apart, which the
    // finished blocks no longer do.
    collectPowerPointText(stream, 0, stream.size(), 0, -1, &state);
    EXPECT_EQ(state.slideTexts.size(), 500u);
    EXPECT_EQ(state.looseTexts, QStringList {QStringLiteral("Beyond")});
}

TEST(PowerPointReader, RecoveryAndRefusals)
{
    LegacyOfficeDocument doc;
    QString error;
    // No Slide record and no text atom: readable text is recovered from the bytes.
    ASSERT_TRUE(readDeck(atom(0x0FFF, QByteArray("Recovered words here")), &doc, &error)) << error;
    // Stops the test here if there are no blocks, since first() on an empty list is not allowed.
    ASSERT_FALSE(doc.blocks.empty());
    EXPECT_EQ(slideBlocks(doc).first(), QStringLiteral("0/5:Recovered words here"));
    EXPECT_TRUE(doc.warnings.contains(
        QStringLiteral("PowerPoint text records were incomplete; readable text recovery was used.")));

    // A Slide record is present, so the deck counts as a proper one without text and is refused.
    // Recovery from raw bytes is not tried, unlike in the read above.
    EXPECT_FALSE(readDeck(slide(QByteArray()), &doc, &error));
    EXPECT_EQ(error, QStringLiteral("No readable PowerPoint slide text was found."));
    // Five bytes cannot hold even one record header, which takes eight.
    EXPECT_FALSE(readDeck(QByteArray("short"), &doc, &error));
    EXPECT_EQ(error, QStringLiteral("The PowerPoint Document stream is missing or truncated."));
}

namespace {

// A Current User stream whose atom carries `token` and points at `edit`.
QByteArray currentUser(std::uint32_t token, std::uint32_t edit)
{
    // Sitting in the unnamed namespace, this two-argument function hides the one-argument
    // currentUser of ppt_fixture from here on. That is why the later tests write
    // ppt_fixture::currentUser in full.
    QByteArray body;
    for (std::uint32_t value : {std::uint32_t(0x14), token, edit, std::uint32_t(0)})
        body += QByteArray(reinterpret_cast<const char*>(&value), 4);
    return atom(0x0FF6, body);
}

} // namespace

TEST(PowerPointReader, EncryptedDecksAreRefusedAsEncrypted)
{
    const QByteArray deck = documentContainer(QByteArray()) + slide(textChars(QStringLiteral("Ciphertext")));
    // The two edits differ only in length, 28 and 32 bytes, and hold nothing but zeros. The four
    // extra bytes must therefore be enough to mark the deck as encrypted, whatever their value.
    const QByteArray editAt28 = atom(0x0FF5, QByteArray(0x1C, '\0'));
    const QByteArray editAt32 = atom(0x0FF5, QByteArray(0x20, '\0'));
    // Shared by both user edit cases, so the token cannot be what decides between them. Their edit
    // follows straight after the deck, which makes deck.size() its offset.
    const std::uint32_t plainToken = 0xE391C05F;
    const struct {
        const char* name;
        // Each case names its streams itself, since the signs of encryption lie in different ones.
        // The last case is the counterpart: an ordinary edit must not be refused.
        std::vector<cfb_fixture::Stream> streams;
        bool encrypted;
    } cases[] = {
        {"summary stream",
         {{QStringLiteral("PowerPoint Document"), deck}, {QStringLiteral("EncryptedSummary"), QByteArray(16, 'x')}},
         true},
        {"current user token",
         {{QStringLiteral("PowerPoint Document"), deck}, {QStringLiteral("Current User"), currentUser(0xF3D1C4DF, 0)}},
         true},
        {"user edit with a crypt session",
         {{QStringLiteral("PowerPoint Document"), deck + editAt32},
          {QStringLiteral("Current User"), currentUser(plainToken, std::uint32_t(deck.size()))}},
         true},
        {"crypt session container", {{QStringLiteral("PowerPoint Document"), container(0x2F14, QByteArray(8, 'x')) + deck}}, true},
        {"plain user edit",
         {{QStringLiteral("PowerPoint Document"), deck + editAt28},
          {QStringLiteral("Current User"), currentUser(plainToken, std::uint32_t(deck.size()))}},
         false},
    };
    for (const auto& c : cases) {
        LegacyOfficeDocument doc;
        QString error;
        const bool read = glimra_test::parseLegacyBytes(cfb_fixture::build(c.streams),
                                                        QStringLiteral("/tmp/Locked.ppt"), &doc, &error);
        EXPECT_EQ(read, !c.encrypted) << c.name;
        if (c.encrypted) {
            EXPECT_EQ(error, QStringLiteral("This document is encrypted or password-protected and cannot be previewed."))
                << c.name;
        }
    }
}

TEST(PowerPointReader, PicturePropertiesAndPlacement)
{
    // Fractions are stored as 16.16 fixed point, so 0x10000 is 1.0 and 0x8000 is 0.5. The first
    // picture asks for a top crop of 1.0, which is held at 0.95 so that something stays visible,
    // and a bottom crop of -1.0, which becomes 0. The angle 90 << 16 reads as 90 degrees. The
    // second asks for an opacity of 3.0 and gets 1.0.
    const QByteArray shapes =
        pictureShape(100, 200, 1100, 900, 1,
                     {{0x0100, 0x10000u}, {0x0101, std::uint32_t(-65536)}, {0x0102, 0x8000u}, {0x0004, 90u << 16},
                      {0x0180, 2u}, {0x0182, 0x8000u}})
        + pictureShape(0, 0, 10, 10, 1, {{0x0180, 1u}, {0x0182, 0x30000u}});
    const LegacyOfficeDocument doc = deckWithShapes(shapes);
    ASSERT_EQ(doc.slideImages.size(), 2u);
    const LegacySlideImage& p = doc.slideImages[0];
    EXPECT_EQ(p.pageIndex, 0);
    EXPECT_EQ(QList<int>({p.left, p.top, p.right, p.bottom}), QList<int>({100, 200, 1100, 900}));
    EXPECT_DOUBLE_EQ(p.cropTop, 0.95);
    EXPECT_DOUBLE_EQ(p.cropBottom, 0.0);
    EXPECT_DOUBLE_EQ(p.cropLeft, 0.5);
    EXPECT_DOUBLE_EQ(p.rotationDegrees, 90.0);
    EXPECT_EQ(p.fillMode, LegacyFillTile);
    EXPECT_DOUBLE_EQ(p.opacity, 0.5);
    EXPECT_EQ(p.image, redPng());
    EXPECT_EQ(doc.slideImages[1].fillMode, LegacyFillStretch);
    EXPECT_DOUBLE_EQ(doc.slideImages[1].opacity, 1.0);
}

TEST(PowerPointReader, PicturesThatAreNotPlaced)
{
    // The deck holds one picture and pib counts from 1, so 1 is the only valid value, 0 names none
    // and 2 is past the end. The deleted shape has a valid pib and rectangle, which leaves its
    // flag as the only reason to drop it. For the size limit, 80 inches at 576 units each are
    // 46080, and 46081 is the first value beyond.
    struct Case {
        const char* name;
        QByteArray shapes;
    } cases[] = {
        {"deleted", shapeContainer(shapeFlags(0x08) + properties({{0x0104, 1}}) + childAnchor(0, 0, 10, 10))},
        {"pib past the list", pictureShape(0, 0, 10, 10, 2)},
        {"pib 0", pictureShape(0, 0, 10, 10, 0)},
        // Read as signed this was -1, "not beyond the size", and indexed before the list.
        {"pib with the top bit set", pictureShape(0, 0, 10, 10, 0xFFFFFFFFu)},
        {"empty rectangle", pictureShape(10, 0, 10, 10, 1)},
        {"beyond 80 inches", pictureShape(0, 0, 46081, 10, 1)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(deckWithShapes(c.shapes).slideImages.empty()) << c.name;

    // Pictures on notes pages and masters are not collected.
    const QByteArray stream = documentContainer(QByteArray()) + slide(textChars(QStringLiteral("Title")))
        + container(1008, pictureShape(0, 0, 10, 10, 1)) + container(1016, pictureShape(0, 0, 10, 10, 1));
    LegacyOfficeDocument doc;
    ASSERT_TRUE(readDeck(stream, &doc, nullptr, pngBlip(redPng())));
    EXPECT_TRUE(doc.slideImages.empty());
}

TEST(PowerPointReader, FillBlipTakesThePictureFromItsOwnData)
{
    const QByteArray shapes = shapeContainer(
        shapeFlags(0) + properties({{0x0104, 1}, {0x0186, 0, QByteArray("junk") + redPng()}}) + clientAnchor16(5, 6, 70, 80));
    // The shape names a picture of the list and also carries data of its own, yet it must give one
    // picture, not two.
    const LegacyOfficeDocument doc = deckWithShapes(shapes);
    ASSERT_EQ(doc.slideImages.size(), 1u);
    EXPECT_EQ(doc.slideImages[0].image, redPng());
    // clientAnchor16 takes top before left, so the arguments 5, 6, 70, 80 come out as left 6, top
    // 5, right 70, bottom 80.
    EXPECT_EQ(QList<int>({doc.slideImages[0].left, doc.slideImages[0].top, doc.slideImages[0].right,
                          doc.slideImages[0].bottom}),
              QList<int>({6, 5, 70, 80}));
}

TEST(PowerPointReader, NestedGroupsMapTheirChildren)
{
    // Outer group: space 0..1000 shown at 1000..2000; inner: space 0..100
    // shown at 0..500 of the outer space.
    const QByteArray inner = groupContainer(shapeContainer(groupCoordinates(0, 0, 100, 100) + childAnchor(0, 0, 500, 500))
                                            + pictureShape(10, 10, 20, 20, 1));
    // In each group the first shape describes the group itself: its inner coordinate space and
    // where that space is shown. The outer one is anchored on the slide, the inner one in the
    // outer group's space, so a child has to pass through both mappings, innermost first.
    const QByteArray outer = groupContainer(
        shapeContainer(groupCoordinates(0, 0, 1000, 1000) + clientAnchor16(1000, 1000, 2000, 2000)) + inner);
    const LegacyOfficeDocument doc = deckWithShapes(outer);
    ASSERT_EQ(doc.slideImages.size(), 1u);
    // 10 -> 50 in the outer space -> 1050 on the slide; 20 -> 100 -> 1100.
    EXPECT_EQ(QList<int>({doc.slideImages[0].left, doc.slideImages[0].top, doc.slideImages[0].right,
                          doc.slideImages[0].bottom}),
              QList<int>({1050, 1050, 1100, 1100}));

    // A group shape without any anchor leaves its children unmapped.
    const QByteArray loose = groupContainer(shapeContainer(groupCoordinates(0, 0, 100, 100)) + pictureShape(10, 10, 20, 20, 1));
    const LegacyOfficeDocument unmapped = deckWithShapes(loose);
    ASSERT_EQ(unmapped.slideImages.size(), 1u);
    EXPECT_EQ(unmapped.slideImages[0].left, 10);
    EXPECT_EQ(unmapped.slideImages[0].right, 20);
}

// The text of every shape of a group is read, in groups nested at any depth.
TEST(PowerPointReader, TextOfShapesInNestedGroups)
{
    const auto textShape = [](const QString& text) {
        return shapeContainer(shapeFlags(0) + childAnchor(0, 0, 100, 100)
                              + container(0xF00D, atom(3999, QByteArray(4, '\0')) + textChars(text)));
    };
    // Built from the inside out, since each group has to contain the finished bytes of the next.
    QByteArray group = groupContainer(shapeContainer(groupCoordinates(0, 0, 100, 100)) + textShape(QStringLiteral("Deepest"))
                                      + textShape(QStringLiteral("Deepest too")));
    // Counting down makes level 7 the group right around the deepest one and level 1 the
    // outermost. Each level's own text stands before the group nested in it, so the texts must be
    // read as Level 1 to Level 7 and then the two deepest.
    for (int level = 7; level >= 1; --level)
        group = groupContainer(shapeContainer(groupCoordinates(0, 0, 100, 100) + childAnchor(0, 0, 100, 100))
                               + textShape(QStringLiteral("Level %1").arg(level)) + group);
    const QByteArray drawing = container(1036, container(0xF002, groupContainer(shapeContainer(shapeFlags(5)) + group)));
    LegacyOfficeDocument doc;
    QString error;
    ASSERT_TRUE(readDeck(slide(textChars(QStringLiteral("Title")) + drawing), &doc, &error)) << error;
    QStringList expected {QStringLiteral("0/5:Title")};
    for (int level = 1; level <= 7; ++level)
        expected << QStringLiteral("0/6:Level %1").arg(level);
    expected << QStringLiteral("0/6:Deepest") << QStringLiteral("0/6:Deepest too");
    EXPECT_EQ(slideBlocks(doc), expected);
}

TEST(PowerPointReader, GroupMappingIsComputedWideAndClamped)
{
    ShapeGroupFrame frame;
    frame.valid = true;
    // The group is 4294967295 units wide, which an int cannot hold, so even the subtraction has to
    // be done in a wider type.
    frame.groupLeft = INT_MIN;
    frame.groupRight = INT_MAX;
    frame.anchorLeft = 0;
    frame.anchorRight = 5760;
    // (INT_MAX - INT_MIN) * 5760 overflows 64 bits' worth of int32 products.
    EXPECT_EQ(mapGroupX(frame, INT_MAX), 5760);
    EXPECT_EQ(mapGroupX(frame, INT_MIN), 0);
    // Now the anchor is that wide and the group 1 unit. Mapping 2 gives -2147483648 + 2 *
    // 4294967295 = 6442450942, far above INT_MAX, and -2 falls equally far below INT_MIN. Both
    // must be clamped, not wrapped.
    frame.anchorLeft = INT_MIN;
    frame.anchorRight = INT_MAX;
    frame.groupLeft = 0;
    frame.groupRight = 1;
    EXPECT_EQ(mapGroupX(frame, 2), INT_MAX);
    EXPECT_EQ(mapGroupX(frame, -2), INT_MIN);
    // A group without height would mean dividing by zero, so the coordinate is passed through
    // unchanged.
    frame.groupTop = frame.groupBottom = 7;
    EXPECT_EQ(mapGroupY(frame, 123), 123);
}

TEST(PowerPointReader, PicturesAreCappedPerSlideAndPerDocument)
{
    // One shape more than a slide may keep. They all name the same picture, so the deck stays
    // small.
    QByteArray many;
    for (int i = 0; i < legacy_limits::kMaxPicturesPerSlide + 1; ++i)
        many += pictureShape(0, 0, 10, 10, 1);
    QByteArray stream = documentContainer(QByteArray());
    // Rounding down and adding one always offers more than the document cap, even after each slide
    // has been cut to its own cap.
    const int slides = legacy_limits::kMaxPicturesPerDocument / legacy_limits::kMaxPicturesPerSlide + 1;
    for (int s = 0; s < slides; ++s)
        stream += slide(textChars(QStringLiteral("Slide text")) + many);
    LegacyOfficeDocument doc;
    ASSERT_TRUE(readDeck(stream, &doc, nullptr, pngBlip(redPng())));
    EXPECT_EQ(int(doc.slideImages.size()), legacy_limits::kMaxPicturesPerDocument);
    EXPECT_EQ(std::count_if(doc.slideImages.begin(), doc.slideImages.end(),
                            [](const LegacySlideImage& p) { return p.pageIndex == 0; }),
              legacy_limits::kMaxPicturesPerSlide);
    // Several slides lose pictures here, but the warning must appear once, not once per slide.
    EXPECT_EQ(doc.warnings.filter(QStringLiteral("slide pictures were left out")).size(), 1);
}


// Decks made to stress the reader: records shared many times over are read
// once, so each of these takes about as long as its size.
TEST(PowerPointHostileShapes, SharedRecordsAreReadOnce)
{
    using word_fixture::le16;
    using word_fixture::le32;
    // The fields add up to 28 bytes, the length of a plain edit. With four more the deck would be
    // refused as encrypted, as the test above shows.
    const auto userEdit = [](std::uint32_t previous, std::uint32_t directory) {
        return atom(4085, le32(256) + le16(0) + QByteArray(1, '\0') + QByteArray(1, '\3') + le32(previous)
                              + le32(directory) + le32(1) + le32(64) + le16(1) + le16(0));
    };

    // 4,000 edits that all name one directory of 100,000 entries.
    QByteArray oneDirectory;
    // This first save is a normal one and the only place where records 1 and 2 are found. It
    // becomes the far end of the chain built below.
    std::uint32_t edit = appendSave(
        &oneDirectory,
        {{1, documentContainer(slideList({{2, {QStringLiteral("Title")}}}))}, {2, slide(textChars(QStringLiteral("Body")))}},
        1);
    QByteArray entries;
    for (std::uint32_t group = 0; group < 25; ++group) {
        // A group starts with one word: the first id in the low 20 bits and the count above them.
        // 4000 fits the 12 bits left for it. The ids run from 100 to 100099, so the entries never
        // replace records 1 and 2.
        entries += le32((100 + 4000 * group) | 4000u << 20);
        for (int k = 0; k < 4000; ++k)
            entries += le32(0);
    }
    const std::uint32_t directory = std::uint32_t(oneDirectory.size());
    oneDirectory += atom(6002, entries);
    for (int k = 0; k < 4000; ++k) {
        // The offset is taken before appending, as it is where the new edit will start. Each edit
        // points back to the one before it, and after the loop `edit` is the newest. Reading the
        // directory anew for each would mean 4000 * 100000 = 400 million entries.
        const std::uint32_t next = std::uint32_t(oneDirectory.size());
        oneDirectory += userEdit(edit, directory);
        edit = next;
    }

    // 500 slides that all name one container of 20,000 text atoms.
    QByteArray atoms;
    // Only 150 different lines occur, so with repeats dropped a slide keeps 150 blocks however
    // many atoms it has.
    for (int k = 0; k < 20000; ++k)
        atoms += textChars(QStringLiteral("Line %1").arg(k % 150));
    QByteArray oneContainer;
    // Every entry names record 2. Reading it again for each slide would mean 500 * 20000 = 10
    // million atoms.
    const std::vector<ListedSlide> listed(500, ListedSlide {2, {}});
    edit = appendSave(&oneContainer, {{1, documentContainer(slideList(listed))}, {2, slide(atoms)}}, 1);

    const struct {
        const char* name;
        QByteArray stream;
        QByteArray currentUser;
        QStringList firstBlocks;
        // For the shared container this follows from the block cap: at 150 blocks a page the cap
        // is used up after cap / 150 pages, and counting from 0 takes one off.
        int lastPage;
        bool cut; // the slide blocks stop at their cap, which says so
    } cases[] = {
        {"edits naming one directory", oneDirectory, ppt_fixture::currentUser(edit), {QStringLiteral("0/5:Title"), QStringLiteral("0/6:Body")}, 0, false},
        {"slides naming one container", oneContainer, ppt_fixture::currentUser(edit), {QStringLiteral("0/5:Line 0"), QStringLiteral("0/6:Line 1")},
         legacy_limits::kMaxSlideBlocks / 150 - 1, true},
    };
    for (const auto& c : cases) {
        LegacyOfficeDocument doc;
        QString error;
        ASSERT_TRUE(glimra_test::parseLegacyBytes(pptFile(c.stream, QByteArray(), c.currentUser),
                                                   QStringLiteral("deck.ppt"), &doc, &error))
            << c.name << error;
        EXPECT_EQ(slideBlocks(doc).mid(0, 2), c.firstBlocks) << c.name;
        EXPECT_EQ(doc.blocks.back().pageIndex, c.lastPage) << c.name;
        EXPECT_EQ(doc.warnings.contains(ConvertError::contentLimitWarning()), c.cut) << c.name;
    }
}

// Text the slide list gives is bounded per slide and per deck, with the
// reader's limit warning; a cancelled read stops and makes nothing.
TEST(PowerPointHostileShapes, SlideListTextIsBoundedAndCancelStopsTheRead)
{
    QStringList many;
    for (int k = 0; k < legacy_limits::kMaxStringsPerSlide + 50; ++k)
        many << QStringLiteral("Body %1").arg(k);
    // A single text that is ten characters over the whole deck's allowance, so the limit has to
    // work inside one slide and not only between slides.
    const QString huge(int(legacy_limits::kMaxSlideListTextChars) + 10, QLatin1Char('a'));
    // The slide record itself is empty, so whatever text comes out was taken from the slide list.
    const auto deckWith = [](const QStringList& texts) {
        QByteArray stream;
        const std::uint32_t edit =
            appendSave(&stream, {{1, documentContainer(slideList({{2, texts}}))}, {2, slide(QByteArray())}}, 1);
        return pptFile(stream, QByteArray(), ppt_fixture::currentUser(edit));
    };
    const struct {
        const char* name;
        QStringList texts;
        bool cut;
    } cases[] = {
        {"a few bodies", {QStringLiteral("Title"), QStringLiteral("Body")}, false},
        {"more bodies than a slide keeps", many, true},
        {"more text than a deck keeps", {QStringLiteral("Title"), huge}, true},
    };
    for (const auto& c : cases) {
        LegacyOfficeDocument doc;
        ASSERT_TRUE(glimra_test::parseLegacyBytes(deckWith(c.texts), QStringLiteral("deck.ppt"), &doc, nullptr))
            << c.name;
        // Whatever is cut, the first text survives whole: the limits take from the end.
        EXPECT_EQ(doc.blocks.front().text, c.texts.front()) << c.name;
        EXPECT_EQ(doc.warnings.contains(ConvertError::contentLimitWarning()), c.cut) << c.name;
    }

    // The token is set before the read begins. It is not passed to the parser; the scope object is
    // what makes it known, and it lasts until the test ends, so this part has to stay behind the
    // reads that should succeed.
    const RenderToken cancelled = std::make_shared<std::atomic<bool>>(true);
    const LegacyReadCancelScope scope(cancelled);
    LegacyOfficeDocument doc;
    EXPECT_FALSE(glimra_test::parseLegacyBytes(deckWith(many), QStringLiteral("deck.ppt"), &doc, nullptr));
    EXPECT_TRUE(doc.blocks.empty());
}

} // namespace

namespace {

QByteArray fontEntity(const QString& name)
{
    QByteArray body(68, '\0');
    // The name takes up to 32 UTF-16 units, low byte first, in the first 64 of the 68 bytes.
    // Shorter names end in the zeros the body was filled with.
    for (int i = 0; i < name.size() && i < 32; ++i) {
        body[2 * i] = char(name.at(i).unicode() & 0xFF);
        body[2 * i + 1] = char(name.at(i).unicode() >> 8);
    }
    return atom(4023, body);
}

// Private-use characters read in the symbol font the deck lists; a deck
// without one keeps them.
TEST(PowerPointReader, PrivateUseCharactersReadInTheDecksSymbolFont)
{
    const QString text = QStringLiteral("Think \uF04A a\uF0FC");
    // The Arial row expects the UTF-8 bytes of the same two characters, U+F04A and U+F0FC, which
    // means they were left alone.
    const struct {
        const char* font;
        const char* shown;
    } cases[] = {{"Wingdings", "Think \xE2\x98\xBA a\xE2\x9C\x93"}, {"Arial", "Think \xEF\x81\x8A a\xEF\x83\xBC"}};
    for (const auto& c : cases) {
        // Arial comes first in both decks, so the reader has to search the list for a symbol font
        // instead of taking its first entry.
        const QByteArray fonts = container(1010, container(2005, fontEntity(QStringLiteral("Arial"))
                                                                    + fontEntity(QString::fromLatin1(c.font))));
        LegacyOfficeDocument doc;
        QString error;
        ASSERT_TRUE(readDeck(documentContainer(fonts) + slide(textChars(text)), &doc, &error)) << error;
        EXPECT_EQ(slideBlocks(doc), QStringList {QStringLiteral("0/5:") + QString::fromUtf8(c.shown)}) << c.font;
    }
}

// Little-endian fields of a style atom.
QByteArray le(std::uint32_t value, int bytes)
{
    // Lowest byte first. `bytes` may be at most 4, since a shift by 32 or more is undefined for
    // this type.
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
    return out;
}

// Each run's private-use characters read in the font its style atom names,
// whatever symbol font the deck lists first; a run without a font, and text
// without a style atom, take the first one.
TEST(PowerPointReader, PrivateUseCharactersReadInTheirRunsFont)
{
    const QByteArray fonts = container(1010, container(2005, fontEntity(QStringLiteral("Arial"))
                                                                + fontEntity(QStringLiteral("Wingdings"))
                                                                + fontEntity(QStringLiteral("Symbol"))));
    // "Think \uF04A " in Wingdings (bold), "a\uF061" in Symbol, "\uF061" without a font.
    const QString text = QStringLiteral("Think \uF04A a\uF061\uF061");
    // The text has 11 characters, but the paragraph covers 12: the style atom also counts the
    // closing paragraph mark. The runs below add up to the same, 8 + 2 + 2.
    const QByteArray paragraphs = le(12, 4) + le(0, 2) + le(0x0800, 4) + le(1, 2); // centred
    // Each run is a length, a mask and then just the fields its mask announces, so one misread bit
    // shifts everything after it. 0x10001 brings the bold flags and a font, 0x30000 a font and a
    // size, 0x20000 only a size. Fonts count from 0 in the deck's list, so 1 is Wingdings and 2 is
    // Symbol.
    const QByteArray runs = le(8, 4) + le(0x10001, 4) + le(1, 2) + le(1, 2)          // bold, font 1
        + le(2, 4) + le(0x30000, 4) + le(2, 2) + le(24, 2)                            // font 2, 24 pt
        + le(2, 4) + le(0x20000, 4) + le(18, 2);                                     // 18 pt
    const QByteArray style = atom(4001, paragraphs + runs);
    // The same U+F061 becomes alpha in the Symbol run and U+264B in the run without a font, which
    // falls back to Wingdings, the first symbol font listed.
    const QString shown = QStringLiteral("Think \u263A a\u03B1\u264B");
    // The second U+F061 comes out the same in every case; the first one tells them apart. It is
    // alpha if the style atom was used and U+264B if it was ignored. A damaged atom must be
    // ignored as a whole, without keeping the runs read so far.
    const struct {
        QByteArray body;
        QString expected;
    } cases[] = {
        {textChars(text) + style, shown},
        // Other records may stand between the text and its style atom.
        {textChars(text) + atom(4070, QByteArray(4, '\0')) + style, shown},
        // Without a style atom (one after the next text does not count), the deck's first symbol font.
        {textChars(text) + textChars(QStringLiteral("Next")) + style, QStringLiteral("Think \u263A a\u264B\u264B")},
        // A style atom cut short reads as none.
        {textChars(text) + atom(4001, paragraphs + runs.left(7)), QStringLiteral("Think \u263A a\u264B\u264B")},
        // So does one whose tab stops would run past its end, or whose runs count nothing.
        {textChars(text) + atom(4001, le(12, 4) + le(0, 2) + le(0x100000, 4) + le(0xFFFF, 2) + runs),
         QStringLiteral("Think \u263A a\u264B\u264B")},
        {textChars(text) + atom(4001, paragraphs + le(0, 4) + le(0x10000, 4) + le(2, 2)),
         QStringLiteral("Think \u263A a\u264B\u264B")},
    };
    for (const auto& c : cases) {
        LegacyOfficeDocument doc;
        QString error;
        ASSERT_TRUE(readDeck(documentContainer(fonts) + slide(c.body), &doc, &error)) << error;
        ASSERT_FALSE(doc.blocks.empty());
        EXPECT_EQ(doc.blocks.front().text, c.expected);
    }

    // The same text as the slide list holds it.
    const QByteArray listed = container(4080, atom(1011, le(5, 4) + QByteArray(16, '\0')) + atom(3999, le(0, 4))
                                                  + textChars(text) + style);
    QByteArray stream;
    // The list entry was made for id 5, the id given to the empty slide here, so text and style
    // can come only from the list.
    const std::uint32_t save = appendSave(&stream, {{1, documentContainer(fonts + listed)}, {5, slide(QByteArray())}}, 1);
    LegacyOfficeDocument doc;
    QString error;
    ASSERT_TRUE(glimra_test::parseLegacyBytes(pptFile(stream, QByteArray(), ppt_fixture::currentUser(save)),
                                              QStringLiteral("deck.ppt"), &doc, &error))
        << error;
    ASSERT_FALSE(doc.blocks.empty());
    EXPECT_EQ(doc.blocks.front().text, shown);
}

} // namespace

namespace {

// The slide-text caps (lines of one slide, slides with text of their own)
// say the cut with the limit text; a deck at the caps says nothing.
TEST(PowerPointReader, SlideTextCapsSayTheCut)
{
    // The lines are numbered to keep them distinct; equal ones would be dropped as repeats and the
    // cap never reached.
    const auto lines = [](int count) {
        QByteArray records;
        for (int i = 0; i < count; ++i)
            records += textChars(QStringLiteral("line %1").arg(i));
        return records;
    };
    const auto slides = [](int count) {
        QByteArray records = documentContainer(QByteArray());
        for (int i = 0; i < count; ++i)
            records += slide(textChars(QStringLiteral("slide %1").arg(i)));
        return records;
    };
    // Each cap is tested at its exact value and one past it, so a limit that is off by one in
    // either direction fails.
    const struct {
        const char* name;
        QByteArray stream;
        bool cut;
    } cases[] = {
        {"lines at the cap", documentContainer(QByteArray()) + slide(lines(legacy_limits::kMaxStringsPerSlide)), false},
        {"lines past the cap", documentContainer(QByteArray()) + slide(lines(legacy_limits::kMaxStringsPerSlide + 1)),
         true},
        {"slides at the cap", slides(legacy_limits::kMaxSlideLists), false},
        {"slides past the cap", slides(legacy_limits::kMaxSlideLists + 1), true},
    };
    for (const auto& c : cases) {
        LegacyOfficeDocument doc;
        QString error;
        ASSERT_TRUE(readDeck(c.stream, &doc, &error)) << c.name << ' ' << error.toStdString();
        // Counted rather than looked up, so a warning given twice for one deck fails as well.
        EXPECT_EQ(doc.warnings.count(ConvertError::contentLimitWarning()), c.cut ? 1 : 0) << c.name;
    }
}

} // namespace
