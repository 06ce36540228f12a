#include "tests/support/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

namespace glimra_test {
namespace {

QTemporaryDir*& sandbox()
{
    static QTemporaryDir* dir = nullptr;
    return dir;
}

} // namespace

void setFolderVariable(const char* name, const QString& path)
{
    QDir().mkpath(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv(name, QFile::encodeName(path));
}

QString sandboxRoot()
{
    return sandbox() ? sandbox()->path() : QString();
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
    const QString root = dir->path();
    glimra_test::setFolderVariable("HOME", root + QStringLiteral("/home"));
    glimra_test::setFolderVariable("XDG_DATA_HOME", root + QStringLiteral("/home/.local/share"));
    glimra_test::setFolderVariable("XDG_STATE_HOME", root + QStringLiteral("/home/.local/state"));
    glimra_test::setFolderVariable("XDG_CONFIG_HOME", root + QStringLiteral("/home/.config"));
    glimra_test::setFolderVariable("XDG_CACHE_HOME", root + QStringLiteral("/home/.cache"));
    glimra_test::setFolderVariable("XDG_RUNTIME_DIR", root + QStringLiteral("/runtime"));
    glimra_test::setFolderVariable("GLIMRA_REGISTRY_ROOT", root + QStringLiteral("/registry"));
    glimra_test::setFolderVariable("TMPDIR", root + QStringLiteral("/tmp"));
    // Tests labelled x11 get the Xvfb display that scripts/test started.
    const QByteArray x11Display = qgetenv("GLIMRA_TEST_DISPLAY");
    if (qEnvironmentVariableIsSet("GLIMRA_NEEDS_X11") && !x11Display.isEmpty()) {
        qputenv("DISPLAY", x11Display);
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        QApplication app(argc, argv);
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        result = RUN_ALL_TESTS();
    }
    delete dir;
    glimra_test::sandbox() = nullptr;
    return result;
}
