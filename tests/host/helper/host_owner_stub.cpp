// A second owner process for the host tests, driven line by line on stdin:
//   pane <width> <height>         makes and maps a top-level window; prints its id
//   send <handle> <code> <text>   sends WM_COPYDATA ("\n" in text is a line feed); prints the reply or "none"
// It ends when stdin closes; its windows go with its X connection.
#include "host/host_command.h"
#include "platform/message_window.h"
#include "platform/x11_window.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

int main()
{
    std::string raw;
    while (std::getline(std::cin, raw)) {
        const QString line = QString::fromStdString(raw);
        const QStringList parts = line.split(QLatin1Char(' '));
        QString reply = QStringLiteral("none");
        if (parts.size() >= 3 && parts[0] == QLatin1String("pane")) {
            const auto pane = platform::x11::createWindow(0, QRect(0, 0, parts[1].toInt(), parts[2].toInt()),
                                                          QStringLiteral("OwnerStubPane"));
            platform::x11::mapWindow(pane);
            platform::x11::sync();
            reply = QString::number(pane);
        } else if (parts.size() >= 3 && parts[0] == QLatin1String("send")) {
            QString text = parts.mid(3).join(QLatin1Char(' '));
            text.replace(QLatin1String("\\n"), QLatin1String("\n"));
            const auto result = platform::sendCopyData(parts[1].toULongLong(), parts[2].toULongLong(0, 16),
                                                       encodeHostPayload(text), 10000);
            if (result)
                reply = QString::number(*result);
        }
        std::printf("%s\n", reply.toUtf8().constData());
        std::fflush(stdout);
    }
    return 0;
}
