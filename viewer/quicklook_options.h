#pragma once

#include <QString>
#include <QStringList>

namespace quicklook {

// Quick look's command line: resident by default; the other options drive
// it for automated checks on a real desktop.
struct QuickLookOptions {
    QString file;                // "--file": shown at start
    QString selfTestFile;        // "--self-test-file": selected in the file manager, then Space
    QString screenshotPath;      // "--screenshot"
    int screenshotAfterMs = 1300; // "--screenshot-after-ms"
    int exitAfterMs = -1;        // "--exit-after-ms"; -1: no timed exit
    bool allowInjectedKeys = false; // "--allow-injected-keys-for-testing"
    bool trayCheck = false;      // "--tray-check"
    bool help = false;           // "--help": the usage and nothing else
    QString problem;             // the first fault of the command line; the run ends with 2
};

// Millisecond values are clamped to this range.
constexpr int kMinOptionMs = 100;
constexpr int kMaxOptionMs = 120000;

// The arguments after the program's own name; a repeated option keeps its
// later value. An unknown option, a stray argument, a missing or malformed
// value and a screenshot that no window can make are named in `problem`.
QuickLookOptions parseQuickLookOptions(const QStringList& arguments);

// The usage "--help" prints.
QString quickLookUsage();

} // namespace quicklook
