#pragma once

#include <QByteArray>
#include <QString>

struct ViewerOptions;

// The viewer's windowless commands. Each returns the exit code: 0 written,
// 1 the input could not be read into a model, 2 no input, a missing input or
// an output that could not be written. Failures are reported as one
// critical-level message that begins with the option's name.
int dumpLegacyModel(const QString& input, const QString& output);
int dumpLegacyDocModel(const QString& input, const QString& output);
int dumpDocxModel(const QString& input, const QString& output);
int dumpLegacyHtml(const QString& input, const QString& output, bool modelHtml);
int dumpFormatReport(const QString& input, const QString& output);

// The format report of a file that exists: suffix, detected content format
// and the renderer the preview would use, as indented JSON.
QByteArray formatReportJson(const QString& absolutePath);

// Runs the first dump the options ask for, in the fixed order; false when
// none is asked for.
bool runRequestedDump(const ViewerOptions& options, int* exitCode);
