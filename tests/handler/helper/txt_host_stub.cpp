// A stand-in for the plain-text demonstration host, which is no deliverable:
// started without arguments, it serves "GlimraTxtNoFocusHostServer" and logs
// each request under "GlimraTxtNoFocusHost". Create makes a plain child
// window of the pane (or, without a display, a message window), SetRect
// moves it, Close destroys it. It runs until it is ended.
#include "core/log.h"
#include "host/host_command.h"
#include "platform/message_window.h"
#include "platform/x11_window.h"

#include <QCoreApplication>
#include <QStringList>

#include <map>
#include <memory>

namespace x11 = platform::x11;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    auto server = platform::MessageWindow::create(QStringLiteral("GlimraTxtNoFocusHostServer"), QString());
    if (!server)
        return 1;
    std::map<std::uint64_t, std::unique_ptr<platform::MessageWindow>> previews;
    server->setHandler([&previews](const platform::WindowMessage& message) -> std::int64_t {
        const QString text = serverPayloadText(message.data);
        const QStringList lines = text.split(QLatin1Char('\n'));
        writeLog(L"GlimraTxtNoFocusHost", QStringLiteral("command=%1 text=").arg(message.dwData, 0, 16)
                                              + QString(text).replace(QLatin1Char('\n'), QLatin1Char('|')));
        const std::uint64_t first = lines.value(0).toULongLong();
        const QRect rect(lines.value(1).toInt(), lines.value(2).toInt(), lines.value(3).toInt(), lines.value(4).toInt());
        switch (message.dwData) {
        case 0x54445843: // Create
            if (x11::isWindow(first)) {
                const auto window = x11::createWindow(first, rect, QStringLiteral("GlimraTxtNoFocusPreview"), 0xffffff);
                x11::mapWindow(window);
                x11::sync();
                return std::int64_t(window);
            }
            if (auto preview = platform::MessageWindow::create(QStringLiteral("GlimraTxtNoFocusPreview"), QString())) {
                const auto handle = preview->handle();
                previews[handle] = std::move(preview);
                return std::int64_t(handle);
            }
            return 0;
        case 0x54445852: // SetRect
            x11::moveResizeWindow(first, rect);
            return 1;
        case 0x5444584C: // Close
            previews.erase(first);
            x11::destroyWindow(first);
            return 1;
        default:
            return 0;
        }
    });
    return QCoreApplication::exec();
}
