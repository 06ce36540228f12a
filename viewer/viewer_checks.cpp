/*
 * Runs scripted copy, save and find checks against a live preview and reports what came of them. A
 * copy check drives the preview through one of its test calls, then reads the system clipboard
 * back, so the figures describe what a paste would give. They go to the log and to a report line
 * of key=value fields. The Markdown and cell checks also return a CopyOutcome, which depends on
 * whether something was copied and whether the text file could be written. The clipboard is shared
 * with the whole session, so each check reads it straight after its own copy.
 */
#include "viewer/viewer_checks.h"

#include "core/log.h"
#include "preview/preview_widget.h"

#include <QClipboard>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

namespace {

QClipboard* clipboard()
{
    return QGuiApplication::clipboard();
}

// The Markdown and active-text checks differ only in the operation and their names.
bool textCopyCheck(const QString& copied, const char* tag, const char* kind, const QString& copiedTextOutput)
{
    // Sizes are QString lengths, so they count UTF-16 units: a copied "ab" against a clipboard of
    // "abc" reports match 0, 2 expected and 3 found.
    const QString clip = clipboardText();
    const bool match = copied == clip;
    writeLog(L"GlimraView", QStringLiteral("%1 clipboardMatchesExpected=%2 expectedChars=%3 clipboardChars=%4")
                                .arg(QLatin1String(tag), flagText(match))
                                .arg(copied.size())
                                .arg(clip.size()));
    emitReportLine(QStringLiteral("COPY_CHECK kind=%1 clipboardMatchesExpected=%2 expectedChars=%3 clipboardChars=%4")
                       .arg(QLatin1String(kind), flagText(match))
                       .arg(copied.size())
                       .arg(clip.size()));
    // The file receives the clipboard's text, not the text the preview returned. The result tells
    // only whether that write worked; a mismatch shows in the report line alone.
    return writeTextOutput(copiedTextOutput, clip);
}

} // namespace

QString clipboardText()
{
    QClipboard* board = clipboard();
    return board ? board->text(QClipboard::Clipboard) : QString();
}

QString flagText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

void makeParentFolder(const QString& path)
{
    // A relative path is resolved against the current directory: "out/a.txt" run from /work makes
    // /work/out. An existing folder is no error for mkpath.
    const QString folder = QFileInfo(path).absolutePath();
    if (!folder.isEmpty())
        QDir().mkpath(folder);
}

void emitReportLine(const QString& line)
{
    // Without noquote, QDebug would wrap the line in quotes and escape characters inside it, which
    // would change the report for whoever parses it.
    qInfo().noquote() << line;
}

bool writeTextOutput(const QString& path, const QString& text)
{
    if (path.isEmpty())
        return true;
    makeParentFolder(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    const QByteArray bytes = text.toUtf8();
    // QFile buffers writes, so a full disk may only show when the buffer is flushed; both the byte
    // count and the flush have to succeed.
    return file.write(bytes) == bytes.size() && file.flush();
}

void imageCopyForTesting(PreviewWidget* preview, const QString& copiedImageOutput)
{
    const bool copied = preview->copyImageForTesting();
    QClipboard* board = clipboard();
    const QImage image = board ? board->image(QClipboard::Clipboard) : QImage();
    // No clipboard and a clipboard without an image both end as a null image, reported as
    // clipboardImage=0 with size 0x0.
    const bool present = !image.isNull();
    const int width = present ? image.width() : 0;
    const int height = present ? image.height() : 0;
    writeLog(L"GlimraView", QStringLiteral("imageCopyForTesting copied=%1 clipboardImage=%2 size=%3x%4")
                                .arg(flagText(copied), flagText(present))
                                .arg(width)
                                .arg(height));
    emitReportLine(QStringLiteral("COPY_CHECK kind=image copied=%1 clipboardImage=%2 width=%3 height=%4")
                       .arg(flagText(copied), flagText(present))
                       .arg(width)
                       .arg(height));
    // Without an image the output path is not touched, not even its folders. QImage picks the file
    // format from the path's suffix.
    if (!copiedImageOutput.isEmpty() && present) {
        makeParentFolder(copiedImageOutput);
        image.save(copiedImageOutput);
    }
}

void imageSaveForTesting(PreviewWidget* preview, const QString& saveImageOutput)
{
    const bool saved = preview->saveImageForTesting(saveImageOutput);
    // Created after the save, so that size and existence are those of the file now on disk. The
    // byte count stands beside the preview's own verdict, and a missing file counts as 0.
    const QFileInfo info(saveImageOutput);
    const qint64 bytes = info.exists() ? info.size() : 0;
    writeLog(L"GlimraView", QStringLiteral("imageSaveForTesting saved=%1 size=%2 path=%3")
                                .arg(flagText(saved))
                                .arg(bytes)
                                .arg(saveImageOutput));
    emitReportLine(QStringLiteral("COPY_CHECK kind=image-save saved=%1 bytes=%2").arg(flagText(saved)).arg(bytes));
}

CopyOutcome writtenOrNot(bool written)
{
    return written ? CopyOutcome::Written : CopyOutcome::NotWritten;
}

CopyOutcome markdownCopyForTesting(PreviewWidget* preview, const QString& copiedTextOutput)
{
    const QString copied = preview->copyMarkdownForTesting();
    // Tested before the comparison, because an empty text would equal an empty clipboard and count
    // as a match.
    if (copied.isEmpty()) {
        writeLog(L"GlimraView", QStringLiteral("markdownCopyForTesting nothingCopied=1"));
        qCritical("--copy-markdown: the preview has no Markdown to copy");
        return CopyOutcome::NothingCopied;
    }
    return writtenOrNot(textCopyCheck(copied, "markdownCopyForTesting", "markdown", copiedTextOutput));
}

void activeTextCopyForTesting(PreviewWidget* preview, const QString& copiedTextOutput)
{
    // The result is dropped since this check does not end the run; an empty copy is still
    // reported, and the output is still written.
    textCopyCheck(preview->copyActiveTextForTesting(), "activeTextCopyForTesting", "active-text", copiedTextOutput);
}

void findTextForTesting(PreviewWidget* preview, const QString& findText, int findNextSteps)
{
    const int matches = preview->setFindQueryForTesting(findText);
    // With 0 steps the active match stays the one that setting the query left; each step moves on
    // from there before the active text is read.
    for (int step = 0; step < findNextSteps; ++step)
        preview->findNextForTesting(false);
    const QString active = preview->activeMatchTextForTesting();
    writeLog(L"GlimraView", QStringLiteral("findTextForTesting queryChars=%1 matches=%2 nextSteps=%3 activeChars=%4")
                                .arg(findText.size())
                                .arg(matches)
                                .arg(findNextSteps)
                                .arg(active.size()));
    // One pass, so that a '%' in the query or the match stays as it is.
    emitReportLine(QStringLiteral("FIND_CHECK query=%1 matches=%2 nextSteps=%3 activeText=%4")
                       .arg(findText, QString::number(matches), QString::number(findNextSteps), active));
}

void emptyFindBarForTesting(PreviewWidget* preview)
{
    preview->showFindBarForTesting();
    emitReportLine(QStringLiteral("FIND_CHECK kind=empty-ui shown=1"));
}

CopyOutcome xlsxCopyForTesting(PreviewWidget* preview, int row1, int column1, int row2, int column2,
                               const QString& copiedTextOutput)
{
    // The order matters: the selection is made first, its text read as the expected value, then
    // copied, and only then is the clipboard read for comparison.
    const bool selected = preview->selectSpreadsheetRangeForTesting(row1, column1, row2, column2);
    const QString selection = preview->spreadsheetSelectedTextForTesting();
    const bool copied = preview->copySpreadsheetSelectionForTesting();
    const QString clip = clipboardText();
    const bool match = selection == clip;
    writeLog(L"GlimraView",
             QStringLiteral("xlsxCopyForTesting selected=%1 copied=%2 clipboardMatchesSelection=%3 selectedChars=%4 "
                            "clipboardChars=%5")
                 .arg(flagText(selected), flagText(copied), flagText(match))
                 .arg(selection.size())
                 .arg(clip.size()));
    // Emitted before the failure test below, so a failed cell copy still leaves its figures,
    // unlike the Markdown check with nothing to copy.
    emitReportLine(QStringLiteral("COPY_CHECK kind=xlsx selected=%1 copied=%2 clipboardMatchesSelection=%3 "
                                  "selectedChars=%4 clipboardChars=%5")
                       .arg(flagText(selected), flagText(copied), flagText(match))
                       .arg(selection.size())
                       .arg(clip.size()));
    // An empty output file would read as an empty selection that was copied.
    if (!selected || !copied || selection.isEmpty()) {
        qCritical("--xlsx-select-range: nothing was copied");
        return CopyOutcome::NothingCopied;
    }
    // Reached only with a non-empty selection, so the outcome now hangs on the file alone; with no
    // output path it counts as written.
    return writtenOrNot(writeTextOutput(copiedTextOutput, clip));
}
