/*
 * Runs the command-line dumps on small files built in a temporary folder and checks the exit code,
 * the file written and the critical messages logged. The fixture installs the renderers and a
 * message handler that collects critical messages in one shared list, so tests with several runs
 * clear that list where they count messages again. Code 2 means a missing input or an unwritable
 * output, 1 a document that could not be read as the dump needs, and 0 success. When reading and
 * writing both fail, 1 wins.
 */
#include "core/renderer_registry.h"
#include "renderers/install_renderers.h"
#include "tests/support/legacy_fixture.h"
#include "tests/support/test_environment.h"
#include "tests/support/word_fixture.h"
#include "tests/viewer/viewer_test_support.h"
#include "viewer/dump_commands.h"
#include "viewer/viewer_options.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Qt's message handler is a plain function pointer with no context argument, so handler and tests
// have to meet in static state. Returning a reference lets a test clear the same list that the
// handler fills.
QStringList& capturedCriticals()
{
    static QStringList messages;
    return messages;
}

// Warnings, debug and info messages are dropped while this is installed, since nothing is passed
// on to the previous handler.
void captureCritical(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg)
        capturedCriticals().append(message);
}

class DumpCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Renderers are installed before the handler is swapped, so whatever that step logs cannot
        // end up in the list a test compares.
        installGlimraRenderers();
        capturedCriticals().clear();
        // The handler is global to the process and would outlast the test, so the one it replaces
        // is kept for TearDown.
        previous_ = qInstallMessageHandler(captureCritical);
        folder_ = glimra_test::makeTempDir(QStringLiteral("dump"));
    }
    // GoogleTest also calls this after a failed ASSERT in the test body, so an aborted test still
    // gives the old handler back.
    void TearDown() override { qInstallMessageHandler(previous_); }

    QString file(const QString& name, const QByteArray& bytes) { return glimra_test::writeFile(folder_ + '/' + name, bytes); }
    // A file that cannot be opened reads as empty bytes, so checks on the content fail instead of
    // the helper itself.
    QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QtMessageHandler previous_ = nullptr;
    QString folder_;
};

// One row of the format report table: a file to write and the values expected in its JSON report.
// The two format fields are kept apart because the name and the bytes are judged separately and
// may disagree.
struct ReportCase {
    const char* name;
    QByteArray bytes;
    const char* suffix;
    const char* suffixFormat;
    const char* contentFormat;
    // True only when the bytes are recognised as a format other than the suffix's. Unrecognised
    // bytes do not count: table.csv expects "csv" against "unknown" and still false.
    bool overrides;
    const char* renderer;
};

TEST_F(DumpCommandsTest, FormatReportNamesSuffixContentAndRenderer)
{
    const QByteArray pdf = viewer_test::linkedPdf();
    // The first row is a PDF named .docx: suffix format "docx", content format "pdf", override
    // true, and the PDF renderer is chosen by content. "paper.PDF" shows the suffix reported in
    // lower case. The picture, code and Markdown rows have a renderer although both formats are
    // "unknown", so a renderer does not depend on the catalog formats; "notes" has no suffix and
    // gets an empty renderer name.
    const std::vector<ReportCase> cases = {
        {"report.docx", pdf, "docx", "docx", "pdf", true, "PDF"},
        {"paper.PDF", pdf, "pdf", "pdf", "pdf", false, "PDF"},
        {"table.csv", "a,b\n1,2\n", "csv", "csv", "unknown", false, "CSV Spreadsheet"},
        {"notes", "plain words\n", "", "unknown", "unknown", false, ""},
        {"picture.png", viewer_test::pngBytes(4, 3, Qt::red), "png", "unknown", "unknown", false, "Image"},
        {"main.cpp", "int main() { return 0; }\n", "cpp", "unknown", "unknown", false, "Code"},
        {"readme.md", "# Title\n\nText.\n", "md", "unknown", "unknown", false, "Markdown"},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(QString::fromLatin1(c.name), c.bytes);
        const QJsonObject report = viewer_test::parseObject(formatReportJson(path));
        EXPECT_EQ(report.value("suffix").toString(), QLatin1String(c.suffix));
        EXPECT_EQ(report.value("suffixFormat").toString(), QLatin1String(c.suffixFormat));
        EXPECT_EQ(report.value("contentFormat").toString(), QLatin1String(c.contentFormat));
        EXPECT_EQ(report.value("contentOverridesSuffix").toBool(), c.overrides);
        EXPECT_EQ(report.value("renderer").toString(), QLatin1String(c.renderer));
        EXPECT_EQ(report.value("file").toString(), path);
        EXPECT_EQ(report.value("schemaVersion").toInt(), 1);
        // Both error keys are left out on success rather than written empty, so a reader can test
        // for their presence.
        EXPECT_FALSE(report.contains("error"));
        EXPECT_FALSE(report.contains("errorCode"));
    }
}

TEST_F(DumpCommandsTest, UnreadableHeadGivesAnIoErrorAndTheSuffixFormat)
{
    const QString path = viewer_test::unreadableFile(folder_ + QStringLiteral("/locked.pdf"));
    const QByteArray json = formatReportJson(path);
    const QJsonObject report = viewer_test::parseObject(json);
    EXPECT_EQ(report.value("errorCode").toString(), QStringLiteral("io"));
    EXPECT_FALSE(report.value("error").toString().isEmpty());
    // With no bytes to judge, the content format falls back to the suffix's, which is also why no
    // override can be reported.
    EXPECT_EQ(report.value("contentFormat").toString(), report.value("suffixFormat").toString());
    EXPECT_FALSE(report.value("contentOverridesSuffix").toBool());
    // Written indented with sorted keys.
    EXPECT_LT(json.indexOf("\"contentFormat\""), json.indexOf("\"error\""));
    // The search strings include both quotes, so "error" cannot match the start of "errorCode" and
    // the positions belong to distinct keys.
    EXPECT_LT(json.indexOf("\"errorCode\""), json.indexOf("\"file\""));
    EXPECT_TRUE(json.contains("\n    \"suffix\""));
}

TEST_F(DumpCommandsTest, FormatDumpExitCodesAndMessages)
{
    const QString input = file(QStringLiteral("a.csv"), "x,y\n");
    // An ordinary file used as if it were a folder in an output path: nothing can be created
    // beneath it, so opening the output has to fail.
    const QString blocker = file(QStringLiteral("blocker"), "not a folder");
    struct Case {
        const char* name;
        QString input;
        QString output;
        int code;
        QString message;
    };
    // Neither "new" nor "deeper" exists yet, so this row passes only if the dump creates the whole
    // chain of parent folders.
    const QString nested = folder_ + QStringLiteral("/new/deeper/report.json");
    // Input problems are reported before any output is tried, and a folder counts as "file not
    // found". /dev/full is a Linux device that opens normally and fails on writing, which covers
    // the error that comes after a successful open. The last row spells the input as "/./a.csv",
    // so a plain text comparison of the two paths would not notice that they are the same file.
    const std::vector<Case> cases = {
        {"no input", QString(), QStringLiteral("-"), 2, QStringLiteral("--dump-format requires --file")},
        {"missing input", QStringLiteral("nowhere/x.csv"), QStringLiteral("-"), 2,
         QStringLiteral("--dump-format: file not found: nowhere/x.csv")},
        {"folder as input", folder_, QStringLiteral("-"), 2, QStringLiteral("--dump-format: file not found: ") + folder_},
        {"output folders made", input, nested, 0, QString()},
        {"output under a file", input, blocker + QStringLiteral("/r.json"), 2,
         QStringLiteral("--dump-format: cannot write ") + blocker + QStringLiteral("/r.json")},
        {"write fails after open", input, QStringLiteral("/dev/full"), 2,
         QStringLiteral("--dump-format: cannot write /dev/full")},
        {"output is the input", input, folder_ + QStringLiteral("/./a.csv"), 2,
         QStringLiteral("--dump-format: cannot write ") + folder_ + QStringLiteral("/./a.csv")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list outlives each row, and the comparison below is with the whole list, so a
        // leftover message would fail the next row.
        capturedCriticals().clear();
        EXPECT_EQ(dumpFormatReport(c.input, c.output), c.code);
        if (c.message.isEmpty())
            EXPECT_TRUE(capturedCriticals().isEmpty());
        else
            EXPECT_EQ(capturedCriticals(), QStringList {c.message});
    }
    EXPECT_EQ(viewer_test::parseObject(read(nested)).value("suffix").toString(), QStringLiteral("csv"));
    // The row that names the input as its output must have been refused before the file was
    // truncated, so its four bytes are still there.
    EXPECT_EQ(read(input), QByteArray("x,y\n"));

    // An existing output is replaced, not appended to.
    file(QStringLiteral("old.json"), QByteArray(5000, 'x'));
    EXPECT_EQ(dumpFormatReport(input, folder_ + QStringLiteral("/old.json")), 0);
    // The old file was 5000 x's; if the dump overwrote the beginning without truncating, a long
    // run of them would remain after the report.
    EXPECT_FALSE(read(folder_ + QStringLiteral("/old.json")).contains("xxxxxxxxxx"));
}

TEST_F(DumpCommandsTest, ModelDumpsTakeTheirFailurePaths)
{
    // The compound-file signature and then nothing: a damaged 97-2003 file.
    const QByteArray damaged = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "torn";
    const QString input = file(QStringLiteral("old.doc"), damaged);
    const QString output = folder_ + QStringLiteral("/out/model.json");

    // A parse failure still produces output: the missing "out" folder is created and a small JSON
    // object takes the place of the model, while the exit code tells the caller that it is not
    // one.
    EXPECT_EQ(dumpLegacyModel(input, output), 1);
    const QJsonObject failure = viewer_test::parseObject(read(output));
    EXPECT_EQ(failure.keys(), (QStringList {"error", "kind", "schemaVersion"}));
    EXPECT_EQ(failure.value("kind").toString(), QStringLiteral("Unknown"));
    EXPECT_EQ(failure.value("schemaVersion").toInt(), 1);
    ASSERT_EQ(capturedCriticals().size(), 1);
    // The log line is the prefix plus the same text as the JSON "error" value, so the two reports
    // of one failure cannot drift apart.
    EXPECT_EQ(capturedCriticals()[0], QStringLiteral("--dump-model: parse failed: ") + failure.value("error").toString());

    // An unwritable output still gives 1, and only the parse failure is reported.
    capturedCriticals().clear();
    // The input is a file, so a path below it cannot be opened. The parse failure decides the
    // code, which is why this gives 1 and not the 2 of a write failure alone.
    EXPECT_EQ(dumpLegacyModel(input, input + QStringLiteral("/x.json")), 1);
    ASSERT_EQ(capturedCriticals().size(), 1);
    EXPECT_TRUE(capturedCriticals()[0].startsWith(QStringLiteral("--dump-model: parse failed: ")));

    // The failure object never replaces the document being read.
    EXPECT_EQ(dumpLegacyModel(input, input), 1);
    EXPECT_EQ(read(input), damaged);

    // The call is held in a std::function so that it runs inside the loop, after the message list
    // is cleared; the files a.doc and b.xls are also written only at that moment.
    struct Case {
        const char* name;
        std::function<int()> run;
        int code;
        QString prefix;
    };
    // Shared by nearly all rows and checked once at the end: none of these failures may leave a
    // file here. The b.xls row runs the model dump, which writes a failure object, so it has an
    // output path of its own.
    const QString unused = folder_ + QStringLiteral("/unused.json");
    // The rows without a file expect 2 and the others 1. The messages differ by command: two dumps
    // say "requires --file", while the docx and HTML dumps say "file not found" with an empty
    // name. The HTML dump made through the model keeps the "--dump-html" prefix although it parses
    // the same way as the model dump.
    const std::vector<Case> cases = {
        {"model without file", [&] { return dumpLegacyModel(QString(), unused); }, 2,
         QStringLiteral("--dump-model requires --file")},
        {"docmodel without file", [&] { return dumpLegacyDocModel(QString(), unused); }, 2,
         QStringLiteral("--dump-docmodel requires --file")},
        {"docx model without file", [&] { return dumpDocxModel(QString(), unused); }, 2,
         QStringLiteral("--dump-docx-model: file not found: ")},
        {"html without file", [&] { return dumpLegacyHtml(QString(), unused, false); }, 2,
         QStringLiteral("--dump-html: file not found: ")},
        {"docmodel parse", [&] { return dumpLegacyDocModel(input, unused); }, 1,
         QStringLiteral("--dump-docmodel: parse failed: ")},
        {"docx build", [&] { return dumpDocxModel(input, unused); }, 1, QStringLiteral("--dump-docx-model: build failed: ")},
        {"model html uses the html prefix", [&] { return dumpLegacyHtml(input, unused, true); }, 1,
         QStringLiteral("--dump-html: parse failed: ")},
        {"another format is named", [&] { return dumpLegacyHtml(file(QStringLiteral("a.doc"), "%PDF-1.4\n"), unused, false); },
         1, QStringLiteral("--dump-html: this dump is for Word, Excel and PowerPoint 97-2003 files; ") + folder_
                + QStringLiteral("/a.doc (it is a PDF file)")},
        {"no format at all", [&] { return dumpLegacyModel(file(QStringLiteral("b.xls"), "plain text"), folder_ + "/b.json"); }, 1,
         QStringLiteral("--dump-model: this dump is for Word, Excel and PowerPoint 97-2003 files; ") + folder_
             + QStringLiteral("/b.xls (its format is none of the document formats)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        capturedCriticals().clear();
        EXPECT_EQ(c.run(), c.code);
        // A fatal check, because the next line indexes the first message and an empty list would
        // be read out of bounds.
        ASSERT_EQ(capturedCriticals().size(), 1);
        EXPECT_TRUE(capturedCriticals()[0].startsWith(c.prefix)) << qPrintable(capturedCriticals()[0]);
    }
    EXPECT_FALSE(QFile::exists(unused));
}

TEST_F(DumpCommandsTest, OnlyTheFirstRequestedDumpRuns)
{
    ViewerOptions options;
    options.file = file(QStringLiteral("a.csv"), "1,2\n");
    options.dumpModel = folder_ + QStringLiteral("/model.json");
    options.dumpFormat = folder_ + QStringLiteral("/format.json");
    // Starts at a value no dump returns, so the check below fails if the code is never stored.
    int code = -1;
    ASSERT_TRUE(runRequestedDump(options, &code));
    // The input is a CSV, which the legacy model dump cannot read, so this is 1. The model file
    // exists all the same, holding the failure object, and the format dump is not tried as a
    // fallback.
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(QFile::exists(options.dumpModel));
    EXPECT_FALSE(QFile::exists(options.dumpFormat));

    // With the model request gone, the format dump is next in line, and it accepts a CSV, so the
    // code changes to 0.
    options.dumpModel.clear();
    ASSERT_TRUE(runRequestedDump(options, &code));
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(QFile::exists(options.dumpFormat));

    options.dumpFormat.clear();
    // False means that no dump was requested; the code is then of no interest and is not checked.
    EXPECT_FALSE(runRequestedDump(options, &code));
}

// A .doc of one paragraph, and an .xls of one number.
QByteArray wordFile(const QString& text)
{
    word_fixture::Document source;
    word_fixture::Paragraph paragraph;
    paragraph.text = text;
    source.paragraphs.push_back(paragraph);
    return word_fixture::buildFile(source);
}

QByteArray workbookFile()
{
    return biff_fixture::xlsFile(
        biff_fixture::workbookStream(QByteArray(), {{QStringLiteral("S"), biff_fixture::number(0, 0, 1)}}));
}

TEST_F(DumpCommandsTest, LegacyModelDumpWritesTheRecord)
{
    using namespace ppt_fixture;
    const QByteArray png = word_fixture::pngPicture(3, 3);
    // Two texts and one picture on a single slide. The first text carries angle brackets, and the
    // first one becomes the SlideTitle block checked below.
    const QByteArray deck = documentContainer(QByteArray())
        + slide(textChars(QStringLiteral("Quarter <one>")) + textChars(QStringLiteral("Sales rose")) + pictureShape(0, 0, 576, 576, 1));
    const QString input = file(QStringLiteral("deck.ppt"), pptFile(deck, pngBlip(png)));
    const QString output = folder_ + QStringLiteral("/new/folder/model.json");
    EXPECT_EQ(dumpLegacyModel(input, output), 0);
    EXPECT_TRUE(capturedCriticals().isEmpty());
    const QByteArray text = read(output);
    // Pins the layout as well as the data: four-space indentation and "blocks" as the first key,
    // since keys are sorted.
    EXPECT_TRUE(text.startsWith("{\n    \"blocks\": [")) << text.left(40).toStdString();
    const QJsonObject model = viewer_test::parseObject(text);
    EXPECT_EQ(model.value("kind").toString(), QStringLiteral("PowerPoint 97-2003"));
    // The title is the file's base name, "deck" from deck.ppt, not the text of the first slide.
    EXPECT_EQ(model.value("title").toString(), QStringLiteral("deck"));
    EXPECT_EQ(model.value("imageCount").toInt(), 1);
    EXPECT_EQ(model.value("schemaVersion").toInt(), 1);
    const QJsonObject picture = model.value("slideImages").toArray().at(0).toObject();
    EXPECT_EQ(picture.value("format").toString(), QStringLiteral("png"));
    // The same length as the source picture, so the embedded PNG was taken out without its record
    // header or other padding.
    EXPECT_EQ(picture.value("byteCount").toInt(), png.size());
    EXPECT_EQ(model.value("blocks").toArray().at(0).toObject().value("type").toString(), QStringLiteral("SlideTitle"));

    // An output that cannot be opened.
    EXPECT_EQ(dumpLegacyModel(input, input + QStringLiteral("/x.json")), 2);
    ASSERT_EQ(capturedCriticals().size(), 1);
    EXPECT_EQ(capturedCriticals()[0], QStringLiteral("--dump-model: cannot write ") + input + QStringLiteral("/x.json"));
}

TEST_F(DumpCommandsTest, LegacyHtmlDumpsWriteThePages)
{
    const QString doc = file(QStringLiteral("letter.doc"), wordFile(QStringLiteral("A & B")));
    const QString page = folder_ + QStringLiteral("/page.html");
    // The last argument chooses the route: false renders the legacy record directly, true goes
    // through the adapted document model. Both must give the same heading and escape "A & B" as "A
    // &amp; B".
    EXPECT_EQ(dumpLegacyHtml(doc, page, false), 0);
    QString html = QString::fromUtf8(read(page));
    EXPECT_TRUE(html.startsWith(QStringLiteral("<html><head><style>body{")));
    EXPECT_TRUE(html.contains(QStringLiteral("<h2>letter</h2><p>Word 97-2003</p>")));
    EXPECT_TRUE(html.contains(QStringLiteral("A &amp; B")));

    const QString modelPage = folder_ + QStringLiteral("/model.html");
    EXPECT_EQ(dumpLegacyHtml(doc, modelPage, true), 0);
    html = QString::fromUtf8(read(modelPage));
    EXPECT_TRUE(html.contains(QStringLiteral("<h2>letter</h2><p>Word 97-2003</p>")));
    EXPECT_TRUE(html.contains(QStringLiteral("A &amp; B")));

    // A workbook's model page carries the adaptation's warning.
    const QString book = file(QStringLiteral("book.xls"), workbookFile());
    // Reuses the page of the previous run, so the warning can only be found if the file was
    // rewritten.
    EXPECT_EQ(dumpLegacyHtml(book, modelPage, true), 0);
    EXPECT_TRUE(QString::fromUtf8(read(modelPage)).contains(QStringLiteral("adaptLegacyDocument:")));

    // Naming the input as the output is refused with 2, the same code as an output that cannot be
    // opened.
    EXPECT_EQ(dumpLegacyHtml(doc, doc, true), 2);
    ASSERT_EQ(capturedCriticals().size(), 1);
    EXPECT_EQ(capturedCriticals()[0], QStringLiteral("--dump-html: cannot write ") + doc);
}

TEST_F(DumpCommandsTest, DocModelDumpAdaptsLegacyWord)
{
    const QString doc = file(QStringLiteral("letter.doc"), wordFile(QStringLiteral("Adapted text")));
    const QString output = folder_ + QStringLiteral("/docmodel.json");
    EXPECT_EQ(dumpLegacyDocModel(doc, output), 0);
    QJsonObject model = viewer_test::parseObject(read(output));
    EXPECT_EQ(model.value("schemaVersion").toInt(), 1);
    EXPECT_EQ(model.value("sections").toArray().size(), 1);
    EXPECT_TRUE(QString::fromUtf8(read(output)).contains(QStringLiteral("Adapted text")));

    // A workbook gives the empty model with the adaptation's warning, and 0.
    const QString book = file(QStringLiteral("book.xls"), workbookFile());
    // A workbook parses correctly and merely has no adapted form, so this is a success with a
    // warning, not a failure. The warning is looked up as the last entry, so others may come
    // before it.
    EXPECT_EQ(dumpLegacyDocModel(book, output), 0);
    model = viewer_test::parseObject(read(output));
    EXPECT_TRUE(model.value("sections").toArray().isEmpty());
    EXPECT_TRUE(model.value("warnings").toArray().last().toString().startsWith(QStringLiteral("adaptLegacyDocument:")));
    EXPECT_TRUE(capturedCriticals().isEmpty());
}

} // namespace

// The report names the renderer the window shows a file with: a .doc goes to
// the Office renderer's model pages unless the entry or the Office preview
// mode says otherwise.
TEST_F(DumpCommandsTest, FormatReportOfAWordFileNamesTheWindowsRenderer)
{
    const QString path = file(QStringLiteral("letter.doc"), wordFile(QStringLiteral("Dear reader")));
    // The two settings are varied one at a time against the default. Either "0" for the first or
    // "auto" for the second is enough to move the file away from the model pages.
    const struct {
        const char* docViaModel; // GLIMRA_DOC_VIA_MODEL, null = unset
        const char* mode;        // GLIMRA_OFFICE_PREVIEW_MODE, null = unset
        bool modelPages;
    } cases[] = {
        {nullptr, nullptr, true},
        {"0", nullptr, false},
        {nullptr, "auto", false},
    };
    for (const auto& c : cases) {
        // Each row sets or removes both variables, so a value from the row before cannot carry
        // over: the third row needs the first variable unset again after "0".
        c.docViaModel ? qputenv("GLIMRA_DOC_VIA_MODEL", c.docViaModel) : qunsetenv("GLIMRA_DOC_VIA_MODEL");
        c.mode ? qputenv("GLIMRA_OFFICE_PREVIEW_MODE", c.mode) : qunsetenv("GLIMRA_OFFICE_PREVIEW_MODE");
        const QJsonObject report = viewer_test::parseObject(formatReportJson(path));
        const IRenderer* office = RendererRegistry::instance().stepRenderer(RendererStep::Office);
        ASSERT_NE(office, nullptr);
        // Compares two booleans, so the row also fails when the Office renderer is named although
        // modelPages is false.
        EXPECT_EQ(report.value("renderer").toString() == office->name(), c.modelPages)
            << report.value("renderer").toString().toStdString();
        if (!c.modelPages) {
            EXPECT_EQ(report.value("renderer").toString(), QStringLiteral("Legacy Word Document"));
        }
    }
    // The environment belongs to the process, so the variables are removed for the tests that run
    // afterwards.
    qunsetenv("GLIMRA_DOC_VIA_MODEL");
    qunsetenv("GLIMRA_OFFICE_PREVIEW_MODE");
}
