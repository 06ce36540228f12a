/*
 * Checks how paragraph and run properties become CSS, and how a style sheet is read and resolved
 * into heading levels, numbering and a default style. Paragraph CSS is first written with start
 * and end sides, and visualParagraphCss turns those into left and right once the direction is
 * known. Most tests feed one small fragment to one function; two go through a package, either to
 * read its styles part or to convert a whole document.
 */
#include "tests/docx_html/docx_fixture.h"

#include <gtest/gtest.h>

using namespace docx_html;
using docx_fixture::Xml;

TEST(PropertyCss, ParagraphAlignmentIndentAndSpacing)
{
    // Lengths are in twentieths of a point: 720 gives 36.00pt. firstLine wins over hanging, so 420
    // gives 21.00pt and the 360 is ignored. leftChars counts hundredths of an 11pt character, 200
    // giving 22.00pt, and is used only when left is absent or zero. Line spacing without a rule is
    // read as auto, in 240ths of a line: 276 gives 115%, while 180 would be 75% and is raised to
    // 80%. Negative spacing is dropped, but a negative indent is kept.
    const struct {
        const char* pPr;
        const char* css;
    } cases[] = {
        // Sides by the paragraph's direction: visualParagraphCss names them.
        {"<w:pPr><w:jc w:val=\"both\"/></w:pPr>", "text-align:start;"},
        {"<w:pPr><w:jc w:val=\"end\"/></w:pPr>", "text-align:end;"},
        {"<w:pPr><w:jc w:val=\"center\"/></w:pPr>", "text-align:center;"},
        {"<w:pPr/>", ""},
        {"<w:pPr><w:ind w:left=\"720\" w:hanging=\"360\"/></w:pPr>", "margin-start:36.00pt;text-indent:-18.00pt;"},
        {"<w:pPr><w:ind w:firstLine=\"420\" w:hanging=\"360\"/></w:pPr>", "text-indent:21.00pt;"},
        {"<w:pPr><w:ind w:leftChars=\"200\"/></w:pPr>", "margin-start:22.00pt;"},
        {"<w:pPr><w:ind w:left=\"0\" w:leftChars=\"200\"/></w:pPr>", "margin-start:22.00pt;"},
        {"<w:pPr><w:ind w:left=\"360\" w:leftChars=\"200\"/></w:pPr>", "margin-start:18.00pt;"},
        {"<w:pPr><w:ind w:left=\"-144\"/></w:pPr>", "margin-start:-7.20pt;"},
        {"<w:pPr><w:spacing w:before=\"0\" w:after=\"160\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>",
         "margin-top:0.00pt;margin-bottom:8.00pt;line-height:100%;"},
        {"<w:pPr><w:spacing w:line=\"180\"/></w:pPr>", "line-height:80%;"},
        {"<w:pPr><w:spacing w:line=\"276\"/></w:pPr>", "line-height:115%;"},
        {"<w:pPr><w:spacing w:line=\"300\" w:lineRule=\"exact\"/></w:pPr>", "line-height:15.00pt;"},
        {"<w:pPr><w:spacing w:line=\"-5\" w:before=\"-1\"/></w:pPr>", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paragraphPropertiesCss(Xml(c.pPr).root()), QLatin1String(c.css)) << c.pPr;
    // A style or paragraph without properties hands over a null node, which must give empty CSS
    // just as an empty element does.
    EXPECT_EQ(paragraphPropertiesCss(pugi::xml_node()), QString());
}

TEST(PropertyCss, SidesFollowTheParagraphDirection)
{
    // Start and end hold different widths, so swapped sides would show. Left to right, start is
    // left and end is right; right to left it is the other way round, for the margins and for the
    // alignment alike. The declarations keep their order.
    const QString css = QStringLiteral("text-align:end;margin-start:2.00pt;margin-end:1.00pt;");
    EXPECT_EQ(visualParagraphCss(css, false), QStringLiteral("text-align:right;margin-left:2.00pt;margin-right:1.00pt;"));
    EXPECT_EQ(visualParagraphCss(css, true), QStringLiteral("text-align:left;margin-right:2.00pt;margin-left:1.00pt;"));
    // A right-to-left paragraph without an alignment of its own starts at the right.
    EXPECT_EQ(visualParagraphCss(QString(), true), QStringLiteral("text-align:right;"));
    EXPECT_EQ(visualParagraphCss(QString(), false), QString());
}

TEST(PropertyCss, RunFontSizeColourAndEmphasisHonourOffValues)
{
    // The document's font name goes first, followed by a fixed fallback list that every written
    // family carries.
    const QString family = QStringLiteral("font-family:'%1','Times New Roman','Helvetica Neue','Arial','PingFang SC',sans-serif;");
    // The eastAsia font is taken before the ascii one, and a theme reference alone names no font,
    // so it writes nothing. Sizes are half points: 21 gives 10.5pt. A plain w:color leaves no CSS,
    // whereas a w14:textFill colour is written in lower case. An element without w:val, such as a
    // bare w:b, counts as on.
    const struct {
        const char* rPr;
        QString css;
    } cases[] = {
        {"<w:rPr><w:rFonts w:ascii=\"Calibri\" w:eastAsia=\"SimSun\"/></w:rPr>", family.arg(QStringLiteral("SimSun"))},
        {"<w:rPr><w:rFonts w:asciiTheme=\"minorHAnsi\"/></w:rPr>", QString()},
        {"<w:rPr><w:sz w:val=\"21\"/></w:rPr>", QStringLiteral("font-size:10.5pt;")},
        {"<w:rPr><w:color w:val=\"FF0000\"/></w:rPr>", QString()},
        {"<w:rPr><w14:textFill><a:solidFill><a:srgbClr val=\"00FF00\"/></a:solidFill></w14:textFill></w:rPr>",
         QStringLiteral("color:#00ff00;")},
        {"<w:rPr><w:b/><w:i w:val=\"1\"/><w:u w:val=\"single\"/></w:rPr>",
         QStringLiteral("font-weight:700;font-style:italic;text-decoration:underline;")},
        // Off values are written so they also cancel a style's emphasis.
        {"<w:rPr><w:b w:val=\"0\"/><w:i w:val=\"false\"/><w:u w:val=\"none\"/></w:rPr>",
         QStringLiteral("font-weight:400;font-style:normal;text-decoration:none;")},
        {"<w:rPr><w:b w:val=\"off\"/><w:u w:val=\"0\"/></w:rPr>", QStringLiteral("font-weight:400;text-decoration:none;")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runPropertiesCss(Xml(c.rPr).root()), c.css) << c.rPr;
    EXPECT_EQ(runPropertiesCss(pugi::xml_node()), QString());
}

TEST(PropertyCss, FontNamesCannotLeaveTheirCssString)
{
    // A name that tries to end the quoted family, the declaration or the
    // attribute keeps only harmless characters.
    const QString css = fontFamilyCss(
        Xml("<w:rPr><w:rFonts w:ascii=\"A&quot;&gt;&lt;img src=&quot;file:/etc/passwd&quot;&gt;';x:{}\\&#9;B\"/></w:rPr>")
            .root());
    // Once the XML entities are decoded, quotes, angle brackets, semicolons, braces, the backslash
    // and the tab are dropped, while letters, spaces, slashes, colons and equals signs stay. The
    // text runs together as one odd name inside its quotes, and the fallback fonts follow it,
    // hence startsWith.
    EXPECT_TRUE(css.startsWith(QStringLiteral("font-family:'A") + QStringLiteral("img src=file:/etc/passwdx:B',")))
        << css.toStdString();
    // A name made only of dropped characters must leave no declaration at all, rather than an
    // empty family.
    EXPECT_EQ(fontFamilyCss(Xml("<w:rPr><w:rFonts w:ascii=\"';&quot;\"/></w:rPr>").root()), QString());
}

TEST(Styles, ReadsTheSheetAndWalksBasedOnChains)
{
    // A and B are based on each other, so a walk without a check for styles already seen would
    // never end. The other entries each bring one special case: an outline level against a name, a
    // level of 9, a number above 6, a repeated id, and numbering with either the list id or the
    // level missing.
    const QByteArray styles =
        "<w:styles>"
        "<w:style w:type=\"paragraph\" w:styleId=\"A\"><w:basedOn w:val=\"B\"/><w:pPr><w:jc w:val=\"center\"/></w:pPr></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"B\"><w:basedOn w:val=\"A\"/><w:pPr><w:ind w:left=\"20\"/></w:pPr></w:style>"
        "<w:style w:styleId=\"H3\"><w:name w:val=\"heading 3\"/><w:pPr><w:outlineLvl w:val=\"0\"/></w:pPr></w:style>"
        "<w:style w:styleId=\"H9\"><w:name w:val=\"heading 3\"/><w:pPr><w:outlineLvl w:val=\"9\"/></w:pPr></w:style>"
        "<w:style w:styleId=\"Heading10\"/><w:style w:styleId=\"T\"><w:name w:val=\"Title\"/></w:style>"
        "<w:style w:styleId=\"Dup\"><w:name w:val=\"first\"/></w:style><w:style w:styleId=\"Dup\"><w:name w:val=\"second\"/></w:style>"
        "<w:style w:styleId=\"L\"><w:pPr><w:numPr><w:numId w:val=\"4\"/></w:numPr></w:pPr></w:style>"
        "<w:style w:styleId=\"N\"><w:pPr><w:numPr><w:ilvl w:val=\"2\"/></w:numPr></w:pPr></w:style>"
        "</w:styles>";
    ZipArchive archive;
    // The rest of the test reads from this archive, so a failed open stops it here.
    ASSERT_TRUE(archive.openBuffer(docx_fixture::package({{"word/styles.xml", styles}})));
    const DocxStyleMap map = readDocxStyles(archive);

    EXPECT_EQ(headingLevelOfStyle(QStringLiteral("A"), map), 0);
    // The base style's CSS comes first and the style's own after it, so the own value can
    // override. B's indent of 20 gives the 1.00pt.
    EXPECT_EQ(styleParagraphCss(QStringLiteral("A"), map), QStringLiteral("margin-start:1.00pt;text-align:center;"));
    // The sheet has no Heading2, so its level comes from the id alone.
    EXPECT_EQ(headingLevelOfStyle(QStringLiteral("Heading2"), map), 2);
    // Outline levels count from zero, so 0 means level 1 and beats the name "heading 3". Level 9
    // stands for body text and is passed over, which leaves H9 with the 3 from its name.
    EXPECT_EQ(headingLevelOfStyle(QStringLiteral("H3"), map), 1);
    EXPECT_EQ(headingLevelOfStyle(QStringLiteral("H9"), map), 3);
    // HTML has no heading beyond h6, so 10 is cut to 6.
    EXPECT_EQ(headingLevelOfStyle(QStringLiteral("Heading10"), map), 6);
    EXPECT_EQ(headingLevelOfStyle(QStringLiteral("T"), map), 1);
    // With a repeated id the later entry wins.
    EXPECT_EQ(map.at(QStringLiteral("Dup")).name, QStringLiteral("second"));
    QString numId;
    // Starting at -1 shows that the function really writes 0 when the style gives no level.
    int ilvl = -1;
    EXPECT_TRUE(styleNumbering(QStringLiteral("L"), map, &numId, &ilvl));
    EXPECT_EQ(numId, QStringLiteral("4"));
    EXPECT_EQ(ilvl, 0);
    // A level without a list id is not numbering. Null output pointers are accepted in this call.
    EXPECT_FALSE(styleNumbering(QStringLiteral("N"), map, nullptr, nullptr));
    // The sheet marks no default and has no style named Normal, so the fixed id "1" comes back.
    // Its style "A" does not stand in for the lower-case "a" tested below.
    EXPECT_EQ(defaultParagraphStyleId(map), QStringLiteral("1"));

    // The number has to end the name, so "heading1char" gives 0, and "heading" without a number
    // gives 0 too. Values outside 1 to 6 are pulled to the nearer end: 0 and -3 become 1, and 9
    // becomes 6.
    const std::pair<const char*, int> names[] = {{"heading 1", 1}, {"Heading1", 1}, {"heading 0", 1}, {"heading-3", 1},
                                                 {"heading 9", 6}, {"heading1char", 0}, {"heading", 0}, {"Subtitle", 0},
                                                 {"TOC Heading", 0}, {"", 0}};
    for (const auto& [name, level] : names)
        EXPECT_EQ(headingLevelFromStyleName(QLatin1String(name)), level) << name;
}

TEST(Styles, DefaultParagraphStyleIsTheParagraphOneNotTheDefaultFont)
{
    // Four styles are flagged as default, one of each type, and only the paragraph one may be
    // chosen. The entries are filled by position, with the default flag and the type last, so a
    // new field in the middle of the struct would shift the values here.
    DocxStyleMap typical;
    typical[QStringLiteral("DefaultParagraphFont")] = {QStringLiteral("Default Paragraph Font"), {}, {}, {}, {}, -1, 0, true,
                                                       QStringLiteral("character")};
    typical[QStringLiteral("Normal")] = {QStringLiteral("Normal"), {}, {}, {}, {}, -1, 0, true, QStringLiteral("paragraph")};
    typical[QStringLiteral("NoList")] = {QStringLiteral("No List"), {}, {}, {}, {}, -1, 0, true, QStringLiteral("numbering")};
    typical[QStringLiteral("TableNormal")] = {QStringLiteral("Normal Table"), {}, {}, {}, {}, -1, 0, true, QStringLiteral("table")};
    EXPECT_EQ(defaultParagraphStyleId(typical), QStringLiteral("Normal"));

    // With no paragraph style flagged, a style named normal in any case is next, even without a
    // type or flag. The flagged character style must not be taken instead.
    DocxStyleMap byName;
    byName[QStringLiteral("Body")] = {QStringLiteral("normal"), {}, {}, {}, {}, -1, 0, false, {}};
    byName[QStringLiteral("Font")] = {QStringLiteral("x"), {}, {}, {}, {}, -1, 0, true, QStringLiteral("character")};
    EXPECT_EQ(defaultParagraphStyleId(byName), QStringLiteral("Body"));
    // Failing that, a style with the id "a" is used.
    DocxStyleMap withA;
    withA[QStringLiteral("a")] = {};
    EXPECT_EQ(defaultParagraphStyleId(withA), QStringLiteral("a"));

    // Paragraphs without pStyle take Normal's CSS.
    const QByteArray styles = "<w:styles><w:style w:type=\"character\" w:default=\"1\" w:styleId=\"DefaultParagraphFont\"/>"
                              "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:pPr><w:jc w:val=\"center\"/>"
                              "</w:pPr><w:rPr><w:sz w:val=\"28\"/></w:rPr></w:style></w:styles>";
    // This goes through the whole conversion, so it also shows that the paragraph part lands on
    // the p tag and the run part, 28 half points or 14.0pt, on the span.
    const auto converted = docx_fixture::convert("<w:p><w:r><w:t>x</w:t></w:r></w:p>", {{"word/styles.xml", styles}});
    EXPECT_EQ(docx_fixture::contentBlocks(converted.result),
              QStringList {QStringLiteral("<p style=\"text-align:center;\"><span style=\"font-size:14.0pt;\">x</span></p>")});
}

TEST(Styles, OversizedHeadingsNeedTextAHeadingStyleAnd60Points)
{
    // The map is empty, so Heading1 is recognised by its id. Sizes are half points: 120 is exactly
    // 60pt and counts, 119 is 59.5pt and does not. A run without a size of its own takes the
    // paragraph mark's, as the 130 case shows, and runs inside hyperlinks are looked at as well.
    const DocxStyleMap styles;
    const struct {
        const char* paragraph;
        bool oversized;
    } cases[] = {
        {"<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:rPr><w:sz w:val=\"120\"/></w:rPr><w:t>Big</w:t></w:r></w:p>", true},
        {"<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/><w:rPr><w:sz w:val=\"130\"/></w:rPr></w:pPr><w:r><w:t>Big</w:t></w:r></w:p>", true},
        {"<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:rPr><w:sz w:val=\"119\"/></w:rPr><w:t>Big</w:t></w:r></w:p>", false},
        {"<w:p><w:r><w:rPr><w:sz w:val=\"200\"/></w:rPr><w:t>Big</w:t></w:r></w:p>", false},
        {"<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:rPr><w:sz w:val=\"200\"/></w:rPr><w:t>  </w:t></w:r></w:p>", false},
        {"<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:hyperlink><w:r><w:rPr><w:sz w:val=\"200\"/></w:rPr><w:t>L</w:t></w:r></w:hyperlink></w:p>", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isOversizedHeading(Xml(c.paragraph).root(), styles), c.oversized) << c.paragraph;
    // A tab counts as one space, and hyperlink text follows on without a separator.
    EXPECT_EQ(paragraphPlainText(Xml("<w:p><w:r><w:t>a</w:t><w:tab/><w:t>b</w:t></w:r><w:hyperlink><w:r><w:t>c</w:t></w:r></w:hyperlink></w:p>").root()),
              QStringLiteral("a bc"));
}
