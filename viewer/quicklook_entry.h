#pragma once

#include "viewer/quicklook_desktop.h"

#include <QString>
#include <QStringList>

class QObject;

namespace quicklook {

class QuickLookAgent;
struct QuickLookOptions;

// The self-test's delays after start: the Space step, then the verdict.
constexpr int kSelfTestStepMs = 900;
constexpr int kSelfTestVerdictMs = 3000;
// A Space that the agent has not dispatched after this long gets the fallback.
constexpr int kSelfTestFallbackMs = 150;
constexpr int kTrayCheckMs = 500;

// What a start that did not become the session's agent says on standard
// error: which options of it had no effect while another agent runs, or why
// the runtime folder keeps any agent from starting (runtimeProblem, when known).
QStringList notPrimaryReport(bool anotherAgentRuns, const QuickLookOptions& options, const QString& runtimeProblem);

// Opens the file's folder in the file manager with the file selected and
// brings its first folder window forward; false for anything but an
// existing file, or when the file manager refuses.
bool selectFileInExplorer(Desktop& desktop, const QString& path);
// One press and release of Space, as a program types it.
bool sendSpaceKey();
// The self-test's main step: Space on the selected file, or a direct
// preview when no Space reaches the agent.
void runSelfTestStep(QuickLookAgent* agent, QObject* context, const QString& path);

} // namespace quicklook
