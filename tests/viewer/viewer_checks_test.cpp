/*
 * Calls the check functions directly, without starting the program, mostly on a preview that has
 * no file loaded. The functions report through info messages, so the fixture installs a message
 * handler that collects these lines in a shared list for the tests to compare. The system
 * clipboard is shared state too: SetUp empties it along with the list, and several expected values
 * depend on what a test puts there.
 */
#include "preview/preview_widget.h"
#include "tests/support/test_environment.h"
#include "tests/viewer/viewer_test_support.h"
#include "viewer/viewer_checks.h"
#include "viewer/viewer_probes.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// A function-local list, since the message handler is a plain function and cannot reach the
// members of the fixture.
QStringList& reports()
{
    static QStringList lines;
    return lines;
}

void captureInfo(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Other message types are dropped while the handler is installed, so warnings from Qt neither
    // reach the list nor the console.
    if (type == QtInfoMsg)
        reports().append(message);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Checks on a preview that shows nothing: every operation finds no view of
// its kind, and the report says so instead of failing.
class ViewerChecksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reports().clear();
        previous_ = qInstallMessageHandler(captureInfo);
        folder_ = glimra_test::makeTempDir(QStringLiteral("checks"));
        QGuiApplication::clipboard()->clear();
    }
    // The handler outlives the fixture unless it is put back, and would go on swallowing the
    // messages of later tests.
    void TearDown() override { qInstallMessageHandler(previous_); }

    QtMessageHandler previous_ = nullptr;
    QString folder_;
    PreviewWidget preview_;
};

TEST_F(ViewerChecksTest, WriteTextOutputReplacesAndMakesFolders)
{
    const QString path = folder_ + QStringLiteral("/new/inner/out.txt");
    writeTextOutput(path, QStringLiteral("first line that is long\nsecond"));
    // Shorter than the first text, so leftovers of it would show if the file were not truncated.
    // The umlaut must come out as the two UTF-8 bytes c3 a4.
    writeTextOutput(path, QStringLiteral("ä\nb"));
    EXPECT_EQ(readFile(path), QByteArray("\xc3\xa4\nb"));
    // An empty path and a path below a plain file cannot be written; the test asks only that both
    // calls return.
    writeTextOutput(QString(), QStringLiteral("nowhere"));
    writeTextOutput(glimra_test::writeFile(folder_ + QStringLiteral("/file"), "x") + QStringLiteral("/sub.txt"),
                    QStringLiteral("skipped"));
}

TEST_F(ViewerChecksTest, ImageCopyReportsWhateverTheClipboardHolds)
{
    // An empty clipboard yields no image, so no file may appear either.
    imageCopyForTesting(&preview_, folder_ + QStringLiteral("/none.png"));
    EXPECT_EQ(reports().last(), QStringLiteral("COPY_CHECK kind=image copied=0 clipboardImage=0 width=0 height=0"));
    EXPECT_FALSE(QFile::exists(folder_ + QStringLiteral("/none.png")));

    // An image another program left on the clipboard is reported and saved.
    QImage other(7, 5, QImage::Format_RGB32);
    other.fill(Qt::blue);
    QGuiApplication::clipboard()->setImage(other);
    const QString saved = folder_ + QStringLiteral("/made/copy.png");
    imageCopyForTesting(&preview_, saved);
    EXPECT_EQ(reports().last(), QStringLiteral("COPY_CHECK kind=image copied=0 clipboardImage=1 width=7 height=5"));
    EXPECT_EQ(QImage(saved).size(), QSize(7, 5));

    // The save check reports the size of a file left from before.
    const QString old = glimra_test::writeFile(folder_ + QStringLiteral("/old.png"), QByteArray(123, 'o'));
    // The preview has nothing to save, so saved=0, while bytes is the size found on disk: the 123
    // bytes written just above.
    imageSaveForTesting(&preview_, old);
    EXPECT_EQ(reports().last(), QStringLiteral("COPY_CHECK kind=image-save saved=0 bytes=123"));
}

TEST_F(ViewerChecksTest, TextChecksCompareWithTheClipboardAndWriteIt)
{
    // Without Markdown nothing is copied: no report, no output, and the run is told so.
    const QString output = folder_ + QStringLiteral("/copied.txt");
    // Nine characters, which return below as clipboardChars=9: a copy that finds nothing leaves
    // the clipboard as it was.
    QGuiApplication::clipboard()->setText(QStringLiteral("left over"));
    EXPECT_EQ(markdownCopyForTesting(&preview_, output), CopyOutcome::NothingCopied);
    EXPECT_TRUE(reports().isEmpty());
    EXPECT_FALSE(QFile::exists(output));

    // A range on a view that is no sheet copies nothing: reported, nothing written.
    EXPECT_EQ(xlsxCopyForTesting(&preview_, 0, 0, 1, 1, output), CopyOutcome::NothingCopied);
    EXPECT_EQ(reports().last(), QStringLiteral("COPY_CHECK kind=xlsx selected=0 copied=0 clipboardMatchesSelection=0 "
                                               "selectedChars=0 clipboardChars=9"));
    EXPECT_FALSE(QFile::exists(output));
}

TEST_F(ViewerChecksTest, FindReportsTheQueryUnchanged)
{
    // The %2 would be replaced or shift the other values if the query were put into the report
    // before a later arg() call.
    findTextForTesting(&preview_, QStringLiteral("two words %2"), 3);
    EXPECT_EQ(reports().last(), QStringLiteral("FIND_CHECK query=two words %2 matches=0 nextSteps=3 activeText="));
    emptyFindBarForTesting(&preview_);
    EXPECT_EQ(reports().last(), QStringLiteral("FIND_CHECK kind=empty-ui shown=1"));
}

TEST_F(ViewerChecksTest, PdfProbeWithoutAPdfView)
{
    const QString output = folder_ + QStringLiteral("/probe.txt");
    PdfProbeRequest request;
    request.previewWidget = &preview_;
    request.output = output;
    // Page, x and y of each point. The second names a page other than the first, and without a PDF
    // both get "(none)".
    request.points = {{0, 0.5, 0.25}, {2, 1.0, 0.0}};
    pdfProbeForTesting(request);
    EXPECT_EQ(reports().last(), QStringLiteral("PDF_PROBE outline=0 points=2"));
    EXPECT_EQ(readFile(output), QByteArray("outline=0\nlink@0,0.500,0.250=(none)\nlink@2,1.000,0.000=(none)"));

    // Without points only the outline line remains, with no line break after it, and it replaces
    // the longer text of the first probe.
    request.points.clear();
    pdfProbeForTesting(request);
    EXPECT_EQ(readFile(output), QByteArray("outline=0"));
    EXPECT_EQ(pdfProbeText(3, {{1, 0.1234, 0.9}}, {QStringLiteral("page:2")}),
              QStringLiteral("outline=3\nlink@1,0.123,0.900=page:2"));

    PdfSelectionRequest selection;
    selection.previewWidget = &preview_;
    selection.wordPage = 0;
    selection.copiedTextOutput = output;
    // The probe wrote to this same path, so the file must go before its absence can prove
    // anything.
    QFile::remove(output);
    EXPECT_EQ(pdfSelectTextForTesting(selection), CopyOutcome::NothingCopied);
    // Selection and clipboard are both empty and so count as matching. Only selected=0 and the
    // outcome show that nothing was copied.
    EXPECT_EQ(reports().last(),
              QStringLiteral("COPY_CHECK kind=pdf selected=0 clipboardMatchesSelection=1 selectedChars=0 clipboardChars=0"));
    EXPECT_FALSE(QFile::exists(output));
}

} // namespace
