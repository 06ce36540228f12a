// The quick-look entry in processes of its own: the application object it
// may not make, and the tear-down of the one it made.

#include "tests/quicklook/quicklook_test_support.h"
#include "viewer/quicklook_entry.h"
#include "viewer/quicklook_options.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

struct EntryRun {
    int exitCode = -1;
    QString out;
    QString err;
};

EntryRun runEntry(const QByteArray& mode, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("GLIMRA_ENTRY_HELPER_MODE"), QString::fromLatin1(mode));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
    environment.remove(QStringLiteral("DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(GLIMRA_QUICKLOOK_ENTRY_HELPER), arguments);
    EntryRun run;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished(5000);
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

TEST(QuickLookEntry, ANonWidgetApplicationIsRefusedWith1)
{
    const EntryRun run = runEntry("core-application", {QStringLiteral("--exit-after-ms"), QStringLiteral("100")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("GlimraQuickLook: the running application cannot show windows")))
        << run.err.toStdString();
}

TEST(QuickLookEntry, NoWorkerPostsToTheApplicationWhileItIsDeleted)
{
    const QString note = glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/n.md"), "# N\n");
    const EntryRun run = runEntry("teardown", {QStringLiteral("--file"), note, QStringLiteral("--exit-after-ms"),
                                          QStringLiteral("100")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("postedDuringTeardown=0"))) << run.out.toStdString();
}

// A start that is not the session's agent says what it left undone, or why
// no agent can run at all, instead of ending silently with 0.
TEST(QuickLookEntry, ASecondOrBlockedStartSaysWhatWasNotDone)
{
    const auto options = [](const QString& file, const QString& screenshot, const QString& selfTest) {
        quicklook::QuickLookOptions o;
        o.file = file;
        o.screenshotPath = screenshot;
        o.selfTestFile = selfTest;
        return o;
    };
    const QString problem = QStringLiteral("The runtime folder /run/x is open to other users (mode 0755).");
    const struct {
        const char* name;
        bool anotherAgent;
        quicklook::QuickLookOptions options;
        QString problem;
        QStringList said;
    } cases[] = {
        {"second start without options", true, options({}, {}, {}), {}, {}},
        {"second start with a file and a picture", true, options(QStringLiteral("/a.pdf"), QStringLiteral("/s.png"), {}), {},
         {QStringLiteral("GlimraQuickLook: another agent is running; --file /a.pdf was not shown by this start."),
          QStringLiteral("GlimraQuickLook: another agent is running; --screenshot /s.png was not written.")}},
        {"second start with a self-test", true, options({}, {}, QStringLiteral("/a.pdf")), {},
         {QStringLiteral("GlimraQuickLook: --self-test-file: another agent is running; it was not tested")}},
        {"unusable runtime folder", false, options({}, {}, {}), problem,
         {QStringLiteral("GlimraQuickLook: ") + problem + QStringLiteral(" Quick Preview does not start.")}},
        {"lock not taken", false, options({}, {}, {}), {},
         {QStringLiteral("GlimraQuickLook: the agent's lock in the runtime folder cannot be taken. Quick Preview does "
                         "not start.")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quicklook::notPrimaryReport(c.anotherAgent, c.options, c.problem), c.said) << c.name;
}

} // namespace
