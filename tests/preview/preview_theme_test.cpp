// The widget's colours, fonts, icons and style sheets.

#include "tests/preview/preview_test_support.h"
#include "tests/support/test_environment.h"

#include "preview/qmarkdown_text_edit.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolButton>

using namespace preview_test;
using P = PreviewWidgetProbe;

namespace {

class PreviewTheme : public PreviewTest {};

QPalette paletteWithBase(const char* base)
{
    QPalette palette = lightPalette();
    // All three groups are set, so the colour does not depend on whether the widget is active,
    // inactive or disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, QColor(QLatin1String(base)));
    return palette;
}

QImage iconImage(const QIcon& icon, QIcon::Mode mode = QIcon::Normal)
{
    // QImage equality needs matching size and format, so each icon is drawn at 18 x 18 and
    // converted to ARGB32 before it is compared.
    return icon.pixmap(QSize(18, 18), mode, QIcon::Off).toImage().convertToFormat(QImage::Format_ARGB32);
}

int renderCount()
{
    // Counts the log entries since the last markLog() that start with the render's name and its
    // time in milliseconds. A test has to call markLog() after its first showFile(), or that
    // render is counted too.
    return logLinesSinceMark().filter(QRegularExpression(QStringLiteral("^PreviewWidget\\.renderFile \\d+ms"))).size();
}

} // namespace

TEST_F(PreviewTheme, LightOrDarkIsDecidedByTheBaseColour)
{
    // The first two greys differ by one step, 128 and 127, and pin the border: 128 is still light
    // and 127 already dark.
    const std::pair<const char*, bool> cases[] = {{"#808080", true}, {"#7f7f7f", false}, {"#ffffff", true}, {"#282a2d", false}};
    for (const auto& [base, light] : cases) {
        QApplication::setPalette(paletteWithBase(base));
        PreviewWidget w;
        const QString sheet = P::textBrowser(w)->styleSheet();
        EXPECT_TRUE(sheet.contains(light ? QStringLiteral("background: #c5c9ce") : QStringLiteral("background: #5f6368")))
            << base;
        // The widget's own sheet uses the palette's base colour as given, even in the grey cases.
        // The document sheet checked next has one fixed background for light and one for dark.
        EXPECT_TRUE(sheet.startsWith(QStringLiteral("QTextBrowser {  background: %1;").arg(QLatin1String(base)))) << base;
        EXPECT_TRUE(textDocumentStyleSheet(paletteWithBase(base))
                        .startsWith(light ? QStringLiteral("QTextBrowser {  background: #ffffff;")
                                          : QStringLiteral("QTextBrowser {  background: #202124;")))
            << base;
        EXPECT_TRUE(P::findBar(w)->styleSheet().startsWith(
            light ? QStringLiteral("QFrame#previewFindBar { background: #ffffff; border: 1px solid #d0d7de; }")
                  : QStringLiteral("QFrame#previewFindBar { background: #26282d; border: 1px solid #3b4048; }")))
            << base;
    }
}

TEST_F(PreviewTheme, PaletteChangeReRendersOnlyTheTextView)
{
    PreviewWidget w;
    w.resize(700, 500);
    w.show();
    w.setRequestDelay(0);
    ASSERT_TRUE(showFile(w, fixture(QStringLiteral("doc.md"), "hello")));
    markLog();
    QApplication::setPalette(darkPalette());
    ASSERT_TRUE(glimra_test::waitForMarker(50));
    // The text view's page carries colours in its content, so it has to be rendered once more, and
    // not more than once.
    EXPECT_EQ(renderCount(), 1);
    EXPECT_TRUE(P::textBrowser(w)->styleSheet().startsWith(QStringLiteral("QTextBrowser {  background: #282a2d;")));

    ASSERT_TRUE(showFile(w, fixture(QStringLiteral("code.cpp"), "int a;")));
    auto* code = static_cast<QPlainTextEdit*>(P::codeView(w));
    markLog();
    QApplication::setPalette(lightPalette());
    ASSERT_TRUE(glimra_test::waitForMarker(50));
    // The code view takes the new palette in place: no new render, and the text stays as it was.
    EXPECT_EQ(renderCount(), 0);
    EXPECT_EQ(code->palette().color(QPalette::Base), lightPalette().color(QPalette::Base));
    EXPECT_EQ(code->toPlainText(), QStringLiteral("int a;"));

    // A failure page is rebuilt in the new colours, not replaced by a re-render.
    ASSERT_TRUE(showFile(w, fixture(QStringLiteral("odd.unknownext"), "?")));
    markLog();
    QApplication::setPalette(darkPalette());
    ASSERT_TRUE(glimra_test::waitForMarker(50));
    EXPECT_EQ(renderCount(), 0);
    EXPECT_EQ(P::currentView(w), P::textBrowser(w));
    // The dark base colour in the page itself proves that the content was rebuilt, since a changed
    // widget style sheet alone would not show up in toHtml().
    EXPECT_TRUE(P::textBrowser(w)->toHtml().contains(QStringLiteral("#282a2d")));
    EXPECT_TRUE(P::textBrowser(w)->toPlainText().contains(QStringLiteral("Unsupported file: odd.unknownext")));
}

TEST_F(PreviewTheme, FontSizesAndFamiliesReachTheStyleSheets)
{
    // The popup's text is smaller than the application font: 10.5, 14 and 12 points give 9, 11 and
    // 10. In the last row browserSize holds the escaped family name instead of a size, and 11.5pt
    // is the brand line, 10 + 1.5.
    const struct {
        const char* family;
        double points;
        const char* browserSize;
        double popupPoints;
        const char* popupSheet;
    } cases[] = {
        {"DejaVu Sans", 10.5, "font-size: 10.5;", 9.0, "font-size: 9.0pt;"},
        {"DejaVu Sans", 14, "font-size: 14.0;", 11.0, "font-size: 11.0pt;"},
        {"O'Font", 12, "font-family: 'O\\'Font';", 10.0, "font-size: 11.5pt;"},
    };
    for (const auto& c : cases) {
        QFont font(QLatin1String(c.family));
        font.setPointSizeF(c.points);
        // Set before the widget is made, so that it is built with this font from the start.
        QApplication::setFont(font);
        PreviewWidget w;
        w.resize(600, 400);
        // The about popup fills both the label and the brand line, whose fonts are checked below.
        P::showAbout(w);
        EXPECT_TRUE(P::textBrowser(w)->styleSheet().contains(QLatin1String(c.browserSize))) << c.family << c.points;
        EXPECT_DOUBLE_EQ(P::popupLabel(w)->font().pointSizeF(), c.popupPoints) << c.points;
        EXPECT_TRUE(P::popupPanel(w)->styleSheet().contains(QLatin1String(c.popupSheet))) << c.points;
        EXPECT_DOUBLE_EQ(P::popupBrand(w)->font().pointSizeF(), c.popupPoints + 1.5) << c.points;
        EXPECT_TRUE(P::popupBrand(w)->font().bold());
    }
}

TEST_F(PreviewTheme, IconsFollowTheTheme)
{
    QApplication::setPalette(darkPalette());
    PreviewWidget w;
    auto* toggle = w.findChild<QToolButton*>(QStringLiteral("markdownToggleButton"));
    // The icon's name depends on the checked state as well as on the theme, so the starting state
    // is made sure of first.
    ASSERT_TRUE(toggle->isChecked());
    // The suffix tells the colour of the drawing, not of the theme: a dark palette uses the
    // "light" icons, and a light palette the "dark" ones.
    EXPECT_EQ(iconImage(toggle->icon()), iconImage(QIcon(QStringLiteral(":/preview/icons/render-on-light.svg"))));
    EXPECT_EQ(iconImage(w.findChild<QToolButton*>(QStringLiteral("findButton"))->icon()),
              iconImage(QIcon(QStringLiteral(":/preview/icons/search-light.svg"))));
    QApplication::setPalette(lightPalette());
    EXPECT_EQ(iconImage(w.findChild<QToolButton*>(QStringLiteral("findButton"))->icon()),
              iconImage(QIcon(QStringLiteral(":/preview/icons/search-dark.svg"))));
    // The state is set without a click, so the icon has to follow the state itself.
    toggle->setChecked(false);
    EXPECT_EQ(iconImage(toggle->icon()), iconImage(QIcon(QStringLiteral(":/preview/icons/render-off-dark.svg"))));

    // Disabled step buttons show their chevrons at 30 % opacity.
    auto* previous = w.findChild<QPushButton*>(QStringLiteral("previewFindPrevious"));
    ASSERT_FALSE(previous->isEnabled());
    const QImage normal = iconImage(previous->icon(), QIcon::Normal);
    const QImage dimmed = iconImage(previous->icon(), QIcon::Disabled);
    // Looks for the most opaque pixel of the normal icon, because edge pixels are partly
    // transparent and would make the ratio imprecise. Among equals the first one found is kept.
    int strongest = 0;
    QPoint at;
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x)
            if (qAlpha(normal.pixel(x, y)) > strongest) {
                strongest = qAlpha(normal.pixel(x, y));
                at = QPoint(x, y);
            }
    // A blank or failed icon stops here, where 30 % of nothing would otherwise match a dimmed icon
    // that is blank as well.
    ASSERT_GT(strongest, 200);
    // The same spot is compared in both images. A fully opaque 255 should drop to 76.5, so 74 to
    // 79 passes; the margin allows for rounding when the icon is drawn.
    EXPECT_NEAR(qAlpha(dimmed.pixel(at)), strongest * 0.3, 3);
}
