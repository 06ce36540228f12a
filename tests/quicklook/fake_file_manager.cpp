// A stand-in file manager for quick look's process tests and benchmark: real
// X11 windows of the classes quick look looks for (a folder window with a tab
// and an "Edit" child, a desktop with its view child, a bare "WorkerW" and
// another program's window), a selection bridge served on its endpoint, and
// commands on standard input, one per line, fields split by tabs:
//
//   select <cabinet|desktop> <path or -> ...   the window's selection
//   activate <cabinet|desktop|workerw|other>   make it the foreground window
//   focus <name|edit>                          give it the X input focus
//   fail <step> <hex code>    a bridge step fails (tests/quicklook/fake_shell.h)
//   caret <on|off>            a blinking caret in the focus window
//   reset                     no failures, no caret
//   notify <cabinet|desktop>  post a selection notice to quick look
//   quit
//
// It answers "ready <name>=<window id> ..." once, "ok <command>" after each
// command and "shown\t<file>" when the bridge selected a file.

#include "platform/file_manager_bridge.h"
#include "platform/x11_window.h"
#include "tests/quicklook/fake_shell.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>
#include <future>
#include <map>
#include <unistd.h>

namespace x11 = platform::x11;
using quicklook_test::FakeShell;
using quicklook_test::FakeStep;

namespace {

constexpr std::uint64_t kCabinetBrowser = 1;
constexpr std::uint64_t kDesktopBrowser = 2;

void say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

class FakeFileManager {
public:
    bool start()
    {
        if (!x11::available())
            return false;
        windows_["cabinet"] = x11::createWindow(0, QRect(100, 100, 640, 420), QStringLiteral("CabinetWClass"));
        windows_["tab"] = x11::createWindow(windows_["cabinet"], QRect(0, 40, 640, 380), QStringLiteral("ShellTabWindowClass"));
        windows_["edit"] = x11::createWindow(windows_["cabinet"], QRect(10, 5, 300, 28), QStringLiteral("Edit"));
        windows_["desktop"] = x11::createWindow(0, QRect(0, 0, 1280, 1024), QStringLiteral("Progman"), 0x205080);
        windows_["defview"] = x11::createWindow(windows_["desktop"], QRect(0, 0, 1280, 1024), QStringLiteral("SHELLDLL_DefView"), 0x205080);
        windows_["workerw"] = x11::createWindow(0, QRect(0, 0, 200, 100), QStringLiteral("WorkerW"));
        windows_["other"] = x11::createWindow(0, QRect(800, 100, 300, 200), QStringLiteral("Notepad"));
        for (const auto& entry : windows_) {
            if (!entry.second)
                return false;
        }
        // The desktop lies below everything else.
        for (const char* name : {"desktop", "defview", "workerw", "cabinet", "tab", "edit", "other"})
            x11::mapWindow(windows_[name]);
        x11::sync();

        shell_.windows.push_back({kCabinetBrowser, windows_["tab"], 0, {}});
        shell_.desktopBrowser = {kDesktopBrowser, windows_["desktop"], 0, {}};
        shell_.onShowItems = [](const QString&, const QString& file) { say(QStringLiteral("shown\t") + file); };
        server_ = platform::FileManagerBridgeServer::create(&shell_);
        if (!server_)
            return false;

        input_ = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(input_.get(), &QSocketNotifier::activated, [this] { readInput(); });
        QStringList ready;
        for (const auto& entry : windows_)
            ready << QStringLiteral("%1=%2").arg(QString::fromLatin1(entry.first.c_str())).arg(entry.second);
        say(QStringLiteral("ready ") + ready.join(QLatin1Char(' ')));
        return true;
    }

    ~FakeFileManager()
    {
        for (auto& notice : notices_)
            notice.wait();
        server_.reset();
        for (const auto& entry : windows_)
            x11::destroyWindow(entry.second);
        x11::sync();
    }

private:
    void readInput()
    {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof(buffer));
        if (n <= 0) {
            input_->setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending_.append(buffer, int(n));
        int end = 0;
        while ((end = pending_.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending_.left(end));
            pending_.remove(0, end + 1);
            run(line.split(QLatin1Char('\t')));
        }
    }

    std::uint64_t window(const QString& name) const
    {
        const auto it = windows_.find(name.toStdString());
        return it == windows_.end() ? 0 : it->second;
    }

    void run(const QStringList& fields)
    {
        const QString command = fields.value(0);
        if (command == QLatin1String("select") && fields.size() >= 2) {
            const bool desktop = fields[1] == QLatin1String("desktop");
            auto& selection = desktop ? shell_.desktopBrowser.selection : shell_.windows.front().selection;
            selection = FakeShell::items(fields.mid(2));
        } else if (command == QLatin1String("activate")) {
            x11::setForegroundWindow(window(fields.value(1)));
        } else if (command == QLatin1String("focus")) {
            x11::setFocus(window(fields.value(1)));
        } else if (command == QLatin1String("fail")) {
            FakeStep step;
            bool ok = false;
            const auto code = HRESULT(fields.value(2).toUInt(&ok, 16));
            if (parseFakeStep(fields.value(1), &step) && ok)
                shell_.fail(step, code);
        } else if (command == QLatin1String("caret")) {
            shell_.caretBlinks = fields.value(1) == QLatin1String("on");
        } else if (command == QLatin1String("reset")) {
            shell_.clearFailures();
            shell_.caretBlinks = false;
        } else if (command == QLatin1String("notify")) {
            // From a thread of its own: quick look may be asking us meanwhile.
            const std::uint64_t target = window(fields.value(1)) == window(QStringLiteral("cabinet"))
                ? window(QStringLiteral("tab"))
                : window(fields.value(1));
            notices_.push_back(std::async(std::launch::async, [target] { platform::postSelectionNotice(target); }));
        } else if (command == QLatin1String("quit")) {
            say(QStringLiteral("ok quit"));
            QCoreApplication::quit();
            return;
        }
        x11::sync();
        say(QStringLiteral("ok ") + command);
    }

    std::map<std::string, std::uint64_t> windows_;
    FakeShell shell_;
    std::unique_ptr<platform::FileManagerBridgeServer> server_;
    std::unique_ptr<QSocketNotifier> input_;
    QByteArray pending_;
    std::vector<std::future<void>> notices_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    FakeFileManager manager;
    if (!manager.start()) {
        std::fprintf(stderr, "fake file manager: no display or no endpoint\n");
        return 1;
    }
    return application.exec();
}
