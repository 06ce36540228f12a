/*
 * Checks the icon resources and the code that puts them on widgets. Tables hold what the SVG files
 * must contain, and readSvg extracts the same facts from the resources for comparison. The widget
 * tests compare rendered pixels with those of svgIcon, expecting the light drawing on a dark
 * background and the dark one on a light background. That choice depends on palettes, so the
 * fixture sets a light application palette before each test and restores the old one afterwards.
 * Hover and palette changes arrive as events, which one IconUpdater owned by the application
 * object handles.
 */
#include "core/svg_icons.h"

#include "core/appearance.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>

namespace {

// What both variants of one icon must contain. lightColor belongs to the "-light" file, the pale
// drawing meant for dark backgrounds.
struct IconRow {
    const char* name;
    int canvas;
    // Kept as text because the attribute is compared as written: "1.5" and "1.50" would differ.
    const char* strokeWidth;
    const char* lightColor;
    const char* darkColor;
};

// Colours are compared with regard to case, so each entry has to repeat the spelling used in its
// file.
const IconRow kIcons[] = {
    {"outline", 18, "1.45", "#DCE3EB", "#374455"},        {"zoom-out", 18, "1.45", "#DCE3EB", "#374455"},
    {"zoom-in", 18, "1.45", "#DCE3EB", "#374455"},        {"search", 18, "1.45", "#DCE3EB", "#374455"},
    {"actual-size", 18, "1.45", "#DCE3EB", "#374455"},    {"fit-width", 18, "1.45", "#DCE3EB", "#374455"},
    {"open-window", 18, "1.45", "#DCE3EB", "#374455"},    {"settings", 18, "1.45", "#DCE3EB", "#374455"},
    {"more-horizontal", 18, "1.45", "#DCE3EB", "#374455"}, {"add", 18, "1.5", "#E6EDF3", "#3F4752"},
    {"check", 18, "1.5", "#E6EDF3", "#3F4752"},           {"chevron-right", 18, "1.5", "#E6EDF3", "#3F4752"},
    {"minimize", 18, "1.5", "#E6EDF3", "#3F4752"},        {"maximize", 18, "1.5", "#E6EDF3", "#3F4752"},
    {"restore", 18, "1.5", "#E6EDF3", "#3F4752"},         {"drive", 18, "1.5", "#E6EDF3", "#3F4752"},
    {"folder", 18, "1.5", "#E6EDF3", "#3F4752"},          {"info", 18, "1.5", "#E6EDF3", "#3F4752"},
    {"question", 18, "1.5", "#E6EDF3", "#3F4752"},        {"warning", 18, "1.5", "#F3C56B", "#A86A08"},
    {"close", 16, "1.7", "#F0F0F0", "#24292F"},           {"chevron-up", 10, "1.4", "#e8eaed", "#202124"},
    {"chevron-down", 10, "1.4", "#e8eaed", "#202124"},    {"copy-md", 18, "1.4", "#aaaaaa", "#555555"},
    {"render-on", 18, "1.3", "#aaaaaa", "#555555"},       {"render-off", 18, "1.3", "#aaaaaa", "#555555"},
    {"upload-otl", 18, "1.5", "#f4f4f4", "#24292f"},
};

// The defaults double as the answer for a file that could not be read.
struct SvgFacts {
    QString width, height, viewBox;
    QStringList strokes;       // every stroke colour named in the file
    QString groupStrokeWidth;  // the drawing's stroke width
    bool filled = false;       // any fill other than "none"
    bool roundCaps = false;
};

// Walks the file once and gathers its attributes. If it cannot be opened the facts stay empty, and
// the caller's comparison of the width then fails.
SvgFacts readSvg(const QString& path)
{
    SvgFacts facts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return facts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Only start elements carry attributes. A parse error also ends the loop, since atEnd then
        // becomes true.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            facts.width = a.value(QLatin1String("width")).toString();
            facts.height = a.value(QLatin1String("height")).toString();
            facts.viewBox = a.value(QLatin1String("viewBox")).toString();
        }
        // With several groups, the last one decides the stroke width and the caps, while filled
        // stays true once any element has set it.
        if (xml.name() == QLatin1String("g")) {
            facts.groupStrokeWidth = a.value(QLatin1String("stroke-width")).toString();
            facts.roundCaps = a.value(QLatin1String("stroke-linecap")) == QLatin1String("round");
            // A group without a fill attribute counts as filled too, because SVG paints shapes
            // black when nothing says otherwise.
            facts.filled |= a.value(QLatin1String("fill")) != QLatin1String("none");
        } else if (a.hasAttribute(QLatin1String("fill"))) {
            // Other elements inherit from their group, so only a fill they name themselves
            // matters.
            facts.filled |= a.value(QLatin1String("fill")) != QLatin1String("none");
        }
        // Repeated colours are kept, so comparing with a one-entry list also proves that the file
        // has a single stroke attribute.
        if (a.hasAttribute(QLatin1String("stroke")))
            facts.strokes << a.value(QLatin1String("stroke")).toString();
    }
    return facts;
}

// Images of different formats do not compare equal even when they look the same, so both sides are
// brought to one format.
QImage pixels(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage render(const QIcon& icon, int size = 18)
{
    return pixels(icon.pixmap(QSize(size, size)));
}

// Mean lightness of the inked pixels, or -1 for an empty drawing.
int inkLightness(const QImage& image)
{
    long sum = 0;
    long count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Leaves out the background and the faint pixels at the edges of strokes, whose colour
            // says little about the drawing.
            if (c.alpha() > 128) {
                sum += c.lightness();
                ++count;
            }
        }
    }
    // Also avoids a division by zero. A black drawing gives 0, so -1 cannot be confused with it.
    return count ? int(sum / count) : -1;
}

// Tells whether the button shows the given variant of the named icon. It compares pixels and not
// icon identity, so it doesn't matter whether svgIcon builds a new icon on each call. Both sides
// are drawn at 18 pixels, whatever icon size the button uses.
bool showsVariant(const QAbstractButton& button, const QString& name, bool light)
{
    return render(button.icon()) == render(svgIcon(name, light));
}

// Children created inside the window take over its palette and are deleted with it. The window is
// never shown, so no real mouse or paint events interfere.
std::unique_ptr<QWidget> windowWithTheme(ThemeMode mode)
{
    auto window = std::make_unique<QWidget>();
    window->setPalette(paletteForTheme(mode));
    return window;
}

// Finds the updaters among the direct children of the application object, so one with another
// parent would not be counted. The pointers stay owned by the application.
std::vector<svg_icons::IconUpdater*> iconUpdaters()
{
    std::vector<svg_icons::IconUpdater*> found;
    for (QObject* child : QCoreApplication::instance()->children()) {
        if (auto* updater = dynamic_cast<svg_icons::IconUpdater*>(child))
            found.push_back(updater);
    }
    return found;
}

// sendEvent delivers at once and passes through event filters, so a test can check the icon on the
// next line without running an event loop.
void send(QObject* target, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(target, &event);
}

class SvgIcons : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the change, so TearDown also undoes any application palette that a test
        // sets on its own.
        savedPalette_ = QApplication::palette();
        QApplication::setPalette(paletteForTheme(ThemeMode::Light));
    }
    void TearDown() override { QApplication::setPalette(savedPalette_); }

private:
    QPalette savedPalette_;
};

} // namespace

TEST_F(SvgIcons, EveryIconComesInTwoMatchingVariants)
{
    for (const IconRow& icon : kIcons) {
        for (bool light : {true, false}) {
            // For example, "zoom-in" gives ":/preview/icons/zoom-in-light.svg" in the first round
            // and the "-dark" file in the second.
            const QString path = QStringLiteral(":/preview/icons/%1-%2.svg")
                                     .arg(QLatin1String(icon.name), light ? QStringLiteral("light") : QStringLiteral("dark"));
            SCOPED_TRACE(path.toStdString());
            ASSERT_TRUE(QFile::exists(path));
            // Lets Qt's SVG reader draw the file, since readSvg looks only at the markup and would
            // not notice a drawing that cannot be rendered.
            EXPECT_FALSE(QImageReader(path, "svg").read().isNull());
            const SvgFacts facts = readSvg(path);
            const QString canvas = QString::number(icon.canvas);
            EXPECT_EQ(facts.width, canvas);
            EXPECT_EQ(facts.height, canvas);
            // Both places take the same number, so a canvas of 18 gives "0 0 18 18".
            EXPECT_EQ(facts.viewBox, QStringLiteral("0 0 %1 %1").arg(canvas));
            EXPECT_EQ(facts.groupStrokeWidth, QLatin1String(icon.strokeWidth));
            EXPECT_TRUE(facts.roundCaps);
            EXPECT_FALSE(facts.filled);
            // The list has one entry, so a second stroke colour anywhere in the file fails the
            // check.
            EXPECT_EQ(facts.strokes, QStringList {QLatin1String(light ? icon.lightColor : icon.darkColor)});
        }
        const QString name = QLatin1String(icon.name);
        // Drawn at 36 pixels, twice the usual size, to give the thin strokes more solid pixels to
        // average.
        const int lightInk = inkLightness(render(svgIcon(name, true), 36));
        const int darkInk = inkLightness(render(svgIcon(name, false), 36));
        // Together the two checks show that both variants draw something: the dark one has to
        // reach 0 and the light one has to be above it.
        EXPECT_GT(lightInk, darkInk) << icon.name;
        EXPECT_GE(darkInk, 0) << icon.name << " draws nothing";
    }
    // An unknown name must give an empty drawing, not some substitute picture.
    EXPECT_LT(inkLightness(render(svgIcon(QStringLiteral("no-such-icon"), true))), 0);
}

TEST_F(SvgIcons, FixedFilesAndApplicationIcon)
{
    // These files have no light and dark pair. A null stroke means that no stroke colour may
    // appear at all. The theme drawings use 24 units on an 18 pixel canvas, so their stroke width
    // of 1.8 comes out as 1.8 * 18 / 24 = 1.35 pixels.
    const struct {
        const char* file;
        const char* stroke;
        const char* viewBox;
    } fixed[] = {
        {"theme-moon.svg", "#344054", "0 0 24 24"},
        {"theme-sun-dark.svg", "#d5dbe5", "0 0 24 24"},
        {"empty.svg", nullptr, "0 0 18 18"},
    };
    for (const auto& f : fixed) {
        const SvgFacts facts = readSvg(QStringLiteral(":/preview/icons/") + QLatin1String(f.file));
        EXPECT_EQ(facts.width, QLatin1String("18")) << f.file;
        EXPECT_EQ(facts.viewBox, QLatin1String(f.viewBox)) << f.file;
        if (f.stroke) {
            EXPECT_EQ(facts.strokes, QStringList {QLatin1String(f.stroke)}) << f.file;
            EXPECT_EQ(facts.groupStrokeWidth, QLatin1String("1.8")) << f.file;
        } else {
            EXPECT_TRUE(facts.strokes.isEmpty());
        }
    }

    QImageReader reader(QStringLiteral(":/preview/icons/app-icon.ico"), "ico");
    // Stops here on a wrong count, before the loop tries to visit the pictures.
    ASSERT_EQ(reader.imageCount(), 7);
    QList<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.width(), image.height());
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "corner should be transparent at " << image.width();
        sizes << image.width();
    }
    // Compares the order as well: the pictures must be stored from the smallest to the largest.
    EXPECT_EQ(sizes, (QList<int> {16, 24, 32, 48, 64, 128, 256}));
}

TEST_F(SvgIcons, BackgroundDecidesTheVariant)
{
    // A dark window needs the light drawing, so the last argument of showsVariant is the opposite
    // of what the window's name suggests.
    auto dark = windowWithTheme(ThemeMode::Dark);
    auto* onDark = new QToolButton(dark.get());
    setupWindowControlButton(onDark, QStringLiteral("zoom-in"), QSize(18, 18), false);
    EXPECT_TRUE(showsVariant(*onDark, QStringLiteral("zoom-in"), true));

    auto light = windowWithTheme(ThemeMode::Light);
    auto* onLight = new QToolButton(light.get());
    setupWindowControlButton(onLight, QStringLiteral("zoom-in"), QSize(18, 18), false);
    EXPECT_TRUE(showsVariant(*onLight, QStringLiteral("zoom-in"), false));

    // A transparent Window colour passes the decision to the nearest opaque ancestor.
    auto* clear = new QWidget(dark.get());
    // Copies the palette and changes only the Window colour, so the other roles stay those of the
    // dark theme.
    QPalette transparent = clear->palette();
    transparent.setColor(QPalette::Window, Qt::transparent);
    clear->setPalette(transparent);
    auto* inClear = new QToolButton(clear);
    setupWindowControlButton(inClear, QStringLiteral("close"), QSize(16, 16), false);
    EXPECT_TRUE(showsVariant(*inClear, QStringLiteral("close"), true));

    // With no opaque Window colour at all, the application palette decides.
    auto floating = std::make_unique<QToolButton>();
    // The button has no parent, so there is no ancestor to ask. The fixture's light application
    // palette then leads to the dark drawing.
    floating->setPalette(transparent);
    setupWindowControlButton(floating.get(), QStringLiteral("close"), QSize(16, 16), false);
    EXPECT_TRUE(showsVariant(*floating, QStringLiteral("close"), false));
    QApplication::setPalette(paletteForTheme(ThemeMode::Dark));
    // Refreshed by hand, so that this check does not depend on a palette event reaching the
    // button.
    refreshSvgIcon(floating.get(), -1);
    EXPECT_TRUE(showsVariant(*floating, QStringLiteral("close"), true));
}

TEST_F(SvgIcons, CloseHoverUsesTheLightGlyphWhileHovered)
{
    auto window = windowWithTheme(ThemeMode::Light);
    auto* closeButton = new QPushButton(window.get());
    auto* plainButton = new QPushButton(window.get());
    // The two buttons differ only in the last argument, which asks for the light drawing while the
    // mouse is over the button.
    setupWindowControlButton(closeButton, QStringLiteral("close"), QSize(16, 16), true);
    setupWindowControlButton(plainButton, QStringLiteral("close"), QSize(16, 16), false);
    EXPECT_TRUE(showsVariant(*closeButton, QStringLiteral("close"), false));

    send(closeButton, QEvent::Enter);
    send(plainButton, QEvent::Enter);
    EXPECT_TRUE(showsVariant(*closeButton, QStringLiteral("close"), true));
    // Without that flag the same Enter event must leave the icon as the background demands.
    EXPECT_TRUE(showsVariant(*plainButton, QStringLiteral("close"), false));

    send(closeButton, QEvent::Leave);
    EXPECT_TRUE(showsVariant(*closeButton, QStringLiteral("close"), false));

    // -1 asks the widget itself, which the mouse is not over.
    refreshSvgIcon(closeButton, 1);
    // Passing 1 forces the hovered look without any event.
    EXPECT_TRUE(showsVariant(*closeButton, QStringLiteral("close"), true));
    refreshSvgIcon(closeButton, -1);
    EXPECT_TRUE(showsVariant(*closeButton, QStringLiteral("close"), false));
}

TEST_F(SvgIcons, WindowControlButtonsGetNamesAndTooltips)
{
    auto window = windowWithTheme(ThemeMode::Light);
    // Starts with a text to show that the setup removes it, leaving only the icon.
    auto* button = new QPushButton(QStringLiteral("text"), window.get());
    setupWindowControlButton(button, QStringLiteral("maximize"), QSize(16, 16), false);
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_EQ(button->iconSize(), QSize(16, 16));
    EXPECT_EQ(button->toolTip(), QLatin1String("Maximize"));
    EXPECT_EQ(button->accessibleName(), QLatin1String("Maximize"));
    EXPECT_TRUE(showsVariant(*button, QStringLiteral("maximize"), false));

    // The same button is set up a second time, so icon, tooltip and accessible name must all be
    // replaced and not merely filled in when empty.
    setupWindowControlButton(button, QStringLiteral("restore"), QSize(16, 16), false);
    EXPECT_EQ(button->toolTip(), QLatin1String("Restore"));
    EXPECT_EQ(button->accessibleName(), QLatin1String("Restore"));
    EXPECT_TRUE(showsVariant(*button, QStringLiteral("restore"), false));

    // Window control icons overwrite the tooltip and name that the caller had set. For "outline"
    // and "zoom-in" the caller's "Bookmarks" has to survive.
    const struct {
        const char* icon;
        const char* text;
    } names[] = {{"close", "Close"}, {"minimize", "Minimize"}, {"outline", "Bookmarks"}, {"zoom-in", "Bookmarks"}};
    for (const auto& n : names) {
        auto* toolButton = new QToolButton(window.get());
        toolButton->setToolTip(QStringLiteral("Bookmarks"));
        toolButton->setAccessibleName(QStringLiteral("Bookmarks"));
        setupWindowControlButton(toolButton, QLatin1String(n.icon), QSize(18, 18), false);
        EXPECT_EQ(toolButton->toolTip(), QLatin1String(n.text)) << n.icon;
        EXPECT_EQ(toolButton->accessibleName(), QLatin1String(n.text)) << n.icon;
    }
}

TEST_F(SvgIcons, WidgetsWithoutIconNameAreLeftAlone)
{
    auto window = windowWithTheme(ThemeMode::Dark);
    auto* button = new QToolButton(window.get());
    QPixmap own(8, 8);
    own.fill(Qt::red);
    button->setIcon(QIcon(own));
    // Another icon would bring another key, so an equal key at the end proves that the button
    // still has its own picture.
    const qint64 key = button->icon().cacheKey();
    installSvgIconUpdater(button);
    // Sends each kind of event that could trigger a redraw to a button that has the updater but no
    // icon name.
    for (QEvent::Type type : {QEvent::Enter, QEvent::Leave, QEvent::PaletteChange, QEvent::Resize})
        send(button, type);
    refreshSvgIcon(button, -1);
    EXPECT_EQ(button->icon().cacheKey(), key);
    // A null widget is accepted and ignored.
    refreshSvgIcon(nullptr, -1);
}

TEST_F(SvgIcons, PaletteChangeRethemesButtonsAndLabels)
{
    QWidget window;  // follows the application palette
    auto* button = new QToolButton(&window);
    setupWindowControlButton(button, QStringLiteral("outline"), QSize(18, 18), false);
    auto* label = new QLabel(&window);
    // Labels have no setup function, so name and size are set as dynamic properties. They must be
    // in place before the updater is installed, because the first picture is expected straight
    // after that call.
    label->setProperty("svgIconName", QStringLiteral("warning"));
    label->setProperty("svgIconSize", QSize(20, 20));
    installSvgIconUpdater(label);
    EXPECT_TRUE(showsVariant(*button, QStringLiteral("outline"), false));
    EXPECT_EQ(pixels(label->pixmap(Qt::ReturnByValue)), render(svgIcon(QStringLiteral("warning"), false), 20));

    // No event loop runs before the checks, so the icons have to change while setPalette is still
    // delivering its events.
    QApplication::setPalette(paletteForTheme(ThemeMode::Dark));
    EXPECT_TRUE(showsVariant(*button, QStringLiteral("outline"), true));
    EXPECT_EQ(pixels(label->pixmap(Qt::ReturnByValue)), render(svgIcon(QStringLiteral("warning"), true), 20));

    // Switching back shows that the choice is made anew each time and does not stick after the
    // first change.
    QApplication::setPalette(paletteForTheme(ThemeMode::Light));
    EXPECT_TRUE(showsVariant(*button, QStringLiteral("outline"), false));
}

TEST_F(SvgIcons, OneUpdaterServesTheProcessAndComesBack)
{
    auto window = windowWithTheme(ThemeMode::Light);
    auto* first = new QPushButton(window.get());
    auto* second = new QPushButton(window.get());
    setupWindowControlButton(first, QStringLiteral("close"), QSize(16, 16), true);
    setupWindowControlButton(second, QStringLiteral("close"), QSize(16, 16), true);
    // Two buttons have been set up by now, and both have to share the one updater.
    ASSERT_EQ(iconUpdaters().size(), 1u);

    QEvent enter(QEvent::Enter);
    // The filter must return false; true would keep the event from the button itself.
    EXPECT_FALSE(iconUpdaters().front()->eventFilter(first, &enter));

    // Deleting the updater also removes it from the application's children. The next setup has to
    // notice this and create a new one instead of using the old pointer.
    delete iconUpdaters().front();
    auto* third = new QPushButton(window.get());
    setupWindowControlButton(third, QStringLiteral("close"), QSize(16, 16), true);
    ASSERT_EQ(iconUpdaters().size(), 1u);
    send(third, QEvent::Enter);
    EXPECT_TRUE(showsVariant(*third, QStringLiteral("close"), true));
}

// The label test at a pixel ratio of 1.5 runs in a child process started with
// QT_SCALE_FACTOR, since the ratio is fixed when the application starts.
TEST_F(SvgIcons, LabelPixmapFollowsThePixelRatio)
{
    // Marks the child process. The early return is essential, since the child would otherwise
    // start a child of its own.
    if (qEnvironmentVariableIsSet("GLIMRA_SVG_ICON_CHILD")) {
        QLabel label;
        label.setProperty("svgIconName", QStringLiteral("info"));
        label.setProperty("svgIconSize", QSize(20, 20));
        installSvgIconUpdater(&label);
        const qreal ratio = label.devicePixelRatioF();
        ASSERT_DOUBLE_EQ(ratio, 1.5);
        ASSERT_FALSE(label.pixmap(Qt::ReturnByValue).isNull());
        // 20 * 1.5 gives 30 real pixels on each side, while the ratio stored in the pixmap keeps
        // the shown size at 20.
        EXPECT_EQ(label.pixmap(Qt::ReturnByValue).size(), QSize(30, 30));
        EXPECT_DOUBLE_EQ(label.pixmap(Qt::ReturnByValue).devicePixelRatio(), 1.5);
        return;
    }

    QLabel label;
    label.setProperty("svgIconName", QStringLiteral("info"));
    label.setProperty("svgIconSize", QSize(20, 20));
    installSvgIconUpdater(&label);
    ASSERT_FALSE(label.pixmap(Qt::ReturnByValue).isNull());
    // Scaled by the label's own ratio, so the check holds at whatever ratio the parent process
    // runs.
    EXPECT_EQ(label.pixmap(Qt::ReturnByValue).size(), QSize(20, 20) * label.devicePixelRatioF());

    QProcess child;
    // Starts from the parent's environment, so everything but the three entries added below stays
    // the same for the child.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GLIMRA_SVG_ICON_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.5"));
    // Lets the child run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    // Puts both output streams into one, so the message of the last check can show all that the
    // child printed.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Runs this same program again, limited to this one test.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SvgIcons.LabelPixmapFollowsThePixelRatio")});
    ASSERT_TRUE(child.waitForFinished(60000));
    // A failed check in the child makes its exit code non-zero, which is how the result gets back
    // here.
    EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
}
