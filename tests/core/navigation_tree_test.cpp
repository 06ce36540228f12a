/*
 * Checks the shared look of navigation trees on three levels: the colours derived from a palette,
 * the row layout and painting of the delegate, and the highlights and branch marks the tree draws
 * itself. Layout is compared through the numbers that layoutRow returns, with no painting
 * involved. Painting goes into a white image, or is grabbed from a shown tree, and is then judged
 * by single pixels or by the extent of dark ones. The helpers fix the palette, font and row
 * rectangle, so expected positions can be worked out by hand. The tests create widgets, so a
 * QApplication must exist before they run.
 */
#include "core/navigation_tree.h"

#include "tests/support/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTreeWidgetItem>

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Built on the first call and shared afterwards. Only Base is set, because the colour test below
// shows that its lightness alone is enough to switch between the light and dark sets.
const QPalette& lightPalette()
{
    static const QPalette palette = [] {
        QPalette p;
        p.setColor(QPalette::Base, QColor("#ffffff"));
        return p;
    }();
    return palette;
}

// The dark counterpart: Base #282a2d has an HSL lightness of about 43, well under the switch
// between 127 and 128 that the colour test pins.
const QPalette& darkPalette()
{
    static const QPalette palette = [] {
        QPalette p;
        p.setColor(QPalette::Base, QColor("#282a2d"));
        return p;
    }();
    return palette;
}

// Opens the protected painting operations for direct calls.
template <typename Base>
class OpenTree : public navigation_tree::Tree<Base> {
public:
    using navigation_tree::Tree<Base>::Tree;
    using navigation_tree::Tree<Base>::drawRow;
    using navigation_tree::Tree<Base>::drawBranches;
};

// A new QImage holds uninitialised pixels, so the fill is needed before anything is probed. Pure
// white also differs from the light surface #f6f8fc, which lets a probe tell a painted surface
// from an untouched pixel.
QImage blankImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// An exact match that ignores alpha, since QColor::rgb() reports an opaque value. Blended pixels
// at rounded or antialiased edges will not match, so probes have to sit well inside an area or on
// a crisp line.
bool isColor(const QImage& image, int x, int y, const QColor& color)
{
    return image.pixelColor(x, y).rgb() == color.rgb();
}

// The rightmost (or leftmost) inked column of a row; -1 when the row is blank.
int inkExtent(const QImage& image, int y, bool rightmost)
{
    int found = -1;
    for (int x = 0; x < image.width(); ++x) {
        // Gray below 200 counts as ink. The light border colour #d8e0ec has gray 223 and the
        // selection #deebfd has 233, so guide lines and highlights are not ink and the chevron can
        // be measured alone. For the leftmost column only the first hit is kept; for the rightmost
        // each later hit replaces the one before.
        if (qGray(image.pixel(x, y)) < 200 && (rightmost || found < 0))
            found = x;
    }
    return found;
}

// The lowest inked row of a column; -1 when the column is blank.
int lowestInk(const QImage& image, int x)
{
    // Rows are scanned downward and each hit overwrites the last, so the largest y remains. The
    // threshold is that of inkExtent, which keeps guide lines out here too.
    int found = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (qGray(image.pixel(x, y)) < 200)
            found = y;
    }
    return found;
}

// A temporary folder with names chosen for the extension rules, shown through a real
// QFileSystemModel so that the delegate sees genuine file indexes. Indexes from it are valid only
// while the fixture lives, because it owns the model.
class FolderFixture {
public:
    FolderFixture()
        : root_(glimra_test::makeTempDir(QStringLiteral("tree")))
    {
        // The files and the folder are created before the model gets its root path, so the first
        // load already finds them all.
        for (const char* name : {"archive.tar.gz", ".gitignore", "notes.markdown-backup", "notes.markdown", "plain",
                                 "trailing."}) {
            glimra_test::writeFile(root_ + QLatin1Char('/') + QLatin1String(name), "x");
        }
        QDir(root_).mkdir(QStringLiteral("docs.old"));
        // QFileSystemModel reads folders in the background. The spy has to exist before
        // setRootPath, or a quick directoryLoaded signal could pass before anyone listens.
        QSignalSpy loaded(&model_, &QFileSystemModel::directoryLoaded);
        // Hidden is needed for .gitignore: names with a leading dot count as hidden on Unix, and
        // the model would otherwise leave it out.
        model_.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        model_.setRootPath(root_);
        // Waits up to five seconds while running the event loop. The result is not checked here;
        // the extension test asserts that each index is valid before using it.
        loaded.wait(5000);
    }
    QModelIndex index(const char* name) const { return model_.index(root_ + QLatin1Char('/') + QLatin1String(name)); }

private:
    QString root_;
    QFileSystemModel model_;
};

// The rectangle starts at (40, 100) rather than the origin, so code that forgets to add the row's
// offset gives wrong numbers. At width 300 it spans x 40 to 339 and y 100 to 131, with
// center().y() at 115. The explicit font keeps the widths of badges and names independent of the
// application font.
QStyleOptionViewItem rowOption(int width, Qt::LayoutDirection direction = Qt::LeftToRight)
{
    QStyleOptionViewItem option;
    option.rect = QRect(40, 100, width, 32);
    option.font = QFont(QStringLiteral("DejaVu Sans"), 10);
    option.direction = direction;
    option.palette = lightPalette();
    return option;
}

} // namespace

TEST(NavigationTree, ColoursFollowTheBaseLightness)
{
    const NavigationTreeColors light = navigationTreeColors(lightPalette());
    const NavigationTreeColors dark = navigationTreeColors(darkPalette());
    const struct {
        // A pointer to member lets each table row name one field and check it in both colour sets.
        QColor NavigationTreeColors::*member;
        const char* light;
        const char* dark;
    } cases[] = {
        {&NavigationTreeColors::surface, "#f6f8fc", "#20252d"},
        {&NavigationTreeColors::text, "#253245", "#e2e8f0"},
        {&NavigationTreeColors::mutedText, "#586a81", "#a7b4c5"},
        {&NavigationTreeColors::border, "#d8e0ec", "#373f4d"},
        {&NavigationTreeColors::hover, "#eaf0f8", "#2a323e"},
        {&NavigationTreeColors::selection, "#deebfd", "#2b4058"},
        {&NavigationTreeColors::accent, "#926321", "#edbd77"},
        {&NavigationTreeColors::accentSurface, "#f3dfb8", "#695434"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(light.*c.member, QColor(c.light)) << c.light;
        EXPECT_EQ(dark.*c.member, QColor(c.dark)) << c.dark;
    }
    // The switch lies between HSL lightness 127 and 128: 128 still gives the light surface, 127
    // the dark one. Gray is used so that hue and saturation play no part.
    QPalette edge;
    edge.setColor(QPalette::Base, QColor::fromHsl(0, 0, 128));
    EXPECT_EQ(navigationTreeColors(edge).surface, QColor("#f6f8fc"));
    edge.setColor(QPalette::Base, QColor::fromHsl(0, 0, 127));
    EXPECT_EQ(navigationTreeColors(edge).surface, QColor("#20252d"));
}

TEST(NavigationTree, StyleAndConstructionGiveTheSharedLook)
{
    navigation_tree::Tree<QTreeView> tree;
    EXPECT_TRUE(tree.isHeaderHidden());
    EXPECT_EQ(tree.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(tree.indentation(), 22);
    EXPECT_TRUE(tree.uniformRowHeights());
    EXPECT_TRUE(tree.hasMouseTracking());
    EXPECT_EQ(tree.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(tree.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(tree.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(tree.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    // The cast gives null for another delegate class, and the assertion then ends the test before
    // the pointer is used.
    auto* delegate = dynamic_cast<navigation_tree::RowDelegate*>(tree.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    // A view does not take ownership of its item delegate, so this parent is what gets the
    // delegate deleted together with the tree.
    EXPECT_EQ(delegate->parent(), &tree);

    applyNavigationTreeStyle(&tree, darkPalette());
    // Base must be replaced in all three groups, otherwise the tree would change colour when its
    // window loses focus or it is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(tree.palette().color(group, QPalette::Base), QColor("#20252d"));
    // Window stands for the roles the style leaves as the given palette has them.
    EXPECT_EQ(tree.palette().color(QPalette::Window), darkPalette().color(QPalette::Window));
    const QString sheet = tree.styleSheet();
    // The style sheet is compared as text, so a change in its wording or order fails here even if
    // the look stays the same. The colours in it come from the dark set: #20252d is the surface
    // and #a7b4c5 the muted text.
    EXPECT_TRUE(sheet.startsWith(QLatin1String("QTreeView { outline: 0; background: #20252d; }")));
    EXPECT_TRUE(sheet.contains(QLatin1String("QScrollBar::handle:vertical { border: 2px solid #20252d; border-radius: 4px; "
                                             "background: #a7b4c5; min-height: 24px; }")));
    // Styling the same tree again must replace the earlier colours, as happens when the theme
    // changes at run time.
    applyNavigationTreeStyle(&tree, lightPalette());
    EXPECT_EQ(tree.palette().color(QPalette::Base), QColor("#f6f8fc"));
    // A null tree is accepted and ignored; there is nothing to compare, the call just has to
    // return.
    applyNavigationTreeStyle(nullptr, lightPalette());
}

TEST(NavigationTree, FileRowsSplitOffShortExtensions)
{
    FolderFixture folder;
    // The split is at the last dot, so archive.tar.gz keeps archive.tar and shows GZ in capitals.
    // A lone leading dot, a trailing dot or no dot leaves the name whole. The eight letters of
    // markdown still make a badge, the fifteen characters of markdown-backup do not. Widths 118
    // and 117 are the two sides of the limit below which no extension is shown; at 120 the short
    // GZ would fit but the wide MARKDOWN does not.
    const struct {
        const char* file;
        int width;
        const char* name;
        const char* badge;
    } cases[] = {
        {"archive.tar.gz", 300, "archive.tar", "GZ"},
        {".gitignore", 300, ".gitignore", ""},
        {"notes.markdown-backup", 300, "notes.markdown-backup", ""},
        {"notes.markdown", 300, "notes", "MARKDOWN"},
        {"notes.markdown", 120, "notes.markdown", ""},   // the badge would leave too little room
        {"archive.tar.gz", 118, "archive.tar", "GZ"},
        {"archive.tar.gz", 117, "archive.tar.gz", ""},   // narrow trees show no extensions
        {"plain", 300, "plain", ""},
        {"trailing.", 300, "trailing.", ""},
        {"docs.old", 300, "docs.old", ""},               // folders keep their names
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.width));
        const QModelIndex index = folder.index(c.file);
        ASSERT_TRUE(index.isValid());
        // layoutRow is static and needs neither a delegate object nor a painter, so the decision
        // about name and badge can be checked without drawing.
        const navigation_tree::RowContent row = navigation_tree::RowDelegate::layoutRow(rowOption(c.width), index);
        EXPECT_TRUE(row.fileSystem);
        EXPECT_EQ(row.name, QLatin1String(c.name));
        EXPECT_EQ(row.badge, QLatin1String(c.badge));
        EXPECT_EQ(row.folder, QLatin1String(c.file) == QLatin1String("docs.old"));
        // In file rows bold marks folders, while outline rows use it for items with children.
        EXPECT_EQ(row.boldName, row.folder);
    }
}

TEST(NavigationTree, RowGeometryMirrorsForRightToLeft)
{
    FolderFixture folder;
    const QModelIndex index = folder.index("archive.tar.gz");
    const QStyleOptionViewItem ltrOption = rowOption(300);
    const navigation_tree::RowContent ltr = navigation_tree::RowDelegate::layoutRow(ltrOption, index);
    // The same rectangle serves both directions, as rowOption differs only in the direction it
    // sets.
    const QRect& rect = ltrOption.rect;
    // With the rectangle at x 40 and center y 115, the glyph is 18 by 18 at (43, 107).
    EXPECT_EQ(ltr.glyphRect, QRect(rect.left() + 3, rect.center().y() - 8, 18, 18));
    // QRect::right() is the last column inside the rectangle, here 339, so the badge ends at
    // column 325.
    EXPECT_EQ(ltr.badgeRect.right(), rect.right() - 14);
    EXPECT_EQ(ltr.badgeRect.height(), 19);
    EXPECT_EQ(ltr.badgeRect.top(), rect.center().y() - 9);
    EXPECT_GE(ltr.badgeRect.width(), 28);
    EXPECT_EQ(ltr.nameRect.left(), rect.left() + 3 + 25);
    // The name ends 9 columns before the badge starts, which leaves 8 free pixels between them.
    EXPECT_EQ(ltr.nameRect.right(), ltr.badgeRect.left() - 9);
    EXPECT_DOUBLE_EQ(ltr.badgeFont.pointSizeF(), 9);

    // Mirrored, each distance is measured from the opposite edge: the glyph ends at column 336 and
    // the badge starts at 54. Widths must not change, and the badge now lies left of the name.
    const navigation_tree::RowContent rtl
        = navigation_tree::RowDelegate::layoutRow(rowOption(300, Qt::RightToLeft), index);
    EXPECT_EQ(rtl.glyphRect.right(), rect.right() - 3);
    EXPECT_EQ(rtl.badgeRect.left(), rect.left() + 14);
    EXPECT_EQ(rtl.badgeRect.width(), ltr.badgeRect.width());
    EXPECT_EQ(rtl.nameRect.width(), ltr.nameRect.width());
    EXPECT_LT(rtl.badgeRect.right(), rtl.nameRect.left());
}

TEST(NavigationTree, OutlineRowsShowPageLabelsAndBoldParents)
{
    QStandardItemModel model;
    auto* chapter = new QStandardItem(QStringLiteral("Chapter"));
    // The page label is read from the role Qt::UserRole + 1 and becomes the badge. The section
    // gets none, so its badge stays empty.
    chapter->setData(QStringLiteral("12"), Qt::UserRole + 1);
    chapter->appendRow(new QStandardItem(QStringLiteral("Section")));
    model.appendRow(chapter);
    const QModelIndex parent = model.index(0, 0);
    const QModelIndex child = model.index(0, 0, parent);

    const navigation_tree::RowContent row = navigation_tree::RowDelegate::layoutRow(rowOption(200), parent);
    EXPECT_FALSE(row.fileSystem);
    EXPECT_EQ(row.name, QLatin1String("Chapter"));
    EXPECT_EQ(row.badge, QLatin1String("12"));
    // The chapter is bold because it has a child row; the section below it has none and stays
    // plain.
    EXPECT_TRUE(row.boldName);
    EXPECT_TRUE(row.glyphRect.isNull());
    // Without a glyph the name moves up to the row's edge: it starts at x 43 rather than at 68 as
    // in a file row.
    EXPECT_EQ(row.nameRect.left(), rowOption(200).rect.left() + 3);

    const navigation_tree::RowContent leaf = navigation_tree::RowDelegate::layoutRow(rowOption(200), child);
    EXPECT_FALSE(leaf.boldName);
    EXPECT_TRUE(leaf.badge.isEmpty());
    // Too narrow for a badge: the label is dropped, the name stays.
    const navigation_tree::RowContent narrow = navigation_tree::RowDelegate::layoutRow(rowOption(70), parent);
    EXPECT_TRUE(narrow.badge.isEmpty());
    EXPECT_EQ(narrow.name, QLatin1String("Chapter"));

    // Outline badges have no background; file badges do.
    navigation_tree::RowDelegate delegate;
    // 400 by 300 pixels hold the whole row rectangle, which ends at x 339 and y 131 at the widest.
    QImage image = blankImage(400, 300);
    {
        // The inner scope ends the painter before the image is read or replaced; a QImage must not
        // be reassigned while a painter is active on it.
        QPainter painter(&image);
        delegate.paint(&painter, rowOption(200), parent);
    }
    // Two pixels in from the badge's edge at half height lies before the label text and away from
    // the corners, so the pixel shows the background alone.
    const QPoint probe(row.badgeRect.left() + 2, row.badgeRect.center().y());
    EXPECT_TRUE(isColor(image, probe.x(), probe.y(), Qt::white));

    FolderFixture folder;
    const QModelIndex file = folder.index("archive.tar.gz");
    const navigation_tree::RowContent fileRow = navigation_tree::RowDelegate::layoutRow(rowOption(300), file);
    image = blankImage(400, 300);
    {
        QPainter painter(&image);
        delegate.paint(&painter, rowOption(300), file);
    }
    EXPECT_TRUE(isColor(image, fileRow.badgeRect.left() + 2, fileRow.badgeRect.center().y(),
                        navigationTreeColors(lightPalette()).hover));
}

TEST(NavigationTree, RowsAreAtLeast32PixelsHigh)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("Item")));
    navigation_tree::RowDelegate delegate;
    for (int pointSize : {6, 10, 40}) {
        QStyleOptionViewItem option = rowOption(200);
        option.font.setPointSize(pointSize);
        // The larger of 32 and the font height plus 10 wins: a height of 22 still gives 32, a
        // height of 23 gives 33. The 40 point font is there to exceed the minimum.
        const int expected = std::max(32, QFontMetrics(option.font).height() + 10);
        EXPECT_EQ(delegate.sizeHint(option, model.index(0, 0)).height(), expected) << pointSize;
    }
}

TEST(NavigationTree, SelectionWinsOverHoverInRowHighlights)
{
    OpenTree<QTreeWidget> tree;
    applyNavigationTreeStyle(&tree, lightPalette());
    tree.addTopLevelItems({new QTreeWidgetItem({QStringLiteral("One")}), new QTreeWidgetItem({QStringLiteral("Two")})});
    tree.resize(300, 200);
    // The tree has to be shown and its events processed before visualRect and the viewport width
    // are read, since the layout is settled only then.
    tree.show();
    QCoreApplication::processEvents();
    // Taken from the already styled palette. Its Base is now the surface #f6f8fc, which is still
    // light, so the same light set comes out.
    const NavigationTreeColors colors = navigationTreeColors(tree.palette());
    const QModelIndex first = tree.model()->index(0, 0);
    tree.selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    const struct {
        bool selected;
        bool hovered;
        QColor fill;
    } cases[] = {
        {true, true, colors.selection},
        {true, false, colors.selection},
        {false, true, colors.hover},
        {false, false, colors.surface},
    };
    for (const auto& c : cases) {
        // The option carries no selected flag. Selection comes with the index, whose row was
        // selected in the tree's selection model above, while hovering is passed as a state flag.
        const QModelIndex index = c.selected ? first : tree.model()->index(1, 0);
        QStyleOptionViewItem option;
        option.initFrom(&tree);
        option.rect = tree.visualRect(index);
        // visualRect leaves out the indentation, but drawRow paints the whole row, so the
        // rectangle is widened to the left edge.
        option.rect.setLeft(0);
        if (c.hovered)
            option.state |= QStyle::State_MouseOver;
        QImage image = blankImage(tree.viewport()->width(), 300);
        {
            QPainter painter(&image);
            tree.drawRow(&painter, option, index);
        }
        // Probes at the right end, clear of the item's text. The highlight
        // keeps 6 pixels of surface at the sides and 2 above and below.
        const int y = option.rect.center().y();
        // The fill is probed 8 columns from the right end, inside the 6 pixel margin's inner edge;
        // 3 columns from it the surface must still show.
        const int right = image.width() - 1;
        EXPECT_TRUE(isColor(image, right - 8, y, c.fill)) << c.selected << c.hovered;
        EXPECT_TRUE(isColor(image, right - 3, y, colors.surface));
        EXPECT_TRUE(isColor(image, right - 8, option.rect.top(), colors.surface));
        EXPECT_TRUE(isColor(image, right - 8, option.rect.bottom(), colors.surface));
    }

    // Painted as on screen: the style's own selection fill of the branch area
    // must not show through the rounded highlight.
    tree.setCurrentItem(tree.topLevelItem(0));
    // Grabbing the viewport runs the tree's full paint path, which the direct drawRow calls above
    // do not cover. Column 8 is just past the 6 pixel margin and still inside the 22 pixel branch
    // area, where a leftover style fill would show.
    const QImage shown = tree.viewport()->grab().toImage();
    const int y = tree.visualRect(first).center().y();
    EXPECT_TRUE(isColor(shown, 8, y, colors.selection)) << shown.pixelColor(8, y).name().toStdString();
}

TEST(NavigationTree, BranchesDrawGuidesAndReadingDirectionChevrons)
{
    OpenTree<QTreeWidget> tree;
    applyNavigationTreeStyle(&tree, lightPalette());
    auto* top = new QTreeWidgetItem({QStringLiteral("Top")});
    auto* middle = new QTreeWidgetItem(top, {QStringLiteral("Middle")});
    auto* leaf = new QTreeWidgetItem(middle, {QStringLiteral("Leaf")});
    // This child exists only so that the leaf counts as expandable and gets a chevron. Each item
    // belongs to its parent, and the tree takes over the topmost.
    new QTreeWidgetItem(leaf, {QStringLiteral("Below")});
    tree.addTopLevelItem(top);
    const NavigationTreeColors colors = navigationTreeColors(tree.palette());
    // Read from the inside out: Top, then Middle, then Leaf, each the first row under the one
    // before.
    const QModelIndex leafIndex = tree.model()->index(0, 0, tree.model()->index(0, 0, tree.model()->index(0, 0)));
    ASSERT_TRUE(leafIndex.isValid());
    // One 22 pixel column per level, matching the indentation the construction test pins.
    const QRect rect(0, 0, 3 * 22, 32);

    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        tree.setLayoutDirection(direction);
        QImage image = blankImage(rect.width(), rect.height());
        {
            QPainter painter(&image);
            tree.drawBranches(&painter, rect, leafIndex);
        }
        const bool rtl = direction == Qt::RightToLeft;
        // The item's own column is the one nearest its text. Left to right the chevron is at 65 -
        // 11 = 54 with guides at 32 and 10; right to left it is at 11 with guides at 33 and 55.
        const int chevronX = rtl ? rect.left() + 11 : rect.right() - 11;
        const int step = rtl ? 22 : -22;
        // Depth three: two guide lines, one per ancestor, through the full height.
        for (int x : {chevronX + step, chevronX + 2 * step}) {
            EXPECT_TRUE(isColor(image, x, 0, colors.border)) << "rtl " << rtl << " x " << x;
            EXPECT_TRUE(isColor(image, x, rect.bottom(), colors.border)) << "rtl " << rtl << " x " << x;
        }
        // The item's own column holds a chevron but no guide line, so its top pixel must not have
        // the border colour.
        EXPECT_FALSE(isColor(image, chevronX, 0, colors.border));
        // Collapsed chevrons point in the reading direction: the middle row reaches further that way.
        const int y = rect.center().y();
        if (rtl)
            EXPECT_LT(inkExtent(image, y, false), inkExtent(image, y - 3, false)) << "points left";
        else
            EXPECT_GT(inkExtent(image, y, true), inkExtent(image, y - 3, true)) << "points right";
    }

    // The loop above ends with the tree set right to left, so the direction is put back before the
    // expanded chevron is measured.
    tree.setLayoutDirection(Qt::LeftToRight);
    tree.expand(leafIndex);
    QImage expanded = blankImage(rect.width(), rect.height());
    {
        QPainter painter(&expanded);
        tree.drawBranches(&painter, rect, leafIndex);
    }
    const int chevronX = rect.right() - 11;
    // y grows downward, so a larger value is lower: column 54 must reach further down than column
    // 51.
    EXPECT_GT(lowestInk(expanded, chevronX), lowestInk(expanded, chevronX - 3)) << "expanded chevron points down";

    // A top-level item has no guide lines.
    QImage topImage = blankImage(22, 32);
    {
        QPainter painter(&topImage);
        tree.drawBranches(&painter, QRect(0, 0, 22, 32), tree.model()->index(0, 0));
    }
    // Guide lines run the full height, so checking the top pixel of each column is enough to find
    // one.
    for (int x = 0; x < 22; ++x)
        EXPECT_FALSE(isColor(topImage, x, 0, colors.border)) << x;
}

// In a shown tree, whichever way it reads, a collapsed chevron points from
// the edge toward its item's text, as the tree itself paints it.
TEST(NavigationTree, CollapsedChevronsPointTowardTheTextInAShownTree)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        navigation_tree::Tree<QTreeWidget> tree;
        tree.setLayoutDirection(direction);
        applyNavigationTreeStyle(&tree, lightPalette());
        tree.setHeaderHidden(true);
        auto* folder = new QTreeWidgetItem({QStringLiteral("Folder")});
        new QTreeWidgetItem(folder, {QStringLiteral("Inside")});
        tree.addTopLevelItem(folder);
        tree.resize(300, 120);
        tree.show();
        // Geometry and painting are reliable only once the window is exposed; the assertion stops
        // the test if that does not happen in time.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
        const QImage shown = tree.viewport()->grab().toImage();
        const QRect row = tree.visualItemRect(folder);
        const bool rtl = direction == Qt::RightToLeft;
        // The branch area lies between the edge and the row's content.
        const QRect branch = rtl ? QRect(row.right() + 1, row.top(), shown.width() - row.right() - 1, row.height())
                                 : QRect(0, row.top(), row.left(), row.height());
        ASSERT_GT(branch.width(), 4) << "rtl " << rtl;
        const QImage area = shown.copy(branch);
        int tipRow = -1;
        // The start values lie just outside the image on the far side, so the first inked row
        // always replaces them.
        int tip = rtl ? area.width() : -1;
        int edgeRow = -1;
        for (int y = 0; y < area.height(); ++y) {
            // Measures the ink nearest the text: the rightmost column when reading left to right,
            // the leftmost otherwise.
            const int ink = inkExtent(area, y, !rtl);
            if (ink < 0)
                continue;
            if (rtl ? ink < tip : ink > tip) {
                tip = ink;
                tipRow = y;
            }
            // Ends as the last inked row, which is the lower end of the chevron.
            edgeRow = y;
        }
        // Without ink both rows are still -1, and measuring row -1 below would read outside the
        // image.
        ASSERT_GE(tipRow, 0) << "rtl " << rtl;
        // The tip (nearest the text) is the chevron's middle row, its ends lie toward the edge.
        const int end = inkExtent(area, edgeRow, !rtl);
        EXPECT_TRUE(rtl ? tip < end : tip > end) << "rtl " << rtl << " tip " << tip << " end " << end;
        EXPECT_GT(tipRow, 0);
        EXPECT_LT(tipRow, edgeRow);
    }
}
