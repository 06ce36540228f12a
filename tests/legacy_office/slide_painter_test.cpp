/*
 * Exercises the painter that turns the blocks, pictures and warnings of a legacy presentation into
 * card images. Most tests build a small document in memory, pass it to `paintLegacySlides` and
 * check two outputs of each slide: single pixels of its image and the characters recorded while
 * its text was drawn. The wrapping tests also call `drawWrappedSlideText` directly, with a font
 * and box of their own. Expected positions come from the metrics of that same font, so they do not
 * depend on which font the machine supplies. The last tests cover delivery through a sink,
 * cancellation by a shared flag and the notice on the first slide.
 */
#include "core/convert_error.h"
#include "docmodel/page_notices.h"
#include "legacy_office/legacy_slide_painter.h"
#include "tests/legacy_office/word_test_support.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The page is a grouping key and not a card number: keys may have gaps, and -1 marks a block that
// names no slide of its own.
LegacyOfficeBlock slideBlock(int page, const QString& text, LegacyOfficeBlockType type = LegacyBlockSlideText)
{
    LegacyOfficeBlock block;
    block.type = type;
    block.text = text;
    block.pageIndex = page;
    return block;
}

// Joins the characters in the order they were recorded. Bullets and notices are part of the
// result, but line breaks are not, so texts from separate lines follow each other directly.
QString recorded(const LegacyRenderedSlide& slide)
{
    QString text;
    for (const PageTextChar& c : slide.textChars)
        text += c.text;
    return text;
}

// Columns 0 to 3 are red and 4 to 7 blue, so the colour of one painted pixel tells which half of
// the source landed there. PNG is lossless, which lets the tests compare colours exactly.
QByteArray twoColourPng()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A picture at the slide's lower left: 64 x 48 px of a 1280 px card.
LegacySlideImage lowerLeftPicture(const QByteArray& bytes)
{
    LegacySlideImage picture;
    picture.pageIndex = 0;
    // Slide units shrink by 4.5 across and by 6 down on a 1280 x 720 card: 288 / 4.5 = 64 px and
    // 288 / 6 = 48 px. The top edge lies at 3000 / 6 = 500, so the picture covers rows 500 to 547,
    // and the tests probe row 520.
    picture.left = 0;
    picture.top = 3000;
    picture.right = 288;
    picture.bottom = 3288;
    picture.image = bytes;
    return picture;
}

bool isWhite(QRgb pixel)
{
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

TEST(LegacySlidePainter, CardSizeFollowsTheWidth)
{
    LegacyOfficeDocument doc;
    doc.blocks = {slideBlock(0, QStringLiteral("Title"), LegacyBlockSlideTitle)};
    struct Case {
        int width;
        // Zero and negative widths give the default of 1280; others are held between 960 and 4096.
        // The height is 9/16 of the width, rounded: 1000 gives 562.5 and so 563.
        QSize size;
    } cases[] = {{0, {1280, 720}}, {-5, {1280, 720}}, {500, {960, 540}}, {5000, {4096, 2304}}, {1000, {1000, 563}}};
    for (const Case& c : cases) {
        const std::vector<LegacyRenderedSlide> slides = paintLegacySlides(doc, c.width, 0, -1, nullptr);
        ASSERT_EQ(slides.size(), 1u);
        EXPECT_EQ(slides[0].image.size(), c.size) << c.width;
        EXPECT_EQ(slides[0].image.format(), QImage::Format_ARGB32_Premultiplied);
        // The page width stored in the image stays 720 at each pixel width.
        EXPECT_EQ(slides[0].image.text(QStringLiteral("GlimraPageWidthPt")), QStringLiteral("720"));
    }
}

TEST(LegacySlidePainter, BlocksGroupIntoNumberedCards)
{
    LegacyOfficeDocument doc;
    // The leading block without a key joins the first card, while the one after key 9 joins that
    // card. A second title under the same key becomes a bulleted line, and an empty title still
    // makes a card.
    doc.blocks = {slideBlock(-1, QStringLiteral("Leading text")),
                  slideBlock(0, QStringLiteral("First"), LegacyBlockSlideTitle),
                  slideBlock(0, QStringLiteral("Second title"), LegacyBlockSlideTitle),
                  slideBlock(4, QString(), LegacyBlockSlideTitle),
                  slideBlock(7, QStringLiteral("   ")),
                  slideBlock(9, QStringLiteral("Nine"), LegacyBlockSlideTitle),
                  slideBlock(-1, QStringLiteral("Follows nine"))};
    const std::vector<LegacyRenderedSlide> slides = paintLegacySlides(doc, 1280, 0, -1, nullptr);
    ASSERT_EQ(slides.size(), 3u); // keys 0, 4, 9; the blank-only slide 7 has no card
    // The title is drawn first, although the leading text stands before it in the block list.
    EXPECT_EQ(recorded(slides[0]), QStringLiteral("First\u2022  Leading text\u2022  Second title"));
    // The substitute title counts cards, not keys: key 4 is the second card, hence "Slide 2".
    EXPECT_EQ(recorded(slides[1]), QStringLiteral("Slide 2"));
    EXPECT_EQ(recorded(slides[2]), QStringLiteral("Nine\u2022  Follows nine"));

    // First and last are positions among the cards that exist, so 1 to 1 selects the card of key
    // 4. A last of -1 means up to the end.
    const std::vector<LegacyRenderedSlide> middle = paintLegacySlides(doc, 1280, 1, 1, nullptr);
    ASSERT_EQ(middle.size(), 1u);
    EXPECT_EQ(recorded(middle[0]), QStringLiteral("Slide 2"));
    EXPECT_TRUE(paintLegacySlides(LegacyOfficeDocument(), 1280, 0, -1, nullptr).empty());
}

TEST(LegacySlidePainter, RecordedCharactersLieInTheTextArea)
{
    LegacyOfficeDocument doc;
    doc.blocks = {slideBlock(0, QStringLiteral("Title"), LegacyBlockSlideTitle), slideBlock(0, QStringLiteral("Body"))};
    const LegacyRenderedSlide slide = paintLegacySlides(doc, 1280, 0, -1, nullptr).front();
    // The checks below index into this exact sequence: 0 to 4 are the letters of the title and 5
    // is the bullet of the body.
    ASSERT_EQ(recorded(slide), QStringLiteral("Title\u2022  Body"));
    // On a card 720 px high the footer takes the lowest 38 px, and body text must end above it.
    const double footerTop = 720 - 38;
    for (const PageTextChar& c : slide.textChars) {
        EXPECT_GE(c.box.left(), 76.0);
        EXPECT_LT(c.box.bottom(), footerTop);
        EXPECT_EQ(c.angle, 0);
        EXPECT_FALSE(c.startsRun);
    }
    // The body starts below the title's line.
    EXPECT_GT(slide.textChars[5].box.top(), slide.textChars[0].box.bottom());
}

TEST(LegacySlidePainter, CharacterWrapping)
{
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    const QFontMetricsF metrics(font);
    // The distance from one line to the next is 1.28 times the font height. The same formula is
    // needed here, since the tests below compare line tops exactly.
    const double advance = std::max(metrics.height(), 1.0) * 1.28;
    std::vector<PageTextChar> chars;
    // Both input and output: drawing starts at this height, and the call moves it down by one
    // advance for each line drawn.
    double y = 10;
    // A word wider than the box breaks between characters; a line feed breaks too.
    ASSERT_TRUE(drawWrappedSlideText(&painter, QStringLiteral("WWWWWWWW\nab"), QRectF(5, 10, 4 * metrics.horizontalAdvance('W') + 1, 180),
                                     &y, font, Qt::black, &chars, QString()));
    // Eight W and two letters; the line feed ends a line but is not recorded. Four W fit the box,
    // so index 4 starts the second line and index 8, the "a", the third.
    ASSERT_EQ(chars.size(), 10u);
    EXPECT_DOUBLE_EQ(chars[4].box.left(), 5.0);
    EXPECT_DOUBLE_EQ(chars[4].box.top(), 10 + advance);
    EXPECT_DOUBLE_EQ(chars[8].box.top(), 10 + 2 * advance);
    EXPECT_DOUBLE_EQ(y, 10 + 3 * advance);

    // A text that does not fit draws its fitting lines and reports false.
    chars.clear();
    y = 10;
    // The box is two advances high, so "c" and "d" find no room. The prefix goes before the first
    // line only: three characters for "> a" and one for "b".
    EXPECT_FALSE(drawWrappedSlideText(&painter, QStringLiteral("a\nb\nc\nd"), QRectF(5, 10, 300, 2 * advance), &y, font,
                                      Qt::black, &chars, QStringLiteral("> ")));
    EXPECT_EQ(chars.size(), 4u); // "> a" and "b"
    // Text of blanks alone also reports false. The character list is optional, so null is accepted
    // here.
    EXPECT_FALSE(drawWrappedSlideText(&painter, QStringLiteral("   "), QRectF(5, 10, 300, 100), &y, font, Qt::black,
                                      nullptr, QString()));

    // On a slide, the paragraph that reaches the bottom is cut and nothing follows it.
    LegacyOfficeDocument doc;
    doc.blocks = {slideBlock(0, QStringLiteral("T"), LegacyBlockSlideTitle),
                  slideBlock(0, QString(QStringLiteral("line\n")).repeated(40)), slideBlock(0, QStringLiteral("AFTER"))};
    const QString text = recorded(paintLegacySlides(doc, 1280, 0, -1, nullptr).front());
    EXPECT_TRUE(text.startsWith(QStringLiteral("T\u2022  line")));
    EXPECT_LT(text.count(QStringLiteral("line")), 40);
    EXPECT_FALSE(text.contains(QStringLiteral("AFTER")));
}

// Lines break between words; a word moves to the next line whole, the
// spaces after it may hang past the edge, and a bullet stays with its word.
TEST(LegacySlidePainter, WordWrapping)
{
    QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    const QFontMetricsF metrics(font);
    // Adds up the characters one at a time, each at least 1 px wide, instead of measuring the
    // whole string, where kerning could give another width.
    const auto widthOf = [&metrics](const QString& text) {
        double width = 0;
        for (const QChar c : text)
            width += std::max(metrics.horizontalAdvance(c), 1.0);
        return width;
    };
    const QString text = QStringLiteral("Take it out and tear-off sheets, then read through");
    // The first width ends inside "out", which must then move down whole. The second just holds
    // "Take it out", so the space after it hangs over the edge. The third is sized by words from
    // later in the text.
    for (const double width : {widthOf(QStringLiteral("Take it ou")), widthOf(QStringLiteral("Take it out")) + 1,
                               widthOf(QStringLiteral("sheets, then")) + 2}) {
        std::vector<PageTextChar> chars;
        double y = 10;
        ASSERT_TRUE(drawWrappedSlideText(&painter, text, QRectF(5, 10, width, 380), &y, font, Qt::black, &chars,
                                         QString()));
        QString drawn;
        for (const PageTextChar& c : chars)
            drawn += c.text;
        // Spaces at line ends are recorded too. This equality is what lets the loop below use one
        // index for both the characters and the source text.
        ASSERT_EQ(drawn, text);
        int lines = 0;
        for (std::size_t i = 0; i < chars.size(); ++i) {
            // A character at the exact left edge of the box starts a line; the others on that line
            // lie further right, since each advance is at least 1 px.
            if (chars[i].box.left() != 5.0)
                continue;
            ++lines;
            // Every line starts a word: after a space or a hyphen.
            if (i > 0) {
                EXPECT_TRUE(text.at(int(i) - 1) == QLatin1Char(' ') || text.at(int(i) - 1) == QLatin1Char('-'))
                    << "line starts at " << i << " in a box of " << width;
            }
            // Its inked part fits the box.
            std::size_t last = i;
            // Runs to the start of the next line and remembers the last character that is not a
            // space. The test for `k == i` lets the line's own first character through, which
            // would otherwise end the loop at once.
            for (std::size_t k = i; k < chars.size() && (k == i || chars[k].box.left() != 5.0); ++k)
                if (chars[k].text != QLatin1String(" "))
                    last = k;
            // The small tolerance absorbs rounding from adding up the advances.
            EXPECT_LE(chars[last].box.right(), 5 + width + 0.001) << "line at " << i;
        }
        // Guards the checks above: with the text on one or two lines they would prove little.
        EXPECT_GT(lines, 2) << width;
    }

    // A bullet does not sit alone on a line when its word is too long for the rest.
    std::vector<PageTextChar> chars;
    double y = 10;
    const QString word = QStringLiteral("Unbreakable");
    // The box is exactly as wide as the word, so bullet and word together cannot fit. The first
    // letter must still stand beside the bullet, at index 3 after the bullet and its two spaces.
    ASSERT_TRUE(drawWrappedSlideText(&painter, word, QRectF(5, 10, widthOf(word), 380), &y, font, Qt::black, &chars,
                                     QStringLiteral("\u2022  ")));
    ASSERT_GE(chars.size(), 4u);
    EXPECT_EQ(chars[3].text, QStringLiteral("U"));
    EXPECT_EQ(chars[3].box.top(), chars[0].box.top());
}

TEST(LegacySlidePainter, PicturesCropTileAndFrame)
{
    LegacyOfficeDocument doc;
    doc.blocks = {slideBlock(0, QStringLiteral("Pictures"), LegacyBlockSlideTitle),
                  slideBlock(1, QStringLiteral("None"), LegacyBlockSlideTitle)};
    const QByteArray png = twoColourPng();

    LegacySlideImage stretched = lowerLeftPicture(png);
    doc.slideImages = {stretched};
    QImage image = paintLegacySlides(doc, 1280, 0, 0, nullptr).front().image;
    // The picture spans columns 0 to 63, so its halves meet at 32: column 13 is red and column 50
    // blue.
    EXPECT_EQ(QColor(image.pixel(13, 520)), QColor(Qt::red)); // left half of one stretched picture
    EXPECT_EQ(QColor(image.pixel(50, 520)), QColor(Qt::blue));
    // Row 360 is far above the picture, so colour at the left edge there can only come from the
    // frame. The second slide, without a picture, stays white at the same spot.
    EXPECT_FALSE(isWhite(image.pixel(0, 360))); // the frame of a slide with a picture
    EXPECT_TRUE(isWhite(paintLegacySlides(doc, 1280, 1, 1, nullptr).front().image.pixel(0, 360)));

    LegacySlideImage tiled = stretched;
    tiled.fillMode = LegacyFillTile;
    doc.slideImages = {tiled};
    image = paintLegacySlides(doc, 1280, 0, 0, nullptr).front().image;
    // Tiles keep the source's 8 px width: 13 is column 5 of the second tile, in the blue half, and
    // 10 is column 2, in the red half.
    EXPECT_EQ(QColor(image.pixel(13, 520)), QColor(Qt::blue)); // the second tile's right half
    EXPECT_EQ(QColor(image.pixel(10, 520)), QColor(Qt::red));
    EXPECT_TRUE(isWhite(image.pixel(70, 520)));               // clipped to the target

    // Crops that leave nothing still draw a source one pixel wide.
    LegacySlideImage cropped = stretched;
    // Half from each side adds up to the full width, leaving a source of zero columns.
    cropped.cropLeft = 0.5;
    cropped.cropRight = 0.5;
    doc.slideImages = {cropped};
    image = paintLegacySlides(doc, 1280, 0, 0, nullptr).front().image;
    EXPECT_FALSE(isWhite(image.pixel(50, 520)));

    // A picture beyond the decoder's limit is not drawn: no frame either.
    doc.slideImages = {lowerLeftPicture(hugeBmpHeader())};
    image = paintLegacySlides(doc, 1280, 0, 0, nullptr).front().image;
    EXPECT_TRUE(isWhite(image.pixel(0, 360)));
    EXPECT_TRUE(isWhite(image.pixel(13, 520)));
}

TEST(LegacySlidePainter, SlidesAreHandedOverOneByOneAndCancelled)
{
    LegacyOfficeDocument doc;
    for (int i = 0; i < 4; ++i)
        doc.blocks.push_back(slideBlock(i, QStringLiteral("Slide title %1").arg(i), LegacyBlockSlideTitle));

    // The caller and the painter share this flag, so setting it inside the sink reaches a painter
    // that is still running.
    auto token = std::make_shared<std::atomic<bool>>(false);
    QStringList seen;
    const int painted = paintLegacySlides(doc, 960, 1, -1, token, [&](LegacyRenderedSlide&& slide) {
        seen << recorded(slide);
        if (seen.size() == 2)
            token->store(true); // superseded while slide 2 is delivered
        return true;
    });
    // The slide being delivered when the flag was set still counts, although slide 3 is never
    // handed over. The sink returned true, so the flag alone ended the run.
    EXPECT_EQ(painted, 2);
    EXPECT_EQ(seen, (QStringList {QStringLiteral("Slide title 1"), QStringLiteral("Slide title 2")}));

    // A sink that refuses stops the painter too.
    const int refused = paintLegacySlides(doc, 960, 0, -1, nullptr, [](LegacyRenderedSlide&&) { return false; });
    // The refused slide is included in the count.
    EXPECT_EQ(refused, 1);
    // The flag is still set from above, so this run ends before its first slide.
    EXPECT_TRUE(paintLegacySlides(doc, 960, 0, -1, token).empty());
}

} // namespace

namespace {

// What the reader left out is said at the top of slide 1 only, in its text
// and with the notice's fill; notes of a deck shown whole are not.
TEST(LegacySlidePainter, SlideOneBeginsWithWhatTheReaderLeftOut)
{
    const QString limit = ConvertError::contentLimitWarning();
    const QString note =
        QStringLiteral("No supported embedded PowerPoint image fills were found; the preview uses selectable slide text.");
    LegacyOfficeDocument doc;
    doc.blocks = {slideBlock(0, QStringLiteral("First"), LegacyBlockSlideTitle),
                  slideBlock(1, QStringLiteral("Second"), LegacyBlockSlideTitle)};
    // A note by itself reports nothing as left out, so the card starts with its title and has no
    // notice fill at the top.
    doc.warnings = QStringList {note};
    std::vector<LegacyRenderedSlide> whole = paintLegacySlides(doc, 1280, 0, -1, nullptr);
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_TRUE(recorded(whole[0]).startsWith(QStringLiteral("First")));
    EXPECT_NE(QColor(whole[0].image.pixel(640, 4)), docmodel::kNoticeFillColor);

    // The limit warning makes the notice appear, and the note is then shown along with it. The
    // limit is listed twice to check that it is written once.
    doc.warnings = QStringList {note, limit, limit};
    const std::vector<LegacyRenderedSlide> cut = paintLegacySlides(doc, 1280, 0, -1, nullptr);
    ASSERT_EQ(cut.size(), 2u);
    const QString text = recorded(cut[0]);
    // The two messages touch here because the recorded text holds no break between lines.
    EXPECT_TRUE(text.startsWith(note + limit)) << text.toStdString();
    EXPECT_EQ(text.count(limit), 1);
    EXPECT_TRUE(text.endsWith(QStringLiteral("First")));
    // Samples the top centre of the card, the same pixel that had to differ from the notice fill
    // for the deck shown whole.
    EXPECT_EQ(QColor(cut[0].image.pixel(640, 4)), docmodel::kNoticeFillColor);
    EXPECT_EQ(recorded(cut[1]), QStringLiteral("Second"));
    // A refresh of slide 1 alone paints it the same way.
    EXPECT_TRUE(recorded(paintLegacySlides(doc, 1280, 0, 0, nullptr).front()).startsWith(note));
}

} // namespace
