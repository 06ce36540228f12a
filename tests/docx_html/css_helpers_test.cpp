/*
 * Checks the small helpers that the HTML output is built from: reading, merging and writing inline
 * CSS, converting lengths, escaping text, and resolving drawing colours. The CSS helpers pass
 * declarations through a map sorted by name, so the output order does not depend on the input. The
 * colour tests run on parsed XML fragments, and scheme colours also depend on a theme map shared
 * between calls, which has to be empty when they start. The last test pins the default values of
 * the result record.
 */
#include "docmodel/docx_html_shared.h"
#include "tests/docx_html/docx_fixture.h"

#include <gtest/gtest.h>

using docx_fixture::Xml;

TEST(InlineCss, ParsesAndWritesDeclarationsInNameOrder)
{
    // Blanks around names and values are trimmed, and the empty declaration between the two
    // semicolons is skipped.
    const CssDeclarations parsed = parseCssDeclarations(QStringLiteral(" color : red ;;font-size:12pt"));
    EXPECT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed.at(QStringLiteral("color")), QStringLiteral("red"));
    EXPECT_EQ(cssDeclarationsToString(parsed), QStringLiteral("color:red;font-size:12pt;"));

    // Merging with an empty string normalises a single list. A declaration without a name or
    // without a colon is dropped, and a repeated name keeps its last value. Names are
    // case-sensitive, so Color and color both stay, the capital sorting first.
    const struct {
        const char* css;
        const char* normalised;
    } cases[] = {
        {":x;a:b", "a:b;"},
        {"novalue;", ""},
        {"font-family:'A B','Times New Roman',sans-serif;", "font-family:'A B','Times New Roman',sans-serif;"},
        {"a:b;c", "a:b;"},
        {"Color:red;color:blue;", "Color:red;color:blue;"},
        {"x:1;x:2", "x:2;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mergeCssDeclarations(QLatin1String(c.css), QString()), QLatin1String(c.normalised)) << c.css;
}

TEST(InlineCss, MergesDefaultsAndLooksUp)
{
    // The second list wins where both set a property, and properties found in just one of them are
    // kept.
    EXPECT_EQ(mergeCssDeclarations(QStringLiteral("margin-left:1pt;text-align:left;"), QStringLiteral("text-align:center;")),
              QStringLiteral("margin-left:1pt;text-align:center;"));
    EXPECT_EQ(mergeCssDeclarations(QString(), QString()), QString());
    EXPECT_EQ(setCssDeclarationIfAbsent(QStringLiteral("margin-left:1pt;"), QStringLiteral("margin-left"), QStringLiteral("18pt")),
              QStringLiteral("margin-left:1pt;"));
    EXPECT_EQ(setCssDeclarationIfAbsent(QString(), QStringLiteral("margin-left"), QStringLiteral("18pt")),
              QStringLiteral("margin-left:18pt;"));
    EXPECT_EQ(cssDeclarationValue(QStringLiteral("a:1;b: 2 ;"), QStringLiteral("b")), QStringLiteral("2"));
    // Lookup is case-sensitive as well. A null QString equals an empty one, so this does not tell
    // a missing property from an empty value.
    EXPECT_EQ(cssDeclarationValue(QStringLiteral("a:1;"), QStringLiteral("A")), QString());
}

TEST(InlineCss, LengthsInPointsAndCharacterUnits)
{
    // A point is 20 twips, so 567 gives 28.35pt. Two decimals are written even for whole values
    // and zero.
    const std::pair<int, const char*> points[] = {{1440, "72.00pt"}, {567, "28.35pt"}, {-30, "-1.50pt"}, {0, "0.00pt"}};
    for (const auto& [twips, css] : points)
        EXPECT_EQ(twipsToPointsCss(twips), QLatin1String(css));
    // Input is in hundredths of a character and one character counts as 220 twips. 33 gives 72.6,
    // which must round to 73 and not be cut to 72.
    const std::pair<int, int> chars[] = {{0, 0}, {100, 220}, {150, 330}, {33, 73}, {-25, -55}};
    for (const auto& [hundredths, twips] : chars)
        EXPECT_EQ(characterUnitsToTwips(hundredths), twips) << hundredths;
}

TEST(InlineCss, EscapesTextForHtml)
{
    EXPECT_EQ(escapeHtmlWithBreaks(QStringLiteral("a<b & \"c\"\nd's")), QStringLiteral("a&lt;b &amp; &quot;c&quot;<br>d's"));
    // The first space of a run stays a normal one, where a line may still wrap, and each further
    // space becomes &#160; so that HTML does not collapse them.
    EXPECT_EQ(escapeHtmlPreservingSpaces(QStringLiteral("  x")), QStringLiteral(" &#160;x"));
    EXPECT_EQ(escapeHtmlPreservingSpaces(QStringLiteral("a   b")), QStringLiteral("a &#160;&#160;b"));
    EXPECT_EQ(escapeHtmlPreservingSpaces(QStringLiteral(" <\"&>\n")), QStringLiteral(" &lt;&quot;&amp;&gt;<br>"));
    // Apostrophes are left alone, so the result fits only inside an attribute in double quotes.
    EXPECT_EQ(escapeHtmlAttribute(QStringLiteral("font-family:'a\"><img'")), QStringLiteral("font-family:'a&quot;&gt;&lt;img'"));
}

TEST(DrawingColors, AppliesLuminanceAndAlphaModifiers)
{
    // Percentages are in thousandths, so 75000 is 75%. White has luminance 1.0, and 0.75 of 255 is
    // 191, or bf.
    const Xml lumMod("<a:srgbClr val=\"FFFFFF\"><a:lumMod val=\"75000\"/></a:srgbClr>");
    EXPECT_EQ(applyDrawingColorTransforms(QColor(Qt::white), lumMod.root()).name(), QStringLiteral("#bfbfbf"));
    // Modulation comes before the offset: black gives 0 x 0.5 + 0.5 = 0.5, hence 80 per channel.
    // The other way round it would be 0.25. Alpha of 50% is 127.5, rounded to 128.
    const Xml both("<a:srgbClr><a:lumMod val=\"50000\"/><a:lumOff val=\"50000\"/><a:alpha val=\"50000\"/></a:srgbClr>");
    const QColor gray = applyDrawingColorTransforms(QColor(Qt::black), both.root());
    EXPECT_EQ(gray.name(), QStringLiteral("#808080"));
    EXPECT_EQ(gray.alpha(), 128);
    const Xml plain("<a:srgbClr val=\"123456\"/>");
    // Without modifier children the base colour comes back unchanged.
    EXPECT_EQ(applyDrawingColorTransforms(QColor(0x12, 0x34, 0x56), plain.root()), QColor(0x12, 0x34, 0x56));
}

TEST(DrawingColors, SolidFillFromRgbOrThisThreadsTheme)
{
    const Xml rgb("<w:rPr><w14:textFill><a:solidFill><a:srgbClr val=\"FF0000\"><a:lumMod val=\"50000\"/></a:srgbClr>"
                  "</a:solidFill></w14:textFill></w:rPr>");
    // Pure red has a luminance of 0.5, which halves to 0.25 and gives 800000. The fill sits below
    // another element, so the search has to go deeper than direct children.
    EXPECT_EQ(findSolidFillColor(rgb.root(), QColor()).name(), QStringLiteral("#800000"));

    const Xml scheme("<p><a:solidFill><a:schemeClr val=\"accent1\"/></a:solidFill></p>");
    // The leading # makes the RGB value seven characters long, so it is refused and the scheme
    // colour next to it is used.
    const Xml seven("<p><a:solidFill><a:srgbClr val=\"#FF0000\"/><a:schemeClr val=\"accent2\"/></a:solidFill></p>");
    const Xml unknown("<p><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></p>");
    const Xml none("<p><a:noFill/></p>");
    // With the theme map empty, accent names resolve to built-in colours. An unknown name or a
    // missing fill returns the caller's fallback, which may itself be an invalid colour.
    EXPECT_EQ(findSolidFillColor(scheme.root(), QColor()).name(), QStringLiteral("#4472c4"));
    EXPECT_EQ(findSolidFillColor(seven.root(), QColor()).name(), QStringLiteral("#f6b62d"));
    EXPECT_EQ(findSolidFillColor(unknown.root(), QColor(Qt::green)), QColor(Qt::green));
    EXPECT_FALSE(findSolidFillColor(none.root(), QColor()).isValid());

    // An entry in the map takes precedence over the built-in colour of the same name.
    pptxThemeColors() = {{QStringLiteral("accent1"), QColor(QStringLiteral("#102030"))}};
    EXPECT_EQ(findSolidFillColor(scheme.root(), QColor()).name(), QStringLiteral("#102030"));
    // The map outlives this test, so an entry left behind would change accent1 for whatever
    // resolves colours next on this thread.
    pptxThemeColors().clear();
}

TEST(DocxHtmlResultRecord, DefaultsAreUsLetterAndEmpty)
{
    const DocxHtmlResult result;
    EXPECT_EQ(result.pageWidthTwips, 12240);
    EXPECT_EQ(result.pageHeightTwips, 15840);
    for (const int margin : {result.marginLeftTwips, result.marginRightTwips, result.marginTopTwips, result.marginBottomTwips})
        EXPECT_EQ(margin, 1440);
    EXPECT_EQ(result.pageBackground, QColor(Qt::white));
    // Must agree with the defaults above: (12240 - 2 x 1440) / 20 = 468. Changing the default page
    // width or side margins means changing this too.
    EXPECT_DOUBLE_EQ(result.contentWidthPt, 468.0);
    EXPECT_FALSE(result.inlineFloatingObjects);
    EXPECT_TRUE(result.html.isEmpty() && result.blocks.isEmpty() && result.images.empty() && result.anchoredImages.empty()
                && result.anchoredTexts.empty() && result.footnoteNumbers.empty());
    EXPECT_EQ(docxPageBreakMarker(), QStringLiteral("__DOCX_PAGE_BREAK__"));
}

