// End-to-end runs of the real viewer: the settings program started with
// "--viewer" (or a file argument) on fixture files made here.

#include "core/settings_store.h"
#include "tests/support/pptx_package.h"
#include "tests/support/test_environment.h"
#include "tests/support/word_fixture.h"
#include "tests/support/zip_fixture.h"
#include "tests/viewer/viewer_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcessEnvironment>
#include <QSettings>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using viewer_test::runViewer;

// Asks for a folder before each test and keeps its path in folder_, where the tests place both
// their input files and the output paths they hand to the program.
class ViewerProgramTest : public ::testing::Test {
protected:
    void SetUp() override { folder_ = glimra_test::makeTempDir(QStringLiteral("program")); }
    // Writes a file below folder_ and returns its path, so a call can stand directly in an
    // argument list.
    QString file(const QString& name, const QByteArray& bytes) { return glimra_test::writeFile(folder_ + '/' + name, bytes); }
    QString folder_;
};

// Pairs a file name and its bytes with the expected report. The suffix and the content are
// separate inputs, so a case can make them disagree.
struct FormatCase {
    const char* name;
    QByteArray bytes;
    const char* contentFormat;
    // True when the bytes name a format that contradicts the suffix.
    bool overrides;
    const char* renderer;
};

TEST_F(ViewerProgramTest, FormatDumpForEveryKindOfFixture)
{
    // report.docx holds PDF bytes, so the content wins and the PDF renderer is chosen. A workbook
    // named .xlsm is reported as xlsx without counting as a contradiction. For images and plain
    // text the content format is "unknown", and a renderer is still chosen.
    const std::vector<FormatCase> cases = {
        {"photo.png", viewer_test::pngBytes(16, 8, Qt::green), "unknown", false, "Image"},
        {"tool.cpp", "int main() { return 0; }\n", "unknown", false, "Code"},
        {"table.csv", "name,count\nalpha,1\n", "unknown", false, "CSV Spreadsheet"},
        {"notes.md", "# Notes\n\nSome *text*.\n", "unknown", false, "Markdown"},
        {"paper.pdf", viewer_test::linkedPdf(), "pdf", false, "PDF"},
        {"report.docx", viewer_test::linkedPdf(), "pdf", true, "PDF"},
        {"book.xlsx", viewer_test::workbook(), "xlsx", false, "XLSX Spreadsheet"},
        {"macros.xlsm", viewer_test::workbook(), "xlsx", false, "XLSX Spreadsheet"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(QString::fromLatin1(c.name), c.bytes);
        // With no value after it, "--dump-format" writes the report to standard output, from where
        // it is parsed below.
        const auto run = runViewer({QStringLiteral("--file"), path, QStringLiteral("--dump-format")});
        // A run that was killed at the timeout has no complete report, so the test stops here
        // instead of comparing fragments.
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        const QJsonObject report = viewer_test::parseObject(run.out);
        EXPECT_EQ(report.value("file").toString(), path);
        EXPECT_EQ(report.value("contentFormat").toString(), QLatin1String(c.contentFormat));
        EXPECT_EQ(report.value("contentOverridesSuffix").toBool(), c.overrides);
        EXPECT_EQ(report.value("renderer").toString(), QLatin1String(c.renderer));
    }

    // Unreadable head: an io error, and the suffix's format as the content's.
    const QString locked = viewer_test::unreadableFile(folder_ + QStringLiteral("/locked.csv"));
    // Started without "--viewer": a file argument alone is enough to reach the viewer. The "-"
    // names standard output explicitly.
    const auto run = viewer_test::runProgram({locked, QStringLiteral("--dump-format"), QStringLiteral("-")});
    // An unreadable input is something the report describes, not a failure of the dump, so the
    // exit code stays 0.
    EXPECT_EQ(run.exitCode, 0);
    const QJsonObject report = viewer_test::parseObject(run.out);
    EXPECT_EQ(report.value("errorCode").toString(), QStringLiteral("io"));
    EXPECT_EQ(report.value("contentFormat").toString(), QStringLiteral("csv"));
}

TEST_F(ViewerProgramTest, FormatReportOnStandardOutputIsUtf8)
{
    // The name holds two characters outside ASCII, which an output path that follows the C
    // locale's encoding could not carry.
    const QString path = file(QStringLiteral("tabelle \u00e4\u4e2d.csv"), "a,b\n");
    QProcessEnvironment cLocale;
    // LC_ALL takes precedence over the other locale variables, so a setting inherited from the
    // test's surroundings cannot undo this.
    cLocale.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    cLocale.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    const auto run = runViewer({QStringLiteral("--file"), path, QStringLiteral("--dump-format")}, cLocale);
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    // Compares raw bytes, so the path must appear as plain UTF-8 and not as JSON escapes.
    EXPECT_TRUE(run.out.contains(path.toUtf8())) << run.out.constData();
}

TEST_F(ViewerProgramTest, DumpFailuresExitWithTwo)
{
    const QString input = file(QStringLiteral("a.csv"), "1\n");
    struct Case {
        const char* name;
        QStringList arguments;
        // Only needs to occur somewhere on standard error, as other log output may surround it.
        QByteArray message;
    };
    // On Linux /dev/full can be opened but refuses the data written to it, so the first case
    // reaches the failure after a successful open. The missing file is named in the message just
    // as it was typed, without being made absolute.
    const std::vector<Case> cases = {
        {"write fails after open", {"--file", input, "--dump-format", "/dev/full"}, "--dump-format: cannot write /dev/full"},
        {"no file", {"--dump-format"}, "--dump-format requires --file"},
        {"missing file", {"--file", "none.csv", "--dump-format"}, "--dump-format: file not found: none.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = runViewer(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.constData();
        // Holds even for the two cases whose report would have gone to standard output, so a
        // reader of that stream never mistakes an error for a report.
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// Gives two dump options and a screenshot in one command line to pin down which job is carried
// out.
TEST_F(ViewerProgramTest, ADumpRunsInsteadOfTheWindow)
{
    const QString input = file(QStringLiteral("old.doc"), "not a compound file");
    const QString shot = folder_ + QStringLiteral("/shot.png");
    const QString model = folder_ + QStringLiteral("/model.json");
    // "--dump-format" is followed by another option and so stands for standard output. That output
    // staying empty shows that the model dump ran and the format report did not.
    const auto run = runViewer({"--file", input, "--dump-model", model, "--dump-format", "--screenshot", shot,
                                "--preview-only"});
    // The input is no real .doc, and the run ends with 1 although a model file is written.
    // Failures to write or to find a file end with 2 in the other tests.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(QFile::exists(model));
    EXPECT_FALSE(QFile::exists(shot));
    // The log is looked up by process id, which keeps entries of other runs out of the check.
    EXPECT_TRUE(glimra_test::processLogLines(run.pid).filter(QStringLiteral("window.show")).isEmpty());
}

TEST_F(ViewerProgramTest, BrowserWindowOpensOnTheFile)
{
    const QString pdf = file(QStringLiteral("paper.pdf"), viewer_test::linkedPdf());
    // A second file lets the list show that the browser reads the folder and not just the file it
    // was given.
    file(QStringLiteral("other.txt"), "x");
    // The "out" folder is not created here, so the program has to make it before it writes.
    const QString shot = folder_ + QStringLiteral("/out/shot.png");
    const QString list = folder_ + QStringLiteral("/out/list.txt");
    const auto run = runViewer({"--file", pdf, "--screenshot", shot, "--screenshot-delay", "1500",
                                "--dump-browser-list", list});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    const QStringList log = glimra_test::processLogLines(run.pid);
    // Exactly one entry means that the file is previewed once at start, not opened a second time
    // when the browser selects it.
    EXPECT_EQ(log.filter(QStringLiteral("FileBrowser.previewFile begin size=%1 suffix=pdf")
                             .arg(QFileInfo(pdf).size())).size(), 1);
    EXPECT_EQ(log.filter(QStringLiteral("FileBrowser.previewFile ")).filter(QStringLiteral("path=") + pdf).size(), 1);
    EXPECT_FALSE(log.filter(QStringLiteral("main.total")).isEmpty());
    QFile listed(list);
    ASSERT_TRUE(listed.open(QIODevice::ReadOnly));
    const QByteArray names = listed.readAll();
    EXPECT_TRUE(names.contains("paper.pdf"));
    EXPECT_TRUE(names.contains("other.txt"));
    // QImage is null for a file that is missing as well as for one that cannot be decoded, so this
    // covers both.
    EXPECT_FALSE(QImage(shot).isNull());
    // The child process stored this setting and the test reads it back, which works because both
    // use the same settings location through the inherited environment.
    EXPECT_EQ(openSettings().value(QLatin1String(settings_keys::kLastBrowserPath)).toString(), folder_);
}

// A missing file is said to be missing on standard error, in the browser and
// in the bare preview window alike, and the pane names it so.
TEST_F(ViewerProgramTest, AMissingFileIsSaidToBeMissing)
{
    // The folder "gone" is missing too, so the message must not depend on the parent folder being
    // there.
    const QString missing = folder_ + QStringLiteral("/gone/report.pdf");
    // The empty list gives the browser window and the other entry the bare preview window.
    for (const QStringList& mode : {QStringList(), QStringList {QStringLiteral("--preview-only")}}) {
        const auto run = runViewer(QStringList {QStringLiteral("--file"), missing, QStringLiteral("--screenshot"),
                                                folder_ + QStringLiteral("/missing.png"), QStringLiteral("--screenshot-delay"),
                                                QStringLiteral("300")}
                                   + mode);
        ASSERT_TRUE(run.finished);
        EXPECT_TRUE(run.err.contains(("--file: file not found: " + missing).toUtf8())) << run.err.constData();
        // The pane shows only the file name, whereas standard error carries the full path.
        EXPECT_FALSE(glimra_test::processLogLines(run.pid)
                         .filter(QStringLiteral("PreviewWidget.showMessage title=Preview Failed message=File not found: "
                                                "report.pdf"))
                         .isEmpty())
            << mode.join(' ').toStdString();
    }
}

TEST_F(ViewerProgramTest, ScreenshotThatCannotBeSavedFails)
{
    const QString input = file(QStringLiteral("a.txt"), "text\n");
    // Uses a regular file as if it were a folder. No permission can make that path writable, so
    // the save fails for root as well.
    const QString shot = input + QStringLiteral("/shot.png");
    const auto run = runViewer({"--file", input, "--preview-only", "--screenshot", shot, "--screenshot-delay", "100"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(("--screenshot: cannot write " + shot).toUtf8())) << run.err.constData();
}

TEST_F(ViewerProgramTest, DebugShellOpensTheFirstRapidSwitchFile)
{
    const QString a = file(QStringLiteral("a.txt"), "alpha\n");
    const QString b = file(QStringLiteral("b.csv"), "1,2\n");
    // No "--file" is given, so the files come from the switch list alone. The interval of 10 is
    // the lowest the parser accepts, and the 400 ms delay leaves room for both switches before the
    // picture is taken.
    const auto run = runViewer({"--preview-only", "--rapid-switch", a + ";" + b, "--rapid-switch-interval", "10",
                                "--screenshot", folder_ + "/s.png", "--screenshot-delay", "400"});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    const QStringList log = glimra_test::processLogLines(run.pid);
    EXPECT_EQ(log.filter(QStringLiteral("rapidSwitch schedule files=2 interval=10")).size(), 1);
    // The sizes follow from the contents: "alpha" with its newline is 6 bytes, "1,2" with its
    // newline is 4.
    EXPECT_EQ(log.filter(QStringLiteral("rapidSwitch setFile index=0 size=6 suffix=txt path=") + a).size(), 1);
    EXPECT_EQ(log.filter(QStringLiteral("rapidSwitch setFile index=1 size=4 suffix=csv path=") + b).size(), 1);
    EXPECT_FALSE(log.filter(QStringLiteral("preview.setFile")).isEmpty());
}

TEST_F(ViewerProgramTest, OfficePageDumpThatWritesNoPageFailsWithTheReasonOnStandardError)
{
    // Package head and a word-processing part name: detected as DOCX whatever the suffix.
    const QByteArray docxHead = QByteArray("PK\x03\x04", 4) + QByteArray(40, '\0') + "word/document.xml wordprocessingml";
    // A regular file that later serves as the parent of an output folder, which therefore cannot
    // be created.
    const QString blocked = file(QStringLiteral("blocked"), "a file where the folder should be");
    const struct {
        const char* name;
        QByteArray bytes;
        QString folder;
        const char* reason; // the renderer's own error when empty
    } cases[] = {
        {"letter.bin", docxHead, folder_ + "/pages-docx", ""},
        {"refused.doc", "not a compound file", folder_ + "/pages-doc", ""},
        {"empty.rtf", "{\\rtf1}", folder_ + "/pages-rtf", ""},
        {"notes.rtf", "{\\rtf1 Hello}", blocked + "/pages", "No page could be written into "},
    };
    // The first three cases fail because of the document, the last because of the output folder.
    // All must end in the same way: exit code 1, a log entry with no pages, and the reason on
    // standard error.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString input = file(QLatin1String(c.name), c.bytes);
        const auto run = runViewer({"--file", input, "--dump-office-pages", c.folder});
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 1);
        const QStringList log = glimra_test::processLogLines(run.pid);
        EXPECT_TRUE(log.filter(QStringLiteral("window.show")).isEmpty());
        const QStringList dumped = log.filter(QStringLiteral("officePageDump path=") + input + " pages=0 error=");
        // Asserted because first() below needs an entry.
        ASSERT_EQ(dumped.size(), 1);
        // Takes all that follows the first " error=", so "... pages=0 error=bad file" gives "bad
        // file". A reason that contains the separator itself stays whole.
        const QString error = dumped.first().section(QStringLiteral(" error="), 1);
        ASSERT_FALSE(error.isEmpty());
        EXPECT_TRUE(error.startsWith(QLatin1String(c.reason))) << error;
        // The reason from the log must reach the user word for word, after the name of the option.
        EXPECT_TRUE(run.err.contains(("--dump-office-pages: " + error).toUtf8())) << run.err.constData();
        // The list is also empty when the folder does not exist, so the check holds whether or not
        // the folder was made.
        EXPECT_TRUE(QDir(c.folder).entryList(QDir::Files).isEmpty());
    }
}

// Wraps a single paragraph in a .doc file, which is enough for one page.
QByteArray wordFile(const QString& text)
{
    word_fixture::Document source;
    word_fixture::Paragraph paragraph;
    paragraph.text = text;
    source.paragraphs.push_back(paragraph);
    return word_fixture::buildFile(source);
}

// Seven slides are more than the five pages a dump writes by default, so the deck shows the cut.
QByteArray sevenSlides()
{
    pptx_fixture::Deck deck;
    deck.slides.resize(7);
    return pptx_fixture::build(deck);
}

TEST_F(ViewerProgramTest, OfficePageDumpWritesTheFirstPagesOfEachPagedKindWithoutAWindow)
{
    QByteArray body;
    // A page break opens each paragraph but the first, which gives eight pages without a blank one
    // in front.
    for (int i = 1; i <= 8; ++i)
        body += "<w:p><w:r>" + QByteArray(i > 1 ? "<w:br w:type=\"page\"/>" : "") + "<w:t>page</w:t></w:r></w:p>";
    const QByteArray docx = zip_fixture::build(
        {{"_rels/.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
                         "officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
         {"word/document.xml", "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                               "<w:body>" + body + "</w:body></w:document>"}});
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList pages;
    } cases[] = {
        {"letter.docx", docx,
         {"docx-native-page-001.png", "docx-native-page-002.png", "docx-native-page-003.png", "docx-native-page-004.png",
          "docx-native-page-005.png"}},
        {"book.xlsx", viewer_test::workbook(), {"xlsx-native-page-001.png"}},
        {"deck.pptx", sevenSlides(),
         {"pptx-native-page-001.png", "pptx-native-page-002.png", "pptx-native-page-003.png", "pptx-native-page-004.png",
          "pptx-native-page-005.png"}},
        {"notes.rtf", "{\\rtf1 Hello}", {"rtf-native-page-001.png"}},
        {"old.doc", wordFile(QStringLiteral("Hello")), {"doc-native-page-001.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes to a folder of its own, so pages left by one cannot satisfy another.
        const QString out = folder_ + "/" + QLatin1String(c.name) + "-pages";
        const auto run = runViewer({"--dump-office-pages", out, "--file", file(QLatin1String(c.name), c.bytes)});
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        EXPECT_TRUE(glimra_test::processLogLines(run.pid).filter(QStringLiteral("window.show")).isEmpty());
        // Five pages at most unless asked for more, at the never-shown view's width.
        const QStringList written = QDir(out).entryList(QDir::Files, QDir::Name);
        // Sorting by name gives page order because the numbers are padded to three digits. Only
        // the expected names are compared, and the limit below rules out a sixth page.
        EXPECT_EQ(written.mid(0, c.pages.size()), c.pages);
        EXPECT_LE(written.size(), 5);
        EXPECT_EQ(QImage(out + "/" + c.pages.first()).width(), 613);
    }
}

// Without a display the jobs that open no window run offscreen by themselves;
// a platform the caller chose stays, and fails there as it must.
TEST_F(ViewerProgramTest, WindowlessJobsNeedNoDisplay)
{
    // A package with just the document part, no relationships and a made-up namespace, yet the
    // jobs below must still read it.
    const QString docx = file(QStringLiteral("letter.docx"), zip_fixture::build({{"word/document.xml",
        "<w:document xmlns:w=\"urn:w\"><w:body><w:p><w:r><w:t>Hello</w:t></w:r></w:p></w:body></w:document>"}}));
    const QString out = folder_ + QStringLiteral("/out");
    // This process's display and platform are out of the children's way until the end.
    struct NoDisplay {
        // Clears the variables in the test process itself, since runProgram copies that
        // environment for each child it starts.
        NoDisplay()
        {
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
                // Only variables that were set are remembered, so one that was absent is not
                // brought back as an empty value.
                if (qEnvironmentVariableIsSet(name))
                    saved.emplace_back(name, qgetenv(name));
                qunsetenv(name);
            }
        }
        // Runs when the test body ends, also after a failed assertion has left it early, so later
        // tests find their platform again.
        ~NoDisplay()
        {
            for (const auto& [name, value] : saved)
                qputenv(name, value);
        }
        // The names are string literals and outlive the list, so keeping the pointers is enough.
        std::vector<std::pair<const char*, QByteArray>> saved;
    } noDisplay;
    const struct {
        const char* name;
        QStringList arguments;
        QByteArray platform;  // QT_QPA_PLATFORM, or empty
        // Decides two checks at once: whether the exit code is 0 and whether the named file has
        // content.
        bool works;
        QString made;  // a file the job writes
    } cases[] = {
        {"format report", {"--viewer", "--file", docx, "--dump-format", out + "/format.json"}, {}, true,
         out + "/format.json"},
        {"office pages", {"--viewer", "--file", docx, "--dump-office-pages", out + "/pages"}, {}, true,
         out + "/pages/docx-native-page-001.png"},
        {"document model", {"--viewer", "--file", docx, "--dump-docx-model", out + "/model.json"}, {}, true,
         out + "/model.json"},
        {"settings picture", {"--screenshot", out + "/settings.png"}, {}, true, out + "/settings.png"},
        {"register all formats", {"--register-all-formats"}, {}, true, QString()},
        {"a platform chosen by the caller", {"--viewer", "--file", docx, "--dump-format", out + "/xcb.json"}, "xcb",
         false, out + "/xcb.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment extra;
        // The variable must be absent, not empty, in the other cases, because the program picks
        // offscreen only if the caller chose nothing.
        if (!c.platform.isEmpty())
            extra.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.platform));
        // Calls runProgram directly because the settings picture and the registration are jobs
        // without "--viewer".
        const auto run = viewer_test::runProgram(c.arguments, extra);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode == 0, c.works) << run.exitCode << run.err.constData();
        if (!c.made.isEmpty()) {
            // QFileInfo gives size 0 for a missing file, so the xcb case passes when nothing was
            // written, and an empty file does not count as a success elsewhere.
            EXPECT_EQ(QFileInfo(c.made).size() > 0, c.works);
        }
    }
}

} // namespace

// Every windowless dump of a document its reader cut prints the limit text
// once on standard error and still succeeds; a whole document prints none.
TEST_F(ViewerProgramTest, DumpsOfACutDocumentSayTheCutOnceOnStandardError)
{
    const QByteArray limit = "Part of this document was left out because it goes past a limit of the preview.";
    QByteArray cells = "{\\rtf1\\ansi ";
    // 170 rows of 100 cells make 17,000 cells, enough for the reader to cut the table.
    for (int row = 0; row < 170; ++row)
        cells += "\\trowd\\cellx500 " + QByteArray("c\\cell ").repeated(100) + "\\row ";
    cells += "}";
    const QByteArray paragraph = QByteArray("word ").repeated(99) + "end\r";
    // A paragraph is 99 times 5 bytes plus 4, so 499. One MiB divided by that gives 2101, and two
    // more make 2103 paragraphs or 1,049,397 bytes, just past 1,048,576. The extra two make up for
    // the division rounding down.
    const QByteArray longText = paragraph.repeated((1 << 20) / paragraph.size() + 2);
    const QString rtf = file(QStringLiteral("cells.rtf"), cells);
    const QString doc = file(QStringLiteral("long.doc"), word_fixture::word6File(longText, false));
    // Built by the same function from one such paragraph, so only the length differs from the
    // document that is cut.
    const QString whole = file(QStringLiteral("short.doc"), word_fixture::word6File(paragraph, false));
    const struct {
        QString input;
        const char* dump;
        int said;
    } cases[] = {
        {rtf, "--dump-office-pages", 1}, {doc, "--dump-office-pages", 1}, {doc, "--dump-model", 1},
        {doc, "--dump-docmodel", 1},      {doc, "--dump-html", 1},         {doc, "--dump-model-html", 1},
        {whole, "--dump-model", 0},       {whole, "--dump-office-pages", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dump) + " " + QFileInfo(c.input).fileName().toStdString());
        // Both the input name and the option are part of the output name, as the same document is
        // dumped in several ways.
        const QString out = folder_ + "/out-" + QFileInfo(c.input).fileName() + c.dump;
        QProcessEnvironment environment;
        // One page is enough here, since the message concerns what the reader left out. The limit
        // spares the run from drawing the pages of a very long document.
        environment.insert(QStringLiteral("GLIMRA_OFFICE_DUMP_MAX_PAGES"), QStringLiteral("1"));
        const auto run = runViewer({QLatin1String(c.dump), out, "--file", c.input}, environment);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        // Counts occurrences, so a message printed twice fails just like a missing one.
        EXPECT_EQ(run.err.count(limit), c.said) << run.err.constData();
    }
}
