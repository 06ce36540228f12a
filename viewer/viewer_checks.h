#pragma once

#include <QString>

class PreviewWidget;

// Copy and find checks of a live preview. Each runs once on the GUI thread,
// logs one line and emits one report line on the info message stream. The
// Markdown, cell-range and PDF selection checks tell how they went: the run
// ends after them (viewer_actions), never after the others.

// How a check that ends the run went.
enum class CopyOutcome {
    Written,        // copied, and the output (if any) written
    NothingCopied,  // the preview had nothing of the kind to copy
    NotWritten,     // the output file could not be written
};
CopyOutcome writtenOrNot(bool written);

// The clipboard's text; empty without a clipboard.
QString clipboardText();
// "1" or "0", as the log and report lines give yes and no.
QString flagText(bool value);

// Makes the missing folders above a file about to be written; failures show
// when the file itself cannot be opened.
void makeParentFolder(const QString& path);

// Writes UTF-8 text (no byte-order mark), replacing the file; missing folders
// are made first. An empty path is skipped (true); false when the file could
// not be written.
bool writeTextOutput(const QString& path, const QString& text);

void imageCopyForTesting(PreviewWidget* preview, const QString& copiedImageOutput);
void imageSaveForTesting(PreviewWidget* preview, const QString& saveImageOutput);
// A preview without Markdown (an Office document as pages) copies nothing:
// the output is left alone and a critical line says so instead of a report.
CopyOutcome markdownCopyForTesting(PreviewWidget* preview, const QString& copiedTextOutput);
void activeTextCopyForTesting(PreviewWidget* preview, const QString& copiedTextOutput);
void findTextForTesting(PreviewWidget* preview, const QString& findText, int findNextSteps);
void emptyFindBarForTesting(PreviewWidget* preview);
CopyOutcome xlsxCopyForTesting(PreviewWidget* preview, int row1, int column1, int row2, int column2,
                               const QString& copiedTextOutput);

// The report line goes to the info message stream, unquoted.
void emitReportLine(const QString& line);
