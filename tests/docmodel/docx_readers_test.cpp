/*
 * Calls the readers behind the DOCX import one at a time and compares the values they return.
 * Property readers get the root node of a small XML fragment, while readers that look up their own
 * part get a package held in memory. A theme is passed along wherever colours or fonts may refer
 * to it. Style sheets and list definitions are read once and then queried, and list labels also
 * depend on counters that the caller keeps between calls.
 */
#include "core/zip_archive.h"
#include "docmodel/docx_limits.h"
#include "docmodel/docx_numbering.h"
#include "docmodel/docx_package.h"
#include "docmodel/docx_properties.h"
#include "docmodel/docx_sections.h"
#include "docmodel/docx_story.h"
#include "docmodel/docx_styles.h"
#include "docmodel/docx_theme.h"
#include "tests/docmodel/docx_fixture.h"
#include "tests/support/zip_fixture.h"

#include <gtest/gtest.h>

using namespace docmodel;
using docx_fixture::Xml;

namespace {

// Holds a few scheme colours and leaves out others, such as lt1 and accent6, so the tests can also
// look up names that are missing.
DocxTheme accentTheme()
{
    DocxTheme theme;
    theme.colors["accent1"] = QColor(0x44, 0x72, 0xC4);
    theme.colors["accent2"] = QColor(0xED, 0x7D, 0x31);
    theme.colors["dk1"] = Qt::black;
    theme.colors["hlink"] = QColor(0x05, 0x63, 0xC1);
    theme.colors["folHlink"] = QColor(0x95, 0x4F, 0x72);
    theme.majorLatinTypeface = "Major Latin";
    theme.majorEastAsiaTypeface = "Major EA";
    theme.minorLatinTypeface = "Minor Latin";
    theme.minorEastAsiaTypeface = "Minor EA";
    return theme;
}

// A memory package of the given parts, for the readers that take a package.
struct MemoryPackage {
    explicit MemoryPackage(const QVector<docx_fixture::Part>& parts)
    {
        QVector<zip_fixture::Entry> entries;
        for (const docx_fixture::Part& part : parts) {
            zip_fixture::Entry entry;
            entry.name = part.name;
            entry.data = part.data;
            entries.push_back(entry);
        }
        zip.openBuffer(zip_fixture::build(entries));
    }
    // Must be declared before source, whose initializer takes its address. The source goes on
    // using this archive, so the struct has to stay where it was built.
    ZipArchive zip;
    DocxPackageSource source {&zip};
};

} // namespace

TEST(DocxTheme, ReadsSchemeAndFontsAndResolvesTintAndShade)
{
    // dk1 takes its value from lastClr. lt1 has no lastClr and yields nothing. dk2 starts with a
    // three-digit value that is not accepted, and the usable sysClr after it is not tried, so dk2
    // is missing too.
    const QByteArray themeXml = docx_fixture::partXml(
        "a:theme", "<a:themeElements><a:clrScheme name='x'>"
                   "<a:dk1><a:sysClr val='windowText' lastClr='000000'/></a:dk1>"
                   "<a:lt1><a:sysClr val='window'/></a:lt1>"
                   "<a:dk2><a:srgbClr val='FFF'/><a:sysClr lastClr='112233'/></a:dk2>"
                   "<a:accent1><a:srgbClr val='4472C4'/></a:accent1>"
                   "<a:hlink><a:srgbClr val='0563C1'/></a:hlink></a:clrScheme>"
                   "<a:fontScheme><a:majorFont><a:latin typeface='Calibri Light'/><a:ea typeface='EA Major'/>"
                   "</a:majorFont><a:minorFont><a:latin typeface='Calibri'/></a:minorFont></a:fontScheme>"
                   "</a:themeElements>");
    MemoryPackage package({{"word/theme/theme1.xml", themeXml}});
    // The package has no relationships and the second argument is empty, so the theme is found
    // under its usual name, word/theme/theme1.xml.
    const DocxTheme theme = readDocxTheme(package.source, {});
    EXPECT_EQ(theme.colors.at("dk1"), QColor(Qt::black));
    EXPECT_EQ(theme.colors.count("lt1"), 0u);
    EXPECT_EQ(theme.colors.count("dk2"), 0u);
    EXPECT_EQ(theme.majorLatinTypeface, "Calibri Light");
    EXPECT_EQ(theme.majorEastAsiaTypeface, "EA Major");
    EXPECT_EQ(theme.minorLatinTypeface, "Calibri");
    EXPECT_TRUE(theme.minorEastAsiaTypeface.isEmpty());

    struct Case {
        const char* name;
        const char* tint;
        const char* shade;
        const char* expected; // empty = no colour
    };
    // A tint moves each channel towards white by its share of 255. With 99 the share is 153/255 =
    // 0.6, so red 0x44 = 68 becomes 68 + 187 * 0.6 = 180, or b4. A shade multiplies instead: BF is
    // 191/255, so 68 becomes 51, or 33. Values outside 00 to FF are clamped, which makes 1FF white
    // and -5 black. The names hyperlink and dark1 are mapped to hlink and dk1, but text1 finds no
    // colour.
    const Case cases[] = {
        {"accent1", "99", "", "#b4c7e7"}, {"accent1", "", "BF", "#335593"}, {"accent1", "00", "", "#4472c4"},
        {"accent1", "FF", "", "#ffffff"}, {"accent1", "", "00", "#000000"}, {"accent1", "", "FF", "#4472c4"},
        {"accent1", "1FF", "", "#ffffff"}, {"accent1", "", "-5", "#000000"}, {"hyperlink", "", "", "#0563c1"},
        {"text1", "", "", ""},            {"dark1", "", "", "#000000"},    {"accent6", "", "", ""},
    };
    for (const Case& c : cases) {
        const QColor color = resolveThemeColor(theme, c.name, c.tint, c.shade);
        // An invalid QColor would also give #000000 as its name, so validity is tested first to
        // tell "no colour" from black.
        EXPECT_EQ(color.isValid() ? color.name() : QString(), QString(c.expected)) << c.name << c.tint << c.shade;
    }
    MemoryPackage empty(QVector<docx_fixture::Part> {{"word/other.xml", "<x/>"}});
    EXPECT_TRUE(readDocxTheme(empty.source, {}).colors.empty());
}

TEST(DocxTheme, WordColorsAndSolidFills)
{
    const DocxTheme theme = accentTheme();
    struct Case {
        const char* xml;
        const char* expected;
    };
    // A valid six-digit value wins over the theme colour. When the value is auto or not
    // hexadecimal, as 12345G, the theme attribute decides, and without one there is no colour.
    const Case words[] = {
        {"<c w:val='auto' w:themeColor='accent2'/>", "#ed7d31"},
        {"<c w:val='FF0000' w:themeColor='accent2'/>", "#ff0000"},
        {"<c w:val='AUTO'/>", ""},
        {"<c w:val='12345G' w:themeColor='accent1'/>", "#4472c4"},
        {"<c w:themeColor='followedHyperlink'/>", "#954f72"},
    };
    for (const Case& c : words) {
        const QColor color = readWordColor(Xml(c.xml).root(), theme);
        EXPECT_EQ(color.isValid() ? color.name() : QString(), QString(c.expected)) << c.xml;
    }
    // Modifiers below the colour element, such as lumMod, leave the result unchanged. Scheme names
    // are looked up as they stand here, so tx1 finds nothing although the theme has dk1.
    const Case fills[] = {
        {"<sp><a:solidFill><a:srgbClr val='00FF00'><a:lumMod val='5000'/></a:srgbClr></a:solidFill></sp>", "#00ff00"},
        {"<sp><a:solidFill><a:schemeClr val='accent2'><a:lumMod val='5000'/></a:schemeClr></a:solidFill></sp>",
         "#ed7d31"},
        {"<sp><a:solidFill><a:schemeClr val='tx1'/></a:solidFill></sp>", ""},
        {"<sp><a:gradFill/></sp>", ""},
    };
    for (const Case& c : fills) {
        const QColor color = docxSolidFillColor(Xml(c.xml).root(), theme);
        EXPECT_EQ(color.isValid() ? color.name() : QString(), QString(c.expected)) << c.xml;
    }
}

TEST(DocxProperties, ParagraphPropertiesAndToggles)
{
    const DocxTheme theme = accentTheme();
    using F = ParaPropsPatch;
    struct Case {
        const char* pPr;
        std::function<void(const ParaPropsPatch&)> expect;
    };
    // A patch carries values and, separately, flags for what the XML gave, so a zero that was
    // given can be told from one that was not. Character indents are in hundredths of a character
    // at 2.2 twips each: 200 gives 440 and 150 gives 330. An explicit left wins over leftChars.
    const std::vector<Case> cases = {
        {"<w:ind w:left='720' w:leftChars='200'/>", [](const F& p) { EXPECT_EQ(p.props.indentLeftTwips, 720); }},
        {"<w:ind w:leftChars='200'/>", [](const F& p) { EXPECT_EQ(p.props.indentLeftTwips, 440); }},
        {"<w:ind w:leftChars='150'/>", [](const F& p) { EXPECT_EQ(p.props.indentLeftTwips, 330); }},
        {"<w:ind w:left='x'/>",
         [](const F& p) {
             EXPECT_EQ(p.props.indentLeftTwips, 0);
             // An unreadable number counts as a given 0, so it still overrides an inherited
             // indent.
             EXPECT_TRUE(p.has(F::IndentLeft));
         }},
        {"<w:ind w:leftChars='2147483647'/>",
         [](const F& p) { EXPECT_EQ(p.props.indentLeftTwips, 2147483647); }},
        {"<w:ind w:hanging='360'/>", [](const F& p) { EXPECT_EQ(p.props.indentFirstLineTwips, -360); }},
        {"<w:ind w:hanging='-2147483648'/>",
         [](const F& p) { EXPECT_EQ(p.props.indentFirstLineTwips, 2147483647); }},
        {"<w:ind w:firstLine='0' w:hanging='360'/>",
         [](const F& p) {
             // A firstLine attribute wins over hanging even when it is 0.
             EXPECT_EQ(p.props.indentFirstLineTwips, 0);
             EXPECT_TRUE(p.has(F::IndentFirstLine));
         }},
        {"<w:keepNext w:val='off'/><w:keepLines/><w:widowControl w:val='OFF'/>",
         [](const F& p) {
             // Toggle words are matched without regard to case, and an element without a value,
             // like keepLines here, is on. An explicit off is flagged so that it can cancel an
             // inherited on.
             EXPECT_FALSE(p.props.keepNext);
             EXPECT_TRUE(p.has(F::KeepNext));
             EXPECT_TRUE(p.props.keepLines);
             EXPECT_FALSE(p.props.widowControl);
         }},
        {"<w:spacing w:line='360'/>",
         [](const F& p) {
             // Without a lineRule the value is a multiple in 240ths of a line, so 360 means one
             // and a half lines.
             EXPECT_EQ(p.props.lineRule, 0);
             EXPECT_EQ(p.props.lineValue, 360);
         }},
        {"<w:spacing w:line='300' w:lineRule='atLeast' w:beforeLines='0' w:lineRuleX='1'/>",
         [](const F& p) {
             EXPECT_EQ(p.props.lineRule, 2);
             EXPECT_EQ(p.props.spacingBeforeLines, 0);
             // -1 stands for a value that was not given, which keeps it apart from the 0 that
             // beforeLines gives explicitly.
             EXPECT_EQ(p.props.spacingAfterLines, -1);
         }},
        {"<w:spacing w:beforeAutoSpacing='1' w:afterAutoSpacing='true'/>",
         [](const F& p) {
             EXPECT_TRUE(p.props.spacingBeforeAuto);
             // Unlike the toggles, this attribute does not accept the word true. It is still
             // flagged, with the value off.
             EXPECT_FALSE(p.props.spacingAfterAuto);
             EXPECT_TRUE(p.has(F::SpacingAfterAuto));
         }},
        {"<w:tabs><w:tab w:val='clear' w:pos='100'/><w:tab w:val='right' w:pos='9000' w:leader='MiddleDot'/></w:tabs>",
         [](const F& p) {
             // The clear entry removes a stop and is not one itself, so just the right-aligned
             // stop is listed. Leader names ignore case.
             ASSERT_EQ(p.props.tabs.size(), 1u);
             EXPECT_EQ(p.props.tabs[0].alignment, TabStop::kRight);
             EXPECT_EQ(p.props.tabs[0].leader, TabStop::kMiddleDot);
             EXPECT_EQ(p.props.tabs[0].positionTwips, 9000);
         }},
        {"<w:tabs><w:tab w:val='clear' w:pos='100'/></w:tabs>",
         [](const F& p) {
             // The flag with an empty list matters: laid over inherited properties, it replaces
             // their tab stops with none.
             EXPECT_TRUE(p.has(F::Tabs));
             EXPECT_TRUE(p.props.tabs.empty());
         }},
        {"<w:bidi/>",
         [](const F& p) {
             // A bidi element flags the alignment even without a jc, so a right-to-left paragraph
             // does not keep the alignment inherited from its style.
             EXPECT_TRUE(p.has(F::Alignment));
             EXPECT_EQ(p.props.alignment, 0);
         }},
        // start and end name the sides by the paragraph's direction, as left and right do.
        {"<w:bidi/><w:jc w:val='end'/>",
         [](const F& p) {
             EXPECT_TRUE(p.props.bidi);
             EXPECT_EQ(p.props.alignment, ParaProps::kRight);
         }},
        {"<w:jc w:val='start'/>", [](const F& p) { EXPECT_EQ(p.props.alignment, ParaProps::kLeft); }},
        {"<w:jc w:val='both'/><w:shd w:fill='auto'/><w:outlineLvl w:val='1'/>",
         [](const F& p) {
             EXPECT_EQ(p.props.alignment, ParaProps::kJustify);
             // A fill of auto gives no colour and no flag, so inherited shading stays in place.
             EXPECT_FALSE(p.has(F::Shading));
             EXPECT_EQ(p.props.outlineLevel, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pPr);
        // The parsed document is kept in a variable because the node passed to the reader points
        // into it.
        const Xml xml(QByteArray("<w:pPr>") + c.pPr + "</w:pPr>");
        c.expect(readParagraphProperties(xml.root(), theme));
    }

    // Patches lay over one another: only flagged groups change.
    ParaProps target;
    target.alignment = ParaProps::kCenter;
    target.borders.top.style = Border::kSingle;
    target.borders.left.style = Border::kSingle;
    applyParaPropsPatch(target, readParagraphProperties(Xml("<w:pPr><w:pBdr><w:bottom w:val='single'/></w:pBdr>"
                                                            "<w:spacing w:beforeLines='50'/></w:pPr>")
                                                            .root(),
                                                        theme));
    EXPECT_EQ(target.alignment, ParaProps::kCenter);
    // The borders form one group. The XML names just the bottom side, yet the group as a whole is
    // replaced, so the top and left lines set above disappear.
    EXPECT_EQ(target.borders.top.style, Border::kNone);
    EXPECT_EQ(target.borders.left.style, Border::kNone);
    EXPECT_EQ(target.borders.bottom.style, Border::kSingle);
    EXPECT_EQ(target.spacingBeforeLines, 50);
}

TEST(DocxProperties, Borders)
{
    const DocxTheme theme = accentTheme();
    struct Case {
        const char* xml;
        int style;
        int width;
        const char* color;
    };
    // The width is in eighths of a point and defaults to 4, half a point, when sz is missing.
    // Styles without a counterpart fall back to a near one: dashDotStroked to dashed, triple to
    // single. For none and nil the width and colour are ignored. A colour of five digits is not
    // accepted and leaves the border without one.
    const Case cases[] = {
        {"<b w:val='dashDotStroked'/>", Border::kDashed, 4, ""},
        {"<b w:val='wave' w:sz='12' w:space='3'/>", Border::kWave, 12, ""},
        {"<b w:val='triple' w:color='FF0000'/>", Border::kSingle, 4, "#ff0000"},
        {"<b w:val='none' w:sz='24' w:color='FF0000'/>", Border::kNone, 0, ""},
        {"<b w:val='NIL'/>", Border::kNone, 0, ""},
        {"<b w:val='double' w:color='auto' w:themeColor='accent1' w:themeShade='BF'/>", Border::kDouble, 4, "#335593"},
        {"<b w:val='thick' w:color='12345'/>", Border::kThick, 4, ""},
    };
    for (const Case& c : cases) {
        const Border border = readBorder(Xml(c.xml).root(), theme);
        EXPECT_EQ(border.style, c.style) << c.xml;
        EXPECT_EQ(border.widthEighths, c.width) << c.xml;
        EXPECT_EQ(border.color.isValid() ? border.color.name() : QString(), QString(c.color)) << c.xml;
    }
    EXPECT_EQ(readBorder(Xml("<b w:val='single' w:space='3'/>").root(), theme).spacePoints, 3);
    // A null node is a valid argument and gives a border equal to a default one.
    EXPECT_EQ(readBorder(pugi::xml_node(), theme), Border());
}

TEST(DocxProperties, RunProperties)
{
    const DocxTheme theme = accentTheme();
    using F = CharPropsPatch;
    struct Case {
        const char* rPr;
        std::function<void(const CharPropsPatch&)> expect;
    };
    const std::vector<Case> cases = {
        {"<w:rFonts w:ascii='Arial' w:asciiTheme='minorHAnsi' w:csTheme='majorBidi' w:eastAsiaTheme='minorEastAsia'/>",
         [](const F& p) {
             // The literal font name wins over the theme attribute for the same slot.
             EXPECT_EQ(p.props.fontAscii, "Arial");
             // The theme structure has no typeface for complex scripts, so majorBidi resolves to
             // the major Latin one.
             EXPECT_EQ(p.props.fontCs, "Major Latin");
             EXPECT_EQ(p.props.fontEastAsia, "Minor EA");
             EXPECT_FALSE(p.has(F::FontHAnsi));
         }},
        {"<w:b w:val='0'/><w:i w:val='true'/><w:caps/>",
         [](const F& p) {
             EXPECT_FALSE(p.props.bold);
             // The flag goes with the false value, which lets a run switch off bold that its style
             // switched on.
             EXPECT_TRUE(p.has(F::Bold));
             EXPECT_TRUE(p.props.italic);
             EXPECT_TRUE(p.props.allCaps);
         }},
        {"<w:dstrike w:val='1'/><w:strike w:val='0'/>",
         [](const F& p) {
             // Single and double strike share one field, and here the strike element, which comes
             // second, leaves it off.
             EXPECT_FALSE(p.props.strike);
             EXPECT_TRUE(p.has(F::Strike));
         }},
        {"<w:u w:val='dottedHeavy'/>", [](const F& p) { EXPECT_EQ(p.props.underline, 1); }},
        {"<w:u w:val='dashLongHeavy'/>", [](const F& p) { EXPECT_EQ(p.props.underline, 5); }},
        {"<w:u w:val='wavyDouble'/>", [](const F& p) { EXPECT_EQ(p.props.underline, 6); }},
        {"<w:u w:val='none'/>",
         [](const F& p) {
             EXPECT_EQ(p.props.underline, 0);
             EXPECT_TRUE(p.has(F::Underline));
         }},
        {"<w:highlight w:val='Yellow'/>",
         [](const F& p) {
             // Highlight names are matched exactly, so the capital letter makes this one unknown.
             // It is flagged without a valid colour and therefore clears an inherited highlight.
             EXPECT_TRUE(p.has(F::Highlight));
             EXPECT_FALSE(p.props.highlight.isValid());
         }},
        {"<w:highlight w:val='darkCyan'/>", [](const F& p) { EXPECT_EQ(p.props.highlight, QColor(0, 0x80, 0x80)); }},
        {"<w:sz w:val='21.5'/>",
         [](const F& p) {
             // Sizes must be whole half-points. 21.5 does not parse and becomes a flagged 0.
             EXPECT_EQ(p.props.sizeHalfPoints, 0);
             EXPECT_TRUE(p.has(F::Size));
         }},
        {"<w:w/>",
         [](const F& p) {
             // An element without a value means the normal width of 100 percent, not 0.
             EXPECT_EQ(p.props.scalePercent, 100);
             EXPECT_TRUE(p.has(F::Scale));
         }},
        {"<w:vertAlign w:val='baseline'/><w:position w:val='-4'/><w:spacing w:val='20'/>",
         [](const F& p) {
             // baseline is a value of its own and is flagged, so it can undo superscript or
             // subscript from a style.
             EXPECT_EQ(p.props.vertAlign, 0);
             EXPECT_TRUE(p.has(F::VertAlign));
             EXPECT_EQ(p.props.positionHalfPoints, -4);
             EXPECT_EQ(p.props.charSpacingTwips, 20);
         }},
        {"<w:color w:val='auto'/>",
         [](const F& p) {
             // auto is stored as a flagged invalid colour. That replaces an inherited colour
             // instead of letting it show through.
             EXPECT_TRUE(p.has(F::Color));
             EXPECT_FALSE(p.props.color.isValid());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rPr);
        c.expect(readRunProperties(Xml(QByteArray("<w:rPr>") + c.rPr + "</w:rPr>").root(), theme));
    }
    // A theme attribute without theme fonts leaves the slot to what came before.
    CharProps inherited;
    inherited.fontAscii = "Inherited";
    applyCharPropsPatch(inherited, readRunProperties(Xml("<w:rPr><w:rFonts w:asciiTheme='minorHAnsi'/></w:rPr>").root(),
                                                     DocxTheme()));
    EXPECT_EQ(inherited.fontAscii, "Inherited");
}

TEST(DocxSections, ReadsPageSetupAndReferences)
{
    Relationships rels;
    // An entry holds the target, the type and whether it is external. There is none for rId9,
    // which a case below refers to.
    rels["rId1"] = {"word/header1.xml", "x/header", false};
    rels["rId2"] = {"word/header2.xml", "x/header", false};
    rels["rId3"] = {"http://example.com/h.xml", "x/header", true};
    struct Case {
        const char* sectPr;
        std::function<void(const Section&)> expect;
    };
    const std::vector<Case> cases = {
        {"<w:pgMar w:top='1000'/>",
         [](const Section& s) {
             // Once a pgMar is present, attributes it lacks take defaults: 1440 twips, or one
             // inch, for the left side and 720 for header and footer.
             EXPECT_EQ(s.marginTopTwips, 1000);
             EXPECT_EQ(s.marginLeftTwips, 1440);
             EXPECT_EQ(s.headerMarginTwips, 720);
             EXPECT_EQ(s.footerMarginTwips, 720);
         }},
        {"<w:pgSz w:w='16838' w:h='11906' w:orient='landscape'/>",
         [](const Section& s) {
             EXPECT_EQ(s.pageWidthTwips, 16838);
             // This section has no pgMar, and then the header margin is 0 and not 720.
             EXPECT_EQ(s.headerMarginTwips, 0);
         }},
        {"<w:cols w:num='0' w:space='720'/>",
         [](const Section& s) {
             // A column count of 0 is raised to 1, so layout code can divide by it.
             EXPECT_EQ(s.columnCount, 1);
             EXPECT_EQ(s.columnSpacingTwips, 720);
         }},
        {"<w:cols w:num='3'/>",
         [](const Section& s) {
             EXPECT_EQ(s.columnCount, 3);
             EXPECT_EQ(s.columnSpacingTwips, 0);
         }},
        {"<w:titlePg w:val='0'/><w:type w:val='EVENPAGE'/>",
         [](const Section& s) {
             EXPECT_TRUE(s.titlePage);
             EXPECT_EQ(s.breakType, Section::kEvenPage);
         }},
        {"<w:docGrid w:type='default' w:linePitch='360'/>", [](const Section& s) { EXPECT_EQ(s.lineGridPitchTwips, 0); }},
        {"<w:docGrid w:type='lines' w:linePitch='360'/>", [](const Section& s) { EXPECT_EQ(s.lineGridPitchTwips, 360); }},
        {"<w:headerReference w:type='default' r:id='rId1'/><w:headerReference w:type='default' r:id='rId2'/>"
         "<w:headerReference w:type='first' r:id='rId3'/><w:headerReference w:type='even' r:id='rId9'/>",
         [](const Section& s) {
             // Of the four references one survives. The second default replaces the first, the
             // external target is not accepted, and the unknown id leads nowhere.
             ASSERT_EQ(s.headerRefs.size(), 1u);
             EXPECT_EQ(s.headerRefs.at("default"), "word/header2.xml");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sectPr);
        c.expect(readSectionProperties(Xml(QByteArray("<w:sectPr>") + c.sectPr + "</w:sectPr>").root(), rels));
    }
    const Section defaults = readSectionProperties(pugi::xml_node(), rels);
    // With no section properties at all the page is 12240 twips wide, 8.5 inches or US Letter.
    EXPECT_EQ(defaults.pageWidthTwips, 12240);
    EXPECT_EQ(defaults.headerMarginTwips, 0);
}

TEST(DocxPackage, RelationshipsResolveTargets)
{
    const QByteArray rels = "<Relationships>"
                            "<Relationship Id='a' Type='t/image' Target='../media/image1.png'/>"
                            "<Relationship Id='b' Type='t/image' Target='media/image1.png'/>"
                            "<Relationship Id='c' Type='t/image' Target='/word/media/a.png'/>"
                            "<Relationship Id='d' Type='t/image' Target='media\\a.png'/>"
                            "<Relationship Id='e' Type='t/hyperlink' Target='http://x/../y' TargetMode='external'/>"
                            "<Relationship Id='f' Type='t/x' Target='first.xml'/>"
                            "<Relationship Id='f' Type='t/x' Target='second.xml'/>"
                            "<Relationship Id='g' Type='t/x'/>"
                            "<Relationship Id='' Type='t/x' Target='x.xml'/>"
                            "<Relationship Id='h' Type='t/x' Target='../../x.xml'/>"
                            "<Relationship Id='i' Type='t/x' Target='\\media\\b.png'/>"
                            "</Relationships>";
    // The same XML serves as the relationships of the document and of the package itself, so
    // differing results come from the base folder alone.
    MemoryPackage package({{"word/_rels/document.xml.rels", rels}, {"_rels/.rels", rels}});
    const Relationships map = readPartRelationships(package.source, "word/document.xml");
    // The target starts from the folder word/, and ../ leaves it, so the part lies at the top of
    // the package.
    EXPECT_EQ(map.at("a").target, "media/image1.png");
    EXPECT_EQ(map.at("b").target, "word/media/image1.png");
    EXPECT_EQ(map.at("c").target, "word/media/a.png");
    // Backslashes in a target are turned into slashes.
    EXPECT_EQ(map.at("d").target, "word/media/a.png");
    EXPECT_TRUE(map.at("e").external);
    // External targets are kept letter for letter, including the ../ inside them. The mode is
    // recognised in lower case too.
    EXPECT_EQ(map.at("e").target, "http://x/../y");
    // When an id occurs twice the later entry wins. Entries without a target or with an empty id
    // are dropped.
    EXPECT_EQ(map.at("f").target, "word/second.xml");
    EXPECT_EQ(map.count("g"), 0u);
    EXPECT_EQ(map.count(""), 0u);
    // The second ../ has nothing left to remove, so the path stops at the top of the package.
    EXPECT_EQ(map.at("h").target, "x.xml");
    EXPECT_EQ(map.at("i").target, "word/media/b.png");
    // An empty part name stands for the package itself: _rels/.rels is read, and targets are
    // resolved from the top.
    EXPECT_EQ(readPartRelationships(package.source, QString()).at("b").target, "media/image1.png");
    EXPECT_EQ(relationshipsPartName("header1.xml"), "_rels/header1.xml.rels");
    EXPECT_TRUE(readPartRelationships(package.source, "word/missing.xml").empty());
}

TEST(DocxPackage, PicturesNeedBytesInBothModes)
{
    const QVector<docx_fixture::Part> parts = {{"word/media/a.png", "\x89PNG data"}, {"word/media/empty.png", ""}};
    MemoryPackage memory(parts);
    DrawingObject object;
    // Part names are looked up without regard to case.
    EXPECT_TRUE(memory.source.loadImage("word/media/A.PNG", object));
    EXPECT_EQ(object.imageBytes, QByteArray("\x89PNG data"));
    // A source in memory hands over the bytes and leaves the name empty; the lazy source below
    // does the reverse.
    EXPECT_TRUE(object.partName.isEmpty());
    EXPECT_FALSE(memory.source.loadImage("word/media/empty.png", object));
    // Backslashes are not converted here. That happens when relationships are resolved, so callers
    // must pass a name that has already been through that step.
    EXPECT_FALSE(memory.source.loadImage("word\\media\\a.png", object));

    QVector<zip_fixture::Entry> entries;
    for (const docx_fixture::Part& part : parts) {
        zip_fixture::Entry entry;
        entry.name = part.name;
        entry.data = part.data;
        entries.push_back(entry);
    }
    // Passing a shared pointer, not a plain one, gives the lazy source. It can then share the
    // archive with readers that outlive it.
    auto archive = std::make_shared<ZipArchive>();
    ASSERT_TRUE(archive->openPackage(docx_fixture::writePackage("p.docx", zip_fixture::build(entries))));
    const DocxPackageSource lazy(archive);
    DrawingObject lazyObject;
    EXPECT_TRUE(lazy.loadImage("word/media/a.png", lazyObject));
    EXPECT_EQ(lazyObject.partName, "word/media/a.png");
    EXPECT_TRUE(lazyObject.imageBytes.isEmpty());
    // An empty part is refused even though its bytes would not be loaded until later, so a picture
    // does not get a name with nothing behind it.
    EXPECT_FALSE(lazy.loadImage("word/media/empty.png", lazyObject));
}

TEST(DocxPackage, XmlPartsDeclaredOverTheLimitAreNotRead)
{
    zip_fixture::Entry huge;
    huge.name = "word/styles.xml";
    huge.data = "<w:styles/>";
    // The part really holds 11 bytes, so the refusal rests on the size declared in the archive,
    // one byte over the limit.
    huge.declaredSize = std::int64_t(docx_limits::kMaxXmlPartBytes) + 1;
    ZipArchive zip;
    ASSERT_TRUE(zip.openBuffer(zip_fixture::build({huge})));
    const DocxPackageSource source(&zip);
    // Starts with a different status, so the check below shows that readPart sets it.
    DocxPackageSource::PartStatus status = DocxPackageSource::PartStatus::Read;
    EXPECT_TRUE(source.readPart("word/styles.xml", &status).isEmpty());
    EXPECT_EQ(status, DocxPackageSource::PartStatus::TooLarge);
    // The style reader treats the refused part like an absent one and returns an empty sheet.
    EXPECT_TRUE(readDocxStyles(source, DocxTheme()).styles.empty());
}

TEST(DocxNumbering, LabelsCountAcrossLevels)
{
    // The num elements come before the abstractNum elements they refer to, so the reader cannot
    // depend on their order. Lists 1 and 2 share one definition, and list 2 overrides its start
    // with 3.
    const QByteArray numbering = docx_fixture::partXml(
        "w:numbering",
        "<w:num w:numId='1'><w:abstractNumId w:val='10'/></w:num>"
        "<w:num w:numId='2'><w:abstractNumId w:val='10'/><w:lvlOverride w:ilvl='0'><w:startOverride w:val='3'/>"
        "</w:lvlOverride></w:num>"
        "<w:num w:numId='3'><w:abstractNumId w:val='11'/></w:num>"
        "<w:abstractNum w:abstractNumId='10'>"
        "<w:lvl w:ilvl='0'><w:start w:val='1'/><w:numFmt w:val='decimal'/><w:lvlText w:val='%1.'/>"
        "<w:pPr><w:ind w:left='720'/></w:pPr></w:lvl>"
        "<w:lvl w:ilvl='1'><w:numFmt w:val='decimal'/><w:lvlText w:val='%1.%2'/></w:lvl>"
        "<w:lvl w:ilvl='2'><w:numFmt w:val='lowerRoman'/><w:lvlText w:val=''/></w:lvl>"
        "<w:lvl w:ilvl='9'><w:numFmt w:val='decimal'/></w:lvl></w:abstractNum>"
        "<w:abstractNum w:abstractNumId='11'>"
        "<w:lvl w:ilvl='0'><w:numFmt w:val='bullet'/><w:lvlText w:val='o'/></w:lvl>"
        "<w:lvl w:ilvl='1'><w:numFmt w:val='lowerLetter'/><w:lvlText w:val='%2)'/><w:start w:val='26'/></w:lvl>"
        "<w:lvl w:ilvl='3'><w:numFmt w:val='upperRoman'/><w:lvlText w:val='%1.%2.%3.%4'/></w:lvl>"
        "</w:abstractNum>"
        // Unnumbered outline levels, as editors save heading styles.
        "<w:num w:numId='4'><w:abstractNumId w:val='12'/></w:num>"
        "<w:abstractNum w:abstractNumId='12'>"
        "<w:lvl w:ilvl='0'><w:numFmt w:val='none'/><w:lvlText w:val=''/></w:lvl>"
        "<w:lvl w:ilvl='1'><w:numFmt w:val='none'/><w:lvlText w:val='Part %2:'/></w:lvl>"
        "</w:abstractNum>");
    MemoryPackage package({{"word/numbering.xml", numbering}});
    const DocxListDefinitions lists = readDocxNumbering(package.source, accentTheme());
    // Levels run from 0 to 8, so the definition for level 9 is dropped.
    EXPECT_EQ(lists.levelsByNum.at("1").count(9), 0u);

    // Carried from one step to the next, so the order of the steps below decides the labels.
    ListCounters counters;
    struct Step {
        const char* numId;
        int ilvl;
        const char* label;
    };
    // A new item at level 0 restarts the levels below it: after 3.1 comes 4. and then 4.1. Level 2
    // has an empty text, which falls back to "%1." and shows level 0's number. List 2 counts apart
    // from list 1, which goes on at 5 afterwards. A bullet level shows a bullet whatever its text
    // says. In list 3 level 2 is undefined and appears as 1 inside the level 3 label. With format
    // none a number is replaced by nothing, which leaves "Part :".
    const Step steps[] = {
        {"1", 0, "1."}, {"1", 0, "2."},  {"1", 0, "3."},   {"1", 1, "3.1"}, {"1", 0, "4."},
        {"1", 1, "4.1"}, {"1", 2, "4."}, {"2", 0, "3."},   {"2", 0, "4."},  {"1", 0, "5."},
        {"3", 0, "\u2022"}, {"3", 1, "z)"}, {"3", 1, "aa)"}, {"3", 3, "\u2022.aa.1.I"},
        {"0", 0, ""},   {"1", 9, ""},    {"1", 2147483647, ""}, {"1", -1, ""},
        {"4", 0, ""},   {"4", 1, "Part :"},
    };
    for (const Step& step : steps) {
        const ParaPropsPatch* patch = nullptr;
        // Besides the label, the call hands back the paragraph properties of the level through the
        // last argument.
        EXPECT_EQ(listLabel(step.numId, step.ilvl, lists, &counters, &patch), QString::fromUtf8(step.label))
            << step.numId << " " << step.ilvl;
        // Level 0 of this definition is the one with an indent in its XML.
        if (QString(step.numId) == "1" && step.ilvl == 0) {
            EXPECT_TRUE(patch && patch->has(ParaPropsPatch::IndentLeft));
        }
    }
    // Asking for an unknown list must not create counters for it.
    EXPECT_EQ(counters.count("0"), 0u);
    // The out-of-range levels asked for above must not add entries either, which keeps a list at
    // nine counters or fewer.
    EXPECT_LE(counters.at("1").size(), 9u);

    // A counter at the largest int does not overflow.
    counters["1"][0] = 2147483647;
    EXPECT_EQ(listLabel("1", 0, lists, &counters), "2147483647.");
    EXPECT_EQ(counters["1"][0], 2147483647);
}

TEST(DocxNumbering, NumberFormats)
{
    struct Case {
        int n;
        const char* format;
        const char* text;
    };
    // Letters count without a zero: after z comes aa, and 28 is 1 * 26 + 2, or ab. The last
    // two-letter label is 26 * 26 + 26 = 702, so 703 is AAA. Numbers below 1 have no letter form
    // and stay digits. Roman numerals still work at 4000 but give way to digits at 5000.
    const Case cases[] = {
        {1, "lowerLetter", "a"},   {26, "lowerLetter", "z"},   {27, "lowerLetter", "aa"},  {28, "lowerLetter", "ab"},
        {52, "lowerLetter", "az"}, {53, "lowerLetter", "ba"},  {702, "lowerLetter", "zz"}, {703, "upperLetter", "AAA"},
        {0, "lowerLetter", "0"},   {-3, "upperLetter", "-3"},  {14, "upperRoman", "XIV"},  {4000, "lowerRoman", "mmmm"},
        {5000, "lowerRoman", "5000"}, {7, "bullet", "\u2022"}, {7, "decimalZero", "7"},  {2147483647, "lowerLetter", "fxshrxw"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatListNumber(c.n, c.format), QString::fromUtf8(c.text)) << c.n << c.format;
}

TEST(DocxStyles, SheetDefaultsChainsAndTableStyles)
{
    // Several entries conflict on purpose: two names that differ only in case, a duplicate id, two
    // styles based on each other, and a style with an empty id, which is skipped.
    const QByteArray styles = docx_fixture::partXml(
        "w:styles",
        "<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val='22'/></w:rPr></w:rPrDefault>"
        "<w:pPrDefault><w:pPr><w:spacing w:after='160'/></w:pPr></w:pPrDefault></w:docDefaults>"
        "<w:style w:styleId='a'><w:name w:val='Normal'/></w:style>"
        "<w:style w:styleId='Z'><w:name w:val='normal'/></w:style>"
        "<w:style w:type='character' w:default='1' w:styleId='DefChar'/>"
        "<w:style w:styleId='H2'><w:name w:val='Heading 2'/><w:pPr><w:outlineLvl w:val='9'/></w:pPr></w:style>"
        "<w:style w:styleId='H2b'><w:name w:val='heading 2'/><w:pPr><w:outlineLvl w:val='0'/></w:pPr></w:style>"
        "<w:style w:styleId='A'><w:basedOn w:val='B'/><w:rPr><w:b/></w:rPr></w:style>"
        "<w:style w:styleId='B'><w:basedOn w:val='A'/><w:name w:val='heading 3'/><w:rPr><w:b w:val='0'/><w:i/></w:rPr>"
        "<w:pPr><w:numPr><w:numId w:val='7'/></w:numPr></w:pPr></w:style>"
        "<w:style w:styleId='dup'><w:name w:val='first'/></w:style>"
        "<w:style w:styleId='dup'><w:name w:val='second'/></w:style>"
        "<w:style w:type='table' w:styleId='T'><w:tblPr><w:tblBorders><w:top w:val='single'/></w:tblBorders>"
        "<w:tblCellMar><w:left w:w='50' w:type='pct'/><w:right w:w='90' w:type='DXA'/></w:tblCellMar>"
        "<w:tblLook w:firstRow='on'/></w:tblPr>"
        "<w:tblStylePr w:type='firstRow'><w:tcPr><w:shd w:fill='FFFF00'/><w:tcBorders><w:bottom w:val='single'/>"
        "</w:tcBorders></w:tcPr></w:tblStylePr></w:style>"
        "<w:style w:styleId=''><w:name w:val='ignored'/></w:style>");
    MemoryPackage package({{"word/styles.xml", styles}});
    const DocxStyles sheet = readDocxStyles(package.source, accentTheme());
    // DefChar is marked as default but is a character style, so it does not count here and the
    // paragraph default is found by the name normal.
    EXPECT_EQ(sheet.defaultParagraphStyleId, "Z");
    EXPECT_TRUE(sheet.defaultRunProps.has(CharPropsPatch::Size));
    EXPECT_EQ(sheet.defaultParaProps.props.spacingAfterTwips, 160);
    // An outline level of 9 is no heading level, so the name decides and gives 2.
    EXPECT_EQ(sheet.styles.at("H2").headingLevel, 2);
    // A usable outline level comes before the name: 0 means level 1, although the style is called
    // heading 2.
    EXPECT_EQ(sheet.styles.at("H2b").headingLevel, 1);
    EXPECT_EQ(sheet.styles.at("dup").name, "second");
    EXPECT_EQ(sheet.styles.count(""), 0u);

    // A basedOn that closes a cycle counts as absent; patches apply farthest first.
    CharProps chp;
    // The chain from A is A, then B, and B's link back to A is ignored. B is applied first with
    // bold off and italic on, then A switches bold on.
    sheet.resolveCharProps("A", chp);
    EXPECT_TRUE(chp.bold);
    EXPECT_TRUE(chp.italic);
    // A has no heading level of its own and takes it from the name of B.
    EXPECT_EQ(sheet.headingLevel("A"), 3);
    QString numId;
    // Starts at an impossible value so that the 0 expected below must have been written. The style
    // names a list but no level.
    int ilvl = -5;
    EXPECT_TRUE(sheet.numberingFor("A", &numId, &ilvl));
    EXPECT_EQ(numId, "7");
    EXPECT_EQ(ilvl, 0);
    EXPECT_FALSE(sheet.numberingFor("H2", &numId, &ilvl));

    const DocxStyleDef& table = sheet.styles.at("T");
    EXPECT_TRUE(table.hasTableBorders);
    EXPECT_EQ(table.tableBorders.top.style, Border::kSingle);
    // Sides that are not mentioned are none, since the table's borders are read as a complete set.
    EXPECT_EQ(table.tableBorders.left.style, Border::kNone);
    // A margin in percent is not converted and stays at -1, meaning not given. Units are matched
    // without regard to case, so DXA counts.
    EXPECT_EQ(table.cellMarginLeft, -1);
    EXPECT_EQ(table.cellMarginRight, 90);
    EXPECT_TRUE(table.look.present && table.look.firstRow);
    const ConditionalCellFormat& firstRow = table.conditions.at("firstRow");
    // Conditional formats record per side whether a border was given, so a side that is not
    // mentioned can be told from one set to none.
    EXPECT_TRUE(firstRow.hasBottom);
    EXPECT_FALSE(firstRow.hasTop);
    EXPECT_EQ(firstRow.shading, QColor(Qt::yellow));
}

TEST(DocxStyles, LongChainsAndCyclesResolveOncePerStyle)
{
    // S0 is based on S1, ... the last on a style ten before it: a 20,000-long
    // chain that ends in a cycle. Its far end gives italic, a numbering and a
    // heading level; S5 gives the size.
    constexpr int kCount = 20000;
    QByteArray chain;
    for (int i = 0; i < kCount; ++i) {
        // Each style points to the next. The last, S19999, points back to S19990, so the final ten
        // styles form the cycle.
        const int base = i + 1 < kCount ? i + 1 : kCount - 10;
        QByteArray props;
        if (i == 5)
            props = "<w:rPr><w:sz w:val='30'/></w:rPr>";
        if (i == kCount - 1)
            props = "<w:rPr><w:i/></w:rPr><w:pPr><w:numPr><w:numId w:val='9'/><w:ilvl w:val='1'/></w:numPr></w:pPr>";
        // S19997 lies inside the cycle and is the one style whose name gives a heading level.
        const QByteArray name = i == kCount - 3 ? "heading 4" : "S" + QByteArray::number(i);
        chain += "<w:style w:styleId='S" + QByteArray::number(i) + "'><w:name w:val='" + name + "'/><w:basedOn w:val='S"
            + QByteArray::number(base) + "'/>" + props + "</w:style>";
    }
    // R0 .. R19999 form one ring, each based on the one before.
    for (int i = 0; i < kCount; ++i)
        chain += "<w:style w:styleId='R" + QByteArray::number(i) + "'><w:basedOn w:val='R"
            + QByteArray::number((i + kCount - 1) % kCount) + "'/>"
            + (i == 1 ? QByteArray("<w:rPr><w:b/></w:rPr>") : QByteArray()) + "</w:style>";
    MemoryPackage package({{"word/styles.xml", docx_fixture::partXml("w:styles", chain)}});
    const DocxStyles sheet = readDocxStyles(package.source, accentTheme());
    // One stored result per style, 20,000 from the chain and 20,000 from the ring. Walking the
    // chain anew for each style would take about 200 million steps.
    ASSERT_EQ(sheet.resolved.size(), std::size_t(2 * kCount));

    struct Case {
        const char* id;
        bool italic;
        int sizeHalfPoints; // 0 = not set
        int headingLevel;
        int ilvl;           // -1 = no numbering
    };
    // A style inherits from those with higher numbers. S0 passes S5 and gets size 30, while S6
    // lies beyond S5 and does not. S19990 still reaches S19997 and its heading level. S19999 has
    // its own italic and numbering but no base left, so its heading level is 0.
    const Case cases[] = {
        {"S0", true, 30, 4, 1},        {"S5", true, 30, 4, 1}, {"S6", true, 0, 4, 1},
        {"S19997", true, 0, 4, 1},     {"S19990", true, 0, 4, 1},
        // The walk from S0 came back to S19990 from S19999: that link counts as absent.
        {"S19999", true, 0, 0, 1},
    };
    for (const Case& c : cases) {
        CharProps chp;
        sheet.resolveCharProps(c.id, chp);
        EXPECT_EQ(chp.italic, c.italic) << c.id;
        // Where no style sets a size, the default is not spelled out; it is enough that the 30
        // from S5 did not arrive.
        if (c.sizeHalfPoints)
            EXPECT_EQ(chp.sizeHalfPoints, c.sizeHalfPoints) << c.id;
        else
            EXPECT_NE(chp.sizeHalfPoints, 30) << c.id;
        EXPECT_EQ(sheet.headingLevel(c.id), c.headingLevel) << c.id;
        QString numId;
        int ilvl = -1;
        EXPECT_EQ(sheet.numberingFor(c.id, &numId, &ilvl), c.ilvl >= 0) << c.id;
        EXPECT_EQ(ilvl, c.ilvl) << c.id;
    }
    // The walk from R0 came back to it from R1, so R1 stands first and every
    // member, R0 included, inherits its bold.
    for (const char* id : {"R0", "R1", "R19999"}) {
        CharProps chp;
        sheet.resolveCharProps(id, chp);
        EXPECT_TRUE(chp.bold) << id;
    }
    CharProps unknown;
    // An unknown id is not an error and leaves the properties as they were.
    sheet.resolveCharProps("missing", unknown);
    EXPECT_FALSE(unknown.bold);
}

TEST(DocxStyles, HeadingLevelFromNames)
{
    struct Case {
        const char* name;
        int level;
    };
    // A single digit after the word is read, so Heading 12 gives 1, and 0 is no level. The space
    // before the digit is optional for the English word, whereas the escaped names accept the
    // digit only directly after the word.
    const Case cases[] = {{"heading 3", 3}, {"Heading3", 3}, {"HEADING 0", 0}, {"Heading 12", 1},
                          {"\u6807\u98982", 2}, {"\u6807\u9898 2", 0}, {"Title", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(headingLevelFromName(QString::fromUtf8(c.name), QString()), c.level) << c.name;
    // The second argument, a style id, is tried when the name gives no level.
    EXPECT_EQ(headingLevelFromName("Custom", "heading4"), 4);
}

TEST(DocxShapes, ShapeStyleGeometryFillAndOutline)
{
    const DocxTheme theme = accentTheme();
    struct Case {
        const char* spPr;
        std::function<void(const ShapeStyle&)> expect;
    };
    // Adjustments are fractions of 100000. A guide whose formula is not a plain val is skipped and
    // leaves no gap, so the second case ends with the single value 0.5.
    const std::vector<Case> cases = {
        {"<a:prstGeom prst='roundRect'><a:avLst><a:gd name='adj' fmla='val 16667'/></a:avLst></a:prstGeom>",
         [](const ShapeStyle& s) {
             EXPECT_EQ(s.preset, "roundRect");
             ASSERT_EQ(s.adjust.size(), 1u);
             EXPECT_DOUBLE_EQ(s.adjust[0], 0.16667);
         }},
        {"<a:prstGeom prst='x'><a:avLst><a:gd fmla='*/ 1 2'/><a:gd fmla='val 50000'/></a:avLst></a:prstGeom>",
         [](const ShapeStyle& s) { EXPECT_EQ(s.adjust, std::vector<double> {0.5}); }},
        {"<a:noFill/><a:solidFill><a:srgbClr val='FF0000'/></a:solidFill>",
         [](const ShapeStyle& s) {
             // With both elements present, noFill holds and the solid colour is not taken.
             EXPECT_TRUE(s.noFill);
             EXPECT_FALSE(s.hasFill);
         }},
        {"<a:ln w='25400'><a:solidFill><a:schemeClr val='accent2'/></a:solidFill></a:ln>",
         [](const ShapeStyle& s) {
             // Line widths are in EMU, 12700 to the point, so 25400 is 2 points. A width of 0 in
             // the next case gives 0.75 instead.
             EXPECT_DOUBLE_EQ(s.lineWidthPt, 2.0);
             EXPECT_TRUE(s.hasLine);
             EXPECT_EQ(s.lineColor, QColor(0xED, 0x7D, 0x31));
         }},
        {"<a:ln w='0'/>", [](const ShapeStyle& s) { EXPECT_DOUBLE_EQ(s.lineWidthPt, 0.75); }},
        {"<a:ln w='12700'><a:noFill/></a:ln>",
         [](const ShapeStyle& s) {
             EXPECT_TRUE(s.noLine);
             // The width is still read when the line itself is switched off.
             EXPECT_DOUBLE_EQ(s.lineWidthPt, 1.0);
         }},
        {"<a:solidFill><a:schemeClr val='bg1'/></a:solidFill>", [](const ShapeStyle& s) { EXPECT_FALSE(s.hasFill); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spPr);
        c.expect(readShapeStyle(Xml(QByteArray("<wps:spPr>") + c.spPr + "</wps:spPr>").root(), theme));
    }
    // A null node gives an empty style, so shapes without properties need no special case.
    const ShapeStyle none = readShapeStyle(pugi::xml_node(), theme);
    EXPECT_TRUE(none.preset.isEmpty());
    EXPECT_FALSE(none.hasFill || none.hasLine);
}

TEST(DocxHelpers, IndentsMarginsAndVmlSizes)
{
    bool given = false;
    EXPECT_EQ(readIndentTwips(Xml("<w:ind w:leftChars='150'/>").root(), "left", "leftChars", &given), 330);
    EXPECT_TRUE(given);
    // Returns 0 both for an indent of 0 and for a missing one, so callers must look at the last
    // argument to tell them apart.
    EXPECT_EQ(readIndentTwips(Xml("<w:ind/>").root(), "left", "leftChars", &given), 0);
    EXPECT_FALSE(given);

    // Starts with a recognisable value, because a width in percent must leave both outputs
    // untouched.
    int value = 7;
    bool found = false;
    readDxaWidth(Xml("<m><w:left w:w='5000' w:type='pct'/></m>").root(), "left", &value, &found);
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(found);
    readDxaWidth(Xml("<m><w:left w:w='2880' w:type='DXA'/></m>").root(), "left", &value, &found);
    EXPECT_EQ(value, 2880);
    readDxaWidth(Xml("<m><w:top w:w='x'/></m>").root(), "top", &value, &found);
    // The text x is no number, so the 2880 from the call before remains.
    EXPECT_EQ(value, 2880);
    EXPECT_TRUE(found);

    // Spaces around names and values are trimmed, pieces without a name or a value do no harm, and
    // the later width replaces the first.
    const auto style = parseVmlStyle("width:144pt; height : 72pt;margin-left:9pt;left:1in;:bad;x;width:150pt");
    // A point is 20 twips, so 150pt gives 3000.
    EXPECT_EQ(vmlStyleTwips(style, "width", 0), 3000);
    EXPECT_EQ(vmlStyleTwips(style, "height", 0), 1440);
    // The value is in inches, which is not converted, so the fallback passed by the caller comes
    // back, just as it does for the absent top below.
    EXPECT_EQ(vmlStyleTwips(style, "left", 5), 5);
    EXPECT_EQ(vmlStyleTwips(style, "top", 6), 6);
    EXPECT_EQ(vmlStyleTwips(parseVmlStyle("width:1e300pt"), "width", 0), 2147483647);
    // The first word decides, without regard to case. Leading spaces and the switches after it are
    // ignored, and the word must match as a whole, so SECTIONPAGES is not taken for a page field.
    EXPECT_EQ(fieldKindOf(" page \\* MERGEFORMAT"), Span::kPageField);
    EXPECT_EQ(fieldKindOf("NUMPAGES"), Span::kNumPagesField);
    EXPECT_EQ(fieldKindOf("SECTIONPAGES"), Span::kNoField);
    EXPECT_EQ(fieldKindOf(""), Span::kNoField);
}
