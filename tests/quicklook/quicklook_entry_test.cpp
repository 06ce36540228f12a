// The quick-look entry in processes of its own: the application object it
// may not make, and the tear-down of the one it made.

#include "tests/quicklook/quicklook_test_support.h"
#include "viewer/quicklook_entry.h"
#include "viewer/quicklook_options.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QThread>

#include <csignal>

#include <gtest/gtest.h>

namespace {

// Result of one helper run. When the process never starts or has to be killed, both texts stay
// empty.
struct EntryRun {
    // -1 means the run did not finish in time or did not start, -2 that it died by a crash or an
    // unhandled signal; any other value is the process's own exit code.
    int exitCode = -1;
    QString out;
    QString err;
};

// The entry without a display, offscreen; `own` gives the run a home and
// temporary folder of its own, and with `choosesPlatform` the entry chooses
// the platform itself.
EntryRun runEntry(const QByteArray& mode, const QStringList& arguments, const QString& own = QString(),
                  int signalAfterMs = -1, bool choosesPlatform = false)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The mode travels in the environment, so the argument list holds nothing but the options
    // under test.
    environment.insert(QStringLiteral("GLIMRA_ENTRY_HELPER_MODE"), QString::fromLatin1(mode));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A bus address that leads nowhere keeps the run away from the session bus of the desktop on
    // which the tests run.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
    environment.remove(QStringLiteral("DISPLAY"));
    if (!own.isEmpty()) {
        // With these unset, the usual XDG lookup falls back to folders below HOME, which is set to
        // the run's own home further down. An inherited value would send files outside the folder
        // that the test inspects.
        for (const char* variable : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                     "GLIMRA_REGISTRY_ROOT"})
            environment.remove(QLatin1String(variable));
        // Takes back the offscreen choice made above. This sits inside the branch for `own`, so
        // `choosesPlatform` has no effect without a folder.
        if (choosesPlatform)
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("HOME"), own + QStringLiteral("/home"));
        // The runtime folder is the home itself, so what an agent leaves there turns up under
        // home/glimra.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), own + QStringLiteral("/home"));
        environment.insert(QStringLiteral("TMPDIR"), own + QStringLiteral("/tmp"));
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(GLIMRA_QUICKLOOK_ENTRY_HELPER), arguments);
    EntryRun run;
    // A negative delay sends no signal. The process id is valid only once the process has started,
    // hence the wait before the delay begins to count.
    if (signalAfterMs >= 0 && process.waitForStarted(10000)) {
        QThread::msleep(signalAfterMs);
        ::kill(pid_t(process.processId()), SIGTERM);
    }
    // waitForFinished also returns false for a process that never started, so both failures come
    // back as -1 instead of hanging the test. After the kill a second wait lets the process end
    // before QProcess is destroyed.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished(5000);
        return run;
    }
    // SIGTERM that nobody handles counts as a crash exit and gives -2, so a signalled run that
    // reports 0 has caught the signal and ended in order.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

TEST(QuickLookEntry, ANonWidgetApplicationIsRefusedWith1)
{
    // The exit time lets a run that wrongly goes on end by itself with another code, well before
    // the 20 second limit.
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
    // The count is taken and printed by the helper inside its own process; the test can only read
    // it from the standard output.
    EXPECT_TRUE(run.out.contains(QStringLiteral("postedDuringTeardown=0"))) << run.out.toStdString();
}

// Command lines as scripts meet them: each run ends by itself with its code
// and its line, writes nothing outside its home and output folder, and a
// stop by signal leaves nothing in the runtime folder.
TEST(QuickLookEntry, CommandLinesEndWithTheirCodeAndTheirLine)
{
    // The cases share one root, so the checks after the loop cover what any of them left behind.
    const QString root = glimra_test::makeTempDir(QStringLiteral("commands"));
    const QString out = root + QStringLiteral("/out");
    for (const char* folder : {"/home", "/out", "/tmp"})
        QDir().mkpath(root + QLatin1String(folder));
    // This folder also serves as XDG_RUNTIME_DIR, which has to be closed to other users. A plain
    // mkpath commonly yields mode 0755, the kind of folder that the report in the last test calls
    // open to other users.
    QFile::setPermissions(root + QStringLiteral("/home"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString note = glimra_test::writeFile(out + QStringLiteral("/n.md"), "# N\n");
    const QString missing = out + QStringLiteral("/missing.pdf");
    const struct {
        QStringList arguments;
        int exitCode;
        // Every output contains an empty text, so a case without a line checks its exit code and
        // the leftovers only.
        QString said;  // on standard error; for --help on standard output
        // -1 sends no signal. The last case needs one, since its options give the run no end of
        // its own.
        int signalAfterMs;
    } cases[] = {
        {{"--bogus-option"}, 2, QStringLiteral("unknown option --bogus-option"), -1},
        {{"--exit-after-ms", "later"}, 2, QStringLiteral("--exit-after-ms: expected milliseconds"), -1},
        {{"--screenshot", out + "/ok.png"}, 2, QStringLiteral("--screenshot: no window is shown without --file"), -1},
        {{"--help"}, 0, QStringLiteral("usage: GlimraQuickLook"), -1},
        {{"--file", missing, "--exit-after-ms", "300"}, 0, QStringLiteral("--file: file not found: ") + missing, -1},
        {{"--file", note, "--screenshot", out + "/shot.png", "--screenshot-after-ms", "300"}, 0, QString(), -1},
        {{"--file", note}, 0, QString(), 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // The resident agent needs a platform; a refusal, the usage and a picture do not.
        const bool resident = c.exitCode == 0 && !c.arguments.contains(QStringLiteral("--screenshot"))
            && !c.arguments.contains(QStringLiteral("--help"));
        // Two of the seven cases are resident, the missing file with an exit time and the plain
        // file stopped by signal; they keep the offscreen platform. The other five start with
        // neither DISPLAY nor QT_QPA_PLATFORM.
        const EntryRun run = runEntry("teardown", c.arguments, root, c.signalAfterMs, !resident);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_TRUE((c.exitCode == 0 && c.said.startsWith(QLatin1String("usage")) ? run.out : run.err).contains(c.said))
            << run.err.toStdString();
        // QDir::System is needed to list sockets, which would otherwise go unseen. A folder that
        // was never made gives an empty list too, and checking inside the loop ties a leftover to
        // its case.
        EXPECT_TRUE(QDir(root + QStringLiteral("/home/glimra")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).isEmpty());
    }
    EXPECT_FALSE(QImage(out + QStringLiteral("/shot.png")).isNull()) << "a picture made without a display";
    // The refused command line named this picture, so the refusal has to come before anything is
    // written.
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("/ok.png")));
    EXPECT_TRUE(QDir(root + QStringLiteral("/tmp")).isEmpty());
    // entryList sorts by name, which fixes the order of the three folders; Hidden makes a stray
    // dot file at the root count as well.
    EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({QStringLiteral("home"), QStringLiteral("out"), QStringLiteral("tmp")}));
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
    // With another agent running, each option left undone gets its own line, the file before the
    // picture, and no options give an empty report. Without one, a given problem is quoted between
    // prefix and closing sentence, and an empty problem means that the lock was not taken.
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
    // The whole list is compared, so a surplus line or another order fails too.
    for (const auto& c : cases)
        EXPECT_EQ(quicklook::notPrimaryReport(c.anotherAgent, c.options, c.problem), c.said) << c.name;
}

} // namespace
