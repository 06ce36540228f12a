// The scripted copy, find and PDF checks of the real viewer on fixture files:
// each report line is read from the program's message output.

#include "tests/support/test_environment.h"
#include "tests/support/zip_fixture.h"
#include "tests/viewer/viewer_test_support.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Each test writes its input into a fresh folder, runs the viewer on it as a separate process, and
// compares the report lines with the files the run left behind.
class ViewerChecksProgramTest : public ::testing::Test {
protected:
    void SetUp() override { folder_ = glimra_test::makeTempDir(QStringLiteral("checks")); }
    QString file(const QString& name, const QByteArray& bytes) { return glimra_test::writeFile(folder_ + '/' + name, bytes); }
    // Nothing here creates the "out" folder: the viewer has to make it when it writes its first
    // output.
    QString out(const QString& name) const { return folder_ + QStringLiteral("/out/") + name; }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        // The marker keeps a file that was never written apart from one that was written empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Runs the viewer on the file with the checks; the screenshot ends the run.
    viewer_test::ViewerRun check(const QString& input, QStringList arguments, int delayMs = 1500)
    {
        // The delay also sets when the checks run. As the delay table in viewer_actions_test.cpp
        // shows for larger bases, they come 500 ms before the screenshot, so the default of 1500
        // leaves the file about a second to load.
        arguments << QStringLiteral("--file") << input << QStringLiteral("--screenshot-delay")
                  << QString::number(delayMs) << QStringLiteral("--screenshot") << out(QStringLiteral("shot.png"));
        auto run = viewer_test::runViewer(arguments);
        // Non-fatal expectations, because a fatal assertion cannot be used in a function that
        // returns a value. A caller therefore goes on with the run even after a failure here.
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        return run;
    }

    QString folder_;
};

TEST_F(ViewerChecksProgramTest, CodeCopyAndFind)
{
    // Three occurrences of "needle", one per line, give the find check its matches=3. The text is
    // 69 characters long, which is the count both sides of the copy report must show.
    const QByteArray code = "int needle = 1;\n// another needle here\nint main() { return needle; }\n";
    const QString input = file(QStringLiteral("tool.cpp"), code);
    const auto run = check(input, {"--copy-active-text", "--copied-text-output", out("copied.txt"), "--find-text",
                                   "needle", "--find-next", "1"});
    const QString n = QString::number(QString::fromUtf8(code).size());
    EXPECT_EQ(run.reportLines("COPY_CHECK"),
              QStringList {"COPY_CHECK kind=active-text clipboardMatchesExpected=1 expectedChars=" + n + " clipboardChars=" + n});
    // The file is compared with the source itself, since equal counts alone would not show a
    // changed character.
    EXPECT_EQ(read(out("copied.txt")), code);
    EXPECT_EQ(run.reportLines("FIND_CHECK"), QStringList {"FIND_CHECK query=needle matches=3 nextSteps=1 activeText=needle"});
}

TEST_F(ViewerChecksProgramTest, MarkdownCopy)
{
    const QByteArray markdown = "# Notes\n\nSome *text* and a list:\n\n- one\n- two\n";
    const QString input = file(QStringLiteral("notes.md"), markdown);
    const auto run = check(input, {"--preview-only", "--copy-markdown", "--copied-text-output", out("notes.txt")});
    // The longer prefix picks out the Markdown report alone, whatever other copy reports the run
    // prints.
    const QStringList lines = run.reportLines("COPY_CHECK kind=markdown");
    // Fatal, because the lines below read the first element.
    ASSERT_EQ(lines.size(), 1) << run.err.constData();
    EXPECT_TRUE(lines[0].startsWith("COPY_CHECK kind=markdown clipboardMatchesExpected=1 expectedChars=")) << qPrintable(lines[0]);
    EXPECT_TRUE(read(out("notes.txt")).contains("- two"));
    // The count comes from the written file, not from the source, so the test does not require the
    // copy to repeat the source exactly. Both markers are %1, and a single arg() call fills them
    // both.
    EXPECT_EQ(lines[0], QStringLiteral("COPY_CHECK kind=markdown clipboardMatchesExpected=1 expectedChars=%1 clipboardChars=%1")
                            .arg(QString::fromUtf8(read(out("notes.txt"))).size()));
}

TEST_F(ViewerChecksProgramTest, OfficeMarkdownCopy)
{
    // A heading and a paragraph that holds nothing but a picture. The picture is found in two
    // steps: the blip names rId1, and the relationships part maps rId1 to media/p.png, relative to
    // the word folder.
    const QByteArray document =
        "<w:document xmlns:w=\"urn:w\" xmlns:r=\"urn:r\" xmlns:a=\"urn:a\"><w:body>"
        "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:t>Quarterly figures</w:t></w:r></w:p>"
        "<w:p><w:r><w:drawing><a:blip r:embed=\"rId1\"/></w:drawing></w:r></w:p></w:body></w:document>";
    const QString input = file(
        QStringLiteral("x.docx"),
        zip_fixture::build({{"word/document.xml", document},
                            {"word/_rels/document.xml.rels",
                             "<Relationships><Relationship Id=\"rId1\" Type=\"image\" Target=\"media/p.png\"/>"
                             "</Relationships>"},
                            {"word/media/p.png", viewer_test::pngBytes(2, 2, Qt::red)}}));
    const auto run = check(input, {"--preview-only", "--office-preview-mode", "markdown", "--copy-markdown",
                                   "--copied-text-output", out("out.md")});
    const QString copied = QString::fromUtf8(read(out("out.md")));
    // The copy opens with the file name as a title, followed by the document's own heading. The
    // picture is embedded as a data URI, so the Markdown does not depend on the media file inside
    // the package.
    EXPECT_TRUE(copied.startsWith(QStringLiteral("# x.docx\n\n# Quarterly figures\n\n![Image](data:image/png;base64,")))
        << copied.left(200).toStdString();
    // Characters are counted on the decoded text, as QString counts them, not on the bytes of the
    // file.
    EXPECT_EQ(run.reportLines("COPY_CHECK"),
              QStringList {QStringLiteral("COPY_CHECK kind=markdown clipboardMatchesExpected=1 expectedChars=%1 clipboardChars=%1")
                               .arg(copied.size())});
}

TEST_F(ViewerChecksProgramTest, SpreadsheetRangeCopy)
{
    const QString input = file(QStringLiteral("table.csv"), "name,count\nalpha,1\nbeta,2\n");
    // The range reads row1,col1,row2,col2, counted from 0 with both ends included. 0,0,1,1
    // therefore covers the header and the alpha row in both columns, and beta, in row 2, stays
    // out.
    const auto run = check(input, {"--xlsx-select-range", "0,0,1,1", "--copied-text-output", out("cells.txt")});
    const QByteArray cells = read(out("cells.txt"));
    EXPECT_TRUE(cells.contains("alpha")) << cells.constData();
    EXPECT_FALSE(cells.contains("beta"));
    const QString n = QString::number(QString::fromUtf8(cells).size());
    EXPECT_EQ(run.reportLines("COPY_CHECK"),
              QStringList {"COPY_CHECK kind=xlsx selected=1 copied=1 clipboardMatchesSelection=1 selectedChars=" + n
                           + " clipboardChars=" + n});
}

// Without a screenshot the Markdown, cell-range and PDF selection checks end
// the run once their output is written: 0, 1 when there was no Markdown to
// copy (the other checks still run), 2 when the output could not be written.
TEST_F(ViewerChecksProgramTest, CopyChecksEndTheRunWithoutAScreenshot)
{
    const QString notes = file(QStringLiteral("notes.md"), "# Notes\n\n- one\n");
    const QString table = file(QStringLiteral("table.csv"), "name,count\nalpha,1\n");
    // Shown as pages, this document has no Markdown to offer, unlike the one in
    // OfficeMarkdownCopy, which is opened in the markdown preview mode.
    const QString pages = file(QStringLiteral("pages.docx"), zip_fixture::build({{"word/document.xml",
        "<w:document xmlns:w=\"urn:w\"><w:body><w:p><w:r><w:t>On a page</w:t></w:r></w:p></w:body></w:document>"}}));
    const QString pdf = file(QStringLiteral("linked.pdf"), viewer_test::linkedPdf());
    // The parent of this path is a plain file, so the output can be neither created nor given a
    // folder.
    const QString blocked = file(QStringLiteral("blocker"), "a file, not a folder") + QStringLiteral("/cells.txt");
    const QByteArray noMarkdown = "--copy-markdown: the preview has no Markdown to copy";
    const QByteArray notWritten = "--copied-text-output: cannot write " + blocked.toLocal8Bit();
    // The exit code and the number of reports are independent. A failed write still prints its
    // COPY_CHECK line and ends with 2, and a grid without Markdown ends with 1 although its range
    // is copied, reported and written.
    const struct {
        const char* name;
        QStringList arguments;
        int exitCode;
        int reports;  // COPY_CHECK lines
        QString output;
        const char* written;  // in the output, or null: nothing is written
        QByteArray critical;  // on standard error
    } cases[] = {
        {"markdown", {"--preview-only", "--file", notes, "--copy-markdown", "--copied-text-output", out("notes.txt")}, 0, 1,
         out("notes.txt"), "- one", {}},
        {"cell range", {"--file", table, "--xlsx-select-range", "0,0,1,1", "--copied-text-output", out("cells.txt")}, 0, 1,
         out("cells.txt"), "alpha", {}},
        {"pdf selection", {"--file", pdf, "--pdf-select-text", "0:0:5", "--copied-text-output", out("pdf.txt")}, 0, 1,
         out("pdf.txt"), "Hello", {}},
        {"no markdown in a grid, a range and a find",
         {"--file", table, "--copy-markdown", "--find-text", "alpha", "--xlsx-select-range", "0,0,1,0",
          "--copied-text-output", out("both.txt")},
         1, 1, out("both.txt"), "name\nalpha", noMarkdown},
        {"no markdown in pages", {"--file", pages, "--copy-markdown", "--copied-text-output", out("pages.md")}, 1, 0,
         out("pages.md"), nullptr, noMarkdown},
        {"output not writable", {"--file", table, "--xlsx-select-range", "0,0,1,1", "--copied-text-output", blocked}, 2, 1,
         blocked, nullptr, notWritten},
        {"pdf output not writable", {"--file", pdf, "--pdf-select-text", "0:0:5", "--copied-text-output", blocked}, 2, 1,
         blocked, nullptr, notWritten},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without --screenshot the delay only sets the pace of the checks, so a run that finishes
        // was ended by the checks themselves.
        const auto run = viewer_test::runViewer(QStringList(c.arguments) << "--screenshot-delay" << "2500");
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.constData();
        EXPECT_EQ(run.reportLines("COPY_CHECK").size(), c.reports);
        // A find must report even in the run whose Markdown copy came up empty, which shows that
        // one failed check does not cancel the rest.
        EXPECT_EQ(run.reportLines("FIND_CHECK").size(), c.arguments.contains("--find-text") ? 1 : 0);
        if (c.written) {
            EXPECT_TRUE(read(c.output).contains(c.written)) << read(c.output).constData();
        } else {
            // For the blocked path this also confirms that the viewer did not replace the plain
            // file with a folder.
            EXPECT_FALSE(QFile::exists(c.output));
        }
        // The two causes, no Markdown and no writable output, are told apart by their message as
        // well as by their code.
        if (!c.critical.isEmpty()) {
            EXPECT_TRUE(run.err.contains(c.critical)) << run.err.constData();
        }
    }
}

TEST_F(ViewerChecksProgramTest, WorkbookRangeCopySheetAndFind)
{
    const QString input = file(QStringLiteral("prices.xlsx"), viewer_test::workbook());
    // Rows 0 to 3 and columns 0 to 2. Cells are joined by tabs and rows by line breaks, with no
    // break after the last row. The sum row has no price, which leaves two tabs in a row and keeps
    // its total in the third column.
    auto run = check(input, {"--xlsx-select-range", "0,0,3,2", "--copied-text-output", out("cells.txt")});
    const QByteArray cells = read(out("cells.txt"));
    // Formatted numbers, and formulas evaluated where the file caches nothing.
    EXPECT_EQ(cells, QByteArray("item\tprice\ttotal\npear\t1.50\t3.00\nfig\t2.25\t4.50\nsum\t\t7.50"));
    // The bytes can be counted directly because the expected text is plain ASCII, one byte for
    // each of its 55 characters.
    const QString n = QString::number(cells.size());
    EXPECT_EQ(run.reportLines("COPY_CHECK"),
              QStringList {"COPY_CHECK kind=xlsx selected=1 copied=1 clipboardMatchesSelection=1 selectedChars=" + n
                           + " clipboardChars=" + n});

    // The sheet has to be switched before the checks run, or the range would come from the sheet
    // of the first run. The delay table orders them so: at a base of 1800, the sheet at 600 ms and
    // the checks at 1300 ms.
    run = check(input, {"--sheet-index", "1", "--find-text", "needle", "--xlsx-select-range", "0,0,1,0",
                        "--copied-text-output", out("notes.txt")});
    EXPECT_EQ(read(out("notes.txt")), QByteArray("needle here\nanother needle"));
    const QStringList found = run.reportLines("FIND_CHECK");
    ASSERT_EQ(found.size(), 1) << run.err.constData();
    // Only the start of the line is fixed here; the step count and the active text are left open.
    EXPECT_TRUE(found[0].startsWith(QStringLiteral("FIND_CHECK query=needle matches=2 "))) << qPrintable(found[0]);
}

TEST_F(ViewerChecksProgramTest, ImageCopyAndSave)
{
    // Width and height differ, so a report or a saved picture with the two swapped would fail.
    const QString input = file(QStringLiteral("photo.png"), viewer_test::pngBytes(16, 8, Qt::green));
    // The copy goes one folder deeper than the saved file, so its folder has to be created as
    // well.
    const auto run = check(input, {"--preview-only", "--copy-image", "--copied-image-output", out("copy/copy.png"),
                                   "--save-image-output", out("saved.png")});
    // The size of an encoded PNG is not known in advance, so the report is held against the file
    // on disk.
    const QString bytes = QString::number(QFileInfo(out("saved.png")).size());
    // The whole list is compared, so the copy must be reported before the save and nothing else
    // may be reported. The extra parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(run.reportLines("COPY_CHECK"),
              (QStringList {"COPY_CHECK kind=image copied=1 clipboardImage=1 width=16 height=8",
                            "COPY_CHECK kind=image-save saved=1 bytes=" + bytes}));
    EXPECT_EQ(QImage(out("copy/copy.png")).size(), QSize(16, 8));
    EXPECT_EQ(QImage(out("saved.png")).size(), QSize(16, 8));
}

TEST_F(ViewerChecksProgramTest, PdfProbeSelectionAndFind)
{
    const QString input = file(QStringLiteral("linked.pdf"), viewer_test::linkedPdf());
    // A probe point is page:x:y, with x and y as fractions of the page, and a selection is
    // page:start:count. The first point lies on a link and the second on an empty spot, so both
    // kinds of answer appear in the output. The longer delay of 2500 gives the PDF more time
    // before its checks run.
    const auto run = check(input, {"--pdf-probe", out("probe.txt"), "--pdf-probe-point", "0:0.2:0.11",
                                   "--pdf-probe-point", "0:0.9:0.9", "--pdf-select-text", "0:0:5",
                                   "--copied-text-output", out("selected.txt"), "--find-text", "Glimra"},
                           2500);
    EXPECT_EQ(run.reportLines("PDF_PROBE"), QStringList {"PDF_PROBE outline=2 points=2"});
    // Coordinates are written with three decimals, so 0.2 reads 0.200, and points keep the order
    // of the command line.
    EXPECT_EQ(read(out("probe.txt")),
              QByteArray("outline=2\nlink@0,0.200,0.110=https://example.com/\nlink@0,0.900,0.900=(none)"));
    // Five characters from position 0 of page 0 are "Hello".
    EXPECT_EQ(run.reportLines("COPY_CHECK"),
              QStringList {"COPY_CHECK kind=pdf selected=1 clipboardMatchesSelection=1 selectedChars=5 clipboardChars=5"});
    EXPECT_EQ(read(out("selected.txt")), QByteArray("Hello"));
    // Without --find-next no step is taken, yet the single match is already the active one.
    EXPECT_EQ(run.reportLines("FIND_CHECK"), QStringList {"FIND_CHECK query=Glimra matches=1 nextSteps=0 activeText=Glimra"});
}

} // namespace
