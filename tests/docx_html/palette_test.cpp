/*
 * Checks the pass that fits the colours of finished HTML to a dark or light page, and the
 * character reference rule of the safety check. Most cases send a small piece of HTML through
 * adaptDocxHtmlToMode and compare the exact text, so what must stay untouched is tested as well.
 * One test takes the mode from the application palette, which is shared by the whole process.
 */
#include "tests/docx_html/docx_fixture.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

using namespace docx_html;

namespace {

// The span's style after adaptation, without the base style sheet.
QString adaptedSpan(const QString& style, bool dark)
{
    // The pass puts its base style sheet in front of a fragment, so the result is cut at the first
    // span.
    const QString html = adaptDocxHtmlToMode(QStringLiteral("<span style=\"%1\">x</span>").arg(style), dark);
    const int start = html.indexOf(QStringLiteral("<span"));
    return html.mid(start);
}

} // namespace

// Only text or backgrounds too close to the page are replaced, so the mid grey #777777 stays.
// Spaces around a value are dropped even when its colour is kept. Named, fully transparent and
// out-of-range colours stay as written, and a replaced rgba colour loses its alpha. border-color
// must not be taken for color.
TEST(PaletteAdaptation, ReplacesColoursThatWouldVanish)
{
    const struct {
        const char* style;
        bool dark;
        const char* adapted;
    } cases[] = {
        {"color:#000000", true, "color:#e8eaed"},
        {"color:#777777", true, "color:#777777"},
        {"background-color:#ffffff", true, "background-color:#2a2d34"},
        {"background-color:#c0c0c0", true, "background-color:#c0c0c0"},
        {"color:#ffffff", false, "color:#1f2328"},
        {"background-color:#000080", false, "background-color:#f6f8fa"},
        {"color : #000 ;x:1", true, "color:#e8eaed;x:1"},
        {"color : #777 ;x:1", true, "color:#777;x:1"},
        {"color:black;", true, "color:black;"},
        {"color:#00000000;", true, "color:#00000000;"},
        {"color:rgb(0,0,0)", true, "color:#e8eaed"},
        {"color:rgb(300,0,0)", true, "color:rgb(300,0,0)"},
        {"color:rgba(255,255,255,0.5)", false, "color:#1f2328"},
        {"COLOR:#000000", true, "COLOR:#e8eaed"},
        {"border-color:#000000;background-color:#000", true, "border-color:#000000;background-color:#000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(adaptedSpan(QLatin1String(c.style), c.dark), QStringLiteral("<span style=\"%1\">x</span>").arg(QLatin1String(c.adapted)))
            << c.style;
    // 0.5 * 255 = 127.5, rounded up to 128.
    EXPECT_EQ(parseCssColor(QStringLiteral("rgba(255,255,255,0.5)")).alpha(), 128);
    EXPECT_FALSE(parseCssColor(QStringLiteral("rgb(300,0,0)")).isValid());
    // An invalid QColor reads as black by its components, so validity has to be tested before
    // brightness.
    EXPECT_FALSE(isTooDarkTextForDark(QColor()));
}

TEST(PaletteAdaptation, RewritesOnlyStyleAttributesAndStyleBlocks)
{
    // Document text that reads like CSS stays as written.
    const QString text = QStringLiteral("<p style=\"color:#000000;\">color:#000000; \"background-color:#fff\"</p>");
    const QString dark = adaptDocxHtmlToMode(text, true);
    EXPECT_TRUE(dark.contains(QStringLiteral("<p style=\"color:#e8eaed;\">color:#000000; \"background-color:#fff\"</p>")))
        << dark.toStdString();
    EXPECT_TRUE(dark.startsWith(QStringLiteral("<style>body{background-color:#202124;")));

    // In the builder's head the body rule's colour is rewritten and the base sheet lands before </style>.
    const QString head = adaptDocxHtmlToMode(docxHtmlHeadTemplate() + QStringLiteral("</body></html>"), true);
    EXPECT_TRUE(head.contains(QStringLiteral("sans-serif;color:#e8eaed;}")));
    // The background shorthand stays as written; the base sheet after it can override it in the
    // cascade.
    EXPECT_TRUE(head.contains(QStringLiteral("html,body{background:#ffffff;}")));
    EXPECT_TRUE(head.contains(QStringLiteral("td p,th p{color:#e8eaed;}</style></head><body>")));
    const QString light = adaptDocxHtmlToMode(docxHtmlHeadTemplate(), false);
    EXPECT_TRUE(light.contains(QStringLiteral("td p,th p{color:#1f2328;}</style>")));
}

TEST(PaletteAdaptation, FollowsTheApplicationPalette)
{
    const QPalette original = QGuiApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    QGuiApplication::setPalette(dark);
    // The closing quote in the pattern ties the match to the span's attribute, as the base sheet
    // contains the same colour followed by a semicolon.
    EXPECT_TRUE(adaptDocxHtmlToPalette(QStringLiteral("<span style=\"color:#000\">")).contains(QStringLiteral("color:#e8eaed\"")));
    QPalette light = original;
    light.setColor(QPalette::Base, Qt::white);
    QGuiApplication::setPalette(light);
    EXPECT_TRUE(adaptDocxHtmlToPalette(QStringLiteral("<span style=\"color:#000\">")).contains(QStringLiteral("color:#000\"")));
    // The palette belongs to the application, so later tests would otherwise run with the white
    // one. The checks above are EXPECTs, which let the test reach this line.
    QGuiApplication::setPalette(original);
}

// A hang guard under the test's ctest time-out: a large document puts a
// style attribute and a character reference on nearly every tag, so the
// palette pass and the safety check must each be one pass over the page.
TEST(PaletteAdaptation, LargeDocumentInOnePass)
{
    // One span is 95 characters, so 80000 of them make 7.6 million. The spaces and commas in rgb()
    // exercise the value parser as well.
    const QString span = QStringLiteral(
        "<span style=\"color:#000000;background-color:rgb(255, 255, 255)\">a &amp; b &#60; c &#x3E;</span>");
    QString body;
    for (int i = 0; i < 80000; ++i)
        body += span;
    const QString html = QStringLiteral("<html><head><style>p{color:#000;}</style></head><body>") + body
        + QStringLiteral("</body></html>");
    const QString dark = adaptDocxHtmlToMode(html, true);
    EXPECT_EQ(dark.count(QStringLiteral("style=\"color:#e8eaed;background-color:#2a2d34\"")), 80000);
    EXPECT_EQ(html_safety::check(dark, html_safety::docxHtmlRules({})), QString());
}

// A reference needs a name of letters, # with decimal digits or a lower-case #x with hex digits,
// and then a semicolon. Each text is inserted unescaped, once as content and once in a style
// attribute, and both places must give the same verdict.
TEST(HtmlSafety, AmpersandMustStartACharacterReference)
{
    const struct {
        const char* text;
        bool safe;
    } cases[] = {
        {"a &amp; b", true}, {"&#60;", true}, {"&#x3e;&#x3E;", true}, {"&", false}, {"a & b", false},
        {"&amp", false},     {"&#;", false},  {"&#x;", false},        {"&#X3E;", false}, {"&a1;", false},
    };
    for (const auto& c : cases) {
        const QString text = QLatin1String(c.text);
        const QString problem = html_safety::check(QStringLiteral("<p>%1</p>").arg(text), html_safety::docxHtmlRules({}));
        EXPECT_EQ(problem.isEmpty(), c.safe) << c.text << ": " << problem.toStdString();
        const QString attribute = html_safety::check(QStringLiteral("<p style=\"font-family:%1\">x</p>").arg(text),
                                                     html_safety::docxHtmlRules({}));
        EXPECT_EQ(attribute.isEmpty(), c.safe) << c.text << " in an attribute: " << attribute.toStdString();
    }
}
