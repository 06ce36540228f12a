// The quick-look entry in processes of its own: the application object it
// may not make, and the tear-down of the one it made.

#include "tests/quicklook/quicklook_test_support.h"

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

} // namespace
