/*
 * Checks the formula typesetter at three levels: the box tree the parser builds, the metrics of
 * those boxes, and the image renderTex paints. The tree tests flatten a parsed formula into a
 * short string and compare it with a literal, so a failure shows the whole structure at once. The
 * metric and image tests recompute the expected sizes from the boxes or from the font's own
 * metrics, so they hold for whatever font is installed. Parsers get their context from a Measuring
 * object, which has to stay alive while its context is in use.
 */
#include "markdown/tex_boxes.h"
#include "markdown/tex_render.h"
#include "tests/markdown/markdown_test_helpers.h"

#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

using namespace tex;

namespace {

constexpr double kSize = 10.0;

// context.device points at this object's own image member, so a copy would still point into the
// object it was copied from. Keep it as a local and hand out the context.
struct Measuring {
    explicit Measuring(double ratio) : image(1, 1, QImage::Format_ARGB32)
    {
        // 72 dots per inch times the ratio, turned into dots per metre with 0.0254 m to the inch.
        // Ratio 2 gives 144 dpi, or 5669 dots per metre, so one point covers two pixels.
        const int dpm = qRound(ratio * 72 / 0.0254);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        context.color = Qt::black;
        context.scale = ratio;
        context.device = &image;
    }
    QImage image;
    RenderContext context;
};

// Two fixed decimals keep floating-point noise out of the compared strings: 10 scaled by 0.7 twice
// prints as 4.90.
QString number(double value)
{
    return QString::number(value, 'f', 2);
}

// A compact picture of a box tree: T"text"/flags/size, H[...], S{base^sup_sub},
// F{num/den}, R{[index]radicand}, W(width).
QString describe(const Box* box)
{
    // A missing part prints as "-", which keeps it apart from a part that is present but empty:
    // "x^" has the superscript H[], while "x_b" would have "-".
    if (!box)
        return QStringLiteral("-");
    if (auto* text = dynamic_cast<const TextBox*>(box)) {
        return QStringLiteral("T\"%1\"%2%3%4")
            .arg(text->text, text->italic ? QStringLiteral("i") : QString(),
                 text->bold ? QStringLiteral("b") : QString(), number(text->size));
    }
    if (auto* hbox = dynamic_cast<const HBox*>(box)) {
        QStringList parts;
        for (const BoxPtr& child : hbox->children)
            parts << describe(child.get());
        return QStringLiteral("H[%1]").arg(parts.join(QLatin1Char(' ')));
    }
    if (auto* script = dynamic_cast<const ScriptBox*>(box)) {
        return QStringLiteral("S{%1^%2_%3}")
            .arg(describe(script->base.get()), describe(script->superscript.get()), describe(script->subscript.get()));
    }
    if (auto* frac = dynamic_cast<const FracBox*>(box))
        return QStringLiteral("F{%1/%2}").arg(describe(frac->numerator.get()), describe(frac->denominator.get()));
    if (auto* root = dynamic_cast<const SqrtBox*>(box))
        return QStringLiteral("R{[%1]%2}").arg(describe(root->index.get()), describe(root->radicand.get()));
    // The fallback for box types without a branch above. The spacing commands end here, and so
    // would a new box type until it gets its own branch.
    return QStringLiteral("W(%1)").arg(number(box->width));
}

// Returns text and not the tree, so nothing refers to the local context after it is gone.
QString parse(const QString& formula)
{
    Measuring measuring(2.0);
    Parser parser(formula, measuring.context, kSize);
    const auto root = parser.parseSequence(false);
    return describe(root.get());
}
} // namespace

TEST(TexParser, BuildsTheBoxTreeOfEachConstruct)
{
    // Malformed input is pinned down as well. A stray closing brace ends the sequence, an unclosed
    // group ends with the input, a script without a base vanishes, and a second superscript
    // replaces the first. An unknown command yields its braced argument if one follows, otherwise
    // an empty row.
    const struct {
        const char* formula;
        const char* tree;
    } cases[] = {
        {"a^2", "H[S{T\"a\"i10.00^T\"2\"7.00_-}]"},
        {"x_{i_j}", "H[S{T\"x\"i10.00^-_H[S{T\"i\"i7.00^-_T\"j\"i4.90}]}]"},
        {"x^a_b", "H[S{T\"x\"i10.00^T\"a\"i7.00_T\"b\"i7.00}]"},
        {"x_b^a", "H[S{T\"x\"i10.00^T\"a\"i7.00_T\"b\"i7.00}]"},
        {"x^a^b", "H[S{T\"x\"i10.00^T\"b\"i7.00_-}]"},
        {"^2", "H[]"},
        {"x^", "H[S{T\"x\"i10.00^H[]_-}]"},
        {"\\frac12", "H[F{T\"1\"10.00/T\"2\"10.00}]"},
        {"\\frac{a+b}{c}", "H[F{H[T\"a\"i10.00 T\"+\"10.00 T\"b\"i10.00]/H[T\"c\"i10.00]}]"},
        {"\\sqrt[n]{x}", "H[R{[T\"n\"5.50]H[T\"x\"i10.00]}]"},
        {"\\sqrt x", "H[R{[-]T\"x\"i10.00}]"},
        {"\\text{a {b} c}", "H[T\"a {b} c\"10.00]"},
        {"\\text{\\alpha}", "H[T\"\\alpha\"10.00]"},
        {"\\operatorname{sin} x", "H[T\"sin\"10.00 T\"x\"i10.00]"},
        {"\\left( x \\right)", "H[T\"(\"11.50 T\"x\"i10.00 T\")\"11.50]"},
        {"\\left. x \\right|", "H[H[] T\"x\"i10.00 T\"|\"11.50]"},
        {"\\left\\langle", "H[T\"\u27e8\"11.50]"},
        {"\\left\\lbrace", "H[T\"lbrace\"11.50]"},
        {"\\left\\{", "H[T\"\"11.50 H[]]"},
        {"\\left", "H[H[]]"},
        {"\\foo{bar}", "H[H[T\"b\"i10.00 T\"a\"i10.00 T\"r\"i10.00]]"},
        {"\\foo bar", "H[H[] T\"b\"i10.00 T\"a\"i10.00 T\"r\"i10.00]"},
        {"a}b", "H[T\"a\"i10.00]"},
        {"{a", "H[H[T\"a\"i10.00]]"},
        {"a\\", "H[T\"a\"i10.00 H[]]"},
        {"\\, \\; \\: \\  ~ \\quad \\qquad", "H[W(1.70) W(2.80) W(2.80) W(3.30) W(3.30) W(10.00) W(20.00)]"},
        {"\\cdot\\dots\\ldots", "H[T\"\u00b7\"10.00 T\"\u2026\"10.00 T\"\u2026\"10.00]"},
        {"\\sum_{i}", "H[S{T\"\u2211\"12.50^-_H[T\"i\"i7.00]}]"},
        {"\\mathbf x \\mathbf{x}", "H[T\"x\"ib10.00 H[T\"x\"i10.00]]"},
        {"\\mathit 1 \\boldsymbol\\alpha", "H[T\"1\"i10.00 T\"\u03b1\"b10.00]"},
        {"\\{\\%\\_\\#\\!\\\\", "H[T\"{\"10.00 T\"%\"10.00 T\"_\"10.00 T\"#\"10.00 T\"!\"10.00 T\"\\\"10.00]"},
        {"\u00e9\t", "H[T\"\u00e9\"i10.00 T\"\t\"10.00]"},
        {"\U0001D465", "H[T\"\U0001D465\"i10.00]"},
        {"\\iota", "H[H[]]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse(QString::fromUtf8(c.formula)), QString::fromUtf8(c.tree)) << c.formula;
}

TEST(TexParser, SymbolTableHoldsTheFixedCommands)
{
    // The sizes are exact, so adding or removing a command means changing the number here too.
    EXPECT_EQ(symbolTable().size(), 76);
    EXPECT_EQ(symbolTable().value(QStringLiteral("to")), QString(QChar(0x2192)));
    EXPECT_EQ(symbolTable().value(QStringLiteral("aleph")), QString(QChar(0x2135)));
    EXPECT_EQ(delimiterTable().size(), 6);
}

TEST(TexBoxes, MetricsFollowTheFontSize)
{
    Measuring measuring(2.0);
    const double s = kSize;
    {
        Parser parser(QStringLiteral("\\frac{a}{bb}"), measuring.context, s);
        const auto root = parser.parseSequence(false);
        const auto* frac = dynamic_cast<const FracBox*>(root->children.at(0).get());
        ASSERT_NE(frac, nullptr);
        const Box& num = *frac->numerator;
        const Box& den = *frac->denominator;
        // The bar overhangs the wider part by 0.28 s in total, 2.8 at size 10.
        EXPECT_NEAR(frac->width, std::max(num.width, den.width) + 0.28 * s, 1e-9);
        // The bar lies 0.26 s above the baseline and both parts keep 0.1 s away from it. At size
        // 10 the numerator's bottom is 3.6 above the baseline and the denominator's top 1.6 above
        // it, hence the subtraction in the descent.
        EXPECT_NEAR(frac->ascent, 0.36 * s + num.ascent + num.descent, 1e-9);
        EXPECT_NEAR(frac->descent, 0.1 * s + den.ascent + den.descent - 0.26 * s, 1e-9);
    }
    {
        Parser withIndex(QStringLiteral("\\sqrt[3]{x}"), measuring.context, s);
        Parser plain(QStringLiteral("\\sqrt{x}"), measuring.context, s);
        const auto a = withIndex.parseSequence(false);
        const auto b = plain.parseSequence(false);
        // The index sits over the radical sign without widening or raising the box, so both rows
        // measure the same.
        EXPECT_DOUBLE_EQ(a->width, b->width);
        EXPECT_DOUBLE_EQ(a->ascent, b->ascent);
        const auto* root = dynamic_cast<const SqrtBox*>(b->children.at(0).get());
        ASSERT_NE(root, nullptr);
        // The sign grows with the radicand's full height h. With h = 10 and s = 10 it adds 2.2 +
        // 5.2 = 7.4 to the radicand's width.
        const double h = root->radicand->ascent + root->radicand->descent;
        EXPECT_NEAR(root->width, 0.22 * s + 0.52 * h + root->radicand->width, 1e-9);
        EXPECT_NEAR(root->ascent, 0.14 * s + root->radicand->ascent, 1e-9);
    }
    {
        Parser parser(QStringLiteral("x^{22}_1"), measuring.context, s);
        const auto root = parser.parseSequence(false);
        const auto* script = dynamic_cast<const ScriptBox*>(root->children.at(0).get());
        ASSERT_NE(script, nullptr);
        // Both scripts start at the same place after the base, so the wider one sets the width.
        // Two digits against one make that the superscript.
        EXPECT_NEAR(script->width, script->base->width + script->superscript->width, 1e-9);
        // Scripts are raised by 0.42 s and lowered by 0.18 s; the maximum keeps a small script
        // from making the box shorter than its base.
        EXPECT_NEAR(script->ascent, std::max(script->base->ascent, 0.42 * s + script->superscript->ascent), 1e-9);
        EXPECT_NEAR(script->descent, std::max(script->base->descent, 0.18 * s + script->subscript->descent), 1e-9);
    }
    // 12 * 0.045 * 2 is 1.08 and stands, while 8 * 0.045 * 1 is 0.36 and is lifted to the minimum
    // of one pixel.
    EXPECT_DOUBLE_EQ(ruleWidth(12, 2), 12 * 0.045 * 2);
    EXPECT_DOUBLE_EQ(ruleWidth(8, 1), 1.0);
}

TEST(TexRender, ImageSizeIncludesTheMargin)
{
    Measuring measuring(2.0);
    for (bool display : {false, true}) {
        const double glyphSize = display ? 12 * 1.08 : 12;
        // The metrics come back in pixels of a device with two pixels to the point, so the values
        // below are halved to get points.
        const QFontMetricsF metrics(mathFont(glyphSize, true, false), &measuring.image);
        const double width = metrics.horizontalAdvance(QStringLiteral("x")) / 2;
        const double height = (metrics.ascent() + metrics.descent()) / 2;
        const QImage image = renderTex(QStringLiteral(" x "), 12, Qt::black, display, 2.0);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.format(), QImage::Format_ARGB32);
        // 4.32 is a margin of 0.18 * 12 on both sides. It follows the size passed in, not the
        // 12.96 used for display glyphs. Rounding up comes after scaling, so a partly covered last
        // pixel is kept.
        EXPECT_EQ(image.width(), int(std::ceil((4.32 + width) * 2))) << display;
        EXPECT_EQ(image.height(), int(std::ceil((height + 4.32) * 2))) << display;
        EXPECT_EQ(image.dotsPerMeterX(), qRound(2.0 * 72 / 0.0254));
        // The scale is carried by the dots per metre alone, so width() and height() count real
        // pixels.
        EXPECT_EQ(image.devicePixelRatio(), 1.0);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
}

TEST(TexRender, NothingToDrawGivesNullImage)
{
    // In "}x" the brace ends the sequence before x is read, so that formula is as empty as the
    // others.
    for (const char* formula : {"", "   ", "\\text{}", "^2", "\\iota", "}x"})
        EXPECT_TRUE(renderTex(QString::fromUtf8(formula), 12, Qt::black, false, 2.0).isNull()) << formula;
}

TEST(TexRender, HostileNestingAndSizeGiveNullImageNotCrash)
{
    // The cases grow in different ways: nested groups, chained scripts, commands taking commands
    // as arguments, and sheer width. 2000 \qquad at size 12 are 48,000 points, or 96,000 pixels at
    // ratio 2.
    const QString cases[] = {
        QString(100000, QLatin1Char('{')) + QStringLiteral("x"),
        QString(100000, QLatin1Char('^')).prepend(QLatin1Char('x')),
        QStringLiteral("\\frac").repeated(50000) + QStringLiteral("x"),
        QStringLiteral("\\sqrt").repeated(50000) + QStringLiteral("x"),
        QStringLiteral("x^{").repeated(20000),
        QStringLiteral("\\mathbf").repeated(50000),
        QStringLiteral("\\qquad").repeated(2000) + QStringLiteral("x"),
        QString(200000, QLatin1Char('x')),
    };
    for (const QString& formula : cases)
        EXPECT_TRUE(renderTex(formula, 12, Qt::black, false, 2.0).isNull()) << qPrintable(formula.left(12));

    // Moderate nesting still typesets.
    EXPECT_FALSE(renderTex(QString(40, QLatin1Char('{')) + QStringLiteral("x"), 12, Qt::black, false, 2.0).isNull());
    // All 30 groups are left open; the end of the input closes them and the formula is still
    // drawn.
    EXPECT_FALSE(renderTex(QStringLiteral("x^{").repeated(30), 12, Qt::black, false, 2.0).isNull());
}

TEST(TexRender, InkColourAndAlpha)
{
    const struct {
        QColor colour;
        QRgb expectedInk;
        int expectedAlpha;
    } cases[] = {
        {QColor(), qRgb(0, 0, 0), 255},
        {QColor(200, 30, 40), qRgb(200, 30, 40), 255},
        {QColor(0, 0, 255, 128), qRgb(0, 0, 255), 128},
    };
    for (const auto& c : cases) {
        // Large letters and a bar give pixels that the ink covers completely, which thin strokes
        // might not.
        const QImage image = renderTex(QStringLiteral("\\frac{W}{M}"), 24, c.colour, false, 2.0);
        ASSERT_FALSE(image.isNull());
        int maxAlpha = 0;
        QRgb inkiest = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Edge pixels are blended and carry less alpha, so the most opaque pixel is the
                // one that shows the ink colour itself.
                if (qAlpha(pixel) > maxAlpha) {
                    maxAlpha = qAlpha(pixel);
                    inkiest = pixel;
                }
            }
        }
        EXPECT_NEAR(maxAlpha, c.expectedAlpha, 2);
        EXPECT_NEAR(qRed(inkiest), qRed(c.expectedInk), 2);
        EXPECT_NEAR(qGreen(inkiest), qGreen(c.expectedInk), 2);
        EXPECT_NEAR(qBlue(inkiest), qBlue(c.expectedInk), 2);
    }
}

TEST(TexRender, FractionBarSpansTheBoxAtTheMathAxis)
{
    // \frac{}{} at 20 pt, ratio 1: only the bar is drawn, 0.26 s above the baseline.
    const double s = 20;
    const QImage image = renderTex(QStringLiteral("\\frac{\\text{}}{\\text{}}"), s, Qt::black, false, 1.0);
    ASSERT_FALSE(image.isNull());
    Measuring measuring(1.0);
    Parser parser(QStringLiteral("\\frac{\\text{}}{\\text{}}"), measuring.context, s);
    // renderTex returns just the image, so the same formula is parsed again at the same size and
    // ratio to learn its ascent.
    const auto root = parser.parseSequence(false);
    const double margin = 0.18 * s;
    // Down from the top edge by the margin and the ascent to reach the baseline, then up 0.26 s,
    // which is 5.2 pixels here.
    const int barY = int(margin + root->ascent - 0.26 * s);
    const int middleX = image.width() / 2;
    // Stays -1 when the column holds no ink. The bar is at least 5 rows down, so the comparison
    // below then fails.
    int inkRow = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (qAlpha(image.pixel(middleX, y)) > 100) {
            inkRow = y;
            break;
        }
    }
    EXPECT_NEAR(inkRow, barY, 1);
    // One pixel inside the margin the bar has begun, while column 0 belongs to the margin and
    // stays clear.
    EXPECT_GT(qAlpha(image.pixel(int(margin + 1), barY)), 0);
    EXPECT_EQ(qAlpha(image.pixel(0, barY)), 0);
}
