#include "tests/support/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace glimra_test {
namespace {

QTemporaryDir*& sandbox()
{
    static QTemporaryDir* dir = nullptr;
    return dir;
}

pid_t& privateXvfbPid()
{
    static pid_t pid = 0;
    return pid;
}

// Starts "Xvfb -displayfd" and returns ":N", or empty when Xvfb cannot run.
QString startPrivateXvfb()
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return QString();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets the pipe's write end as fd 3 and nothing else of ours.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    QByteArray number;
    if (spawned == 0) {
        pollfd p {fds[0], POLLIN, 0};
        char c = 0;
        while (::poll(&p, 1, 15000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n')
            number.append(c);
    }
    ::close(fds[0]);
    if (spawned != 0)
        return QString();
    privateXvfbPid() = pid;
    if (number.isEmpty()) {
        stopPrivateXvfb();
        return QString();
    }
    return QStringLiteral(":") + QString::fromLatin1(number);
}

} // namespace

void stopPrivateXvfb()
{
    if (privateXvfbPid() > 0) {
        ::kill(privateXvfbPid(), SIGTERM);
        ::waitpid(privateXvfbPid(), nullptr, 0);
        privateXvfbPid() = 0;
    }
}

QString testDisplay()
{
    return QString::fromLocal8Bit(qgetenv("GLIMRA_TEST_ACTIVE_DISPLAY"));
}

void setFolderVariable(const char* name, const QString& path)
{
    QDir().mkpath(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv(name, QFile::encodeName(path));
}

QString& currentSandbox()
{
    static QString root;
    return root;
}

// HOME, the XDG folders, the registry root and TMPDIR inside root, made
// private to the user.
void useSandbox(const QString& root)
{
    currentSandbox() = root;
    setFolderVariable("HOME", root + QStringLiteral("/home"));
    setFolderVariable("XDG_DATA_HOME", root + QStringLiteral("/home/.local/share"));
    setFolderVariable("XDG_STATE_HOME", root + QStringLiteral("/home/.local/state"));
    setFolderVariable("XDG_CONFIG_HOME", root + QStringLiteral("/home/.config"));
    setFolderVariable("XDG_CACHE_HOME", root + QStringLiteral("/home/.cache"));
    setFolderVariable("XDG_RUNTIME_DIR", root + QStringLiteral("/runtime"));
    setFolderVariable("GLIMRA_REGISTRY_ROOT", root + QStringLiteral("/registry"));
    setFolderVariable("TMPDIR", root + QStringLiteral("/tmp"));
    // QSettings reads XDG_CONFIG_HOME once per process.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, root + QStringLiteral("/home/.config"));
}

// A binary run whole gives every test a sandbox of its own, as when ctest
// runs each test in its own process: nothing one test leaves in files
// reaches the next.
class SandboxPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        if (++started_ > 1)
            useSandbox(sandbox()->path() + QStringLiteral("/t") + QString::number(started_));
    }
    int started_ = 0;
};

QProcessEnvironment privateProgramEnvironment(const QString& home, const QString& temp)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                 "GLIMRA_REGISTRY_ROOT", "DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(variable));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("TMPDIR"), temp);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    return environment;
}

QString sandboxRoot()
{
    return currentSandbox();
}

QString makeTempDir(const QString& hint)
{
    static std::atomic<int> counter {0};
    const QString path = sandboxRoot() + QStringLiteral("/tmp/")
        + (hint.isEmpty() ? QStringLiteral("dir") : hint) + QString::number(++counter);
    QDir().mkpath(path);
    return path;
}

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

QString dataDir()
{
    return QStringLiteral(GLIMRA_TEST_DATA_DIR);
}

bool waitForMarker(int afterMs)
{
    bool fired = false;
    QTimer marker;
    marker.setSingleShot(true);
    marker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&marker, &QTimer::timeout, [&fired] { fired = true; });
    marker.start(afterMs);
    // The bound only ends a test whose event loop is stuck.
    return QTest::qWaitFor([&fired] { return fired; }, afterMs + 60000);
}

} // namespace glimra_test

int main(int argc, char** argv)
{
    // The sandbox must exist before QApplication reads HOME or XDG folders.
    auto* dir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/glimra-test-XXXXXX"));
    glimra_test::sandbox() = dir;
    glimra_test::useSandbox(dir->path());
    // Tests read the English texts: a developer's German or Chinese locale
    // would otherwise pick that language's translations ("system").
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    qunsetenv("LANGUAGE");
    // No test ever reports to a real telemetry endpoint.
    for (const char* name : {"GLIMRA_TELEMETRY_KEY", "GLIMRA_TELEMETRY_URL"})
        qunsetenv(name);
    // Tests labelled x11 get the Xvfb display that scripts/test started, or
    // one of their own when they use keys, pointer or foreground.
    QByteArray x11Display = qgetenv("GLIMRA_TEST_DISPLAY");
    if (qgetenv("GLIMRA_NEEDS_X11") == "private")
        x11Display = glimra_test::startPrivateXvfb().toLocal8Bit();
    qunsetenv("GLIMRA_TEST_ACTIVE_DISPLAY");
    if (qEnvironmentVariableIsSet("GLIMRA_NEEDS_X11") && !x11Display.isEmpty()) {
        qputenv("DISPLAY", x11Display);
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("GLIMRA_TEST_ACTIVE_DISPLAY", x11Display);
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new glimra_test::SandboxPerTest);
    int result = 0;
    {
        QApplication app(argc, argv);
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        result = RUN_ALL_TESTS();
    }
    glimra_test::stopPrivateXvfb();
    delete dir;
    glimra_test::sandbox() = nullptr;
    return result;
}
