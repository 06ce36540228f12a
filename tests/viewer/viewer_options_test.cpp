/*
 * Passes argument lists to parseOptions inside the test process and compares the returned fields
 * with fixed values, so no viewer is started. Two tables cover how values are read and how faults
 * are worded, and two further tests cover the defaults and the choice of the file. A parse does
 * not depend on its arguments alone: the saved markdown mode supplies a default and the current
 * folder resolves relative names. The two tests that change these therefore depend on the order of
 * their steps.
 */
#include "tests/viewer/viewer_test_support.h"
#include "core/settings_store.h"
#include "tests/support/test_environment.h"
#include "viewer/viewer_options.h"

#include <QDir>
#include <QSettings>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Puts a program name in front, because parseOptions expects the whole argument list with the
// program at index 0. An empty list thus still parses as a list of one.
ViewerOptions parse(QStringList arguments)
{
    arguments.prepend(QStringLiteral("viewer"));
    return parseOptions(arguments);
}

// The check is a function rather than an expected value, since each case looks at different fields
// of the result.
struct OptionCase {
    const char* name;
    QStringList arguments;
    std::function<void(const ViewerOptions&)> check;
};

// Each case parses its own list, so a rejected value shows up as the untouched default: "1200x"
// leaves the window at 980 by 760.
TEST(ViewerOptionsTest, ValuesFollowTheirRules)
{
    // Out of range and malformed are treated differently. "100x5000" is read and pulled to 240 by
    // 1800, while "1200xx900" splits into three parts, one of them empty, and is dropped as a
    // whole.
    const std::vector<OptionCase> cases = {
        {"window size clamped", {"--window-size", "100x5000"},
         [](const ViewerOptions& o) { EXPECT_EQ(o.windowSize, QSize(240, 1800)); }},
        {"window size any case", {"--window-size", "1200X900"},
         [](const ViewerOptions& o) { EXPECT_EQ(o.windowSize, QSize(1200, 900)); }},
        {"window size missing part", {"--window-size", "1200x"},
         [](const ViewerOptions& o) { EXPECT_EQ(o.windowSize, QSize(980, 760)); }},
        {"window size empty part kept", {"--window-size", "1200xx900"},
         [](const ViewerOptions& o) { EXPECT_EQ(o.windowSize, QSize(980, 760)); }},
        {"resize to", {"--resize-to", "800x600", "--resize-after", "5"},
         [](const ViewerOptions& o) {
             EXPECT_EQ(o.resizeTo, QSize(800, 600));
             // The 5 is raised to 100, the same floor that the screenshot delay has.
             EXPECT_EQ(o.resizeAfterMs, 100);
         }},
        {"delay clamped", {"--screenshot-delay", "50"}, [](const ViewerOptions& o) { EXPECT_EQ(o.actionDelayMs, 100); }},
        {"delay not a number", {"--screenshot-delay", "soon"},
         [](const ViewerOptions& o) { EXPECT_EQ(o.actionDelayMs, 1800); }},
        {"rapid switch drops empty parts", {"--rapid-switch", "a;;b"},
         [](const ViewerOptions& o) { EXPECT_EQ(o.rapidSwitchFiles, QStringList({"a", "b"})); }},
        {"rapid switch replaces appended files", {"--rapid-switch-file", "c", "--rapid-switch", "a"},
         [](const ViewerOptions& o) { EXPECT_EQ(o.rapidSwitchFiles, QStringList({"a"})); }},
        {"rapid switch files append", {"--rapid-switch-file", "c", "--rapid-switch-file", "", "--rapid-switch-file", "d"},
         [](const ViewerOptions& o) { EXPECT_EQ(o.rapidSwitchFiles, QStringList({"c", "d"})); }},
        {"interval clamped", {"--rapid-switch-interval", "1"},
         [](const ViewerOptions& o) { EXPECT_EQ(o.rapidSwitchIntervalMs, 10); }},
        {"probe point clamped", {"--pdf-probe-point", "2:1.5:-0.2"},
         [](const ViewerOptions& o) {
             // The size is asserted because points[0] must not be read from an empty list. A
             // failed assertion leaves this lambda only, and the next case still runs.
             ASSERT_EQ(o.pdfProbe.points.size(), 1);
             EXPECT_EQ(o.pdfProbe.points[0].page, 2);
             // Both coordinates are held to the range 0 to 1, so 1.5 becomes 1 and -0.2 becomes 0.
             EXPECT_DOUBLE_EQ(o.pdfProbe.points[0].x, 1.0);
             EXPECT_DOUBLE_EQ(o.pdfProbe.points[0].y, 0.0);
         }},
        {"probe point needs three parts", {"--pdf-probe-point", "2:0.5", "--pdf-probe-point", "0::0.5:0.25"},
         [](const ViewerOptions& o) {
             // "2:0.5" has only two parts and adds nothing. "0::0.5:0.25" loses its empty part and
             // then has the three it needs, so one point remains, on page 0.
             ASSERT_EQ(o.pdfProbe.points.size(), 1);
             EXPECT_EQ(o.pdfProbe.points[0].page, 0);
             EXPECT_DOUBLE_EQ(o.pdfProbe.points[0].y, 0.25);
         }},
        {"probe point rejects infinity", {"--pdf-probe-point", "0:inf:0.5"},
         [](const ViewerOptions& o) { EXPECT_TRUE(o.pdfProbe.points.isEmpty()); }},
        {"rectangle raised to one point", {"--pdf-select-rect", "0:10,20,0.5,0"},
         [](const ViewerOptions& o) {
             EXPECT_EQ(o.pdfSelection.rectPage, 0);
             // Width 0.5 and height 0 are each raised to 1, while the origin stays at 10, 20.
             EXPECT_EQ(o.pdfSelection.rect, QRectF(10, 20, 1, 1));
         }},
        {"text range clamps", {"--pdf-select-text", "1:-5:0"},
         [](const ViewerOptions& o) {
             EXPECT_EQ(o.pdfSelection.textPage, 1);
             // A start of -5 becomes 0 and a count of 0 becomes 1, so the range begins inside the
             // text and covers at least one character.
             EXPECT_EQ(o.pdfSelection.textStart, 0);
             EXPECT_EQ(o.pdfSelection.textCount, 1);
         }},
        {"drag within one page", {"--pdf-select-drag", "3:0.1,0.1,0.9,0.9"},
         [](const ViewerOptions& o) {
             // The short form carries one page number, which serves for both ends of the drag.
             EXPECT_EQ(o.pdfSelection.dragStartPage, 3);
             EXPECT_EQ(o.pdfSelection.dragEndPage, 3);
             EXPECT_EQ(o.pdfSelection.dragEnd, QPointF(0.9, 0.9));
         }},
        {"drag across pages unclamped", {"--pdf-select-drag", "-1:10,20:2:300,400"},
         [](const ViewerOptions& o) {
             // A given page of -1 is raised to 0. That keeps it apart from the -1 that stays in
             // the field when no drag could be read.
             EXPECT_EQ(o.pdfSelection.dragStartPage, 0);
             EXPECT_EQ(o.pdfSelection.dragEndPage, 2);
             EXPECT_EQ(o.pdfSelection.dragStart, QPointF(10, 20));
             // Unlike probe points, the coordinates of a drag across pages are not held to 0 to 1.
             EXPECT_EQ(o.pdfSelection.dragEnd, QPointF(300, 400));
         }},
        {"drag with a bad point", {"--pdf-select-drag", "1:10:2:300,400"},
         [](const ViewerOptions& o) { EXPECT_EQ(o.pdfSelection.dragStartPage, -1); }},
        {"word point", {"--pdf-select-word", "1:0.5:0.25"},
         [](const ViewerOptions& o) {
             EXPECT_EQ(o.pdfSelection.wordPage, 1);
             EXPECT_DOUBLE_EQ(o.pdfSelection.wordX, 0.5);
         }},
        {"grouped digits are no decimal", {"--pdf-probe-point", "0:1,000:0.5", "--pdf-select-word", "1:0.25:2,000"},
         [](const ViewerOptions& o) {
             // A comma makes the number invalid, and one bad coordinate rejects the whole point:
             // the word's x of 0.25 is fine, yet wordPage stays at -1.
             EXPECT_TRUE(o.pdfProbe.points.isEmpty());
             EXPECT_EQ(o.pdfSelection.wordPage, -1);
         }},
        {"scroll negatives become zero", {"--preview-scroll", "5x-3"},
         [](const ViewerOptions& o) {
             EXPECT_EQ(o.scrollX, 5);
             EXPECT_EQ(o.scrollY, 0);
         }},
        {"cell range", {"--xlsx-select-range", "1,,2,-3,4"},
         [](const ViewerOptions& o) {
             // The empty part between the commas is dropped, which leaves 1, 2, -3, 4 for the four
             // fields in order. The -3 is then raised to 0.
             EXPECT_EQ(o.xlsxSelectRow1, 1);
             EXPECT_EQ(o.xlsxSelectColumn1, 2);
             EXPECT_EQ(o.xlsxSelectRow2, 0);
             EXPECT_EQ(o.xlsxSelectColumn2, 4);
         }},
        {"zoom and find clamps", {"--preview-zoom-in", "99", "--preview-zoom-out", "-2", "--find-next", "5000"},
         [](const ViewerOptions& o) {
             // The upper bounds are 20 for zooming in and 1000 for find steps, and a negative zoom
             // count becomes 0.
             EXPECT_EQ(o.zoomInSteps, 20);
             EXPECT_EQ(o.zoomOutSteps, 0);
             EXPECT_EQ(o.findNextSteps, 1000);
         }},
        {"markdown mode", {"--markdown-mode", "SOURCE"}, [](const ViewerOptions& o) { EXPECT_EQ(o.markdownMode, 1); }},
        {"markdown mode missing value", {"--markdown-mode"}, [](const ViewerOptions& o) { EXPECT_EQ(o.markdownMode, 0); }},
        {"office switches", {"--office-text-document-preview", "--office-preview-mode", "Native"},
         [](const ViewerOptions& o) {
             EXPECT_TRUE(o.officeTextDocumentPreview);
             // The mode is kept in lower case, so code that compares it need not care how it was
             // typed.
             EXPECT_EQ(o.officePreviewModeText, QStringLiteral("native"));
         }},
        {"dump format followed by an option", {"--dump-format", "--file", "x.pdf"},
         [](const ViewerOptions& o) {
             // The value of this option may be left out. A following word that is itself an option
             // is not consumed: the value becomes "-" and "--file" is still read with its own
             // path.
             EXPECT_EQ(o.dumpFormat, QStringLiteral("-"));
             EXPECT_EQ(o.file, QStringLiteral("x.pdf"));
         }},
        {"dump format last", {"--dump-format"}, [](const ViewerOptions& o) { EXPECT_EQ(o.dumpFormat, QStringLiteral("-")); }},
        {"dump format with a path", {"--dump-format", "out.json"},
         [](const ViewerOptions& o) { EXPECT_EQ(o.dumpFormat, QStringLiteral("out.json")); }},
        {"other dumps take any value", {"--dump-model", "--file"},
         [](const ViewerOptions& o) {
             // Here the value is required, so the next word is taken even if it looks like an
             // option, and no file is set.
             EXPECT_EQ(o.dumpModel, QStringLiteral("--file"));
             EXPECT_TRUE(o.file.isEmpty());
         }},
        {"value option last", {"--find-text"}, [](const ViewerOptions& o) { EXPECT_TRUE(o.findText.isEmpty()); }},
        {"the settings program's switch", {"--viewer", "--copy-image"},
         [](const ViewerOptions& o) {
             EXPECT_TRUE(o.copyImage);
             // "--viewer" is accepted silently, since the settings program is started with it and
             // the same list can reach this parser.
             EXPECT_TRUE(o.problem.isEmpty());
         }},
    };
    for (const OptionCase& c : cases) {
        // Names the case in a failure message, which would otherwise show only the lambda's line.
        SCOPED_TRACE(c.name);
        c.check(parse(c.arguments));
    }
}

// The first unknown option or malformed value is named in the option's own
// form; what follows it is still read.
TEST(ViewerOptionsTest, FaultsAreNamed)
{
    // The last case holds two faults, "--bogus" and the size "1", and expects the one that comes
    // first in the list.
    const struct {
        QStringList arguments;
        const char* problem;
    } cases[] = {
        {{"--bogus-option", "--copy-image"}, "unknown option --bogus-option"},
        {{"-x"}, "unknown option -x"},
        {{"--pdf-select-text", "abc"}, "--pdf-select-text: expected page:start:count"},
        {{"--xlsx-select-range", "1,2"}, "--xlsx-select-range: expected row1,col1,row2,col2"},
        {{"--pdf-select-word", "1:0.5"}, "--pdf-select-word: expected page:x:y"},
        {{"--pdf-select-rect", "0:1,2,3"}, "--pdf-select-rect: expected page:x,y,width,height"},
        {{"--pdf-select-drag", "1:10:2:300,400"}, "--pdf-select-drag: expected page:x1,y1,x2,y2 or page:x,y:page:x,y"},
        {{"--window-size", "1200x"}, "--window-size: expected WIDTHxHEIGHT"},
        {{"--screenshot-delay", "soon"}, "--screenshot-delay: expected milliseconds"},
        {{"--markdown-mode", "fancy"}, "--markdown-mode: expected rendered or source"},
        {{"--screenshot"}, "--screenshot: expected a path"},
        {{"--find-text", "a", "--bogus", "--window-size", "1"}, "unknown option --bogus"},
    };
    for (const auto& c : cases) {
        const ViewerOptions o = parse(c.arguments);
        // The left side is a std::string, so the comparison is by content and not by pointer.
        EXPECT_EQ(o.problem.toStdString(), c.problem) << c.arguments.join(' ').toStdString();
        EXPECT_FALSE(o.help);
    }
    EXPECT_TRUE(parse({"--file", "a.pdf", "--help"}).help);
    // A bare "--dump-format" at the end is no fault, unlike a bare "--screenshot" in the table
    // above.
    EXPECT_TRUE(parse({"--file", "a.pdf", "--screenshot-delay", "300", "--dump-format"}).problem.isEmpty());
}

TEST(ViewerOptionsTest, DefaultsFollowTheSavedMarkdownMode)
{
    // Must be parsed before the mode is saved below, because its markdownMode is expected to be
    // the built-in 0.
    const ViewerOptions plain = parse({});
    EXPECT_EQ(plain.windowSize, QSize(980, 760));
    // No resize is asked for by default, which an invalid size expresses.
    EXPECT_FALSE(plain.resizeTo.isValid());
    EXPECT_EQ(plain.actionDelayMs, 1800);
    EXPECT_EQ(plain.rapidSwitchIntervalMs, 120);
    EXPECT_EQ(plain.markdownMode, 0);
    EXPECT_TRUE(plain.dumpFormat.isEmpty());

    openSettings().setValue(QLatin1String(settings_keys::kMarkdownMode), QStringLiteral("source"));
    // With "source" saved, an empty command line gives 1, the number that "--markdown-mode SOURCE"
    // gives.
    EXPECT_EQ(parse({}).markdownMode, 1);
    EXPECT_EQ(parseOptions({QStringLiteral("viewer")}).markdownMode, 1);
}

TEST(ViewerOptionsTest, FileArgumentRules)
{
    const QString folder = glimra_test::makeTempDir(QStringLiteral("options"));
    const QString a = glimra_test::writeFile(folder + QStringLiteral("/a.txt"), "a");
    const QString b = glimra_test::writeFile(folder + QStringLiteral("/b.txt"), "b");
    // The current folder belongs to the whole process, so it is kept here and put back at the end.
    // The checks between are EXPECT ones, which continue after a failure and so still reach that
    // step.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);

    // A positional relative path becomes absolute, a missing one too (the run says it is missing); folders are skipped.
    EXPECT_EQ(parse({folder, "a.txt", "b.txt"}).file, a);
    // The first argument that is not a folder wins, even though a.txt exists and missing.txt does
    // not.
    EXPECT_EQ(parse({folder, "missing.txt", "a.txt"}).file, folder + QStringLiteral("/missing.txt"));
    EXPECT_EQ(parse({QUrl::fromLocalFile(b).toString()}).file, b);
    // "--file" is taken as given and wins over an earlier positional file.
    EXPECT_EQ(parse({"b.txt", "--file", "a.txt"}).file, QStringLiteral("a.txt"));
    // A positional file after "--file" is ignored.
    EXPECT_EQ(parse({"--file", "x/y.pdf", b}).file, QStringLiteral("x/y.pdf"));
    // Arguments that look like options are never files.
    glimra_test::writeFile(folder + QStringLiteral("/-dash.txt"), "d");
    // The file exists on disk at this point, so it is the leading dash that keeps it from being
    // taken.
    EXPECT_TRUE(parse({"-dash.txt"}).file.isEmpty());
    EXPECT_EQ(parse({"-dash.txt"}).problem, QStringLiteral("unknown option -dash.txt"));

    QDir::setCurrent(previous);
}

} // namespace
