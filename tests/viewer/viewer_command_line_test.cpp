// The viewer's command line as scripts meet it: every run ends by itself
// with its code and its line on standard error, and writes nothing outside
// its home and its output folder.

#include "tests/support/test_environment.h"
#include "tests/support/zip_fixture.h"
#include "tests/viewer/viewer_test_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// The smallest package these runs need: a root relationship that points to the main document part,
// and one paragraph in that part.
QByteArray oneParagraphDocx()
{
    return zip_fixture::build(
        {{"_rels/.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
                         "officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
         {"word/document.xml", "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                               "<w:body><w:p><w:r><w:t>words</w:t></w:r></w:p></w:body></w:document>"}});
}

// Runs the real program once per table row. Each row is judged by its exit code and message, and
// the folders are inspected at the end for anything left behind by the whole series.
TEST(ViewerCommandLineTest, EachCommandEndsWithItsCodeAndItsLine)
{
    const QString root = glimra_test::makeTempDir(QStringLiteral("commands"));
    const QString home = root + QStringLiteral("/home");
    const QString in = root + QStringLiteral("/in");
    const QString out = root + QStringLiteral("/out");
    const QString temp = root + QStringLiteral("/tmp");
    // The four folders are all that root may hold, which the last expectation relies on.
    for (const QString& folder : {home, in, out, temp})
        QDir().mkpath(folder);
    QFile::setPermissions(home, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString docx = glimra_test::writeFile(in + QStringLiteral("/letter.docx"), oneParagraphDocx());
    const QString book = glimra_test::writeFile(in + QStringLiteral("/book.xlsx"), viewer_test::workbook());
    const QString pdf = glimra_test::writeFile(in + QStringLiteral("/paper.pdf"), viewer_test::linkedPdf());
    // A page without a text layer, as a scan has it.
    const QString scan = glimra_test::writeFile(in + QStringLiteral("/scan.pdf"), viewer_test::linkedPdf(""));
    // Shared by the rows that try to copy something. None of them succeeds, so the file must stay
    // absent after each run.
    const QString copied = out + QStringLiteral("/copied.txt");

    // In this table 2 stands for arguments that cannot be understood, such as a range with two
    // numbers instead of four. 1 stands for well-formed arguments that the file cannot satisfy,
    // such as page 99 of the short PDF or a cell range in a Word document.
    const struct {
        QStringList arguments;
        int exitCode;
        QByteArray said;  // on standard error; for --help on standard output
    } cases[] = {
        {{"--file", docx, "--xlsx-select-range", "0,0,1,1", "--copied-text-output", copied}, 1,
         "--xlsx-select-range: nothing was copied"},
        {{"--file", scan, "--pdf-select-text", "0:0:5", "--copied-text-output", copied}, 1,
         "--pdf-select-text: nothing was copied"},
        {{"--file", pdf, "--pdf-select-text", "99:0:5", "--copied-text-output", copied}, 1,
         "--pdf-select-text: nothing was copied"},
        {{"--file", pdf, "--pdf-select-text", "abc"}, 2, "--pdf-select-text: expected page:start:count"},
        {{"--file", book, "--xlsx-select-range", "1,2"}, 2, "--xlsx-select-range: expected row1,col1,row2,col2"},
        {{"--file", pdf, "--bogus-option"}, 2, "unknown option --bogus-option"},
        {{"--help"}, 0, "usage: GlimraSettings --viewer"},
        {{"--file", pdf, "--screenshot", out + "/shot.png", "--screenshot-delay", "300"}, 0, ""},
        {{"--file", pdf, "--dump-html", out + "/page.html"}, 1,
         "--dump-html: this dump is for Word, Excel and PowerPoint 97-2003 files; " + QFile::encodeName(pdf)
             + " (it is a PDF file)"},
        {{"--file", docx, "--dump-model", out + "/model.json"}, 1,
         "--dump-model: this dump is for Word, Excel and PowerPoint 97-2003 files; " + QFile::encodeName(docx)
             + " (it is a DOCX file)"},
        {{"--file", pdf, "--dump-office-pages", out + "/pages"}, 1,
         "--dump-office-pages: " + QFile::encodeName(pdf) + " is not an Office document"},
    };
    // No display, a home and a temporary folder of the runs' own.
    const QProcessEnvironment environment = glimra_test::privateProgramEnvironment(home, temp);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(viewer_test::programPath(), QStringList {QStringLiteral("--viewer")} + c.arguments);
        // Fatal: a run that hangs for a minute stops the series, and the QProcess destructor then
        // kills the program.
        ASSERT_TRUE(process.waitForFinished(60000)) << "the run did not end by itself";
        // A crash is checked apart from the code, because the exit code means nothing unless the
        // program ended normally.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), c.exitCode);
        const QByteArray err = process.readAllStandardError();
        // Help is the answer that was asked for and goes to standard output; the other rows look
        // for their text on standard error.
        const QByteArray said = c.arguments.contains(QStringLiteral("--help")) ? process.readAllStandardOutput() : err;
        EXPECT_TRUE(said.contains(c.said)) << err.constData();
        EXPECT_FALSE(QFile::exists(copied)) << "nothing copied, nothing written";
    }
    EXPECT_FALSE(QImage(out + QStringLiteral("/shot.png")).isNull()) << "a picture made without a display";
    // A refused dump must not leave an empty output folder behind.
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("/pages")));
    // Temporary files have to be gone after every kind of ending, the refused runs included.
    EXPECT_TRUE(QDir(temp).isEmpty()) << QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString();
    // Hidden entries are listed as well, so a dot file or settings folder placed beside the home
    // folder would show. The list is sorted by name, which is why the expected names are in
    // alphabetical order.
    EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({QStringLiteral("home"), QStringLiteral("in"), QStringLiteral("out"), QStringLiteral("tmp")}));
}

} // namespace
