// The other process of the message-window tests.
//   serve <class> <title>   registers a window, prints its handle, answers
//                           WM_COPYDATA with dwData + payload size and ends on WM_CLOSE
//   hang <class> <title>    registers a window, prints its handle, never reads
//   send <handle> <dwData> <payload> <timeoutMs>   prints the reply or "none"
#include "platform/message_window.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    QTextStream out(stdout);
    const QString mode = args.at(1);
    if ((mode == QLatin1String("serve") || mode == QLatin1String("hang")) && args.size() >= 4) {
        auto window = platform::MessageWindow::create(args.at(2), args.at(3));
        if (!window)
            return 3;
        window->setHandler([](const platform::WindowMessage& message) -> std::int64_t {
            if (message.message == platform::kWmClose) {
                QCoreApplication::quit();
                return 0;
            }
            return std::int64_t(message.dwData) + message.data.size();
        });
        out << window->handle() << '\n';
        out.flush();
        if (mode == QLatin1String("hang")) {
            for (;;)
                std::this_thread::sleep_for(std::chrono::hours(1));
        }
        return app.exec();
    }
    if (mode == QLatin1String("send") && args.size() >= 6) {
        const auto reply = platform::sendCopyData(args.at(2).toULongLong(), args.at(3).toULongLong(),
                                                  args.at(4).toUtf8(), args.at(5).toInt());
        out << (reply ? QString::number(*reply) : QStringLiteral("none")) << '\n';
        return 0;
    }
    return 2;
}
